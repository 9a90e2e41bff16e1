/*
 * Runs the black hole that a dying special fish leaves behind, and moves objects in a turning path
 * towards a point. ActFishDie places the hole, after which Update sends a net pulse at intervals
 * for the player's own hole. OnNetResult gathers the victims the server names, and KillMonsters
 * hands them to MonsterMgr when the hole ends. That end comes from OnSettle, which also shows the
 * score, or from the client's own timer in Update if no settlement has stopped it.
 */
#include "rewards/deaths/BlackHoleFishDieLogic.h"

#include <algorithm>
#include <cmath>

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
constexpr std::int32_t kHoleEffect = 89;

// The key picks which configured shake to play; without the configuration there is none.
void Shake(std::string GlobalCfg::black_fish_shake_camera::*key) {
    if (const auto& keys = GlobalCfg::instance().m_black_fish_shake_camera)
        ShakeCamera::instance()->ShakeWithKey((*keys).*key, nullptr);
}
}  // namespace

BlackHoleFishMove* BlackHoleFishMove::StartMove(engine::SceneObject* object, const engine::Vector3& target,
                                                float moveSpeed, float rotateSpeed) {
    if (!object) return nullptr;
    auto* move = object->GetComponent<BlackHoleFishMove>();
    if (!move) move = object->AddComponent<BlackHoleFishMove>();
    move->fromPos = object->transform().position();
    move->toPos = target;
    move->moveSpeed = moveSpeed;
    move->rotateSpeed = rotateSpeed;
    move->canMove = true;
    move->SetEnabled(true);
    return move;
}

void BlackHoleFishMove::Update() {
    engine::Transform& t = transform();
    // Goes on turning about toPos after the arrival, by rotateSpeed on each frame whatever its
    // length.
    t.RotateAround(toPos, engine::Vector3(1, 0, 0), rotateSpeed);
    if (!canMove) return;
    passTime += engine::Time::deltaTime();
    // Read anew each frame, so k is a share of the distance left: with a moveSpeed of 2, k is 0.5
    // at 0.25 seconds and reaches 1, the target itself, at 0.5 seconds.
    fromPos = t.position();
    const float k = std::min(1.0f, passTime * moveSpeed);
    t.SetPosition(fromPos + (toPos - fromPos) * k);
    if (passTime * moveSpeed >= 1) {
        canMove = false;
        if (onMoveEnd) onMoveEnd(sceneObject());
    }
}

void BlackHoleFishMove::OnDisable() {
    // A disabled move removes itself, so its callback and elapsed time do not stay on the object.
    engine::Destroy(this);
}

void BlackHoleFishDieLogic::ActFishDie(engine::SceneObject* worldRoot, std::int32_t chair,
                                       const std::vector<Victim>& list, bool opponent, std::int32_t index) {
    SpecialMonsterDie::ActFishDie(worldRoot, chair, list, opponent, index);
    fishType = SpecialFishType::Fish_HeiDong;
    holePosition = OwnFishPosition();
    engine::SceneObject* effect = ParticleManager::instance().PlayParticle(kHoleEffect);
    // Armed before the effect is checked, so a death whose hole could not be made still ends by
    // the timer.
    m_isCanClientDestroyWaitTime = true;
    if (!isOpponent) isAttacking = true;
    hole = effect;
    if (!effect) {
        GameLogger::LogError("Error：创建黑洞鱼死亡的黑洞失败！--KD");
        return;
    }
    PlaceUnderContainer(effect, holePosition);
    Shake(&GlobalCfg::black_fish_shake_camera::create);
    ZQSystem::ZQAudioMgr::instance().PlaySound("sfx_fishskill_black_hole.ogg");
}

void BlackHoleFishDieLogic::CreateScoreUi() {
    scoreUi = MakeScoreUi<SpecialDieUi>(1003, 88, false, isOpponent);
    if (auto* ui = scoreUi.Get()) ui->onShowEnd = [this] { Finish(); };
}

void BlackHoleFishDieLogic::Update() {
    const float dt = engine::Time::deltaTime();
    if (isAttacking) Pulse(dt);
    if (!m_isCanClientDestroyWaitTime) return;
    clientWaitTime -= dt;
    if (clientWaitTime > 0) return;
    GameLogger::Log("tip - 客户端 主动 销毁黑洞效果！--KD");
    m_isCanClientDestroyWaitTime = false;
    isAttacking = false;
    KillMonsters();
    destroyDelay = 0;
    DestroySelf();
}

void BlackHoleFishDieLogic::Pulse(float dt) {
    attackTimeLeft -= dt;
    pulseTimer += dt;
    if (!(pulseTimer >= kAttackInterval && attackTimeLeft >= 0)) return;
    ++pulseCount;
    // Keeps the remainder so the rhythm holds, but a long frame gives a single pulse: were the
    // interval 0.5, a timer of 1.3 would pulse once and leave 0.3.
    pulseTimer = std::fmod(pulseTimer, kAttackInterval);
    engine::SceneObject* h = hole.Get();
    if (!h || isOpponent) return;
    const auto& net = GlobalCfg::instance().m_special_net;
    const TransformList* caught =
        ColliderManager::instance()->CatchFishUseOneNet(&h->transform(), net ? net->black : 0);
    if (!caught) return;
    std::vector<MonsterUnit*> fish = MonsterMgr::instance().GetMonsterUnitArrayByColliderTransArray(*caught);
    for (MonsterUnit* unit : fish) unit->PlayHted(engine::Vector3(0, 0, -1));
    // Reports the catch only; the victims come back through OnNetResult.
    AttackCommander::instance().SendFishNet(ownVictim.factor, kNetType, fish, -1);
}

void BlackHoleFishDieLogic::OnNetResult(std::int32_t netType, const std::vector<Victim>& list, bool) {
    if (netType != kNetType) return;
    // Each fish goes into the hole once, however often the server lists it.
    const std::vector<Victim> fresh = NewVictims(list);
    if (fresh.empty()) return;
    // Kept for KillMonsters, which hands over the whole list at the end.
    victims.insert(victims.end(), fresh.begin(), fresh.end());
    MonsterMgr::instance().OnBlackHoleFishNet(fresh, holePosition);
}

void BlackHoleFishDieLogic::OnSettle(const std::string&, std::int64_t score) {
    // The hole closes once; a repeated settlement changes nothing.
    if (settled_) return;
    settled_ = true;
    GameLogger::Log("tip - 服务器 通知 客户端 对黑洞进行结算！--KD");
    // Pulses and timer are stopped first, so Update does not end the hole a second time.
    isAttacking = false;
    m_isCanClientDestroyWaitTime = false;
    Shake(&GlobalCfg::black_fish_shake_camera::destroy);
    DestroyContainer();
    KillMonsters();
    totalGold = score;
    if (!scoreUi.Get()) {
        // Nothing to count on: the hole's slot is freed all the same.
        DestroySelf();
        return;
    }
    ShowScore();
}

void BlackHoleFishDieLogic::KillMonsters() {
    MonsterMgr::instance().OnBlackHoleDispear(victims);
}

}  // namespace client
