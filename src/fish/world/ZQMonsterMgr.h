#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/RandomGenerator.h"
#include "engine/core/Transform.h"
#include "fish/world/ZQMonsterUnit.h"

namespace client {

class MonsterUnit;

namespace ZQSystem {

// The base of the fish manager: the registry of live fish units by guid and
// of their collider nodes, the two scene roots of fish objects and fish
// labels, the per-frame update, the screen queries and the tree events to
// one or all fish. Main thread only.
//
// The registry holds handles: a unit whose fish object has been destroyed
// reads as gone and is dropped, never dangles. Walks over the registry go
// over the guids of the moment, so callbacks may add, remove or pool fish
// meanwhile; a fish removed before its turn is skipped.
class ZQMonsterMgr {
public:
    using UnitRef = engine::Ref<ZQMonsterUnit>;

    ZQMonsterMgr() = default;
    virtual ~ZQMonsterMgr();
    ZQMonsterMgr(const ZQMonsterMgr&) = delete;
    ZQMonsterMgr& operator=(const ZQMonsterMgr&) = delete;

    // Updates every unit, once a frame.
    virtual void Update();
    // Nothing here; the concrete manager has its own creations.
    virtual ZQMonsterUnit* CreateMonster(std::int64_t guid, std::int32_t monsterId,
                                         const engine::ValueList& extra);
    // Forgets the guid.
    virtual void KillMonster(std::int64_t guid);
    virtual void CacheMonster(std::int32_t templateId, ZQMonsterUnit* unit) {}
    // Disables every unit, destroys both roots (with every fish object,
    // pooled ones too) and empties the registries and the target marks.
    virtual void ClearAllMonster();

    ZQMonsterUnit* GetMonsterUnitByGuid(std::int64_t guid) const;
    // Stops at once for an empty action.
    void WalkMonsterDic(const std::function<void(ZQMonsterUnit*)>& action);
    // Visible: root node, active object, viewport point of the fish camera in [0, 1]².
    std::vector<MonsterUnit*> GetAllMonsterInScreen() const;
    ZQMonsterUnit* GetOneMonsterInScreen() const;
    // Only the unit at a drawn index is tried; it must be active and lie
    // strictly inside the central box (0.2, 0.8)².
    ZQMonsterUnit* GetRandomOneMonsterInScreen() const;
    std::string GetOneRandomAudioMonsterInScreen() const;
    std::string GetOneRandomAudioMonsterInScreenBossPriority() const;
    std::int32_t GetMonsterCount() const { return static_cast<std::int32_t>(monsterDic_.size()); }
    std::int32_t GetMonsterCountInScreen() const;

    void SendEvent2Bt(std::int64_t guid, const std::string& name);
    void SendEvent2Bt(std::int64_t guid, const std::string& name, const engine::Value& a);
    void SendEvent2Bt(std::int64_t guid, const std::string& name, const engine::Value& a,
                      const engine::Value& b);
    void SendEvent2Bt(std::int64_t guid, const std::string& name, const engine::Value& a,
                      const engine::Value& b, const engine::Value& c);
    void SendEvent2AllBt(const std::string& name);
    void SendEvent2AllBt(const std::string& name, const engine::Value& a);
    void SendEvent2AllBt(const std::string& name, const engine::Value& a, const engine::Value& b);
    void SendEvent2AllBt(const std::string& name, const engine::Value& a, const engine::Value& b,
                         const engine::Value& c);

    // "MonsterRoot", found or made on first read (and again once destroyed).
    engine::Transform* monsterRoot();
    // The panel "MonsterUiRoot" under the game panel at depth level -10,
    // made on first read; none without a game panel.
    engine::Transform* monsterUiRoot();
    const std::map<std::int64_t, UnitRef>& monsterDic() const { return monsterDic_; }

    // The collider map: every collider node of every fish built, to its unit.
    void AddColliderNode(engine::Transform* node, ZQMonsterUnit* unit);
    ZQMonsterUnit* GetUnitOfCollider(const engine::Transform* node) const;
    // The unit a hit report's collider node belongs to, or none.
    ZQMonsterUnit* GetMonsterUnitByColliderTrans(const engine::Transform* node) const {
        return GetUnitOfCollider(node);
    }
    size_t colliderNodeCount() const { return colliderMap_.size(); }

    // The random pick's draws come from this generator (not owned) when
    // given, else from the shared Random.
    void SetRandom(engine::RandomGenerator* random) { random_ = random; }
    // The draw of 0..99 of the boss-priority audio query, one per
    // qualifying unit; by default a fresh generator seeded with the hash of
    // a new GUID. Tests put their own.
    std::function<std::int32_t()> audioDraw;

protected:
    // Clears the target marks (the concrete manager's).
    virtual void ClearAllSignObj() {}
    // The guids of the moment, into `out`.
    void SnapshotGuids(std::vector<std::int64_t>& out) const;
    static bool IsVisible(const ZQMonsterUnit& unit);
    // Active, and strictly inside the central box of the fish camera.
    static bool IsCentred(const ZQMonsterUnit& unit);

    std::map<std::int64_t, UnitRef> monsterDic_;
    std::map<std::uint64_t, UnitRef> colliderMap_;  // by the node's instance id
    engine::Ref<engine::SceneObject> monsterRoot_;
    engine::Ref<engine::SceneObject> monsterUiRoot_;

private:
    template <class F>
    void ForEachGuid(F f);
    std::vector<std::int64_t> walk_;
    engine::RandomGenerator* random_ = nullptr;
};

}  // namespace ZQSystem
}  // namespace client
