/*
 * Runs a skill from its preparation to its end. Init ties it to the owner's seat and guns; a press
 * by the local player during Prepare, or another player's fire event, then leads to Fire, which
 * aims, animates and shows the muzzle effect. Hits pass through ReportHit, which plays them on the
 * fish for any seat but reports them just for the local player. EndSkill or destruction closes the
 * run, and a shared flag keeps the end callback to one call. Sync data comes as native values or
 * script tables, and the Read functions accept both.
 */
#include "combat/fire/BaseSkill.h"

#include <algorithm>
#include <cmath>

#include "combat/fire/AttackCommander.h"
#include "combat/fire/ISoldier.h"
#include "combat/fire/SkillCfg.h"
#include "combat/fire/SkillResCfg.h"
#include "combat/table/MyInfoMgr.h"
#include "combat/table/SeatManager.h"
#include "effects/particles/ParticleManager.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/script/LuaState.h"
#include "engine/script/ScriptValue.h"
#include "engine/ui/UICamera.h"
#include "fish/world/MonsterMgr.h"
#include "fish/world/MonsterUnit.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/GameEventNames.h"
#include "foundation/events/MyEventHandler.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/GlobalObjs.h"
#include "foundation/util/LuaCallHelper.h"
#include "startup/res/ResourceManager.h"

