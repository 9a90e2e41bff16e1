#include "foundation/log/LogCat.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Settings.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/log/GameLogger.h"
#include "foundation/log/Logger.h"
#include "foundation/util/GlobalObjs.h"

namespace client {

LogCat::PanelHooks LogCat::panelHooks;

namespace {

engine::Ref<LogCat> s_logCat;

size_t CountChars(const std::string& text) {
    size_t chars = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++chars;
    return chars;
}

// Appends the line and keeps the last `limit` UTF-8 characters (a cut never
// splits a character); `chars` is the text's count of characters.
void AppendKeepingLast(std::string& text, size_t& chars, const std::string& line, size_t limit) {
    text += line;
    text += '\n';
    chars += CountChars(line) + 1;
    if (chars <= limit) return;
    size_t drop = chars - limit, i = 0;
    while (i < text.size()) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            if (drop == 0) break;
            --drop;
        }
        ++i;
    }
    text.erase(0, i);
    chars = limit;
}

}  // namespace

void LogCat::Init() {
    if (s_logCat) return;
    auto* go = engine::SceneObject::Create(kObjectName);
    auto* cat = go->AddComponent<LogCat>();
    s_logCat = engine::Ref<LogCat>(cat);
    cat->RegistEvent();
}

LogCat* LogCat::instance() {
    return s_logCat.Get();
}

void LogCat::RegistEvent() {
    EventDispatcher::instance().Regist(
        kShowEvent, MyEventHandler::Lambda(this, "show", [this](const engine::ValueList&) { Show(); }));
}

void LogCat::Awake() {
    // Recording starts with the component, so nothing logged before the
    // first frame is missed.
    listener_ =
        engine::Console::AddListener([this](const std::string& text, const std::string& stack,
                                            engine::LogType type) { OnConsoleMessage(text, stack, type); });
}

void LogCat::Start() {
    rect_ = engine::Rect(0, 0, static_cast<float>(engine::Screen::width()),
                         0.95f * static_cast<float>(engine::Screen::height()));
    textStyle_ = engine::GuiStyle{};
    textStyle_.textColor = engine::Color::green;
    textStyle_.wordWrap = true;
    textStyle_.fontSize = 25;
    buttonStyle_ = engine::GuiStyle{};
    buttonStyle_.fontSize = 30;
    buttonStyle_.centred = true;
    buttonStyle_.background = engine::Color(1, 1, 1, 0.8f);
    scrollStyle_ = engine::GuiStyle{};
    scrollStyle_.background = engine::Color(0, 0, 0, 0.8f);
    scrollStyle_.paddingLeft = 10;
    scrollStyle_.paddingRight = 0;
    scrollStyle_.paddingTop = 10;
    scrollStyle_.paddingBottom = 10;
    errorStyle_ = engine::GuiStyle{};
    errorStyle_.textColor = engine::Color::red;
    errorStyle_.wordWrap = true;
    errorStyle_.fontSize = 25;
}

void LogCat::OnEnable() {
    engine::Gui::AddPainter(this, [this] { OnGUI(); });
}

void LogCat::OnDisable() {
    engine::Gui::RemovePainter(this);
}

void LogCat::OnDestroy() {
    StopListening();
    EventDispatcher::instance().UnRegist(kShowEvent, HandlerKey{this, "lambda:show"});
    if (auto* panel = colliderPanel_.Get()) engine::Destroy(panel);
    if (s_logCat.Get() == this) s_logCat.Reset();
}

void LogCat::StopListening() {
    if (listener_ < 0) return;
    engine::Console::RemoveListener(listener_);
    listener_ = -1;
}

void LogCat::OnConsoleMessage(const std::string& text, const std::string&, engine::LogType type) {
    std::lock_guard guard(textLock_);
    if (type == engine::LogType::Error || type == engine::LogType::Exception)
        AppendKeepingLast(errors_, errorChars_, text, kTextLimit);
    AppendKeepingLast(all_, allChars_, text, kTextLimit);
}

std::string LogCat::allText() const {
    std::lock_guard guard(textLock_);
    return all_;
}

std::string LogCat::errorText() const {
    std::lock_guard guard(textLock_);
    return errors_;
}

std::string LogCat::ErrorsOnlyButtonText() const {
    return std::string("Only error log:") + (errorsOnly_ ? "True" : "False");
}

void LogCat::Show() {
    visible_ = true;
    if (!colliderPanel_) {
        engine::SceneObject* parent = GlobalObjs::s_gamePanel.Get();
        engine::SceneObject* panel = nullptr;
        if (panelHooks.createPanel) {
            panel = panelHooks.createPanel(parent, kColliderPanelName);
        } else {
            panel = engine::SceneObject::Create(kColliderPanelName, parent);
            panel->AddComponent<engine::UIPanel>();
        }
        if (panel) {
            // Covers the whole screen, so touches stop here and do not reach
            // the game behind the console.
            auto* widg = engine::SceneObject::Create("widg", panel);
            widg->transform().SetLocalPosition(engine::Vector3::zero);
            auto* w = widg->AddComponent<engine::UIWidget>();
            w->SetDimensions(10000, 10000);
            w->raycastTarget = true;
            colliderPanel_ = engine::Ref<engine::SceneObject>(panel);
        }
    }
    if (auto* panel = colliderPanel_.Get())
        if (panelHooks.raiseToLevel) panelHooks.raiseToLevel(panel, kTopDepthLevel);
}

void LogCat::Close() {
    visible_ = false;
    if (auto* panel = colliderPanel_.Get()) engine::Destroy(panel);
    colliderPanel_.Reset();
}

void LogCat::Clear() {
    std::lock_guard guard(textLock_);
    all_.clear();
    errors_.clear();
    allChars_ = errorChars_ = 0;
}

void LogCat::UploadLog() {
    GameLogger::Log("try upload log");
    Logger::instance().UploadLog2HttpServer(engine::Settings::GetString(kLogCollectionSetting, ""),
                                            [](const std::string& result) { GameLogger::Log(result); });
}

void LogCat::OnGUI() {
    if (!visible_) return;
    engine::Gui::BeginArea(rect_);
    engine::Gui::Box(engine::Rect(0, 0, rect_.width, rect_.height));
    engine::Gui::EndArea();

    engine::Gui::BeginArea(rect_);
    scroll_ = engine::Gui::BeginScrollView(scroll_, scrollStyle_);
    engine::Gui::Label(errorsOnly_ ? errorText() : allText(), textStyle_);
    engine::Gui::EndScrollView();

    engine::Gui::BeginHorizontal();
    if (engine::Gui::Button(ErrorsOnlyButtonText(), buttonStyle_, 0, 80)) errorsOnly_ = !errorsOnly_;
    engine::Gui::Space(3);
    if (engine::Gui::Button(kClearButton, buttonStyle_, 0, 80)) Clear();
    engine::Gui::Space(3);
    if (engine::Gui::Button(kUploadButton, buttonStyle_, 0, 80)) UploadLog();
    engine::Gui::Space(3);
    if (engine::Gui::Button(kCloseButton, buttonStyle_, 0, 80)) Close();
    engine::Gui::EndHorizontal();
    engine::Gui::EndArea();
}

}  // namespace client
