/*
 * Drives the bomb fish's death as a state machine stepped by Update. ActFishDie starts the spin
 * and two clocks: one until the local player's net is sent, one until the client blows the bomb
 * unaided. A server result or that second clock leads to Explode, which hands the fish to
 * BombFishScale and continues in its onScaleEnd. That callback moves the state to WaitShowUi,
 * kills the victims and plays the blast, and Update then counts down to the score. Both routes
 * fill victims and totalGold before calling Explode.
 */
#include "rewards/deaths/BombFishDieLogic.h"

#include <algorithm>

#include "combat/fire/AttackCommander.h"
#include "combat/hit/ColliderManager.h"
#include "effects/audio/ZQAudioMgr.h"
#include "effects/particles/ParticleManager.h"
#include "effects/scene/ShakeCamera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "fish/world/MonsterMgr.h"
#include "fish/world/MonsterUnit.h"
#include "foundation/config/GlobalCfg.h"
#include "foundation/log/GameLogger.h"

namespace client {

namespace {
constexpr std::int32_t kRangeEffect = 84;
constexpr std::int32_t kExplosionEffect = 83;
// The clip's name as the stored tables know it (without ".ogg").
constexpr const char* kBombSound = "sfx_fishskill_Explo";
}  // namespace

// Reuses a spinner already on the object, so a second call resets speed and centre instead of
// stacking turns. The centre is the object's own position at this moment, so the turn changes its
// facing but not its place.
BombFishMove* BombFishMove::StartSpin(engine::SceneObject* object, float angularVelocity) {
    if (!object) return nullptr;
    auto* move = object->GetComponent<BombFishMove>();
    if (!move) move = object->AddComponent<BombFishMove>();
    move->angularvelocity = angularVelocity;
    move->centerPoint = object->transform().position();
    move->SetEnabled(true);
    return move;
}

void BombFishMove::FixedUpdate() {
    engine::Transform& t = transform();
    t.RotateAround(centerPoint, engine::Vector3(1, 0, 0), angularvelocity);
    t.Rotate(engine::Vector3::forward, angularvelocity, engine::Space::Self);
}

void BombFishMove::OnDisable() {
    engine::Destroy(this);
}

BombFishScale* BombFishScale::Begin(engine::SceneObject* object, float oneDuration, float oneScale,
                                    float twoDuration, float twoScale, float span, float factor) {
    if (!object) return nullptr;
    auto* scale = object->GetComponent<BombFishScale>();
    if (!scale) scale = object->AddComponent<BombFishScale>();
    scale->sectionOneDuration = oneDuration;
    scale->sectionOneScale = oneScale;
    scale->sectionTwoDuration = twoDuration;
    scale->sectionTwoScale = twoScale;
    scale->sectionSpan = span;
    scale->bonusFactor = factor;
    scale->SetEnabled(true);
    scale->Play();
    return scale;
}

void BombFishScale::Replay() {
    SetEnabled(true);
    Play();
}

void BombFishScale::Play() {
    curSection = 1;
    engine::Transform& t = transform();
    startScale = t.localScale();
    // From a scale of 1 and with the default settings, the first pulse climbs to 2 and settles at
    // 2 * 0.9 = 1.8.
    const engine::Vector3 s1 = startScale * sectionOneScale;
    tween_ = engine::Tweens::LocalScalePath(t, {startScale, s1, s1 * bonusFactor}, sectionOneDuration,
                                            engine::PathType::CatmullRom);
    tween_->SetEase(engine::Ease::Linear);
    engine::Ref<BombFishScale> self(this);
    tween_->OnComplete([self] {
        if (auto* s = self.Get()) s->curSection = 2;
    });
}

void BombFishScale::Update() {
    if (curSection != 2) return;
    sectionSpan -= engine::Time::deltaTime();
    if (sectionSpan > 0) return;
    engine::Transform& t = transform();
    // Measured from the scale before the first pulse, not the current one: with the defaults the
    // second pulse starts at 1.8, reaches 4 and settles at 3.6.
    const engine::Vector3 s2 = startScale * sectionTwoScale;
    tween_ = engine::Tweens::LocalScalePath(t, {t.localScale(), s2, s2 * bonusFactor}, sectionTwoDuration,
                                            engine::PathType::CatmullRom);
    tween_->SetEase(engine::Ease::Linear);
    engine::Ref<BombFishScale> self(this);
    tween_->OnComplete([self] {
        auto* s = self.Get();
        if (s && s->onScaleEnd) {
            // Moved out and cleared before the call, so it fires once and may itself set a new
            // onScaleEnd without losing it.
            auto end = std::move(s->onScaleEnd);
            s->onScaleEnd = nullptr;
            end();
        }
    });
    // Leaving section 2 keeps the next Update from starting this pulse again.
    curSection = 3;
}

void BombFishScale::OnDisable() {
    if (tween_) tween_->Kill(false);
    tween_ = nullptr;
    engine::Destroy(this);
}

void BombFishDieLogic::ActFishDie(engine::SceneObject* worldRoot, std::int32_t chair,
                                  const std::vector<Victim>& list, bool opponent, std::int32_t index) {
    serverResponded = false;
    lifeLeft = lifeLimit;
    SpecialMonsterDie::ActFishDie(worldRoot, chair, list, opponent, index);
    fishType = SpecialFishType::Fish_Bomb;
    if (MonsterUnit* fish = FishOf(ownVictim.tagId)) {
        bombPosition = fish->selfTrans()->position();
        spin = BombFishMove::StartSpin(fish->gameObject(), kSpinDegrees);
    } else {
        bombPosition = OwnPosition();
    }
    engine::SceneObject* effect = ParticleManager::instance().PlayParticle(kRangeEffect);
    bombRange = effect;
    clientTimeoutArmed = true;
    state = BombDieState::WaitAttack;
    if (!effect) {
        GameLogger::LogError("Error！创建炸弹鱼范围效果失败 --KD");
    } else {
        PlaceUnderContainer(effect, bombPosition);
        ZQSystem::ZQAudioMgr::instance().PlaySound(kBombSound);
    }
    // An opponent's bomb sends no net: it stays in WaitAttack until a server result or the client
    // timeout blows it.
    if (!isOpponent) m_isWaitAttackFish = true;
}

void BombFishDieLogic::CollectBonus() {
    MonsterMgr::instance().OnSpecialFishDie(victims);
}

void BombFishDieLogic::CreateScoreUi() {
    scoreUi = MakeScoreUi<SpecialDieUi>(1004, 86, true, isOpponent);
    if (auto* ui = scoreUi.Get()) ui->onShowEnd = [this] { Finish(); };
}

void BombFishDieLogic::Update() {
    if (ending_) return;
    const float dt = engine::Time::deltaTime();
    if (state == BombDieState::WaitShowUi) {
        showUiWait -= dt;
        if (showUiWait <= 0) {
            state = BombDieState::ShowUi;
            ShowScore();
        }
    } else if (state == BombDieState::WaitAttack && m_isWaitAttackFish) {
        attackWait -= dt;
        if (attackWait <= 0) {
            GameLogger::Log("tip -炸弹鱼的炸弹效果攻击其他鱼！--KD");
            m_isWaitAttackFish = false;
            BombAttackFish();
            if (ending_) return;
        }
    }
    // Checked after the attack on purpose: a net that catches nothing sets clientWaitTime to 0,
    // and the bomb then explodes in this same frame instead of waiting out the second.
    if (clientTimeoutArmed) {
        clientWaitTime -= dt;
        if (clientWaitTime <= 0) {
            GameLogger::Log("tip - 客户端 主动 销毁 炸弹效果！--KD");
            clientTimeoutArmed = false;
            // The bomb's own record is added only if missing, so its bonus counts once: a bomb
            // worth 100 with fish worth 30 and 50 gives 180 whether or not it was listed.
            if (std::none_of(victims.begin(), victims.end(),
                             [&](const Victim& v) { return v.tagId == ownVictim.tagId; }))
                victims.push_back(ownVictim);
            // The blast pays what the client knows of.
            totalGold = 0;
            for (const Victim& v : victims) totalGold += v.bonus;
            Explode();
        }
    }
    // Backstop for a death that stalls, for example when the swell is cut off and onScaleEnd never
    // comes: by default it goes 30 s after ActFishDie, whatever the state.
    lifeLeft -= dt;
    if (lifeLeft < 0) {
        ending_ = true;
        DestroySelf();
    }
}

void BombFishDieLogic::BombAttackFish() {
    state = BombDieState::ClientAttack;
    engine::SceneObject* range = bombRange.Get();
    if (!range) {
        GameLogger::LogError("Error！炸弹鱼生成炸弹失效，不能攻击任何鱼！--KD");
        // Its fish stand stopped: they die before the death goes.
        KillMonsters();
        ending_ = true;
        destroyDelay = 0;
        DestroySelf();
        return;
    }
    if (isOpponent) return;
    const auto& net = GlobalCfg::instance().m_special_net;
    const TransformList* caught =
        ColliderManager::instance()->CatchFishUseOneNet(&range->transform(), net ? net->bomb : 0);
    if (!caught) {
        GameLogger::Log("BombFishDieLogic BombAttackFish send empty net~");
        clientWaitTime = 0;
        return;
    }
    std::vector<MonsterUnit*> kept;
    for (MonsterUnit* unit : MonsterMgr::instance().GetMonsterUnitArrayByColliderTransArray(*caught)) {
        // Compares with the bomb's type, not its tagId, so any caught unit whose id equals that
        // type is left out, not just this fish.
        if (unit->id == ownVictim.type) continue;
        unit->PlayHted(engine::Vector3(0, 0, 1));
        kept.push_back(unit);
    }
    if (kept.empty()) {
        GameLogger::Log("BombFishDieLogic BombAttackFish send empty net len is 0~");
        clientWaitTime = 0;
        return;
    }
    // From here the blast waits for OnNetResult. The attack went out after 0.1 s, so about 0.9 s
    // of the 1 s timeout is left for the answer.
    AttackCommander::instance().SendFishNet(ownVictim.factor, kNetType, kept, -1);
}

void BombFishDieLogic::OnNetResult(std::int32_t netType, const std::vector<Victim>& list, bool) {
    if (netType != kNetType) return;
    GameLogger::Log("tip - 服务器主动通知杀死炸弹效果！count:" + std::to_string(list.size()));
    std::vector<Victim> fresh = NewVictims(list);
    if (exploded_) {
        // The bomb has blown already: only the fish new to it die and pay,
        // with no second blast.
        for (const Victim& v : fresh) totalGold += v.bonus;
        victims.insert(victims.end(), fresh.begin(), fresh.end());
        MonsterMgr::instance().KillMonsters(fresh);
        serverResponded = true;
        return;
    }
    // Leaving WaitAttack also drops a net not yet sent, and disarming the timeout below keeps the
    // client from starting a second blast.
    state = BombDieState::ServerRespond;
    totalGold = 0;
    for (const Victim& v : fresh) totalGold += v.bonus;
    victims.insert(victims.end(), fresh.begin(), fresh.end());
    clientTimeoutArmed = false;
    totalGold += ownVictim.bonus;
    Explode();
    serverResponded = true;
}

void BombFishDieLogic::Explode() {
    // Set before the swell, not after it, so a result that arrives while the fish is still
    // swelling takes the late path in OnNetResult and does not start another swell.
    exploded_ = true;
    if (auto* s = spin.Get()) s->SetEnabled(false);
    MonsterUnit* fish = FishOf(ownVictim.tagId);
    // With the fish gone there is nothing to swell, so the steps of onScaleEnd run at once, at the
    // last stored position.
    if (!fish) {
        state = BombDieState::WaitShowUi;
        KillMonsters();
        PlayExplosion();
        return;
    }
    // Stored now because the callback kills the fish before PlayExplosion needs the place.
    bombPosition = fish->selfTrans()->position();
    GlobalCfg::bomb_eff_param p;
    if (const auto& cfg = GlobalCfg::instance().m_bomb_eff_param) p = *cfg;
    BombFishScale* swell =
        BombFishScale::Begin(fish->gameObject(), p.sectionOneDuration, p.sectionOneScale,
                             p.sectionTwoDuration, p.sectionTwoScale, p.sectionSpan, p.bonusFactor);
    engine::Ref<BombFishDieLogic> self(this);
    swell->onScaleEnd = [self] {
        BombFishDieLogic* d = self.Get();
        if (!d) return;
        d->state = BombDieState::WaitShowUi;
        d->KillMonsters();
        d->PlayExplosion();
    };
}

void BombFishDieLogic::PlayExplosion() {
    engine::SceneObject* effect = ParticleManager::instance().PlayParticle(kExplosionEffect);
    // The callers have already set WaitShowUi, so a missing effect costs the picture, the hiding
    // of the range and the camera shake, but the score still follows.
    if (!effect) {
        GameLogger::LogError("Error！创建炸弹爆炸效果失败！--KD");
        return;
    }
    if (!container.Get()) {
        engine::Destroy(effect);
        return;
    }
    PlaceUnderContainer(effect, bombPosition);
    GameLogger::Log("BombFishDieLogic: the bomb of fish " + std::to_string(ownVictim.tagId) + " explodes, " +
                    std::to_string(victims.size()) + " victims, " + std::to_string(totalGold) + " gold");
    if (auto* range = bombRange.Get()) range->SetActive(false);
    if (const auto& key = GlobalCfg::instance().bomb_fish_shake_camera_id)
        ShakeCamera::instance()->ShakeWithKey(*key, nullptr);
}

}  // namespace client