namespace client {

using engine::SceneObject;
using engine::Value;
using engine::ValueList;
using engine::Vector3;

std::string SkillTypeName(std::int32_t type) {
    switch (static_cast<SkillType>(type)) {
        case SkillType::None:
            return "None";
        case SkillType::Laser:
            return "Laser";
        case SkillType::Cannon:
            return "Cannon";
        case SkillType::TwistLaser:
            return "TwistLaser";
        case SkillType::RollBall:
            return "RollBall";
        case SkillType::FullScreenFire:
            return "FullScreenFire";
    }
    // A type without a case above comes back as its digits.
    return std::to_string(type);
}

namespace {

// The scene object a script answered with (a node or its object), or none.
SceneObject* SceneNodeOf(const std::string& function, std::int32_t chair) {
    engine::Transform* t = LuaCallHelper::CallLuaFunctionTransform(function, {Value(chair)});
    return t ? t->sceneObject() : nullptr;
}

}  // namespace

void BaseSkill::Init(ISoldier& owner, SkillCfgItem* cfgItem, SkillResCfgItem* resItem, Callback onFire,
                     Callback onEnd) {
    cfg = cfgItem;
    resCfg = resItem;
    onFire_ = std::move(onFire);
    onEnd_ = std::move(onEnd);
    chairId = owner.GetChairId();
    uid = owner.GetUid().value_or("");
    factor = owner.GetCurFactor();
    const auto& mine = MyInfoMgr::instance().uid();
    // Both uids must be present: two absent ones don't count as a match, so a seat without a uid
    // isn't taken for the local player's.
    isMe = mine.has_value() && owner.GetUid().has_value() && *mine == *owner.GetUid();
    elapsed = 0;
    // Update adds up time only while this is set, so the row's duration doesn't start to run at
    // Init.
    timing = false;
    state = SkillState::Prepare;
    isTopSeat = SeatManager::instance().IsUiTopSeat(chairId);
    if (SceneObject* sg = SceneNodeOf("GunSkillPanel.GetSkillGunTrans", chairId)) {
        skillGun = engine::Ref<SceneObject>(sg);
        sceneObject()->SetParent(sg->parent(), false);
        weaponAni = engine::Ref<WeaponAni>(sg->GetComponent<WeaponAni>());
    }
    if (SceneObject* g = SceneNodeOf("GunPanel.GetGunTrans", chairId)) gun = engine::Ref<SceneObject>(g);
    // Comes after the fields above are set, because the handlers compare an event's seat or uid
    // with them.
    RegistEvent();
}

void BaseSkill::RegistEvent() {
    auto& d = EventDispatcher::instance();
    d.Regist(std::string(GameEventNames::OTHER_PLAYER_FIRE_SKILL),
             MyEventHandler::Bind(this, &BaseSkill::OnOtherPlayerFireSkill));
    d.Regist(std::string(GameEventNames::OTHER_PLAYER_SYNC_FIRE_DATA),
             MyEventHandler::Bind(this, &BaseSkill::OnOtherPlayerSyncFireData));
    registered_ = true;
}

void BaseSkill::UnregistEvent() {
    // EndSkill and OnDestroy both come here; the flag turns the second call into a no-op.
    if (!registered_) return;
    registered_ = false;
    auto& d = EventDispatcher::instance();
    // The handlers are bound anew for the removal, so it relies on the dispatcher matching them by
    // object and method.
    d.UnRegist(std::string(GameEventNames::OTHER_PLAYER_FIRE_SKILL),
               MyEventHandler::Bind(this, &BaseSkill::OnOtherPlayerFireSkill));
    d.UnRegist(std::string(GameEventNames::OTHER_PLAYER_SYNC_FIRE_DATA),
               MyEventHandler::Bind(this, &BaseSkill::OnOtherPlayerSyncFireData));
}

void BaseSkill::PlayChargeEffect() {
    if (!resCfg) return;
    auto& particles = ParticleManager::instance();
    // An id of -1 skips the effect. The two effects are independent, and the one on the gun also
    // needs the skill gun to exist.
    if (resCfg->supercharge_ptcb != -1)
        chargeEffectRoot =
            engine::Ref<SceneObject>(particles.PlayParticle(resCfg->supercharge_ptcb, sceneObject()));
    if (SceneObject* sg = skillGun.Get(); sg && resCfg->supercharge_ptck != -1) {
        SceneObject* e = particles.PlayParticle(resCfg->supercharge_ptck, sg);
        if (e) e->transform().SetLocalPosition({0, 1, -6.58f});
        chargeEffectGun = engine::Ref<SceneObject>(e);
    }
}

void BaseSkill::ClearChargeEffect() {
    if (SceneObject* e = chargeEffectGun.Get()) engine::Destroy(e);
    if (SceneObject* e = chargeEffectRoot.Get()) engine::Destroy(e);
    // Fire clears the effects and OnDestroy does so again; with the refs reset, the later call
    // finds nothing to destroy.
    chargeEffectGun.Reset();
    chargeEffectRoot.Reset();
}

Value BaseSkill::ToScript(const Vector3& v) {
    engine::LuaState* lua = LuaCallHelper::state();
    // Without a script state the vector travels wrapped as it is. ReadPoint takes this form as
    // well as the table, so a point can be read back either way.
    if (!lua) return Value::Native(std::make_shared<Vector3>(v));
    engine::ScriptValue t = lua->NewTable(0, 3);
    t.Set("x", Value(v.x));
    t.Set("y", Value(v.y));
    t.Set("z", Value(v.z));
    return t.ToValue();
}

Value BaseSkill::ToScriptList(const ValueList& items) {
    engine::LuaState* lua = LuaCallHelper::state();
    if (!lua) return Value::Native(std::make_shared<ValueList>(items));
    engine::ScriptValue t = lua->NewTable(static_cast<int>(items.size()), 0);
    // Script arrays count from 1, so items[0] goes to slot 1.
    for (size_t i = 0; i < items.size(); ++i) t.Set(static_cast<int>(i + 1), items[i]);
    return t.ToValue();
}

bool BaseSkill::ReadPoint(const Value& v, Vector3& out) {
    if (auto p = v.AsNative<Vector3>()) {
        out = *p;
        return true;
    }
    auto t = v.AsNative<engine::ScriptValue>();
    if (!t || !t->IsTable()) return false;
    const Value x = t->Get("x"), y = t->Get("y"), z = t->Get("z");
    // A missing z counts as 0: a table with x 3 and y 4 reads as (3, 4, 0). A missing x or y fails
    // and leaves out untouched. Whether the numbers are finite isn't checked here; ReadPoints and
    // OnOtherPlayerFireSkill do that themselves.
    if (!x.IsNumber() || !y.IsNumber() || !(z.IsNumber() || z.IsNil())) return false;
    out = Vector3(static_cast<float>(x.AsNumber()), static_cast<float>(y.AsNumber()),
                  static_cast<float>(z.IsNil() ? 0.0 : z.AsNumber()));
    return true;
}

namespace {
// The elements of a list value: a native list or a script table's array part.
bool Elements(const Value& v, ValueList& out) {
    if (auto list = v.AsNative<ValueList>()) {
        out = *list;
        return true;
    }
    auto t = v.AsNative<engine::ScriptValue>();
    if (!t || !t->IsTable()) return false;
    out.clear();
    for (int i = 1, n = t->Length(); i <= n; ++i) out.push_back(t->Get(i));
    return true;
}
}  // namespace

bool BaseSkill::ReadPoints(const Value& v, std::vector<Vector3>& out) {
    out.clear();
    auto keep = [&](const Vector3& p) {
        if (std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z))
            out.push_back(p);
        else
            GameLogger::LogError("BaseSkill sync point is not finite, left out");
    };
    if (auto points = v.AsNative<std::vector<Vector3>>()) {
        for (const Vector3& p : *points) keep(p);
        return true;
    }
    ValueList list;
    if (!Elements(v, list)) {
        // Nil means an empty list and succeeds, with out already cleared; any other value that
        // isn't a list is logged and refused.
        if (v.IsNil()) return true;
        GameLogger::LogError("BaseSkill sync points are not a list of vectors");
        return false;
    }
    // A bad element is dropped, not replaced, so later ones move up: with three entries and the
    // second one bad, the third lands at index 1. Positions in out therefore needn't match those
    // in the sender's list.
    for (const Value& e : list) {
        Vector3 p;
        if (ReadPoint(e, p))
            keep(p);
        else
            GameLogger::LogError("BaseSkill sync point is not a vector, left out");
    }
    return true;
}

