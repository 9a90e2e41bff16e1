/*
 * Runs an ice death from a single countdown. ActFishDie sets the clock through CreateScoreUi and
 * starts the effect, CollectBonus passes the same length to the scripts, and Update tears the
 * death down when the clock runs out. Panels and effect are kept and reused, so repeated ice
 * deaths do not stack copies.
 */
#include "rewards/deaths/IceFisDieLogic.h"

#include "effects/particles/ParticleManager.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/LuaCallHelper.h"

namespace client {

namespace {
constexpr std::int32_t kFreezeEffect = 90;

// The first particle system on the object or below it, played with its children.
void PlayFirstSystem(engine::SceneObject* effect) {
    if (auto* ps = effect->GetComponentInChildren<engine::ParticleSystem>(true)) ps->Play(true);
}
}  // namespace

void IceFisDieLogic::ActFishDie(engine::SceneObject* worldRoot, std::int32_t chair,
                                const std::vector<Victim>& list, bool opponent, std::int32_t index) {
    GameLogger::Log(std::string("tip - 开始冰冻鱼效果！isOpponent = ") + (opponent ? "True" : "False") +
                    " --KD");
    SpecialMonsterDie::ActFishDie(worldRoot, chair, list, opponent, index);
    fishType = SpecialFishType::Fish_Ice;
    CreateScoreUi();
    PlayFreeze();
}

void IceFisDieLogic::CollectBonus() {
    // A failing script call is logged and goes no further, so the panel and the effect still run.
    try {
        LuaCallHelper::CallLuaFunction(
            "IceBuffLogic.StartFrozen",
            {engine::Value(-1), engine::Value(static_cast<double>(kFreezeSeconds))});
    } catch (const std::exception& e) {
        GameLogger::LogError(std::string("IceFisDieLogic: IceBuffLogic.StartFrozen failed: ") + e.what());
    }
}

void IceFisDieLogic::CreateScoreUi() {
    engine::Ref<SpecialDieUi>& slot = isOpponent ? opponentUi : scoreUi;
    if (!slot.Get()) slot = MakeScoreUi<SpecialDieUiIceFish>(1001, 85, false, isOpponent);
    // Both panels share this clock, so a later ice extends the whole death: one at 0 s and an
    // opponent's at 6 s put it back from 4 to 10, and it ends at about 16.5 s, counting the
    // half-second margin.
    remaining_ = kFreezeSeconds;
    if (auto* ui = slot.Get()) ui->ShowValue(static_cast<std::int64_t>(kFreezeSeconds));
}

void IceFisDieLogic::PlayFreeze() {
    if (engine::SceneObject* effect = freezeEffect.Get()) {
        PlayFirstSystem(effect);
        return;
    }
    engine::SceneObject* effect = ParticleManager::instance().PlayParticle(kFreezeEffect);
    if (!effect) return;
    freezeEffect = effect;
    if (!container.Get()) {
        engine::Destroy(effect);
        return;
    }
    effect->SetParent(container.Get(), true);
    PlayFirstSystem(effect);
}

void IceFisDieLogic::Update() {
    remaining_ -= engine::Time::deltaTime();
    if (remaining_ > kEndMargin) return;
    DestroyContainer();
    Finish();
}

void IceFisDieLogic::Finish() {
    destroyDelay = 0;
    DestroySelf();
}

}  // namespace client
