#pragma once

#include <cstdint>

#include "engine/core/Value.h"
#include "fish/controllers/ZQMonsterMaterialCtrler.h"

namespace client {

// The material controller of every fish on the table: a two-colour flash
// when the fish is hit ("ON_FISH_HITED") and an alpha fade when it is born
// or disappears. It uses the fish's private material only while an effect
// runs, so that fish at rest share one material.
class MonsterEffectCtrler : public ZQSystem::ZQMonsterMaterialCtrler {
public:
    void Enable() override;
    void Disable() override;
    void RegistEvent() override;
    void UnregistEvent() override;
    void Update() override;

    bool flashing() const { return flashing_; }
    std::int32_t flashPhase() const { return flashPhase_; }
    float flashTime1() const { return flashTime1_; }
    float flashTime2() const { return flashTime2_; }
    bool fading() const { return fading_; }

private:
    void OnFishHited(const engine::ValueList& args);
    void OnBornEffect(const engine::ValueList& args);
    void OnDispearEffect(const engine::ValueList& args);
    void StartFade(float from, float to, float duration);

    float flashElapsed_ = 0;
    bool flashing_ = false;
    float flashTime1_ = 0.08f;
    float flashTime2_ = 0.2f;
    std::int32_t flashPhase_ = 0;
    bool fading_ = false;
    float fadeElapsed_ = 0;
    float fadeDuration_ = 0;
    float fadeFrom_ = 1;
    float fadeTo_ = 0;
};

}  // namespace client
