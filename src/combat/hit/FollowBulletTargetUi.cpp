/*
 * Shows the player which fish the homing bullets are after. A show event picks the fish and its
 * anchor node and creates the marker and the line if they are missing; Update then moves both each
 * frame, or hides them while the fish is gone or off screen. Both step methods project world
 * points through the main camera into the UI camera's space. The other events destroy the two
 * objects but keep the remembered fish, so the next show event builds them anew.
 */
#include "combat/hit/FollowBulletTargetUi.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "fish/world/ZQMonsterUnit.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/EngineUtils.h"
#include "foundation/util/GlobalObjs.h"
#include "foundation/util/LuaCallHelper.h"
#include "startup/res/ResourceManager.h"

namespace client {

namespace {
engine::Ref<FollowBulletTargetUi> s_instance;

// OnDestroy walks this list to unregister, so an event added in Init has to be added here as well.
const char* const kEvents[] = {"SELF_LEAVE_ROOM", "UPDATE_FOLLOW_BULLET_TARGET", "STOP_FOLLOW_BULLET_BUFF",
                               "MY_AVATAR_CHANGE"};

int MyChair() {
    // Without the hook the chair is -1.
    return EngineUtils::hooks.myChairId ? EngineUtils::hooks.myChairId() : -1;
}

// A world point seen by the main camera, at depth 0 in the UI camera's world.
bool ToUiWorld(const engine::Vector3& world, engine::Vector3& out) {
    engine::Camera* main = GlobalObjs::s_mainCam.Get();
    engine::Camera* ui = GlobalObjs::s_nguiCam.Get();
    // With either camera missing the callers skip their step and leave the last positions as they
    // are.
    if (!main || !ui) return false;
    engine::Vector3 screen = main->WorldToScreenPoint(world);
    screen.z = 0;
    out = ui->ScreenToWorldPoint(screen);
    return true;
}

engine::Transform* GunPanelTrans(std::int32_t chair) {
    return LuaCallHelper::CallLuaFunctionTransform("GunPanel.GetGunTrans", {engine::Value(chair)});
}
}  // namespace

FollowBulletTargetUi* FollowBulletTargetUi::instance() {
    if (!s_instance)
        s_instance = engine::Ref<FollowBulletTargetUi>(
            engine::SceneObject::Create("FollowTargetUi")->AddComponent<FollowBulletTargetUi>());
    return s_instance.Get();
}

void FollowBulletTargetUi::Init() {
    if (inited_) return;
    inited_ = true;
    auto& events = EventDispatcher::instance();
    // One handler serves the three events that end the display; its tag "remove" is what OnDestroy
    // later uses to find it.
    auto remove = [this](const engine::ValueList&) { RemoveMarker(); };
    events.Regist("SELF_LEAVE_ROOM", MyEventHandler::Lambda(this, "remove", remove));
    events.Regist("UPDATE_FOLLOW_BULLET_TARGET",
                  MyEventHandler::Lambda(this, "show", [this](const engine::ValueList& v) { OnShow(v); }));
    events.Regist("STOP_FOLLOW_BULLET_BUFF", MyEventHandler::Lambda(this, "remove", remove));
    events.Regist("MY_AVATAR_CHANGE", MyEventHandler::Lambda(this, "remove", remove));
}

void FollowBulletTargetUi::OnDestroy() {
    if (!inited_) return;
    for (const char* name : kEvents) {
        // The handler is rebuilt from owner and tag with no function, so the tags must match those
        // in Init. Both tags are tried for each event, although Init registers one per event. The
        // registered lambdas hold this object's pointer and must not outlive it.
        EventDispatcher::instance().UnRegist(name, MyEventHandler::Lambda(this, "remove", nullptr));
        EventDispatcher::instance().UnRegist(name, MyEventHandler::Lambda(this, "show", nullptr));
    }
}

void FollowBulletTargetUi::OnShow(const engine::ValueList& args) {
    if (args.size() < 4 || !args[0].IsNumber()) {
        GameLogger::LogError(
            "FollowBulletTargetUi UPDATE_FOLLOW_BULLET_TARGET: (chair, weapon, fish, follow) expected");
        return;
    }
    // The event carries the chair it concerns; those for other players' chairs are ignored.
    if (args[0].AsInt() != MyChair()) return;
    auto* fish = args[2].As<ZQSystem::ZQMonsterUnit>();
    // An event without a usable fish leaves the earlier target and anchor standing, and the rest
    // of the method goes on with them.
    if (fish && fish->selfTrans()) {
        target_ = engine::Ref<engine::Object>(fish);
        anchor_ = engine::Ref<engine::Transform>(fish->selfTrans());
    }
    if (!anchor_) return;
    if (!args[3].AsBool()) {
        RemoveMarker();
        return;
    }
    if (fish) {
        // Prefers the fish's own aim node over its root, which was set above as a first choice and
        // remains the fallback.
        engine::Transform* col = fish->GetFollowTargetCol();
        anchor_ = engine::Ref<engine::Transform>(col ? col : fish->selfTrans());
    }
    // Without a panel the marker is still made, just not parented, while the line waits for a
    // later show event.
    engine::SceneObject* panel = GlobalObjs::s_gamePanel.Get();
    // Made whenever missing: a removal destroys both.
    if (!marker_) {
        marker_ =
            engine::Ref<engine::SceneObject>(ResourceManager::instance().InstantiateSceneObject(kMarkerId));
        markerAnim_ = engine::Ref<engine::Animation>(
            marker_ ? marker_->GetComponentInChildren<engine::Animation>(true) : nullptr);
    }
    if (engine::SceneObject* marker = marker_.Get()) {
        marker->SetActive(true);
        if (panel) marker->SetParent(panel, false);
    }
    if (panel) {
        if (!line_) {
            line_ =
                engine::Ref<engine::SceneObject>(ResourceManager::instance().InstantiateSceneObject(kLineId));
            if (engine::SceneObject* line = line_.Get()) {
                EngineUtils::setParticleRenderQueue(line, 100);
                lineRenderer_ = engine::Ref<engine::LineRenderer>(
                    line->GetComponentInChildren<engine::LineRenderer>(true));
                line->SetParent(panel, false);
                // Set after the parent, so that these values are relative to the panel.
                line->transform().SetLocalPosition({0, 0, 0.5f});
                line->transform().SetLocalScale({1, 1, 1});
            }
        } else {
            line_->SetActive(true);
        }
    }
    // Runs both steps at once instead of waiting for the next Update, so the line already joins
    // gun and fish when it appears.
    MarkerStep();
    LineStep();
}

void FollowBulletTargetUi::Update() {
    // The target is stored as a plain Object, hence the cast. A null reference stays null through
    // it and leads to the hiding branch.
    auto* fish = dynamic_cast<ZQSystem::ZQMonsterUnit*>(target_.Get());
    if (anchor_ && fish && fish->isInScreen()) {
        if (marker_ && !marker_->activeSelf()) marker_->SetActive(true);
        if (line_ && !line_->activeSelf()) line_->SetActive(true);
        MarkerStep();
        LineStep();
    } else {
        HideMarker();
    }
}

void FollowBulletTargetUi::MarkerStep() {
    engine::SceneObject* marker = marker_.Get();
    if (!marker || !anchor_) return;
    engine::Vector3 to;
    if (!ToUiWorld(anchor_->position(), to)) return;
    const engine::Vector3 from = marker->transform().position();
    // Moves a share of the remaining way, so the marker slows as it nears the fish. At a frame
    // time of 0.02 the share is 0.28; from about 0.071 on it is capped at 1, without which a long
    // frame would overshoot the target.
    marker->transform().SetPosition(from +
                                    (to - from) * std::min(1.0f, engine::Time::deltaTime() * kGlideRate));
    // A clip that is already playing is left to finish before the loop starts.
    if (engine::Animation* anim = markerAnim_.Get(); anim && !anim->isPlaying())
        anim->Play("FollowTarget_loop");
}

void FollowBulletTargetUi::LineStep() {
    // Tried again at each step while there is no gun, so the line starts once the scripts can
    // supply one.
    if (!gun_) gun_ = engine::Ref<engine::Transform>(GunPanelTrans(MyChair()));
    engine::LineRenderer* lr = lineRenderer_.Get();
    engine::SceneObject* panel = GlobalObjs::s_gamePanel.Get();
    if (!anchor_ || !gun_ || !lr || !panel) return;
    engine::Vector3 a, b;
    if (!ToUiWorld(gun_->position(), a) || !ToUiWorld(anchor_->position(), b)) return;
    // Both ends become panel-local, so the length used for tiling below is in panel units and does
    // not change with the panel's scale.
    a = panel->transform().InverseTransformPoint(a);
    b = panel->transform().InverseTransformPoint(b);
    // The two points can be set only once the renderer has room for them.
    if (lr->positionCount() < 2) lr->positions.resize(2);
    lr->SetPosition(0, a);
    lr->SetPosition(1, b);
    if (engine::Material* m = lr->material()) {
        // Whole tiles only: a length of 130 gives 5 repeats. A length of 20 gives 0, which is
        // raised to 1 so that the texture is not scaled away to nothing.
        const int tiles = static_cast<int>((b - a).magnitude() / kTileLength);
        m->mainTextureScale =
            tiles <= 0 ? engine::Vector2(1, 1) : engine::Vector2(static_cast<float>(tiles), 1);
    }
}

// The references are reset at once, so the next show event sees both objects as missing and makes
// new ones. Target, anchor and gun are kept; Update goes on running, and its steps return early
// without a marker or a line renderer.
void FollowBulletTargetUi::RemoveMarker() {
    if (marker_) engine::Destroy(marker_.Get());
    if (line_) engine::Destroy(line_.Get());
    marker_.Reset();
    line_.Reset();
    markerAnim_.Reset();
    lineRenderer_.Reset();
}

// Update calls this on each frame the fish is away, so the active checks spare repeated switching.
// It also turns both back on when the fish returns to the screen.
void FollowBulletTargetUi::HideMarker() {
    if (marker_ && marker_->activeSelf()) marker_->SetActive(false);
    if (line_ && line_->activeSelf()) line_->SetActive(false);
}

}  // namespace client
