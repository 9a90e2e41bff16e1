/*
 * Creates, registers, updates, pools and kills the fish of the table. Most create calls take a
 * unit from the pool or build one, give it a path and enter it in monsterDic_ under its guid;
 * Update then walks that registry. When a unit is done, its recycle handler calls CacheMonster,
 * which parks the object and queues the guid, because the call can come from inside the walk.
 * Kills go through the unit's death, and the reward is shown afterwards through FishCombatPort, or
 * at once when the fish is gone. Other systems hear of changes through the event dispatcher.
 */
#include "fish/world/MonsterMgr.h"

#include <algorithm>
#include <cmath>

#include "effects/audio/ZQAudioMgr.h"
#include "engine/core/Random.h"
#include "engine/script/ScriptValue.h"
#include "fish/paths/FishPathLib.h"
#include "fish/paths/MovementCtrler.h"
#include "fish/story/StoryFishInfo.h"
#include "fish/world/AiPathMonsterUnit.h"
#include "fish/world/FishCombatPort.h"
#include "fish/world/MonsterColorTypeStatistics.h"
#include "fish/world/MonsterRunner.h"
#include "fish/world/MonsterUnit.h"
#include "foundation/config/ArcadeMonsterCfg.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/GameEventNames.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/EngineUtils.h"
#include "startup/res/ResourceManager.h"

namespace client {

using engine::Value;
using engine::Vector3;
using ZQSystem::ZQMonsterUnit;

namespace {

// Where a fish waits while it has no path: a world position when it is pooled, a local one under
// the monster root when it is created.
const Vector3 kParked{10000, 10000, 10000};

void Send(std::string_view name, const engine::ValueList& values = {}) {
    EventDispatcher::instance().DispatchEvent(std::string(name), values);
}

int MyChair() {
    // Without the hook the chair is -1. That matches neither 3 nor 4 in BuildMonsterObject, so
    // models keep their plain rotation.
    return EngineUtils::hooks.myChairId ? EngineUtils::hooks.myChairId() : -1;
}

// Replaces the first "{0}" only; a text without one comes back unchanged. The 64-bit parameter
// takes both the 32-bit and the 64-bit guids.
std::string Fmt(std::string text, std::int64_t value) {
    const auto at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, std::to_string(value));
    return text;
}

}  // namespace

MonsterMgr& MonsterMgr::instance() {
    static MonsterMgr s;
    return s;
}

void MonsterMgr::Init() {
    // A later call returns here, so the two handlers below are registered a single time.
    if (inited_) return;
    inited_ = true;
    auto& d = EventDispatcher::instance();
    d.Regist(std::string(GameEventNames::ICE_BUFF_FROZEN_STATE),
             MyEventHandler::Bind(this, &MonsterMgr::OnIceBuffFrozenState));
    d.Regist(std::string(GameEventNames::ON_FISH_TARGET_REFRESH),
             MyEventHandler::Bind(this, &MonsterMgr::OnFishTargetRefresh));
}

// Freezing is limited per fish, thawing is not. With max_iconeffectcount 2 the first two freezes
// raise the count to 2 and a third is refused; a thaw does not lower the count here. Without a
// table row the limit is 0 and the fish is never frozen. Only a Normal fish can be frozen, but one
// in any state except Dead can be thawed.
void MonsterMgr::Freeze(MonsterUnit& unit, bool frozen) {
    if (frozen) {
        const ArcadeMonsterCfgItem* row = unit.arcadeCfg();
        const std::int32_t most = row ? row->max_iconeffectcount : 0;
        if (unit.curIceEffectCount >= most || unit.monsterState != MonsterState::Normal) return;
        unit.Frozen = 1;
        unit.DispatchCtrlerEvent("ON_ICE_FISH_EFFECT", {Value(true), Value(0.05f)});
        ++unit.curIceEffectCount;
        return;
    }
    if (unit.monsterState == MonsterState::Dead) return;
    unit.Frozen = 0;
    unit.DispatchCtrlerEvent("ON_ICE_FISH_EFFECT", {Value(false), Value(std::int32_t{1})});
}

void MonsterMgr::OnIceBuffFrozenState(const engine::ValueList& args) {
    // An event without values reads as false and so thaws the fish.
    const bool frozen = !args.empty() && args[0].AsBool();
    WalkMonsterDic([&](ZQMonsterUnit* u) {
        if (auto* unit = dynamic_cast<MonsterUnit*>(u)) Freeze(*unit, frozen);
    });
}

void MonsterMgr::SetMonsterFrozenState(std::int64_t guid, bool frozen) {
    if (auto* unit = dynamic_cast<MonsterUnit*>(GetMonsterUnitByGuid(guid))) Freeze(*unit, frozen);
}

