#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "foundation/events/SimBehaviour.h"

namespace client {

// The engine component that hosts simulated behaviours on its scene object
// and drives them from its own per-frame callbacks, in the order they were
// added. A behaviour that fails in one of its callbacks is logged and the
// others still run.
class SimBehaviourHost : public engine::Behaviour {
public:
    // Runs queued actions once, when the engine starts it, then removes
    // itself (the object "start_game_obj" stays for the next one).
    class SimBehaviourStarter : public engine::Behaviour {
    public:
        static engine::Ref<engine::SceneObject> start_game_obj;
        static void Queue(std::function<void()> action);

    protected:
        void Start() override;

    private:
        static engine::Ref<SimBehaviourStarter> s_instance;
        std::vector<std::function<void()>> actions_;
    };

    // Hosts the behaviour: OnWake and OnActivate at once, OnBegin and the
    // first OnTick in the next per-frame step (with deferStart, OnBegin runs
    // from the starter instead). None when it is hosted here already.
    std::shared_ptr<SimBehaviour> AddSimBehaviour(std::shared_ptr<SimBehaviour> behaviour,
                                                  bool deferStart = false);
    template <class T>
    std::shared_ptr<T> AddSimBehaviour(bool deferStart = false) {
        return std::static_pointer_cast<T>(AddSimBehaviour(std::make_shared<T>(), deferStart));
    }
    template <class T>
    std::shared_ptr<T> GetSimBehaviour() const {
        for (auto& r : records_)
            if (auto t = std::dynamic_pointer_cast<T>(r->behaviour)) return t;
        return nullptr;
    }
    void RemoveSimBehaviour(SimBehaviourRecord* record);
    size_t count() const { return records_.size(); }

    static SimBehaviourHost* CreateHost(const engine::SceneObject* original);
    static SimBehaviourHost* CreateHost(const engine::SceneObject* original, const engine::Vector3& position,
                                        const engine::Quaternion& rotation);
    static SimBehaviourHost* Get(const engine::SceneObject* obj);

    int layer() const;
    void SetLayer(int layer);
    void SetHostActive(bool active);

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    static void Begin(SimBehaviourRecord& record);
    std::vector<std::shared_ptr<SimBehaviourRecord>> records_;
    engine::Transform* hostTransform_ = nullptr;
};

}  // namespace client
