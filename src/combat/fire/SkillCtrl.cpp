/*
 * Turns a skill id into a running skill for a player. MakeSkill reads the skill row, then its
 * resource row, has the factory build the component, and hands it two callbacks, one for firing
 * and one for finishing, which move the player's state on and raise events. StartSkill and
 * CreateMatchSkill share that path and differ in the events raised, the charge effect and the
 * bullet type.
 */
#include "combat/fire/SkillCtrl.h"

#include "combat/fire/BaseSkill.h"
#include "combat/fire/ISoldier.h"
#include "combat/fire/SkillCfg.h"
#include "combat/fire/SkillFactory.h"
#include "combat/fire/SkillResCfg.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/GameEventNames.h"
#include "foundation/log/GameLogger.h"

namespace client {

using engine::Value;

namespace {
void Raise(std::string_view name, engine::ValueList args) {
    EventDispatcher::instance().DispatchEvent(std::string(name), args);
}
}  // namespace

// The reference is held as the engine's base object; the cast restores the skill type and gives
// null when the reference is empty.
BaseSkill* SkillCtrl::currentSkill() const {
    return dynamic_cast<BaseSkill*>(current_.Get());
}

// The skill is made before the gun shows and the player's state changes, so
// a kind the factory cannot make leaves the player free to fire.
BaseSkill* SkillCtrl::MakeSkill(ISoldier& soldier, std::int32_t skillId, std::int32_t netType, bool match) {
    SkillCfgItem* row = SkillCfg::instance().GetSkillCfgItem(skillId);
    if (!row) {
        GameLogger::LogError("null == skillCfgItem, skillId: " + std::to_string(skillId));
        return nullptr;
    }
    SkillResCfgItem* res = SkillResCfg::instance().GetSkillResCfgItem(row->res_id);
    if (!res) {
        GameLogger::LogError("null == skillResCfgItem, resId: " + std::to_string(row->res_id));
        return nullptr;
    }
    // Read now and captured by value, so the callbacks can still name the chair in their events
    // after the player has gone.
    const std::int32_t chair = soldier.GetChairId();
    BaseSkill* skill = SkillFactory::CreateSkill(row->skill_type, netType);
    if (!skill) return nullptr;
    // The shared pointers are built on an empty owner, so they point at the rows without owning
    // them and never delete them; the tables stay the owners. A listener must not count on the
    // pointer to keep a row alive.
    if (!match)
        Raise(GameEventNames::REQ_SHOW_SKILL_WEAPON,
              {Value(chair), Value::Native(std::shared_ptr<SkillCfgItem>(std::shared_ptr<void>(), row)),
               Value::Native(std::shared_ptr<SkillResCfgItem>(std::shared_ptr<void>(), res))});
    // Replaces the reference to an earlier skill without ending that skill.
    current_ = engine::Ref<engine::Object>(skill);
    soldier.SetSoldierState(1);
    ISoldier* self = &soldier;
    // The callbacks live in the skill, which can outlast this starter. The weak flag tells them
    // whether the player pointer may still be used; capturing the pointer alone would leave it
    // dangling.
    std::weak_ptr<bool> alive = alive_;
    // The player, while the starter that made the skill lives.
    auto owner = [self, alive]() -> ISoldier* {
        auto a = alive.lock();
        return a && *a ? self : nullptr;
    };
    if (match) {
        skill->Init(
            soldier, row, res,
            [owner, chair] {
                // The state changes before the event goes out, so listeners already see the new
                // state; the finish callbacks keep the same order.
                if (ISoldier* o = owner()) o->SetSoldierState(2);
                Raise(GameEventNames::ON_MATCH_SKILL_FIRE, {Value(chair)});
            },
            [owner, chair] {
                if (ISoldier* o = owner()) o->SetSoldierState(0);
                Raise(GameEventNames::ON_MATCH_SKILL_FINISH, {Value(chair)});
            });
    } else {
        skill->Init(
            soldier, row, res,
            [owner] {
                if (ISoldier* o = owner()) o->SetSoldierState(2);
            },
            [owner, chair] {
                if (ISoldier* o = owner()) o->SetSoldierState(0);
                Raise(GameEventNames::DESTROY_SKILL_ROOT, {Value(chair)});
            });
    }
    return skill;
}

bool SkillCtrl::StartSkill(ISoldier& soldier, std::int32_t skillId, std::int32_t netType) {
    BaseSkill* skill = MakeSkill(soldier, skillId, netType, false);
    if (!skill) return false;
    skill->PlayChargeEffect();
    return true;
}

bool SkillCtrl::CreateMatchSkill(ISoldier& soldier, std::int32_t skillId, std::int32_t netType,
                                 std::int32_t bulletType) {
    BaseSkill* skill = MakeSkill(soldier, skillId, netType, true);
    if (!skill) return false;
    // Set after the skill is built, so it replaces the value from the kind's constructor, such as
    // the cannon's -2.
    skill->bulletType = bulletType;
    return true;
}

}  // namespace client