// Accepts a native vector or a Lua table of ids. An event without values, or with nil, leaves
// `ids` empty and so clears the signs; any other value is refused and the present set stays.
void MonsterMgr::OnFishTargetRefresh(const engine::ValueList& args) {
    std::vector<std::int32_t> ids;
    if (!args.empty()) {
        if (auto list = args[0].AsNative<std::vector<std::int32_t>>()) {
            ids = *list;
        } else if (auto table = args[0].AsNative<engine::ScriptValue>(); table && table->IsTable()) {
            const int n = table->Length();
            // Lua tables count from 1. Entries that are not numbers are passed over, so {101,
            // true, 103} gives 101 and 103.
            for (int i = 1; i <= n; ++i)
                if (const Value v = table->Get(i); v.IsNumber()) ids.push_back(v.AsInt());
        } else if (!args[0].IsNil()) {
            GameLogger::LogError("MonsterMgr RefreshSignFish: not a list of fish ids");
            return;
        }
    }
    RefreshSignFish(ids);
}

void MonsterMgr::RefreshSignFish(const std::vector<std::int32_t>& ids) {
    // The new list replaces the old set instead of adding to it, and it is complete before the
    // first unit checks itself. Repeated ids fall together under one key.
    signFish_.clear();
    for (std::int32_t id : ids) signFish_[id] = 1;
    WalkMonsterDic([](ZQMonsterUnit* u) {
        if (auto* unit = dynamic_cast<MonsterUnit*>(u)) {
            unit->PushBackSignUi();
            unit->CheckIfSigned();
        }
    });
}

// ---- The frame

void MonsterMgr::ApplyPendingRemovals() {
    // Erasing a key that is no longer there does nothing, so a guid may be queued twice.
    for (std::int64_t guid : pendingRemovals_) monsterDic_.erase(guid);
    pendingRemovals_.clear();
}

void MonsterMgr::Update() {
    if (updating_) return;  // a unit's update asking for another frame's walk
    updating_ = true;
    // The destructor clears the flag on every way out. If a unit's update threw and the flag
    // stayed true, each later Update would return at once and the fish would stand still.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{updating_};
    // Removals queued since the last walk go first, so fish that are already parked get no further
    // update.
    ApplyPendingRemovals();
    // The walk runs over a copy of the guids, since a unit's update can add or erase registry
    // entries. Each guid is looked up again: a fish erased meanwhile is skipped, and one added
    // meanwhile waits for the next walk.
    SnapshotGuids(updateGuids_);
    for (std::int64_t guid : updateGuids_) {
        auto it = monsterDic_.find(guid);
        if (it == monsterDic_.end()) continue;
        ZQMonsterUnit* unit = it->second.Get();
        // The unit or its object was destroyed from elsewhere. Its entry is queued for removal, so
        // the error is logged once and not in each frame.
        if (!unit || !unit->gameObject()) {
            GameLogger::LogError("MonsterMgr Update monsterUnit go is null");
            pendingRemovals_.push_back(guid);
            continue;
        }
        unit->Update();
    }
    // Drops the fish that recycled themselves during this walk, so that their guids are free again
    // when Update returns.
    ApplyPendingRemovals();
}

// ---- Building

engine::SceneObject* MonsterMgr::BuildMonsterObject(const ArcadeMonsterCfgItem& row, bool alwaysModeRotate) {
    // Nests the model as outer, middle, model, all under the same name. Callers place the outer
    // object, while the rotation from the table stays on the model inside, so moving or turning
    // the fish does not overwrite it.
    engine::SceneObject* model = ResourceManager::instance().InstantiateSceneObject(row.prefabId);
    if (!model) {
        // Kind 3 has no model of its own in the tables: its empty object is expected.
        if (row.id != 3)
            GameLogger::LogError("鱼的模型资源没有 fishId = " + std::to_string(row.id) +
                                 ", name: " + row.name + ", prefabId: " + std::to_string(row.prefabId));
        // A missing model still gives an object, so the fish keeps its guid, path and unit.
        // Callers therefore cannot tell from the result that the model was absent.
        model = engine::SceneObject::Create("monster_" + std::to_string(row.id));
    }
    const std::string name = model->name();
    auto* middle = engine::SceneObject::Create(name);
    model->SetParent(middle, false);
    model->transform().SetLocalPosition(Vector3::zero);
    const int chair = MyChair();
    // With sideLooking 0, chairs 3 and 4 get mode_rotate_ex and the others mode_rotate. A row with
    // another sideLooking value, or a caller that passes true for alwaysModeRotate, gets
    // mode_rotate at each chair.
    const bool upsideDown = !alwaysModeRotate && row.sideLooking == 0 && (chair == 3 || chair == 4);
    model->transform().SetLocalEulerAngles(upsideDown ? row.mode_rotate_ex : row.mode_rotate);
    auto* outer = engine::SceneObject::Create(name);
    middle->SetParent(outer, false);
    middle->transform().SetLocalPosition(Vector3::zero);
    return outer;
}

