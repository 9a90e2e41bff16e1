/*
 * Keeps one current background in `s_bg`, built from a template on demand and reused while its
 * name still contains the requested template name. Logos are separate instances, placed under a
 * new background or under the panel that TweenGameLogo fades out.
 */
#include "ui/GameAdBg.h"

#include "engine/assets/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITweener.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/GlobalObjs.h"
#include "startup/res/PackedRes.h"

namespace client {

engine::Ref<engine::SceneObject> GameAdBg::s_bg;

engine::SceneObject* GameAdBg::current() {
    return s_bg.Get();
}

engine::SceneObject* GameAdBg::CreateGameAdBg(engine::SceneObject* parent, const std::string& prefabName) {
    if (!parent) parent = GlobalObjs::s_gamePanel.Get();
    // A substring test, so an instance named "Bg(Clone)" still matches "Bg". Resetting the ref
    // lets the test below build the replacement in the same call.
    if (auto* bg = s_bg.Get(); bg && bg->name().find(prefabName) == std::string::npos) {
        engine::Destroy(bg);
        s_bg.Reset();
    }
    if (!s_bg) {
        auto tmpl = PackedRes::LoadTemplate(prefabName);
        if (!tmpl) {
            GameLogger::LogError("null == o, prefabName: " + prefabName);
        } else {
            engine::SceneObject* bg = tmpl->Instantiate();
            s_bg = bg;
            // Added only to a new background, so reusing one does not stack up logos.
            CreateLogo(bg, engine::Vector3(9187.24f, 229.41f, 0.0f));
        }
    }
    engine::SceneObject* bg = s_bg.Get();
    // A reused background is moved to the new parent too. After a failed load there is none, and
    // null is returned.
    if (bg) bg->SetParent(parent, false);
    return bg;
}

engine::SceneObject* GameAdBg::CreateLogo(engine::SceneObject* parent, const engine::Vector3& position) {
    auto tmpl = PackedRes::LoadTemplate(kLogoTemplate);
    if (!tmpl) {
        GameLogger::LogError(std::string("null == o, prefabName: ") + kLogoTemplate);
        return nullptr;
    }
    engine::SceneObject* logo = tmpl->Instantiate();
    logo->SetParent(parent, false);
    // Scale and position are local values, set once the logo is under its parent.
    logo->transform().SetLocalScale(engine::Vector3::one);
    logo->transform().SetLocalPosition(position);
    return logo;
}

void GameAdBg::Destroy() {
    if (auto* bg = s_bg.Get()) engine::Destroy(bg);
    s_bg.Reset();
}

void GameAdBg::TweenGameLogo() {
    auto* panel = GlobalObjs::FindComponent<engine::UIPanel>("logo_pre");
    if (!panel) return;
    engine::SceneObject* go = panel->sceneObject();
    CreateLogo(go, engine::Vector3::zero);
    panel->alpha = 1.0f;
    auto* fade = engine::TweenAlpha::Begin(go, 1.0f, 0.0f);
    if (!fade) return;
    // The fade waits 1.5 s and then takes 1 s, so the panel and its logo are destroyed about 2.5 s
    // after the start. The Ref in the handler covers a panel destroyed earlier.
    fade->delay = 1.5f;
    fade->ResetToBeginning();
    engine::Ref<engine::SceneObject> target(go);
    fade->onFinished.push_back([target] {
        if (auto* o = target.Get()) engine::Destroy(o);
    });
}

}  // namespace client