bool BaseSkill::ReadInts(const Value& v, std::vector<std::int32_t>& out) {
    out.clear();
    if (auto ints = v.AsNative<std::vector<std::int32_t>>()) {
        out = *ints;
        return true;
    }
    ValueList list;
    if (!Elements(v, list)) {
        if (v.IsNil()) return true;
        GameLogger::LogError("BaseSkill sync angles are not a list of numbers");
        return false;
    }
    for (const Value& e : list) {
        // The cast cuts toward zero, so 89.9 becomes 89. The finite test has to come first,
        // because converting NaN or infinity to an integer is undefined in C++.
        if (e.IsNumber() && std::isfinite(e.AsNumber()))
            out.push_back(static_cast<std::int32_t>(e.AsNumber()));
        else
            GameLogger::LogError("BaseSkill sync angle is not a number, left out");
    }
    return true;
}

bool BaseSkill::IsSyncForMe(const ValueList& args) const {
    if (isMe || args.empty()) return false;
    if (!args[0].IsString()) {
        GameLogger::LogError("BaseSkill OTHER_PLAYER_SYNC_FIRE_DATA without a uid text");
        return false;
    }
    return args[0].AsString() == uid;
}

bool BaseSkill::PointerWentDown() {
    // While a finger is on the screen the mouse isn't asked, and just the first touch counts: a
    // second finger going down doesn't fire.
    if (engine::Input::touchCount() > 0) return engine::Input::GetTouch(0).phase == engine::TouchPhase::Began;
    return engine::Input::GetMouseButtonDown(0);
}

engine::Vector2 BaseSkill::PointerPosition() {
    return engine::UICamera::PrimaryPointerPosition();
}

bool BaseSkill::PointerOverUi() {
    return engine::UICamera::IsPointerOverUI();
}

Vector3 BaseSkill::ScreenToWorld(const engine::Vector2& screen) {
    engine::Camera* cam = GlobalObjs::s_mainCam.Get();
    return cam ? cam->ScreenToWorldPoint({screen.x, screen.y, 2}) : Vector3(screen.x, screen.y, 2);
}

std::int32_t BaseSkill::AngleTo(const engine::Vector2& screen) const {
    // Without a skill gun the angle is measured from the world origin.
    const Vector3 gunPos = skillGun ? skillGun->transform().position() : Vector3::zero;
    static const std::string kAngleFunction = "RoomGameMgrHelper.GetAngleFromGunToPosition";
    auto result = LuaCallHelper::CallLuaFunction(
        kAngleFunction, {ToScript(Vector3(screen.x, screen.y, 0)), ToScript(gunPos), Value(isTopSeat)});
    if (!result || result->empty() || !result->front().IsNumber()) return angle;
    return static_cast<std::int32_t>(result->front().AsNumber());
}