// Makes a fish that the pool could not supply, with its object, controllers and collider entries.
// It does not count the fish in the colour statistics, sets no guid and does not register it;
// those steps belong to the caller.
template <class U>
U* MonsterMgr::BuildUnit(ArcadeMonsterCfgItem& row, engine::SceneObject* parent,
                         const Vector3& localPosition) {
    auto owned = std::make_unique<U>();
    U* unit = owned.get();
    engine::SceneObject* go = BuildMonsterObject(row, false);
    unit->SetMonsterGo(go, &row);
    unit->InitCtrler();
    // From here the runner on the object owns the unit, so the unit lives as long as its object.
    // The raw pointer used below and returned to the caller relies on that transfer.
    if (auto* runner = go->GetComponent<MonsterRunner>()) runner->Own(std::move(owned));
    // The parent is set first, so that the local position is measured from it.
    go->SetParent(parent, false);
    go->transform().SetLocalPosition(localPosition);
    unit->prefabId = row.prefabId;
    unit->id = row.id;
    // Runs for newly built fish only. The create calls do not repeat it for a pooled fish, so
    // these entries have to outlast the time in the pool.
    RegisterColliders(unit);
    return unit;
}

// The pool is keyed by prefab and not by fish kind, so callers must set the id and the table row
// again on what they get. A hit is counted here; on a miss the callers count the fish themselves
// before they build it.
ZQMonsterUnit* MonsterMgr::TakeFromPool(const ArcadeMonsterCfgItem& row) {
    ZQMonsterUnit* unit = pool_.Take(row.prefabId);
    if (unit) MonsterColorTypeStatistics::instance().Statistics(row.colorType);
    return unit;
}

void MonsterMgr::RegisterColliders(ZQMonsterUnit* unit) {
    for (const auto& node : unit->GetMonsterColliderTrans()) AddColliderNode(node.Get(), unit);
}

// Moves the object out of the way, switches it off and puts the unit into the pool. It does not
// disable the unit, so a caller with a running fish has to do that first. A unit without an object
// is not pooled.
void MonsterMgr::ParkObject(std::int32_t templateId, ZQMonsterUnit* unit) {
    engine::SceneObject* go = unit->gameObject();
    if (!go) return;
    go->SetParent(monsterRoot()->sceneObject(), true);
    go->transform().SetPosition(kParked);
    go->SetActive(false);
    pool_.Put(templateId, unit);
}

// For a fish whose creation failed before it was registered. Unlike CacheMonster it touches no
// registry entry and sends no pool event.
void MonsterMgr::Park(std::int32_t templateId, ZQMonsterUnit* unit) {
    if (!unit) return;
    unit->Disable();
    ParkObject(templateId, unit);
}

void MonsterMgr::CacheMonster(std::int32_t templateId, ZQMonsterUnit* unit) {
    if (!unit) return;
    unit->Disable();
    if (monsterDic_.count(unit->guid)) {
        // Only queued, because this can run inside Update's walk. Until the next
        // ApplyPendingRemovals the guid still counts as taken, and a create call with it is
        // refused.
        pendingRemovals_.push_back(unit->guid);
    } else {
        GameLogger::LogError(
            Fmt("MonsterMgr CacheMonster m_monsterDic Not ContainsKey guid = {0}", unit->guid));
    }
    // With its object gone there is nothing to reuse, so the fish is neither pooled nor announced.
    if (!unit->gameObject()) return;
    ParkObject(templateId, unit);
    Send(GameEventNames::ON_MONSTER_CACHE_POOL, {Value(unit->id), Value(unit->guid)});
}

MonsterUnit* MonsterMgr::CreateMonster(std::int32_t guid, std::int32_t monsterId, std::int32_t pathId) {
    if (monsterDic_.count(guid)) {
        GameLogger::LogError(Fmt("MonsterMgr CreateMonster already exist guid = {0}", guid));
        return nullptr;
    }
    ArcadeMonsterCfgItem* row = ArcadeMonsterCfg::instance().GetMonsterCfgById(monsterId);
    if (!row) {
        GameLogger::LogError("null == cfg, monsterId: " + std::to_string(monsterId));
        return nullptr;
    }
    auto* unit = dynamic_cast<MonsterUnit*>(TakeFromPool(*row));
    if (unit) {
        engine::SceneObject* go = unit->gameObject();
        // A pooled object comes with the transform of its last use, so parent, position, scale and
        // rotation are all set again.
        go->SetParent(monsterRoot()->sceneObject(), false);
        go->transform().SetLocalPosition(kParked);
        go->transform().SetLocalScale(row->mode_scale);
        go->transform().SetLocalRotation(engine::Quaternion::identity);
        unit->id = row->id;
        unit->SetMonsterGo(go, row);
    } else {
        MonsterColorTypeStatistics::instance().Statistics(row->colorType);
        unit = BuildUnit<MonsterUnit>(*row, monsterRoot()->sceneObject(), kParked);
    }
    unit->SetRecycleHandler([this](std::int32_t templateId, MonsterUnit* u) { CacheMonster(templateId, u); });
    // A pathId of -1 asks for a random path from the row's range. The number is then passed on as
    // text, so path 17 is looked up as "17".
    if (pathId == -1) pathId = engine::Random::Range(row->start_path, row->end_path);
    unit->bhvTreeFileName = row->ai;
    unit->guid = guid;
    unit->pathId = pathId;
    if (!unit->SetAIAndPath(row->ai, std::to_string(pathId))) {
        Park(unit->prefabId, unit);
        GameLogger::LogError("MonsterMgr CreateMonster SetAIAndPath faield ai = " + row->ai +
                             ", path = " + std::to_string(pathId));
        return nullptr;
    }
    // Registered, announced, then enabled: a listener of ON_MONSTER_CREATE can already find the
    // fish by its guid, but the fish is not yet running.
    monsterDic_.try_emplace(guid, UnitRef(unit));
    Send(GameEventNames::ON_MONSTER_CREATE, {Value(row->id), Value(guid)});
    unit->Enable();
    return unit;
}

