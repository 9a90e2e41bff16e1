#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "update/UpdatePage.h"

namespace engine {
class WebRequest;
}  // namespace engine

namespace client {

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

}  // namespace client
