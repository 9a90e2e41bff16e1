#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Console.h"
#include "engine/core/Object.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/imgui/Gui.h"

namespace engine {
class SceneObject;
}

namespace client {

// The on-screen console: every message the engine's console receives, kept
// as two texts (all messages, and errors and exceptions only), each cut to
// its last 15000 characters. It lives on a scene object of its own
// ("LogCat") and is drawn over the game while shown; the event
// "SHOW_LOG_CAT" shows it. Its buttons switch the errors-only view, clear
// both texts, upload the previous run's log and close it.
class LogCat : public engine::Behaviour {
public:
    static constexpr const char* kObjectName = "LogCat";
    static constexpr const char* kShowEvent = "SHOW_LOG_CAT";
    static constexpr const char* kColliderPanelName = "logCatColliderPanel";
    static constexpr std::size_t kTextLimit = 15000;  // characters
    static constexpr int kTopDepthLevel = 100;
    static constexpr const char* kClearButton = "Clear log";
    static constexpr const char* kUploadButton = "Upload log";
    static constexpr const char* kCloseButton = "Close";
    static constexpr const char* kLogCollectionSetting = "logging.logCollectionUrl";

    // The panel that keeps touches from reaching the game while the console
    // is shown, made and raised by the user interface (a layer above). Unset:
    // a plain panel under the parent, left at its depth.
    struct PanelHooks {
        std::function<engine::SceneObject*(engine::SceneObject* parent, const std::string& name)> createPanel;
        std::function<void(engine::SceneObject* panel, int depthLevel)> raiseToLevel;
    };
    static PanelHooks panelHooks;

    // Creates the "LogCat" object with its component and listens to
    // "SHOW_LOG_CAT"; a second call while it exists does nothing.
    static void Init();
    // The live component, or null.
    static LogCat* instance();
    void RegistEvent();

    // The console listener (any thread).
    void OnConsoleMessage(const std::string& text, const std::string& stackTrace, engine::LogType type);
    // Shows the console and raises its blocking panel to the top level.
    void Show();

    bool visible() const { return visible_; }
    bool errorsOnly() const { return errorsOnly_; }
    std::string allText() const;
    std::string errorText() const;
    engine::SceneObject* colliderPanel() const { return colliderPanel_.Get(); }
    // "Only error log:True" or "...:False".
    std::string ErrorsOnlyButtonText() const;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnGUI();
    void Close();
    void Clear();
    void UploadLog();
    void StopListening();

    mutable std::mutex textLock_;
    std::string all_;
    std::string errors_;
    size_t allChars_ = 0;  // characters, not bytes
    size_t errorChars_ = 0;
    int listener_ = -1;
    bool visible_ = false;
    bool errorsOnly_ = false;
    engine::Rect rect_;
    engine::GuiStyle textStyle_, buttonStyle_, scrollStyle_, errorStyle_;
    engine::Vector2 scroll_;
    engine::Ref<engine::SceneObject> colliderPanel_;
};

}  // namespace client