// Differs from CreateMonster in that the path comes as an object, the parent belongs to the story,
// and no ON_MONSTER_CREATE is sent. The last parameter is not used.
MonsterUnit* MonsterMgr::CreateStoryMonster(std::int32_t guid, CPathPtr path, engine::SceneObject* parent,
                                            const StoryFishInfo& fish, const Vector3& offset,
                                            bool pathAndTree, std::int32_t) {
    if (monsterDic_.count(guid)) {
        GameLogger::LogError(Fmt("MonsterMgr CreateStoryMonster already exist guid = {0}", guid));
        return nullptr;
    }
    ArcadeMonsterCfgItem* row = ArcadeMonsterCfg::instance().GetMonsterCfgById(fish.fishID);
    if (!row) {
        GameLogger::LogError(Fmt("MonsterMgr CreateStoryMonster cfg is nil id = {0}", fish.fishID));
        return nullptr;
    }
    // Tested before a unit leaves the pool, so this refusal has nothing to put back.
    if (!path) {
        GameLogger::LogError("MonsterMgr CreateStoryMonster SetWithCPath faield ai = " + row->ai);
        return nullptr;
    }
    auto* unit = dynamic_cast<MonsterUnit*>(TakeFromPool(*row));
    if (unit) {
        engine::SceneObject* go = unit->gameObject();
        go->SetParent(parent, false);
        go->transform().SetLocalPosition(Vector3::zero);
        go->transform().SetLocalRotation(engine::Quaternion::identity);
        unit->id = row->id;
        unit->SetMonsterGo(go, row);
    } else {
        MonsterColorTypeStatistics::instance().Statistics(row->colorType);
        // The flag picks the class only when a new unit is built; a pooled unit keeps the class it
        // was made with.
        if (pathAndTree) {
            // Set before the build, because BuildUnit hands this row to the unit.
            row->anim_mesh_baker = 1;
            unit = BuildUnit<AiPathMonsterUnit>(*row, parent, Vector3::zero);
        } else {
            unit = BuildUnit<MonsterUnit>(*row, parent, Vector3::zero);
        }
        unit->gameObject()->transform().SetLocalRotation(engine::Quaternion::identity);
    }
    unit->SetRecycleHandler([this](std::int32_t templateId, MonsterUnit* u) { CacheMonster(templateId, u); });
    unit->bhvTreeFileName = row->ai;
    unit->guid = guid;
    unit->pathId = path->id();
    // The short call is used only when both vectors are zero, and then scaleFactor is not passed
    // on. A fish at zero with an offset of (1, 0, 0) already takes the long one.
    const bool plain = fish.pos == Vector3::zero && offset == Vector3::zero;
    const bool ok = plain ? unit->SetWithCPath(row->ai, path)
                          : unit->SetWithCPath(row->ai, path, fish.pos, offset, fish.scaleFactor);
    if (!ok) {
        Park(unit->prefabId, unit);
        GameLogger::LogError("MonsterMgr CreateStoryMonster SetWithCPath faield ai = " + row->ai +
                             (plain ? "" : "..."));
        return nullptr;
    }
    unit->Enable();
    monsterDic_.try_emplace(guid, UnitRef(unit));
    return unit;
}

