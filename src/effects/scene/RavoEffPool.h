#pragma once

#include <deque>
#include <map>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"

namespace client {

class RavoEffPool;

// Returns a pooled effect to its pool `delaytime` seconds after it was shown.
// Template type name "ravo_AutoDestructPoolObj".
class ravo_AutoDestructPoolObj : public engine::Behaviour {
public:
    static constexpr float kDelay = 0.8f;
    static void RegisterType();

    float delaytime = kDelay;
    bool counting = false;
    engine::Ref<RavoEffPool> LEP;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
};

// Effects from the built-in templates "common/coinsystem/<name>", parked
// (inactive, under the main camera) by name and reused for that name.
// Template type name "RavoEffPool".
class RavoEffPool : public engine::Behaviour {
public:
    static constexpr const char* kFolder = "common/coinsystem/";
    static void RegisterType();

    // A parked effect made ahead; none without the template.
    engine::SceneObject* Preload(const std::string& name, const engine::Vector3& position);
    // A shown effect: a parked one of that name, else a new one; none without the template.
    engine::SceneObject* Spawn(const std::string& name, const engine::Vector3& position);
    // Parks a shown effect under the name it was made for.
    void Recycle(engine::SceneObject* effect);
    size_t parkedCount(const std::string& name) const;

protected:
    virtual void OnRecycle(engine::SceneObject*) {}

private:
    engine::SceneObject* Make(const std::string& name, const engine::Vector3& position);
    std::map<std::string, std::deque<engine::Ref<engine::SceneObject>>> pooled_;
};

}  // namespace client
