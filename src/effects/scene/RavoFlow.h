#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector4.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"

namespace client {

// The two phase offsets of a flow-map material, cycling for ever, or one
// pass with a fading colour in the special mode.
class RAVOFLOW : public engine::Behaviour {
public:
    static void RegisterType();

    engine::AnimationCurve alphaCurve = engine::AnimationCurve::Linear(0, 1, 1, 1);
    engine::Color color;
    float phaseA = 0;
    float phaseB = 0;
    bool destroyOnEnd = false;
    engine::Vector4 flowOffset;
    std::string flowTagName = "FlowTag";
    engine::Material* material = nullptr;
    int materialIndex = 0;
    float phaseLength = 0.5f;
    float speed = 0.1f;
    bool useSpecial = false;

protected:
    void Start() override;
    void Update() override;

private:
    // The special pass ended: off, and gone when asked.
    void End();
};

// A caustic flip-book through the global texture "csmap3".
class RavoCaustic : public engine::Behaviour {
public:
    static void RegisterType();

    float startTime = 0;
    int framesPerSecond = 12;
    int spriteCount = 32;
    std::vector<std::shared_ptr<engine::Texture2D>> wavemapList;
    std::shared_ptr<engine::Texture2D> singlemap;
    std::shared_ptr<engine::Texture2D> currentMap;
    float index = 0;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace client