MonsterUnit* MonsterMgr::CreateScatterMonster(std::int32_t guid, std::int32_t monsterId,
                                              std::int32_t pathType, float angle, float pathSpeed,
                                              float pathSize, const Vector3& rotation,
                                              const Vector3& position) {
    if (monsterDic_.count(guid)) {
        GameLogger::LogError(Fmt("MonsterMgr CreateScatterMonster already exist guid = {0}", guid));
        return nullptr;
    }
    ArcadeMonsterCfgItem* row = ArcadeMonsterCfg::instance().GetMonsterCfgById(monsterId);
    if (!row) {
        GameLogger::LogError("null == cfg, monsterId: " + std::to_string(monsterId));
        return nullptr;
    }
    auto* unit = dynamic_cast<MonsterUnit*>(TakeFromPool(*row));
    if (unit) {
        unit->id = row->id;
        unit->SetMonsterGo(unit->gameObject(), row);
    } else {
        MonsterColorTypeStatistics::instance().Statistics(row->colorType);
        unit = BuildUnit<MonsterUnit>(*row, monsterRoot()->sceneObject(), kParked);
    }
    unit->SetRecycleHandler([this](std::int32_t templateId, MonsterUnit* u) { CacheMonster(templateId, u); });
    engine::Transform* node = unit->selfTrans();
    // The transform is set before the path is built, because BuildScatterPath gets this node to
    // work from.
    node->SetPosition(position);
    node->SetLocalRotation(engine::Quaternion::identity);
    node->SetLocalScale(row->mode_scale);
    unit->guid = guid;
    // The vector takes x and y from `rotation` and its z from `angle`; rotation.z is not used.
    CPathPtr path = FishPathLib::BuildScatterPath(*node, {rotation.x, rotation.y, angle}, pathType, pathSize);
    if (!path) {
        GameLogger::LogError(Fmt("MonsterMgr CreateScatterMonster cpath is null pathTpye = {0}", pathType));
        Park(unit->prefabId, unit);
        return nullptr;
    }
    path->pathSpeed = pathSpeed;
    if (!unit->SetWithCPath("", path)) {
        GameLogger::LogError(
            Fmt("MonsterMgr CreateScatterMonster SetWithCPath failed pathTpye = {0}", pathType));
        Park(unit->prefabId, unit);
        return nullptr;
    }
    // The guid was taken while the fish was being made: enabling it would
    // leave a fish on the table that no registry knows.
    if (monsterDic_.count(guid)) {
        GameLogger::LogError(Fmt("MonsterMgr CreateScatterMonster already contains guid = {0}", guid));
        Park(unit->prefabId, unit);
        return nullptr;
    }
    monsterDic_.emplace(guid, UnitRef(unit));
    unit->Enable();
    return unit;
}

// Makes a fish outside the registry: it has no guid, no recycle handler and no active collider.
// Update's walk and the guid lookups do not find it, so the caller has to keep the returned
// pointer if it wants to reach the fish again.
MonsterUnit* MonsterMgr::CreateTherionCallMonster(std::int32_t monsterId, std::int32_t pathId) {
    ArcadeMonsterCfgItem* row = ArcadeMonsterCfg::instance().GetMonsterCfgById(monsterId);
    if (!row) {
        GameLogger::LogError("null == cfg, monsterId: " + std::to_string(monsterId));
        return nullptr;
    }
    // A trial copy that only shows whether the model exists. BuildMonsterObject answers a missing
    // model with an empty object, so the failure could not be seen after it.
    engine::SceneObject* model = ResourceManager::instance().InstantiateSceneObject(row->prefabId);
    if (!model) {
        GameLogger::LogError("MonsterMgr CreateTherionCallMonster鱼的模型资源没有 cfg.id = " +
                             std::to_string(monsterId));
        return nullptr;
    }
    engine::DestroyImmediate(model);
    auto owned = std::make_unique<MonsterUnit>();
    MonsterUnit* unit = owned.get();
    // True keeps mode_rotate at each chair, so this model is not turned for chairs 3 and 4.
    engine::SceneObject* go = BuildMonsterObject(*row, true);
    unit->SetMonsterGo(go, row);
    unit->InitCtrler();
    if (auto* runner = go->GetComponent<MonsterRunner>()) runner->Own(std::move(owned));
    go->SetParent(monsterRoot()->sceneObject(), false);
    go->transform().SetLocalPosition(kParked);
    unit->prefabId = row->prefabId;
    unit->id = row->id;
    unit->DisableCollider();
    unit->bhvTreeFileName = row->ai;
    unit->pathId = pathId;
    if (!unit->SetAIAndPath(row->ai, std::to_string(pathId))) {
        GameLogger::LogError("MonsterMgr CreateTherionCallMonster SetAIAndPath faield ai = " + row->ai +
                             ", path = " + std::to_string(pathId));
        // Not pooled and never registered: nothing would ever take it back.
        engine::Destroy(go);
        return nullptr;
    }
    unit->Enable();
    return unit;
}

MonsterUnit* MonsterMgr::CreatePreviewMonster(std::int64_t guid, std::int32_t monsterId, CPathPtr path) {
    ArcadeMonsterCfgItem* row = ArcadeMonsterCfg::instance().GetMonsterCfgById(monsterId);
    if (!row) {
        GameLogger::LogError(Fmt("MonsterMgr CreateStoryMonster cfg is nil id = {0}", monsterId));
        return nullptr;
    }
    ZQMonsterUnit* pooled = TakeFromPool(*row);
    // Preview fish need an AiPathMonsterUnit, but the pool can return another class for the same
    // prefab. ParkObject is enough to give that one back, because it has not been enabled since it
    // left the pool.
    auto* unit = dynamic_cast<AiPathMonsterUnit*>(pooled);
    if (pooled && !unit) ParkObject(row->prefabId, pooled);  // back for the fish it suits
    if (unit) {
        unit->id = row->id;
        unit->SetMonsterGo(unit->gameObject(), row);
        unit->gameObject()->transform().SetLocalScale(row->mode_scale);
    } else {
        MonsterColorTypeStatistics::instance().Statistics(row->colorType);
        row->anim_mesh_baker = 1;
        unit = BuildUnit<AiPathMonsterUnit>(*row, monsterRoot()->sceneObject(), Vector3::zero);
        unit->gameObject()->transform().SetLocalScale(Vector3::one);
        unit->gameObject()->transform().SetLocalRotation(engine::Quaternion::identity);
    }
    unit->SetRecycleHandler([this](std::int32_t templateId, MonsterUnit* u) { CacheMonster(templateId, u); });
    unit->guid = guid;
    unit->bhvTreeFileName = row->ai;
    // A null path is accepted, unlike in CreateStoryMonster: AiPathMonsterUnit reports success
    // without one.
    if (!unit->SetWithCPath(row->ai, std::move(path))) {
        Park(unit->prefabId, unit);
        return nullptr;
    }
    monsterDic_.try_emplace(guid, UnitRef(unit));
    unit->Enable();
    return unit;
}