void BaseSkill::Update() {
    // A press on the interface doesn't fire. Fire leaves Prepare at once, so later presses have no
    // effect here.
    if (isMe && state == SkillState::Prepare && PointerWentDown() && !PointerOverUi()) Fire();
    // A duration of 0 or less means no time limit.
    if (timing && cfg && cfg->duration > 0) {
        elapsed += engine::Time::deltaTime();
        if (elapsed > cfg->duration) {
            // Pushes the count far below the limit so that OnTimeOut doesn't run again on the
            // following frames: with a duration of 10, more than 10009 further seconds would have
            // to pass.
            elapsed = -9999;
            OnTimeOut();
        }
    }
}

void BaseSkill::OnOtherPlayerFireSkill(const ValueList& args) {
    // The first argument is the seat that fired. Each skill hears the event, so shots from other
    // seats are dropped without a log.
    if (args.size() < 2 || !args[0].IsNumber() || args[0].AsInt() != chairId) return;
    Vector3 point;
    if (!ReadPoint(args[1], point) || !std::isfinite(point.x) || !std::isfinite(point.y) ||
        !std::isfinite(point.z)) {
        GameLogger::LogError("BaseSkill OTHER_PLAYER_FIRE_SKILL without a target point, chair: " +
                             std::to_string(chairId));
        return;
    }
    targetPos = point;
    engine::Camera* cam = GlobalObjs::s_mainCam.Get();
    // The event carries a world point while AngleTo wants screen pixels, so the point is projected
    // through this client's own camera. The angle is thus worked out locally, not received.
    const Vector3 screen = cam ? cam->WorldToScreenPoint(targetPos) : targetPos;
    angle = AngleTo({screen.x, screen.y});
    Fire();
}

void BaseSkill::Fire() {
    state = SkillState::Fireing;
    if (onFire_) onFire_();
    // The local player's aim is read from the pointer here and handed to the scripts for sending.
    // For another player's shot, OnOtherPlayerFireSkill has already set angle and targetPos, and
    // they must be left alone.
    if (isMe) {
        const engine::Vector2 m = PointerPosition();
        angle = AngleTo(m);
        targetPos = ScreenToWorld(m);
        LuaCallHelper::CallLuaFunction(
            "RoomGameMgrHelper.SendFire",
            {Value(bulletType), Value(angle), Value(factor), ToScript(Vector3(m.x, m.y, 0))});
    }
    // Needs the final angle, so it follows the block above. It also precedes the muzzle effect,
    // which is placed relative to the turned gun.
    AimGuns();
    PlayFireAni();
    ClearChargeEffect();
    PlayBulletEffect(cfg ? cfg->duration : 0);
    EventDispatcher::instance().DispatchEvent(std::string(GameEventNames::ON_AVATAR_SKILL_FIRE),
                                              {Value(chairId)});
}

void BaseSkill::AimGuns() {
    for (SceneObject* g : {skillGun.Get(), gun.Get()}) {
        if (!g) continue;
        // Going back to the base pose first makes the turn absolute, so repeated calls don't add
        // up. An angle of 90 keeps the base pose, and 120 turns the gun by 30 degrees.
        g->transform().SetLocalEulerAngles({90, 180, 0});
        g->transform().Rotate(Vector3::up, static_cast<float>(angle - 90), engine::Space::Self);
    }
}

void BaseSkill::PlayFireAni() {
    if (WeaponAni* ani = weaponAni.Get()) ani->PlayFireAni();
}

void BaseSkill::PlayBulletEffect(float seconds) {
    if (!resCfg || resCfg->bulletK == -1) return;
    muzzleEffect =
        engine::Ref<SceneObject>(ParticleManager::instance().PlayParticle(resCfg->bulletK, seconds + 0.14f));
    PlaceBulletEffect();
}

void BaseSkill::PlaceBulletEffect() {
    SceneObject* sg = skillGun.Get();
    SceneObject* effect = muzzleEffect.Get();
    if (!sg || !effect) return;
    // The offset is in the skill gun's own space, so the effect lands at the right spot only once
    // the gun has been aimed. Calling this again after a new aim moves the existing effect along.
    effect->transform().SetPosition(sg->transform().TransformPoint({0, 1.2f, -6.5f}));
    effect->transform().SetLocalEulerAngles({-90, 0, 0});
    effect->transform().Rotate(Vector3::up, static_cast<float>(angle - 90), engine::Space::Self);
}

