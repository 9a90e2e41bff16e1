/*
 * Plays a gun model's clips and tints its skinned meshes. Awake collects the animation and
 * renderers once, and the later calls work on those. The Play methods rewind and start a clip, and
 * Update falls back to the idle clip when it ends. Colour changes go through Tint, with values
 * from the player's resource row or plain white.
 */
#include "combat/fire/WeaponAni.h"

#include "combat/fire/Soldier.h"
#include "combat/fire/SoldierMgr.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/render/Animation.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "foundation/config/WeaponResCfg.h"

namespace client {

WeaponAni* WeaponAni::AddWeaponAni(engine::SceneObject* model) {
    return model ? model->AddComponent<WeaponAni>() : nullptr;
}

void WeaponAni::Awake() {
    anim_ = sceneObject()->GetComponentInChildren<engine::Animation>(true);
    for (auto* r : sceneObject()->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true))
        renderers_.emplace_back(r);
}

// Runs only when nothing plays, so a fire or show clip is not cut short.
void WeaponAni::Update() {
    engine::Animation* a = anim_.Get();
    if (a && !a->isPlaying() && a->GetState("idleB")) a->Play("idleB");
}

// Rewinding lets a new shot restart a clip that is still running. A speed of 0 means the clip
// keeps its present speed; a missing animation or clip gives false.
bool WeaponAni::PlayFromStart(const char* clip, float speed) {
    engine::Animation* a = anim_.Get();
    engine::AnimationState* s = a ? a->GetState(clip) : nullptr;
    if (!s) return false;
    s->time = 0;
    if (speed != 0) s->speed = speed;
    return a->Play(clip);
}

void WeaponAni::PlayChangeGunAni() {
    PlayFromStart("idleA");
}

void WeaponAni::PlayFireAni() {
    PlayFromStart("fire", kFireSpeed);
}

void WeaponAni::PlayShowAni() {
    PlayFromStart("show_B");
}

namespace {
void Tint(const std::vector<engine::Ref<engine::SkinnedMeshRenderer>>& renderers, const engine::Color& color,
          float change) {
    for (const auto& ref : renderers) {
        engine::SkinnedMeshRenderer* r = ref.Get();
        engine::Material* m = r ? r->material() : nullptr;
        // One missing renderer or material does not stop the rest from being tinted.
        if (!m) continue;
        m->SetColor("_envcolor", color);
        m->SetFloat("_AniChange", change);
    }
}
}  // namespace

// The skill colour depends on the avatar the player holds at the time of the call. If the chair
// has no player or the avatar no row, the present tint stays.
void WeaponAni::ChangeWeaponColor(std::int32_t chairId, bool skillColor) {
    if (renderers_.empty()) return;
    if (!skillColor) {
        Change2NormalColor(chairId);
        return;
    }
    Soldier* player = SoldierMgr::instance().GetSolderByChairID(chairId);
    if (!player) return;
    WeaponResCfgItem* row = WeaponResCfg::instance().GetWeaponResCfgByAvatarId(player->curAvatarId(), 1);
    if (!row) return;
    Tint(renderers_, row->skillWeaponColor, row->skill_ani_change);
}

// Resets every chair to the same white and zero change, so the chair id is not needed.
void WeaponAni::Change2NormalColor(std::int32_t) {
    Tint(renderers_, engine::Color(1, 1, 1, 1), 0);
}

}  // namespace client