// ---- Kills

void MonsterMgr::KillMonster(std::int32_t guid, std::int32_t chair, const Victim& victim) {
    auto* unit = dynamic_cast<MonsterUnit*>(GetMonsterUnitByGuid(guid));
    if (unit && unit->monsterState != MonsterState::Dead) {
        // Stored before Die, because OnDeathAniDone later takes the reward from cacheVictim.
        unit->cacheVictim = victim;
        // Read before Die, so the test below does not depend on what the death does to the unit.
        const std::int32_t kind = unit->id;
        unit->Die(chair);
        if (kind == 4000) Send(GameEventNames::KILL_ADS_FISH);
        return;
    }
    // The fish is gone or already dead: its reward still shows.
    FishCombatPort::KillMonster(victim);
}

void MonsterMgr::KillMonsters(const std::vector<Victim>& victims) {
    for (const Victim& v : victims) KillMonster(v.tagId, v.chair_id, v);
}

void MonsterMgr::KillMonsterByVictim(const Victim& victim) {
    KillMonster(victim.tagId, victim.chair_id, victim);
}

void MonsterMgr::KillAllMonstersInScreen() {
    const int chair = MyChair();
    std::vector<std::int64_t> guids;
    SnapshotGuids(guids);
    // Each guid is looked up again, as an earlier kill can have changed the registry. Fish that
    // are hidden or off screen are left alone.
    for (std::int64_t guid : guids) {
        ZQMonsterUnit* unit = GetMonsterUnitByGuid(guid);
        if (!unit || !unit->gameObject() || !unit->gameObject()->activeInHierarchy() || !unit->isInScreen())
            continue;
        Victim v;
        v.type = unit->id;
        v.tagId = static_cast<std::int32_t>(unit->guid);
        // The world position itself: the reward shows where the fish was.
        const Vector3 p = unit->selfTrans()->position();
        v.x = p.x;
        v.y = p.y;
        v.z = p.z;
        v.chair_id = chair;
        KillMonster(v.tagId, chair, v);
    }
}

void MonsterMgr::CleanMonsterWhenStoryBegin() {
    std::vector<std::int64_t> guids;
    SnapshotGuids(guids);
    for (std::int64_t guid : guids) {
        auto* unit = dynamic_cast<MonsterUnit*>(GetMonsterUnitByGuid(guid));
        if (!unit || !unit->gameObject() || unit->monsterState == MonsterState::Dead) continue;
        // Fish in view are only sent an event, which leaves the reaction to their controllers; the
        // others disappear at once. Dead fish were skipped above, so a death under way runs to its
        // end.
        if (unit->isInScreen())
            unit->DispatchCtrlerEvent("FISH_ARRYA_COME_IN", {});
        else
            unit->OnDispear();
    }
    ZQSystem::ZQAudioMgr::instance().PlaySound("yzsx.ogg");
}

void MonsterMgr::RemoveMonster(std::int64_t guid) {
    // Takes the normal way through the unit's death, with -1 for no chair, whereas RemoveDirect
    // pools the fish on the spot.
    if (auto* unit = dynamic_cast<MonsterUnit*>(GetMonsterUnitByGuid(guid))) unit->Die(-1);
}

void MonsterMgr::RemoveDirect(std::int32_t guid) {
    ZQMonsterUnit* unit = GetMonsterUnitByGuid(guid);
    if (!unit) {
        GameLogger::LogError(Fmt("MonsterMgr RemoveDirect m_monsterDic Not ContainsKey guid = {0}", guid));
        return;
    }
    unit->Disable();
    // Erased at once and not queued. Update copes with that because it looks each guid up again,
    // but code that holds an iterator into the registry must not call this. The unit itself stays
    // valid, as its object's runner owns it.
    monsterDic_.erase(guid);
    ArcadeMonsterCfgItem* row = unit->arcadeCfg();
    if (row && unit->gameObject()) ParkObject(row->prefabId, unit);
}

