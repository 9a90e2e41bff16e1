#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/bt/BehaviorTree.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "fish/world/IMonsterEventOwner.h"
#include "foundation/events/EventDispatcher.h"

namespace client {

class ArcadeMonsterCfgItem;
class IMonsterCfg;
class MovementCtrler;
class MonsterRunner;

namespace ZQSystem {

class ZQMonsterAniCtrler;
class ZQMonsterAudioCtrler;
class ZQMonsterColliderCtrler;
class ZQMonsterMaterialCtrler;

// The base of every fish on the table: binds one fish object to its
// configuration row, drives its five controllers (movement, animation,
// collider, audio, material), runs its behaviour tree and carries its two
// event buses, the tree's events and a private controller bus.
//
// A unit is an engine object: the scripts hold it as a handle, and every
// handle to it (the pool's, a story's, a script's) reads as gone once its
// fish object is destroyed. The object's MonsterRunner owns the unit.
// Main thread only.
class ZQMonsterUnit : public engine::Object, public IMonsterEventOwner {
public:
    ZQMonsterUnit();
    ~ZQMonsterUnit() override;
    std::string ToString() const override;

    // ---- IMonsterEventOwner: tree events go to bhvTree (nothing without it).
    void SendEvent(const std::string& name) override;
    void SendEvent(const std::string& name, const engine::Value& a) override;
    void SendEvent(const std::string& name, const engine::Value& a, const engine::Value& b) override;
    void SendEvent(const std::string& name, const engine::Value& a, const engine::Value& b,
                   const engine::Value& c) override;
    void RegisterEvent(const std::string& name, engine::TreeEventHandler handler) override;
    void UnregisterEvent(const std::string& name, const engine::TreeEventHandler& handler) override;
    void RegistCtrlerEvent(const std::string& name, const MyEventHandler& handler) override;
    void UnRegistCtrlerEvent(const std::string& name, const MyEventHandler& handler) override;
    void DispatchCtrlerEvent(const std::string& name, const engine::ValueList& values) override;

    // ---- Life of a unit, in the order the manager drives it.
    // Stores the object, finds hips, sets curIceEffectCount to 0, keeps the row.
    virtual void SetMonsterGo(engine::SceneObject* go, IMonsterCfg* cfg);
    // The tree component, the movement controller, the controllers' Init and
    // the runner; once per unit.
    virtual void InitCtrler();
    // Registers the controllers' handlers; a second call before
    // UnregistEvent changes nothing.
    virtual void RegistEvent();
    virtual void UnregistEvent();
    // The label anchor "uiRoot" under the parent's object (the first one stays).
    virtual void CreateUiRoot(engine::Transform* parent);
    // The tree of that name from the AI cache, started, with "HIPS" and
    // "FISH_GUID"; an empty name switches the tree off. False for an
    // unknown tree (the component is left as it was).
    virtual bool SetAI(const std::string& treeName, std::int64_t guid);
    virtual bool SetPath(const std::string& path) { return true; }
    virtual void Enable();
    virtual void Disable();
    virtual void OnMoveToBlackHoleDone(const engine::ValueList& values) {}
    // Destroys the fish object.
    virtual void Destroy();
    virtual void DestroyUiRoot();
    virtual void OnMoveDone() { OnDispear(); }
    virtual void OnDispear() {}
    virtual void OnDeathAniDone() {}
    // Once a frame, from the manager.
    void Update() { OnUpdate(); }
    virtual void OnUpdate();
    virtual void DrawDebug() {}

    // The root node's viewport point on the fish camera lies in [0, 1]².
    bool isInScreen() const;
    const std::vector<engine::Ref<engine::Transform>>& GetMonsterColliderTrans() const;
    engine::Transform* GetFollowTargetCol() const;
    void SetFollowTargetCol(engine::Transform* node);
    ZQMonsterAniCtrler* GetMonsterAniCtrler() const { return aniCtrler_.get(); }
    ZQMonsterColliderCtrler* colliderCtrler() const { return colliderCtrler_.get(); }
    ZQMonsterMaterialCtrler* materialCtrler() const { return materialCtrler_.get(); }

    std::int64_t guid = 0;
    std::int32_t id = 0;
    std::string bhvTreeFileName;
    std::int32_t curIceEffectCount = 0;
    // The baked-mesh animator the model plays through (a MonsterAnimBaker),
    // set by the scripts; none for a model that animates itself.
    engine::Ref<engine::Object> monsterAnimBaker;

    engine::SceneObject* gameObject() const { return go_.Get(); }
    engine::Transform* selfTrans() const;
    engine::Transform* hips() const { return hips_.Get(); }
    engine::Transform* emotionEffTrans() const { return emotionEffTrans_.Get(); }
    engine::Transform* uiRoot() const { return uiRoot_.Get(); }
    IMonsterCfg* cfg() const { return cfg_; }
    // The row as a fish table row, or null.
    ArcadeMonsterCfgItem* arcadeCfg() const;
    engine::BehaviorTree* bhvTree() const { return bhvTree_.Get(); }
    MovementCtrler* moveCtrler() const { return moveCtrler_.get(); }
    EventDispatcher& ctrlerBus() { return bus_; }

    // The fish object is gone: every handle to the unit reads as gone from
    // now on (its runner calls this as it is destroyed).
    void OnFishObjectDestroyed();

protected:
    // The label anchor alone; false when there is one already or no parent.
    bool MakeUiRoot(engine::Transform* parent);

    std::unique_ptr<ZQMonsterAniCtrler> aniCtrler_;
    std::unique_ptr<ZQMonsterColliderCtrler> colliderCtrler_;
    std::unique_ptr<ZQMonsterAudioCtrler> audioCtrler_;
    std::unique_ptr<ZQMonsterMaterialCtrler> materialCtrler_;
    std::unique_ptr<MovementCtrler> moveCtrler_;
    IMonsterCfg* cfg_ = nullptr;

private:
    engine::Ref<engine::SceneObject> go_;
    engine::Ref<engine::Transform> hips_;
    engine::Ref<engine::Transform> emotionEffTrans_;
    engine::Ref<engine::Transform> uiRoot_;
    engine::Ref<engine::BehaviorTree> bhvTree_;
    EventDispatcher bus_;
    bool eventsRegistered_ = false;
};

}  // namespace ZQSystem
}  // namespace client
