/*
 * Draws lines from a king to its victims, adds up their bonuses and shows the sum in a popup on
 * the component's own panel. Play sets everything up at once, and two separate timers then clean
 * up: the lines are destroyed after the king's dead time, and the ShowScore routine removes the
 * panel after filling in the score. Popup and lines are held as references that can turn empty, so
 * they are checked again before later use.
 */
#include "fish/story/FishKingEffect.h"

#include <exception>
#include <string>

#include "effects/UVAnimationBehaviour.h"
#include "effects/particles/ParticleManager.h"
#include "engine/render/Animation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITweener.h"
#include "fish/world/MonsterMgr.h"
#include "fish/world/MonsterUnit.h"
#include "foundation/config/ArcadeMonsterCfg.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/EngineUtils.h"
#include "foundation/util/LuaCallHelper.h"
#include "startup/res/ResourceManager.h"

namespace client {

namespace {
constexpr float kDefaultDeadTime = 1.2f;
constexpr float kPopupDelay = 0.3f;
constexpr float kPopupFlight = 0.5f;
constexpr float kGunRise = 100.0f;
constexpr float kFadeToLoop = 0.1f;

// The cast gives null for a guid with no unit or with another kind of unit, so callers must check.
MonsterUnit* LiveFish(std::int32_t tagId) {
    return dynamic_cast<MonsterUnit*>(MonsterMgr::instance().GetMonsterUnitByGuid(tagId));
}

// The bone the line ends on: "<first child>/Hips" under the fish, else the
// model's "Hips" (the model sits below the fish's wrappers), else the fish.
engine::Vector3 LineEnd(MonsterUnit* fish) {
    engine::SceneObject* go = fish->gameObject();
    if (go && go->childCount() > 0)
        if (engine::SceneObject* hips = go->Find(go->GetChild(0)->name() + "/Hips"))
            return hips->transform().position();
    if (engine::Transform* hips = fish->hips()) return hips->position();
    return fish->selfTrans()->position();
}
engine::Transform* GunPanelTrans(std::int32_t chair) {
    return LuaCallHelper::CallLuaFunctionTransform("GunPanel.GetGunTrans", {engine::Value(chair)});
}
}  // namespace

void FishKingEffect::Play(MonsterUnit* king, const std::vector<Victim>* victims, bool flag,
                          std::int32_t chairId) {
    if (!victims) {
        GameLogger::LogError("Error ! 鱼王杀鱼时的逻辑出现了错误！没有可以杀的鱼！--KD");
        return;
    }
    king_ = engine::Ref<engine::Object>(king);
    victims_ = *victims;
    flag_ = flag;
    chair_ = chairId;
    engine::SceneObject* kingGo = king ? king->gameObject() : nullptr;
    engine::SceneObject* effect =
        kingGo ? ParticleManager::instance().PlayParticle(kKingEffectId, kingGo) : nullptr;
    if (!effect || !king) {
        // Nothing to draw the show with: it ends here, panel and all.
        if (effect) engine::Destroy(effect);
        GameLogger::LogError(!effect ? "Error ! 播放粒子失败！ --KD" : "Error ! 鱼王没有！ --KD");
        engine::Destroy(sceneObject());
        return;
    }
    effect_ = engine::Ref<engine::SceneObject>(effect);
    UVAnimationBehaviour::GetOrAdd(effect);

    popup_ = engine::Ref<engine::SceneObject>(ResourceManager::instance().InstantiateSceneObject(kPopupId));
    if (popup_) SetUpPopup(king);

    const engine::Vector3 from = king->selfTrans()->position();
    for (size_t i = 0; i < victims_.size(); ++i) {
        const Victim& v = victims_[i];
        // Counted before the check for a live fish, so victims already gone still add to the
        // total. With bonuses of 100, 200 and 300 and the second fish gone, the total is 600 but
        // only two lines are drawn.
        total_ += v.bonus;
        MonsterUnit* fish = LiveFish(v.tagId);
        if (!fish || !fish->gameObject()) continue;
        fish->DisableMovement(true);
        if (engine::SceneObject* burst = ParticleManager::instance().PlayParticle(
                kVictimEffectId, fish->selfTrans()->position(), kVictimEffectLife))
            for (auto* ps : burst->GetComponentsInChildren<engine::ParticleSystem>(true))
                ps->startSize *= 0.5f;
        // The king's effect serves as the first victim's line, and the others get copies of it. If
        // the first victim is gone, the lines drawn are all copies and the effect joins lines_
        // after the loop.
        engine::SceneObject* line = i == 0 ? effect : engine::Instantiate(effect, effect->parent(), true);
        lines_.emplace_back(line);
        if (auto* lr = line->GetComponentInChildren<engine::LineRenderer>(true)) {
            // Both ends need a slot before SetPosition writes to index 0 and 1.
            if (lr->positionCount() < 2) lr->positions.resize(2);
            lr->SetPosition(0, from);
            lr->SetPosition(1, LineEnd(fish));
        }
    }
    // The king's own effect goes with the lines even when it drew none:
    // the king's model is pooled, and the effect must not ride on into its
    // next life.
    if (lines_.empty() || lines_.front().Get() != effect) lines_.insert(lines_.begin(), effect_);
    ArcadeMonsterCfgItem* row = king->arcadeCfg();
    // A king without a configuration row falls back to 1.2 seconds.
    const float deadTime = row ? row->deadTime : kDefaultDeadTime;
    for (auto& line : lines_)
        if (line) engine::Destroy(line.Get(), deadTime);
}

void FishKingEffect::SetUpPopup(MonsterUnit* king) {
    engine::SceneObject* popup = popup_.Get();
    engine::SceneObject* panel = sceneObject();
    if (!panel) {
        engine::Destroy(popup);
        popup_.Reset();
        return;
    }
    popup->SetParent(panel, false);
    popup->transform().SetLocalScale({1, 1, 1});
    // An exception here costs only the placement or the flight: it is logged, and the animation
    // and the score routine still start.
    try {
        popup->transform().SetLocalPosition(
            EngineUtils::MainWorldToUiRelativePos(king->selfTrans()->position(), panel));
        if (engine::Transform* gun = GunPanelTrans(chair_)) {
            engine::Vector3 to = EngineUtils::MainWorldToUiRelativePos(gun->position(), panel);
            // The popup stops 100 units above the gun, flat in the panel. The flight waits 0.3
            // seconds and takes 0.5, so it ends at about 0.8, ahead of the score at 1.8.
            to.y += kGunRise;
            to.z = 0;
            if (auto* tween = engine::TweenPosition::Begin(popup, kPopupFlight, to))
                tween->delay = kPopupDelay;
        }
    } catch (const std::exception& e) {
        GameLogger::LogError(std::string("FishKingEffect: the popup cannot be placed: ") + e.what());
    }
    if (auto* anim = popup->GetComponentInChildren<engine::Animation>(true)) {
        if (engine::AnimationState* state = anim->GetState("Fish_kingdom")) {
            state->wrapMode = engine::WrapMode::Default;
            anim->CrossFade("Fish_kingdom");
            // The second clip waits for the first to end and then loops for as long as the popup
            // lasts.
            if (engine::AnimationState* loop = anim->GetState("fish_king"))
                loop->wrapMode = engine::WrapMode::Loop;
            anim->CrossFadeQueued("fish_king", kFadeToLoop, engine::Animation::QueueMode::CompleteOthers);
        }
    }
    StartRoutine(ShowScore(this, kScoreDelay));
}

engine::Routine FishKingEffect::ShowScore(FishKingEffect* self, float delay) {
    co_await engine::WaitForSeconds(delay);
    // Used when the popup is gone; otherwise the wait is the score tween's duration, or 0 without
    // a tween. A tween of 0.7 seconds keeps the panel for 0.7 + 0.5 = 1.2 seconds after the score
    // appears, and a missing popup for 1 second after the first delay.
    float wait = 0.5f;
    if (engine::SceneObject* popup = self->popup_.Get()) {
        wait = 0;
        if (engine::SceneObject* score = popup->Find("getScore_c")) {
            score->SetActive(true);
            if (engine::SceneObject* label = score->Find("score"))
                if (auto* l = label->GetComponent<engine::UILabel>()) l->text = std::to_string(self->total_);
            if (auto* tween = score->GetComponent<engine::TweenPosition>()) wait = tween->duration;
        }
    }
    co_await engine::WaitForSeconds(wait + 0.5f);
    engine::Destroy(self->sceneObject());
}

}  // namespace client