void MonsterMgr::OnDeathAniDone(MonsterUnit* unit) {
    if (!unit) return;
    Vector3 pos = unit->selfTrans() ? unit->selfTrans()->position() : Vector3::zero;
    // If StandardZ throws, `pos` keeps the unadjusted position, so the event and the reward still
    // go out.
    try {
        pos = EngineUtils::StandardZ(pos);
    } catch (const std::exception& e) {
        GameLogger::LogError(std::string("MonsterMgr OnDeathAniDone: ") + e.what());
    }
    const Victim& v = unit->cacheVictim;
    ArcadeMonsterCfgItem* row = unit->arcadeCfg();
    Send(GameEventNames::ON_MONSTER_DIE_ANI_DONE,
         {Value(v.type), Value(pos.x), Value(pos.y), Value(pos.z), Value(v.chair_id),
          Value(row ? row->bonus : 0), Value(v.bonus), Value(v.factor), Value(v.net_type)});
    // `v` refers to the victim kept on the unit. The copy takes the fish's present position
    // without changing that record.
    Victim shown = v;
    shown.x = pos.x;
    shown.y = pos.y;
    shown.z = pos.z;
    FishCombatPort::KillMonster(shown);
}

void MonsterMgr::OnFishNet(std::int32_t netType, std::int32_t chair, std::int32_t factor,
                           const std::vector<Victim>& victims) {
    Send(GameEventNames::ON_FISH_NET_RESULT,
         {Value(netType), Value(chair), Value(factor), Victim::ListToValue(victims)});
}

void MonsterMgr::OnMoveToBlackHoleDone(MonsterUnit* unit, Victim victim) {
    if (!unit) return;
    // The position is read and the reward shown before OnDispear, since a fish that goes to the
    // pool is moved to kParked.
    if (engine::Transform* t = unit->selfTrans()) {
        const Vector3 p = t->position();
        victim.x = p.x;
        victim.y = p.y;
        victim.z = p.z;
    }
    FishCombatPort::KillMonster(victim);
    unit->OnDispear();
}

// ---- Effects

std::int64_t MonsterMgr::OnSpecialFishDie(const std::vector<Victim>& victims) {
    std::int64_t sum = 0;
    for (const Victim& v : victims) {
        // Added before the fish is looked up, so each victim counts even when its fish is gone or
        // off screen. Bonuses 10, 20 and 30 with the second fish gone return 60, while two fish
        // die.
        sum += v.bonus;
        auto* unit = dynamic_cast<MonsterUnit*>(GetMonsterUnitByGuid(v.tagId));
        if (!unit || !unit->isInScreen()) continue;
        unit->DispatchCtrlerEvent("CHANGE_SPEED_FACTOR", {Value(std::int32_t{0})});
        unit->ToDead();
    }
    return sum;
}

void MonsterMgr::OnBlackHoleFishNet(const std::vector<Victim>& victims, const Vector3& centre) {
    for (const Victim& v : victims) {
        ZQMonsterUnit* unit = GetMonsterUnitByGuid(v.tagId);
        // A fish that is present gets the centre and its victim, each as a copy that can outlive
        // this call; its reward is not shown here. For a fish that is gone, the reward is shown
        // directly.
        if (unit && unit->gameObject())
            unit->DispatchCtrlerEvent("ON_KILL_BY_BALCK_HOLE",
                                      {Value::Native(std::make_shared<Vector3>(centre)),
                                       Value::Native(std::make_shared<Victim>(v))});
        else
            FishCombatPort::KillMonster(v);
    }
}

void MonsterMgr::OnBlackHoleDispear(const std::vector<Victim>& victims) {
    for (const Victim& v : victims)
        if (ZQMonsterUnit* unit = GetMonsterUnitByGuid(v.tagId)) unit->DispatchCtrlerEvent("ON_BLACK_HOLE_DISPEAR", {});
}

void MonsterMgr::OnOctopusBonus(const engine::Value& info) {
    auto table = info.AsNative<engine::ScriptValue>();
    if (!table || !table->IsTable()) {
        GameLogger::LogError("MonsterMgr OnOctopusBonus: not a table of tag, bonus and uid");
        return;
    }
    const std::int64_t tag = static_cast<std::int64_t>(table->Get("tag").AsNumber());
    const std::int64_t bonus = static_cast<std::int64_t>(table->Get("bonus").AsNumber());
    const Value uidValue = table->Get("uid");
    // The uid may come as text or as a number. The cast to an integer matters: 1234 has to become
    // "1234", while to_string on a floating-point value would give "1234.000000" and match no
    // player.
    const std::string uid = uidValue.IsString() ? std::string(uidValue.AsString())
                            : uidValue.IsNumber() ? std::to_string(static_cast<std::int64_t>(uidValue.AsNumber()))
                                                  : std::string();
    ZQMonsterUnit* unit = GetMonsterUnitByGuid(tag);
    if (!unit || !unit->selfTrans()) return;
    // Nobody of that uid sits at the table: there is no seat to show it for.
    const std::optional<std::int32_t> chair = FishCombatPort::ChairOfUid(uid);
    if (!chair) {
        GameLogger::LogError("MonsterMgr OnOctopusBonus: no soldier of uid " + uid + ", score of fish " +
                             std::to_string(tag) + " not shown");
        return;
    }
    FishCombatPort::ShowScoreNum(unit->selfTrans()->position(), unit->id, *chair, bonus);
}

