/*
 * Keeps units in a dictionary by guid and serves ticking, event delivery, on-screen queries and
 * the lookup from collider node to unit. Walks that run unit code or callbacks copy the guids
 * first and look each one up again, while the screen queries iterate the dictionary directly.
 * Visibility is judged by projecting a unit's root through the auxiliary camera, so without that
 * camera no unit counts as visible or centred. The two scene roots are obtained on demand and
 * released by ClearAllMonster.
 */
#include "fish/world/ZQMonsterMgr.h"

#include "engine/core/Guid.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "fish/world/MonsterUnit.h"
#include "foundation/config/ArcadeMonsterCfg.h"
#include "foundation/util/GlobalObjs.h"
#include "ui/panels/CommonUi.h"
#include "ui/panels/UIDepthMgr.h"

namespace client::ZQSystem {

namespace {

// Leaves out untouched and returns false when the unit has no root transform or there is no
// camera, so callers must test the result before reading the point.
bool ViewportPoint(const ZQMonsterUnit& unit, engine::Vector3& out) {
    engine::Transform* root = unit.selfTrans();
    engine::Camera* cam = GlobalObjs::s_AuxCam0.Get();
    if (!root || !cam) return false;
    out = cam->WorldToViewportPoint(root->position());
    return true;
}

bool IsBossGroup(const ArcadeMonsterCfgItem& row) {
    return row.group_id == 4 || row.group_id == 5;
}

// Seeds a new generator from a fresh guid on every call, so these draws do not consume numbers
// from random_.
std::int32_t GuidSeededDraw() {
    engine::RandomGenerator gen(static_cast<std::uint32_t>(engine::Guid::NewGuid().GetHashCode()));
    return gen.Range(0, 100);
}

}  // namespace

ZQMonsterMgr::~ZQMonsterMgr() = default;

void ZQMonsterMgr::SnapshotGuids(std::vector<std::int64_t>& out) const {
    out.clear();
    for (const auto& [guid, unit] : monsterDic_) out.push_back(guid);
}

template <class F>
void ZQMonsterMgr::ForEachGuid(F f) {
    // The list is local, unlike the one in Update, because walks can nest: a callback may start
    // another walk. Units added during the walk are not visited by it.
    std::vector<std::int64_t> guids;
    SnapshotGuids(guids);
    for (std::int64_t guid : guids) {
        // Looked up again because an earlier callback may have removed it: if handling guid 1
        // kills guid 2, guid 2 is skipped and guid 3 still gets its turn.
        auto it = monsterDic_.find(guid);
        if (it == monsterDic_.end()) continue;
        if (ZQMonsterUnit* unit = it->second.Get()) f(guid, unit);
    }
}

void ZQMonsterMgr::Update() {
    // walk_ is a member, so its storage is reused from one update to the next. A nested Update
    // would refill it in the middle of this loop, so a unit must not call back into Update.
    SnapshotGuids(walk_);
    for (std::int64_t guid : walk_) {
        auto it = monsterDic_.find(guid);
        if (it == monsterDic_.end()) continue;
        if (ZQMonsterUnit* unit = it->second.Get()) unit->Update();
    }
}

// Creates nothing at this level: the arguments are ignored and the caller gets null.
ZQMonsterUnit* ZQMonsterMgr::CreateMonster(std::int64_t, std::int32_t, const engine::ValueList&) {
    return nullptr;
}

// Only removes the dictionary entry; the unit is neither disabled nor told. An unknown guid does
// nothing.
void ZQMonsterMgr::KillMonster(std::int64_t guid) {
    monsterDic_.erase(guid);
}

void ZQMonsterMgr::ClearAllMonster() {
    // Units go quiet before their objects go: no handler of theirs runs on
    // an object being destroyed.
    ForEachGuid([](std::int64_t, ZQMonsterUnit* unit) { unit->Disable(); });
    // Reads the reference directly, since monsterRoot() would create a root just to have it
    // destroyed.
    if (engine::SceneObject* root = monsterRoot_.Get()) engine::Destroy(root);
    monsterRoot_.Reset();
    if (engine::Transform* ui = monsterUiRoot()) engine::Destroy(ui->sceneObject());
    monsterUiRoot_.Reset();
    // Cleared only now, because the Disable walk above finds its units through the dictionary.
    monsterDic_.clear();
    colliderMap_.clear();
    ClearAllSignObj();
}

ZQMonsterUnit* ZQMonsterMgr::GetMonsterUnitByGuid(std::int64_t guid) const {
    auto it = monsterDic_.find(guid);
    return it == monsterDic_.end() ? nullptr : it->second.Get();
}

void ZQMonsterMgr::WalkMonsterDic(const std::function<void(ZQMonsterUnit*)>& action) {
    if (!action) return;
    ForEachGuid([&](std::int64_t, ZQMonsterUnit* unit) { action(unit); });
}

bool ZQMonsterMgr::IsVisible(const ZQMonsterUnit& unit) {
    engine::Vector3 vp;
    // The order of the tests matters: a unit without a root transform is turned away before
    // gameObject() is dereferenced.
    if (!ViewportPoint(unit, vp) || !unit.gameObject()->activeInHierarchy()) return false;
    return vp.x >= 0 && vp.x <= 1 && vp.y >= 0 && vp.y <= 1;
}

bool ZQMonsterMgr::IsCentred(const ZQMonsterUnit& unit) {
    engine::Vector3 vp;
    if (!ViewportPoint(unit, vp) || !unit.gameObject()->activeInHierarchy()) return false;
    // Stricter than IsVisible, and with the borders excluded: a point at x 0.1, y 0.5 is visible
    // but not centred.
    return vp.x > 0.2f && vp.x < 0.8f && vp.y > 0.2f && vp.y < 0.8f;
}

std::vector<MonsterUnit*> ZQMonsterMgr::GetAllMonsterInScreen() const {
    std::vector<MonsterUnit*> out;
    for (const auto& [guid, ref] : monsterDic_) {
        ZQMonsterUnit* unit = ref.Get();
        if (!unit || !IsVisible(*unit)) continue;
        // Leaves out units that are not a MonsterUnit, whereas GetOneMonsterInScreen can return
        // any kind of unit.
        if (auto* m = dynamic_cast<MonsterUnit*>(unit)) out.push_back(m);
    }
    return out;
}

ZQMonsterUnit* ZQMonsterMgr::GetOneMonsterInScreen() const {
    for (const auto& [guid, ref] : monsterDic_)
        if (ZQMonsterUnit* unit = ref.Get(); unit && IsVisible(*unit)) return unit;
    return nullptr;
}

ZQMonsterUnit* ZQMonsterMgr::GetRandomOneMonsterInScreen() const {
    const int count = static_cast<int>(monsterDic_.size());
    // One draw over all units, not just those on screen. If 4 of 10 units are centred, a draw that
    // lands on one of the other 6 gives null, so callers must expect null even with fish in view.
    const int index = random_ ? random_->Range(0, count) : engine::Random::Range(0, count);
    // Also covers an empty dictionary: count is 0, so no index passes.
    if (index < 0 || index >= count) return nullptr;
    auto it = std::next(monsterDic_.begin(), index);
    ZQMonsterUnit* unit = it->second.Get();
    return unit && IsCentred(*unit) ? unit : nullptr;
}

// Nothing is drawn here: the first centred unit in dictionary order with a non-empty random_audio
// decides. The result is empty when there is none.
std::string ZQMonsterMgr::GetOneRandomAudioMonsterInScreen() const {
    for (const auto& [guid, ref] : monsterDic_) {
        ZQMonsterUnit* unit = ref.Get();
        if (!unit || !IsCentred(*unit)) continue;
        if (ArcadeMonsterCfgItem* row = unit->arcadeCfg(); row && !row->random_audio.empty())
            return row->random_audio;
    }
    return {};
}

std::string ZQMonsterMgr::GetOneRandomAudioMonsterInScreenBossPriority() const {
    std::string result;
    for (const auto& [guid, ref] : monsterDic_) {
        ZQMonsterUnit* unit = ref.Get();
        if (!unit || !IsCentred(*unit)) continue;
        ArcadeMonsterCfgItem* row = unit->arcadeCfg();
        if (!row || row->random_audio.empty()) continue;
        const std::int32_t r = audioDraw ? audioDraw() : GuidSeededDraw();
        // A boss row wins at once on a draw up to 59. On 60 or more it is treated like any other
        // row and can still fill an empty result.
        if (r <= 59 && IsBossGroup(*row)) return row->random_audio;
        // The first candidate is always taken, and a later one replaces it only on a draw up to
        // 49. With draws A 80, B 55, C 30 and no boss, A is taken, B is passed over and C is
        // returned.
        if (result.empty() || r <= 49) result = row->random_audio;
    }
    return result;
}

std::int32_t ZQMonsterMgr::GetMonsterCountInScreen() const {
    std::int32_t n = 0;
    // Relies on the unit's own isInScreen() rather than IsVisible, so this count need not equal
    // the size of GetAllMonsterInScreen.
    for (const auto& [guid, ref] : monsterDic_)
        if (ZQMonsterUnit* unit = ref.Get(); unit && unit->isInScreen()) ++n;
    return n;
}

void ZQMonsterMgr::SendEvent2Bt(std::int64_t guid, const std::string& name) {
    // An event for an unknown guid is dropped silently.
    if (ZQMonsterUnit* unit = GetMonsterUnitByGuid(guid)) unit->SendEvent(name);
}
void ZQMonsterMgr::SendEvent2Bt(std::int64_t guid, const std::string& name, const engine::Value& a) {
    if (ZQMonsterUnit* unit = GetMonsterUnitByGuid(guid)) unit->SendEvent(name, a);
}
void ZQMonsterMgr::SendEvent2Bt(std::int64_t guid, const std::string& name, const engine::Value& a,
                                const engine::Value& b) {
    if (ZQMonsterUnit* unit = GetMonsterUnitByGuid(guid)) unit->SendEvent(name, a, b);
}
void ZQMonsterMgr::SendEvent2Bt(std::int64_t guid, const std::string& name, const engine::Value& a,
                                const engine::Value& b, const engine::Value& c) {
    if (ZQMonsterUnit* unit = GetMonsterUnitByGuid(guid)) unit->SendEvent(name, a, b, c);
}
void ZQMonsterMgr::SendEvent2AllBt(const std::string& name) {
    // A unit removed by an earlier unit's reaction to the event no longer receives it.
    ForEachGuid([&](std::int64_t guid, ZQMonsterUnit*) { SendEvent2Bt(guid, name); });
}
void ZQMonsterMgr::SendEvent2AllBt(const std::string& name, const engine::Value& a) {
    ForEachGuid([&](std::int64_t guid, ZQMonsterUnit*) { SendEvent2Bt(guid, name, a); });
}
void ZQMonsterMgr::SendEvent2AllBt(const std::string& name, const engine::Value& a, const engine::Value& b) {
    ForEachGuid([&](std::int64_t guid, ZQMonsterUnit*) { SendEvent2Bt(guid, name, a, b); });
}
void ZQMonsterMgr::SendEvent2AllBt(const std::string& name, const engine::Value& a, const engine::Value& b,
                                   const engine::Value& c) {
    ForEachGuid([&](std::int64_t guid, ZQMonsterUnit*) { SendEvent2Bt(guid, name, a, b, c); });
}

engine::Transform* ZQMonsterMgr::monsterRoot() {
    engine::SceneObject* root = monsterRoot_.Get();
    if (!root || root->isDestroyPending()) {
        root = engine::Scene::Find("MonsterRoot");
        // The lookup by name may return a root that is already being destroyed, for instance just
        // after ClearAllMonster, so the check is repeated before a new one is made.
        if (!root || root->isDestroyPending()) root = engine::SceneObject::Create("MonsterRoot");
        monsterRoot_ = root;
    }
    return &root->transform();
}

engine::Transform* ZQMonsterMgr::monsterUiRoot() {
    engine::SceneObject* root = monsterUiRoot_.Get();
    if (!root || root->isDestroyPending()) {
        engine::SceneObject* gamePanel = GlobalObjs::s_gamePanel.Get();
        if (!gamePanel) gamePanel = engine::Scene::Find("GamePanel");
        root = CommonUi::CreatePanel(gamePanel, "MonsterUiRoot", false);
        // Callers must handle null, as ClearAllMonster does. Nothing is cached in that case, so
        // the next call tries again.
        if (!root) return nullptr;
        // Runs only for a newly made panel, not on calls that reuse the cached one.
        UIDepthMgr::AdjustPanelDepth(root, -10);
        monsterUiRoot_ = root;
    }
    return &root->transform();
}

void ZQMonsterMgr::AddColliderNode(engine::Transform* node, ZQMonsterUnit* unit) {
    if (!node || !unit) return;
    // The first registration of a node wins: adding the same node for another unit leaves the
    // existing entry in place.
    colliderMap_.try_emplace(node->GetInstanceID(), UnitRef(unit));
}

ZQMonsterUnit* ZQMonsterMgr::GetUnitOfCollider(const engine::Transform* node) const {
    if (!node) return nullptr;
    auto it = colliderMap_.find(node->GetInstanceID());
    // Null means either that the node was never registered or that its unit no longer resolves.
    return it == colliderMap_.end() ? nullptr : it->second.Get();
}

}  // namespace client::ZQSystem
