#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "combat/fire/SkillTypes.h"
#include "combat/fire/WeaponAni.h"
#include "combat/hit/BaseBullet.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Value.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace client {

class ISoldier;
class SkillCfgItem;
class SkillResCfgItem;
namespace ZQSystem {
class ZQMonsterUnit;
}

// What a hit report of a skill needs, copied when the skill is made, so that
// catches scheduled before the skill ended still report after it is gone.
struct SkillHitContext {
    std::int32_t chairId = -1;
    std::int32_t factor = 0;
    std::int32_t netType = -2;
    bool isMe = false;
    engine::Ref<engine::SceneObject> skillGun;
    engine::Ref<engine::SceneObject> gun;
};

// The base of every skill kind: a component of its own object
// "SkillRunner_<kind>", with the owner's seat, the two rows, the state
// machine (Prepare, Fireing, End), the aim, the script calls, the other
// players' shots and sync data, and the hit report. A skill is a bullet to
// the hit report. Main thread only.
class BaseSkill : public engine::Behaviour, public IBullet {
public:
    using Callback = std::function<void()>;

    // Keeps the owner's seat values and the rows, finds the guns through the
    // scripts (the skill's object moves under the skill gun's parent) and
    // registers for the other players' shots and sync data.
    virtual void Init(ISoldier& owner, SkillCfgItem* cfg, SkillResCfgItem* resCfg, Callback onFire,
                      Callback onEnd);
    virtual void RegistEvent();
    virtual void UnregistEvent();
    virtual void OnSyncFireData(const engine::ValueList& args) {}
    // The node a hit report names; none (the laser gives its beam).
    engine::Transform* GetTransform() override { return nullptr; }
    // Skills have the fire id -2.
    std::int32_t GetFireId() const override { return -2; }
    virtual void PlayChargeEffect();
    void ClearChargeEffect();
    virtual void Fire();
    virtual void PlayBulletEffect(float seconds);
    virtual void PlaceBulletEffect();
    virtual void AimGuns();
    virtual void PlayFireAni();
    virtual void Catch() {}
    virtual void OnSkillHit(const std::vector<engine::Transform*>& nodes);
    virtual void OnTimeOut() {}
    // Destroys the skill's object; onEnd runs unless the skill has ended
    // already; "ON_AVATAR_SKILL_END". A second call does nothing.
    virtual void EndSkill();

    // The hit report of a skill: the caught fish play their hit, and only the
    // owner's client reports them.
    static void ReportHit(const SkillHitContext& ctx, const std::vector<engine::Transform*>& nodes);
    SkillHitContext HitContext() const;

    // The sync data's lists: points (a list of vectors) and angles (a list
    // of numbers). False (logged) for a value of another kind; points that
    // are not finite and angles that are no numbers are logged and left out.
    static bool ReadPoints(const engine::Value& v, std::vector<engine::Vector3>& out);
    // One point: a native vector or a script table with x, y and z.
    static bool ReadPoint(const engine::Value& v, engine::Vector3& out);
    // What the scripts get: a table with x, y and z, and a list table
    // (native values without a script state).
    static engine::Value ToScript(const engine::Vector3& v);
    static engine::Value ToScriptList(const engine::ValueList& items);
    static bool ReadInts(const engine::Value& v, std::vector<std::int32_t>& out);
    // True when the sync data names this skill's player, who is not me.
    bool IsSyncForMe(const engine::ValueList& args) const;

    // The primary pointer: pressed this frame, and where (screen pixels).
    static bool PointerWentDown();
    static engine::Vector2 PointerPosition();
    static bool PointerOverUi();
    // The main camera's world point of a screen point at depth 2; the
    // point itself without a camera.
    static engine::Vector3 ScreenToWorld(const engine::Vector2& screen);
    // The scripts' aim angle from the skill gun to a screen point; the
    // current angle when they give no number.
    std::int32_t AngleTo(const engine::Vector2& screen) const;

    std::int32_t chairId = -1;
    std::string uid;
    std::int32_t factor = 0;
    bool isMe = false;
    bool isTopSeat = false;
    SkillState state = SkillState::Prepare;
    SkillCfgItem* cfg = nullptr;
    SkillResCfgItem* resCfg = nullptr;
    engine::Ref<engine::SceneObject> skillGun;
    engine::Ref<engine::SceneObject> gun;
    engine::Ref<WeaponAni> weaponAni;
    std::int32_t angle = 0;
    engine::Vector3 targetPos;
    float elapsed = 0;
    bool timing = false;
    std::int32_t bulletType = -1;
    std::int32_t netType = -2;
    engine::Ref<engine::SceneObject> chargeEffectGun;
    engine::Ref<engine::SceneObject> chargeEffectRoot;
    engine::Ref<engine::SceneObject> muzzleEffect;

protected:
    void Update() override;
    void OnDestroy() override;
    // Runs onEnd once.
    void RunOnEnd();
    // A new shell of the resource row's bullet under the skill's object at the
    // skill gun's mouth, turned to the aim; null (logged) when it cannot be made.
    engine::SceneObject* PlaceShell();
    void OnOtherPlayerFireSkill(const engine::ValueList& args);
    void OnOtherPlayerSyncFireData(const engine::ValueList& args) { OnSyncFireData(args); }

    Callback onFire_;
    Callback onEnd_;
    bool onEndRan_ = false;
    bool registered_ = false;
};

}  // namespace client