void MonsterMgr::MonsterTransfer(std::int32_t oldGuid, std::int32_t newId, std::int32_t newGuid,
                                 const std::string& text, float value) {
    // Also refuses a transfer to the fish's own guid, as that one is registered too.
    if (monsterDic_.count(newGuid)) {
        GameLogger::LogError("MonsterMgr alread exist tag" + std::to_string(newGuid));
        return;
    }
    auto* unit = dynamic_cast<MonsterUnit*>(GetMonsterUnitByGuid(oldGuid));
    if (!unit) return;
    unit->MonsterTransfer(newId, newGuid, text, value);
    if (unit->guid != newGuid) return;  // unknown kind: logged by the unit, nothing changed
    // Inside the frame's walk the old key leaves with the pending removals.
    if (updating_)
        pendingRemovals_.push_back(oldGuid);
    else
        monsterDic_.erase(oldGuid);
    // The new key goes in at once. Inside the walk the fish is thus found under both guids until
    // the pending removals are applied, and the snapshot keeps it from being updated a second
    // time.
    monsterDic_.emplace(newGuid, UnitRef(unit));
}

// ---- Hit lookups

std::vector<MonsterUnit*> MonsterMgr::GetMonsterUnitListByColliderTransArray(
    const std::vector<engine::Transform*>& nodes, const std::string* weakPointTag) {
    // A fish can be hit through several collider nodes but is listed once, in the order of its
    // first node. Nodes body A, weak point A, body B give A with the weak-point flag and B without
    // it.
    std::vector<MonsterUnit*> result;
    for (engine::Transform* node : nodes) {
        auto* unit = dynamic_cast<MonsterUnit*>(GetUnitOfCollider(node));
        if (!unit) continue;
        const bool weak = weakPointTag && node && node->sceneObject() && node->sceneObject()->CompareTag(*weakPointTag);
        auto it = std::find(result.begin(), result.end(), unit);
        if (it == result.end()) {
            // Assigned for false as well, which clears what an earlier hit left on the unit; later
            // nodes can only raise it.
            unit->isHitWeakPoint = weak;
            result.push_back(unit);
        } else if (weak) {
            unit->isHitWeakPoint = true;
        }
    }
    // One hit fish of this kind widens the hit to all fish in screen. Those already listed are
    // recognised by guid and not added twice.
    const bool allInScreen =
        std::any_of(result.begin(), result.end(), [](MonsterUnit* u) { return u->id == kAllInScreenKind; });
    if (!allInScreen) return result;
    for (MonsterUnit* unit : GetAllMonsterInScreen())
        if (std::none_of(result.begin(), result.end(), [&](MonsterUnit* u) { return u->guid == unit->guid; }))
            result.push_back(unit);
    // Runs backwards, so an erase does not shift the entries still to be visited. It also drops
    // lightning fish that were hit directly, but only in this widened case.
    for (size_t i = result.size(); i-- > 0;)
        if (ArcadeMonsterCfg::IsLightningFish(result[i]->id)) result.erase(result.begin() + static_cast<long>(i));
    return result;
}

std::int32_t MonsterMgr::SelectFishListByScoreRange(std::int32_t target, std::int32_t ceiling, bool randomSkip,
                                                    std::vector<MonsterUnit*>* out) {
    std::vector<MonsterUnit*> fresh;
    // With `out` given, fish are appended to what the list already holds, while the returned sum
    // covers only the fish added by this call.
    std::vector<MonsterUnit*>& list = out ? *out : fresh;
    if (target <= 0 || ceiling <= 0) return 0;
    std::int32_t sum = 0;
    std::vector<std::int64_t> guids;
    SnapshotGuids(guids);
    for (std::int64_t guid : guids) {
        auto* unit = dynamic_cast<MonsterUnit*>(GetMonsterUnitByGuid(guid));
        if (!unit) continue;
        // Drawn for each fish before the other tests, so a call can return a low sum, or 0,
        // although suitable fish are in screen.
        if (randomSkip && engine::Random::Range(0, 2) == 1) continue;
        if (!unit->gameObject() || unit->monsterState == MonsterState::Dead) continue;
        const ArcadeMonsterCfgItem* row = unit->arcadeCfg();
        if (!row || !ArcadeMonsterCfg::IsNormalFish(unit->id) || !unit->isInScreen()) continue;
        // A fish that would pass the ceiling is skipped and the search goes on for a smaller one.
        // With target 50, ceiling 60 and bonuses 40, 30, 15: 40 is taken, 30 would make 70 and is
        // skipped, 15 makes 55, which is over the target and ends the search. A sum of exactly 50
        // would go on.
        if (sum + row->bonus > ceiling) continue;
        list.push_back(unit);
        sum += row->bonus;
        if (sum > target) break;
    }
    return sum;
}

// Leaves inited_ as it is, so the event handlers stay registered and a later Init does nothing.
void MonsterMgr::ResetForTests() {
    monsterDic_.clear();
    colliderMap_.clear();
    pendingRemovals_.clear();
    pool_.Clear();
    signFish_.clear();
    signPool_ = SignUiPool();
    monsterRoot_.Reset();
    monsterUiRoot_.Reset();
    audioDraw = nullptr;
    SetRandom(nullptr);
}

}  // namespace client
