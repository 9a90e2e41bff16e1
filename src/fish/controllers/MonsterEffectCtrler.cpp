/*
 * Shows the hit flash and the fade-in and fade-out of a fish by writing shader values to an effect
 * material. Events on the unit start an effect, which takes that material, and Update advances the
 * flash and the fade on separate clocks. Both write to the same material, so the shared one comes
 * back only when neither is running. Disable gives it back at once.
 */
#include "fish/controllers/MonsterEffectCtrler.h"

#include <algorithm>

#include "effects/ShaderCtrler.h"
#include "engine/core/Time.h"
#include "fish/world/ZQMonsterUnit.h"
#include "foundation/config/GlobalCfg.h"
#include "foundation/events/MyEventHandler.h"

namespace client {

namespace {
// The flash settings of "fish_hit_mat_param"; absent keys (or row) read 0.
GlobalCfg::fish_hit_mat_param Param() {
    // Returns a copy, so callers can go on using the values whatever happens to the config row.
    const auto& p = GlobalCfg::instance().m_fish_hit_mat_param;
    return p ? *p : GlobalCfg::fish_hit_mat_param{};
}

float FloatAt(const engine::ValueList& args, size_t i, float def) {
    // A missing argument and one that is not a number both fall back to the default.
    return i < args.size() && args[i].IsNumber() ? static_cast<float>(args[i].AsNumber()) : def;
}
}  // namespace

void MonsterEffectCtrler::RegistEvent() {
    if (!unit_) return;
    unit_->RegistCtrlerEvent("ON_FISH_HITED", MyEventHandler::Bind(this, &MonsterEffectCtrler::OnFishHited));
    unit_->RegistCtrlerEvent("ON_SHOW_BORN_EFFECT",
                             MyEventHandler::Bind(this, &MonsterEffectCtrler::OnBornEffect));
    unit_->RegistCtrlerEvent("ON_SHOW_DISPEAR_EFFECT",
                             MyEventHandler::Bind(this, &MonsterEffectCtrler::OnDispearEffect));
}

void MonsterEffectCtrler::UnregistEvent() {
    if (!unit_) return;
    unit_->UnRegistCtrlerEvent("ON_FISH_HITED",
                               MyEventHandler::Bind(this, &MonsterEffectCtrler::OnFishHited));
    unit_->UnRegistCtrlerEvent("ON_SHOW_BORN_EFFECT",
                               MyEventHandler::Bind(this, &MonsterEffectCtrler::OnBornEffect));
    unit_->UnRegistCtrlerEvent("ON_SHOW_DISPEAR_EFFECT",
                               MyEventHandler::Bind(this, &MonsterEffectCtrler::OnDispearEffect));
}

void MonsterEffectCtrler::Enable() {
    ZQMonsterMaterialCtrler::Enable();
    // A fish back from the pool starts at rest.
    flashing_ = fading_ = false;
    flashPhase_ = 0;
}

void MonsterEffectCtrler::Disable() {
    ZQMonsterMaterialCtrler::Disable();
    RestoreShared();
    // A fade-out leaves the alpha at 0. Without this, the material could still be transparent the
    // next time it is taken.
    if (effectMat_) effectMat_->SetFloat(ShaderCtrler::s_change_alpha, 1.0f);
}

void MonsterEffectCtrler::OnFishHited(const engine::ValueList& args) {
    const auto p = Param();
    const std::int32_t kind = !args.empty() && args[0].IsNumber() ? args[0].AsInt() : 0;
    const float change = FloatAt(args, 1, p.shader_anichange);
    const float wave = FloatAt(args, 2, p.shader_weight_wave3);
    // A hit during a flash restarts it from the first phase instead of queueing another.
    flashElapsed_ = 0;
    flashPhase_ = 1;
    flashing_ = true;
    engine::Material* m = TakeEffectMaterial();
    if (!m) return;
    flashTime1_ = p.color_time_1;
    flashTime2_ = p.color_time_2;
    m->SetFloat(ShaderCtrler::s_weight_wave3, wave);
    m->SetFloat(ShaderCtrler::s_aniChangeId, change);
    // These two kinds use fixed times in place of the configured ones.
    if (kind == -3 || kind == -2) {
        flashTime1_ = 0.2f;
        flashTime2_ = 0.5f;
    }
}

void MonsterEffectCtrler::OnBornEffect(const engine::ValueList& args) {
    // A duration of 0 or less starts no fade, which keeps the division by the duration in Update
    // valid. Two arguments are required although only the first is read.
    if (args.size() >= 2 && FloatAt(args, 0, 0) > 0) StartFade(0, 1, FloatAt(args, 0, 0));
}

void MonsterEffectCtrler::OnDispearEffect(const engine::ValueList& args) {
    if (args.size() >= 2 && FloatAt(args, 0, 0) > 0) StartFade(1, 0, FloatAt(args, 0, 0));
}

void MonsterEffectCtrler::StartFade(float from, float to, float duration) {
    if (!renderer()) return;
    fadeElapsed_ = 0;
    fadeDuration_ = duration;
    fadeFrom_ = from;
    fadeTo_ = to;
    fading_ = true;
    // The starting alpha is written at once, so a fish fading in is not drawn opaque until the
    // next Update.
    if (engine::Material* m = TakeEffectMaterial()) m->SetFloat(ShaderCtrler::s_change_alpha, from);
}

void MonsterEffectCtrler::Update() {
    const float dt = engine::Time::deltaTime();
    if (flashing_) {
        flashElapsed_ += dt;
        // With times 0.2 and 0.5, the first phase lasts until 0.2 s, the second through 0.5 s, and
        // the flash ends after that. Both times count from the hit, so the second phase here takes
        // 0.3 s. A long frame can step over the second phase altogether.
        if (flashElapsed_ >= flashTime1_) {
            if (flashElapsed_ <= flashTime2_) {
                // The phase check makes the switch happen once, not on every frame of the second
                // phase.
                if (flashPhase_ != 2) {
                    flashPhase_ = 2;
                    const auto p = Param();
                    if (engine::Material* m = effectMat_.get()) {
                        if (m->GetFloat(ShaderCtrler::s_weight_wave3) != p.shader_weight_wave3)
                            m->SetFloat(ShaderCtrler::s_weight_wave3, p.shader_weight_wave3);
                        else
                            m->SetFloat(ShaderCtrler::s_aniChangeId, p.shader_anichange2);
                    }
                }
            } else {
                flashing_ = false;
                flashPhase_ = 0;
                // A running fade still needs the effect material, so the return is left to the end
                // of the fade.
                if (!fading_) RestoreShared();
            }
        }
    }
    if (fading_) {
        // The test comes before the time is added, so the last step is clamped to t = 1 and writes
        // the exact end value; the material goes back one Update later. Fading from 1 to 0 over 2
        // s, an elapsed time of 0.5 gives t = 0.25 and alpha 0.75.
        if (fadeElapsed_ < fadeDuration_) {
            fadeElapsed_ += dt;
            const float t = std::clamp(fadeElapsed_ / fadeDuration_, 0.0f, 1.0f);
            if (engine::Material* m = effectMat_.get())
                m->SetFloat(ShaderCtrler::s_change_alpha, fadeFrom_ + (fadeTo_ - fadeFrom_) * t);
        } else {
            fading_ = false;
            if (!flashing_) RestoreShared();
        }
    }
}

}  // namespace client
