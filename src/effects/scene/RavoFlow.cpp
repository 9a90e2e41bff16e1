/*
 * Animates two kinds of surface from the frame clock. RAVOFLOW advances a pair of phases and
 * writes them to its own renderer's material, either cycling or running one pass that ends in End.
 * RavoCaustic picks a flip-book frame from the elapsed time and publishes it as a global texture,
 * so it needs no renderer.
 */
#include "effects/scene/RavoFlow.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/RenderFields.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "foundation/log/GameLogger.h"

namespace client {

void RAVOFLOW::Start() {
    auto* r = GetComponent<engine::Renderer>();
    material = r ? r->material() : nullptr;
    // GetTag returns the given default when the shader lacks the tag. Disabling matters, as Update
    // uses material without a check.
    if (!material || material->GetTag(flowTagName, "nothing") == "nothing") {
        GameLogger::LogWarning("Flow controller warning: Material index - " + std::to_string(materialIndex) +
                                   " is not flow shader.",
                               this);
        SetEnabled(false);
        return;
    }
    color = material->GetColor("_FlowColor");
}

void RAVOFLOW::End() {
    SetEnabled(false);
    if (destroyOnEnd) engine::Destroy(sceneObject());
}

void RAVOFLOW::Update() {
    const float dt = engine::Time::deltaTime();
    if (speed > 0) {
        phaseA += dt * speed;
        // The reset to exactly 0 doubles as the end signal that the special mode tests below. At
        // speed 0.1 and length 0.5 a pass takes about 5 s.
        if (phaseA > phaseLength || phaseA < -phaseLength) phaseA = 0;
        if (useSpecial) {
            if (phaseA == 0) return End();
            phaseB = phaseA;
            color.a = alphaCurve.Evaluate(phaseA);
        } else {
            // Half a cycle apart, wrapped: with length 0.5, phaseA 0.4 gives 0.65, so phaseB
            // becomes 0.15.
            phaseB = phaseA + phaseLength * 0.5f;
            if (phaseB > phaseLength) phaseB -= phaseLength;
        }
    } else {
        // Negative speed runs the phases from 0 down to -phaseLength, with phaseB leading. A speed
        // of 0 also lands here and ends a special pass that stands at phase 0.
        phaseB += dt * speed;
        if (phaseB > phaseLength || phaseB < -phaseLength) phaseB = 0;
        if (useSpecial) {
            if (phaseB == 0) return End();
            phaseA = phaseB;
            color.a = alphaCurve.Evaluate(std::fabs(phaseB));
        } else {
            // The mirrored wrap: phaseB -0.3 gives -0.55, so phaseA becomes -0.05.
            phaseA = phaseB - phaseLength * 0.5f;
            if (phaseA < -phaseLength) phaseA += phaseLength;
        }
    }
    flowOffset = engine::Vector4(phaseA, phaseB, std::fabs(phaseA), 0);
    material->SetVector("_FlowMapOffset", flowOffset);
    material->SetFloat("_PhaseLength", phaseLength * 0.5f);
    if (useSpecial) material->SetColor("_FlowColor", color);
}

void RavoCaustic::Start() {
    startTime = engine::Time::time();
}

void RavoCaustic::Update() {
    // A flip-book without frames or speed has nothing to show.
    if (spriteCount <= 0 || framesPerSecond <= 0) return;
    // Elapsed frames modulo the count: at 12 per second with 32 frames, 3 s is 36, so frame 4
    // shows.
    index = std::fmod((engine::Time::time() - startTime) * static_cast<float>(framesPerSecond),
                      static_cast<float>(spriteCount));
    // When spriteCount exceeds the list, the surplus frames keep the last map.
    if (index < static_cast<float>(wavemapList.size())) currentMap = wavemapList[static_cast<size_t>(index)];
    engine::Shader::SetGlobalTexture("csmap3", currentMap);
    if (singlemap) engine::Shader::SetGlobalTexture("csmap", singlemap);
}

// color is no template field, because Start reads it from the material.
void RAVOFLOW::RegisterType() {
    engine::ComponentRegistry::Register<RAVOFLOW>("RAVOFLOW", [](engine::FieldList<RAVOFLOW>& f) {
        f.Field("alphaCurve", &RAVOFLOW::alphaCurve)
            .Field("destroyOnEnd", &RAVOFLOW::destroyOnEnd)
            .Field("flowTagName", &RAVOFLOW::flowTagName)
            .Field("materialIndex", &RAVOFLOW::materialIndex)
            .Field("phaseLength", &RAVOFLOW::phaseLength)
            .Field("speed", &RAVOFLOW::speed)
            .Field("useSpecial", &RAVOFLOW::useSpecial);
    });
}

void RavoCaustic::RegisterType() {
    engine::ComponentRegistry::Register<RavoCaustic>("RavoCaustic", [](engine::FieldList<RavoCaustic>& f) {
        f.Field("framesPerSecond", &RavoCaustic::framesPerSecond)
            .Field("spriteCount", &RavoCaustic::spriteCount)
            .Field("wavemapList", &RavoCaustic::wavemapList)
            .Field("singlemap", &RavoCaustic::singlemap);
    });
}

}  // namespace client