SceneObject* BaseSkill::PlaceShell() {
    SceneObject* shell =
        resCfg ? ResourceManager::instance().InstantiateSceneObject(resCfg->bullet) : nullptr;
    if (!shell) {
        GameLogger::LogError("BaseSkill shell " + std::to_string(resCfg ? resCfg->bullet : 0) +
                             " cannot be made, skill: " + std::to_string(cfg ? cfg->skill_id : 0));
        return nullptr;
    }
    shell->SetParent(sceneObject(), false);
    if (SceneObject* sg = skillGun.Get())
        shell->transform().SetPosition(sg->transform().TransformPoint({0, 1, -6.4f}));
    // The turn adds to the rotation the shell was made with. A top seat differs by half a circle:
    // an angle of 90 turns the shell by 180 there and by 0 at the other seats.
    shell->transform().Rotate(Vector3::up, static_cast<float>(isTopSeat ? angle + 90 : angle - 90),
                              engine::Space::Self);
    return shell;
}

SkillHitContext BaseSkill::HitContext() const {
    return SkillHitContext{chairId, factor, netType, isMe, skillGun, gun};
}

void BaseSkill::OnSkillHit(const std::vector<engine::Transform*>& nodes) {
    ReportHit(HitContext(), nodes);
}

// Static and fed by a copied context, so it reads no member of the skill and can still run once
// the skill is gone.
void BaseSkill::ReportHit(const SkillHitContext& ctx, const std::vector<engine::Transform*>& nodes) {
    std::vector<MonsterUnit*> units;
    for (engine::Transform* node : nodes) {
        auto* unit = dynamic_cast<MonsterUnit*>(MonsterMgr::instance().GetMonsterUnitByColliderTrans(node));
        // Several colliders can lead to the same fish; the search keeps it in the list once, so it
        // plays and reports one hit. Nodes that give no MonsterUnit are skipped.
        if (unit && std::find(units.begin(), units.end(), unit) == units.end()) units.push_back(unit);
    }
    SceneObject* aim = ctx.skillGun ? ctx.skillGun.Get() : ctx.gun.Get();
    // The hit direction is the reverse of the gun's forward axis, taken from the skill gun if it
    // exists and else from the normal gun. With neither, it is the zero vector.
    const Vector3 direction = aim ? -aim->transform().forward().normalized() : Vector3::zero;
    for (MonsterUnit* unit : units) unit->PlayHted(direction);
    if (!ctx.isMe) return;
    AttackCommander::instance().OnSkillHited(ctx.factor, ctx.netType, units);
    auto list = std::make_shared<ValueList>();
    for (MonsterUnit* unit : units) list->push_back(Value(unit));
    EventDispatcher::instance().DispatchEvent(std::string(GameEventNames::SKILL_HIT_JIANGQUAN_FISH_IMMUNE),
                                              {Value(ctx.netType), Value::Native(list)});
}

void BaseSkill::RunOnEnd() {
    if (onEndRan_) return;
    // Set before the call, so a callback that leads back here doesn't run a second time.
    onEndRan_ = true;
    if (onEnd_) onEnd_();
}

void BaseSkill::EndSkill() {
    if (state == SkillState::End) return;
    if (SceneObject* go = sceneObject()) engine::Destroy(go);
    RunOnEnd();
    state = SkillState::End;
    UnregistEvent();
    EventDispatcher::instance().DispatchEvent(std::string(GameEventNames::ON_AVATAR_SKILL_END),
                                              {Value(chairId)});
}

// After EndSkill, the state is End and the events are already unregistered, so only leftover
// charge effects are cleared here. ON_AVATAR_SKILL_END is raised in EndSkill, not on this path.
void BaseSkill::OnDestroy() {
    // Destroyed without EndSkill (its parent went, the room closed): the
    // owner must still be able to fire again.
    if (state != SkillState::End) RunOnEnd();
    state = SkillState::End;
    UnregistEvent();
    ClearChargeEffect();
}

}  // namespace client
