#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "net/sproto/SpObject.h"
#include "update/PackageDownloadWorker.h"

namespace engine {
class SceneObject;
class UILabel;
class UISlider;
class WebRequest;
}  // namespace engine

namespace client {

class IUpdateScreen;
class UpdateData;
class WidgetSlot;

// One page of an update screen: a root object taken from the panel's slot
// list by the page's slot name, with the page's widgets taken from the
// root's own slot list. Shown and hidden by activating the root; a page
// whose root is missing does nothing.
class UpdatePage {
public:
    using Action = std::function<void()>;

    UpdatePage(IUpdateScreen& screen, const char* slot) : screen_(screen), slot_(slot) {}
    virtual ~UpdatePage() = default;

    // Takes the root from the panel's slots, then the page's widgets.
    void Bind(WidgetSlot* panelSlots);
    virtual void Hide();
    bool visible() const;
    engine::SceneObject* root() const { return root_.Get(); }

protected:
    void ShowRoot();
    virtual void BindWidgets(WidgetSlot&) {}
    // A button of the page runs the action (replacing the earlier one).
    void BindButton(WidgetSlot& slots, const char* name, Action* action);
    static void SetText(const engine::Ref<engine::UILabel>& label, const std::string& text);

    IUpdateScreen& screen_;
    const char* slot_;
    engine::Ref<engine::SceneObject> root_;
};

class CheckingPage : public UpdatePage {
public:
    explicit CheckingPage(IUpdateScreen& s) : UpdatePage(s, "checking") {}
    void Show();

private:
    void BindWidgets(WidgetSlot& slots) override;
    engine::Ref<engine::UILabel> lbl_;
};

// The popup notices before the login, newest last in the list, shown first.
class NoticePage : public UpdatePage {
public:
    explicit NoticePage(IUpdateScreen& s) : UpdatePage(s, "notice") {}
    void Show(const SpObjectPtr& notices, Action after);
    const std::string& text() const { return text_; }

private:
    void BindWidgets(WidgetSlot& slots) override;
    engine::Ref<engine::UILabel> contentLbl_;
    Action ok_;
    Action after_;
    std::string text_;
};

// The offer of an update: OK and, unless the update is a must, cancel.
class UpdateInfoPage : public UpdatePage {
public:
    static constexpr std::uint32_t kDefaultText = 1461;
    explicit UpdateInfoPage(IUpdateScreen& s) : UpdatePage(s, "updateInfo") {}
    void Show(const std::string& content, Action ok, const UpdateData& data, Action cancel);
    const std::string& text() const { return text_; }
    bool cancelVisible() const;

private:
    void BindWidgets(WidgetSlot& slots) override;
    engine::Ref<engine::UILabel> contentLbl_;
    engine::Ref<engine::SceneObject> okBtn_;
    engine::Ref<engine::SceneObject> cancleBtn_;
    Action ok_;
    Action cancel_;
    std::string text_;
};

// The download's progress. Records come from the download worker's thread:
// one waits at a time, later ones are dropped until it is taken.
class UpdatingPage : public UpdatePage {
public:
    struct Queue {
        std::mutex mutex;
        std::optional<DownloadProgress> waiting;
        // Keeps the record unless one is already waiting.
        void Offer(const DownloadProgress& p);
        std::optional<DownloadProgress> Take();
    };

    explicit UpdatingPage(IUpdateScreen& s) : UpdatePage(s, "updateing"), queue_(std::make_shared<Queue>()) {}
    // Shows the page; a content replaces the page's text.
    void Show(const std::optional<std::string>& content);
    // Shows the waiting record, if any (main thread, each frame).
    void Step();
    const std::shared_ptr<Queue>& queue() const { return queue_; }

    // A byte count as the page writes it: "1.5KB", "1MB", "1023B".
    static std::string SizeText(std::int64_t bytes);
    // current / target, 0 without a target size.
    static float Ratio(const DownloadProgress& p);

private:
    void BindWidgets(WidgetSlot& slots) override;
    engine::Ref<engine::UISlider> slider_;
    engine::Ref<engine::UILabel> percentLbl_, fileLbl_, downSizeLbl_, speedLbl_, contentLbl_;
    std::shared_ptr<Queue> queue_;
};

// Shown while a finished file's md5 is computed; the flag is set from the
// download worker's thread.
class Md5CheckingPage : public UpdatePage {
public:
    explicit Md5CheckingPage(IUpdateScreen& s)
        : UpdatePage(s, "md5Checking"), pending_(std::make_shared<std::atomic<bool>>(false)) {}
    void Show();
    void Hide() override;
    // Shows the page when the flag is set (main thread, each frame).
    void Step();
    const std::shared_ptr<std::atomic<bool>>& pending() const { return pending_; }

private:
    std::shared_ptr<std::atomic<bool>> pending_;
};

// An error with its retry, optionally explained by the client notice that
// the web server publishes during an outage.
class UpdateErrorPage : public UpdatePage {
public:
    static constexpr const char* kNoticeHostSetting = "update.clientNoticeHost";

    explicit UpdateErrorPage(IUpdateScreen& s);
    ~UpdateErrorPage() override;
    void Show(std::uint32_t textId, const std::string& text, Action retry, bool fetchNotice);
    void Hide() override;
    // Polls the notice fetch (main thread, each frame).
    void Step();
    const std::string& text() const { return text_; }
    bool fetching() const { return fetch_ != nullptr; }

    // The client-notice address of the environment in force; empty without a host.
    static std::string ClientNoticeUrl();

private:
    void BindWidgets(WidgetSlot& slots) override;
    void StopFetch();
    engine::Ref<engine::UILabel> contentLbl_;
    Action retry_;
    std::string text_;
    std::unique_ptr<engine::WebRequest> fetch_;
};

class UpdateFinishPage : public UpdatePage {
public:
    static constexpr float kMissingRootDelay = 1.0f;
    explicit UpdateFinishPage(IUpdateScreen& s) : UpdatePage(s, "updateFinish") {}
    void Show(Action ok);

private:
    void BindWidgets(WidgetSlot& slots) override;
    Action ok_;
};

class QuitGamePage : public UpdatePage {
public:
    explicit QuitGamePage(IUpdateScreen& s) : UpdatePage(s, "quitGame") {}
    void Show(Action ok);

private:
    void BindWidgets(WidgetSlot& slots) override;
    Action ok_;
};

}  // namespace client
