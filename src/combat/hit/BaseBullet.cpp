/*
 * Holds what every bullet shares: the shot's values, its age and its two ending steps. Finish only
 * shakes the camera, while Report alone passes on the hit.
 */
#include "combat/hit/BaseBullet.h"

#include "effects/scene/ShakeCamera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "foundation/config/WeaponResCfg.h"

namespace client {

void BaseBullet::Awake() {
    trans_ = &transform();
}

// Overwrites what the previous flight left in a reused object; the shot's start point and angle
// are not taken here.
void BaseBullet::Init(const BulletShot& shot) {
    fireId = shot.fireId;
    chairId = shot.chairId;
    weaponCfg = shot.weapon;
    weaponResCfg = shot.res;
    targetPos = shot.to;
    targetGuid = shot.targetGuid;
    report = shot.report;
    elapsed = 0;
    finished = false;
}

void BaseBullet::Update() {
    elapsed += engine::Time::deltaTime();
}

void BaseBullet::Finish(const TransformList&) {
    if (weaponResCfg && !weaponResCfg->shake_camera.empty())
        ShakeCamera::instance()->Shake(weaponResCfg->shake_camera);
}

void BaseBullet::Report(const TransformList& fish) {
    if (report) report(*this, fish);
}

}  // namespace client
