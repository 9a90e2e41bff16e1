#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "fish/world/Victim.h"
#include "foundation/log/GameLogger.h"

namespace client {

// The bullet fish's death has no show: its object stays invisible, a start
// is logged, and a bullet handed to it ends it.
class BulletFishDieLogic : public engine::Behaviour {
public:
    void ActFishDie(const Victim&, std::int32_t) {
        GameLogger::LogError("BulletFishDieLogic ActFishDie Not Imp !!!");
    }
    void AddBullet() { engine::Destroy(sceneObject()); }

protected:
    void Awake() override { transform().SetLocalScale(engine::Vector3(0, 0, 0)); }
};

// The time fish's death has no show either: invisible, a start is logged,
// and Finish ends it.
class TimeFishDieLogic : public engine::Behaviour {
public:
    void ActFishDie(const Victim&, float) { GameLogger::LogError("TimeFishDieLogic ActFishDie NOT IMP!!!"); }
    void Finish() { engine::Destroy(sceneObject()); }

protected:
    void Awake() override { transform().SetLocalScale(engine::Vector3(0, 0, 0)); }
};

// A death kept as a placeholder: it holds an object and a count, a start
// resets the count, it never reports a show, and Clear drops its object.
class SpecialDieStub {
public:
    static SpecialDieStub& instance() {
        static SpecialDieStub s;
        return s;
    }
    engine::Ref<engine::SceneObject> held;
    std::int32_t count = 0;

    void ActFishDie(const Victim&) { count = 0; }
    bool IsShowing() const { return false; }
    void Clear() {
        if (auto* o = held.Get()) engine::Destroy(o);
        held = nullptr;
    }
};

// A death that does nothing at all.
class SpecialDieNoop {
public:
    static SpecialDieNoop& instance() {
        static SpecialDieNoop s;
        return s;
    }
    void ActFishDie(const Victim&) {}
};

}  // namespace client
