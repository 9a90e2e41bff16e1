/*
 * Puts the logo template under the game panel and turns its first animation message into a single
 * call of done. Show stores the callback, Start connects the receiver and OnAnimMessage ends the
 * show. Without a template, done runs inside Show, before it returns null.
 */
#include "startup/core/LogoShow.h"

#include "engine/assets/AssetBundle.h"
#include "engine/core/SceneObject.h"
#include "foundation/events/AnimationEventReceive.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/GlobalObjs.h"
#include "startup/res/AssetBundleMgr.h"

namespace client {

LogoShow* LogoShow::Show(std::function<void()> done) {
    auto tmpl = std::dynamic_pointer_cast<engine::TemplateAsset>(
        AssetBundleMgr::instance().LoadAssetFromAssetBundle(kTemplatePath));
    if (!tmpl) {
        GameLogger::LogError(std::string("LogoShow.Show: no template ") + kTemplatePath +
                             ", the logo is skipped");
        if (done) done();
        return nullptr;
    }
    engine::SceneObject* go = tmpl->Instantiate(GlobalObjs::s_gamePanel.Get());
    auto* show = go->AddComponent<LogoShow>();
    show->done = std::move(done);
    return show;
}

void LogoShow::Start() {
    auto* receiver = sceneObject()->GetComponent<AnimationEventReceive>();
    if (!receiver) receiver = sceneObject()->AddComponent<AnimationEventReceive>();
    // The receiver keeps this function, so it holds a Ref and ignores messages once the component
    // is gone.
    engine::Ref<LogoShow> self(this);
    receiver->event_str = [self](const std::string& message) {
        if (LogoShow* s = self.Get()) s->OnAnimMessage(message);
    };
}

void LogoShow::OnAnimMessage(const std::string&) {
    // The object goes at the end of the frame; a second message of the same
    // frame must not end the show twice.
    if (ended_) return;
    ended_ = true;
    engine::Destroy(sceneObject());
    // Moved to a local first, so the callback runs from there and the member is already empty.
    auto cb = std::move(done);
    done = nullptr;
    if (cb) cb();
}

}  // namespace client
