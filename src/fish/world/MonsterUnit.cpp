/*
 * Runs one arcade fish through its life: Enable starts it, hits are counted per chair, and it ends
 * either by swimming off (OnMoveDone, perhaps a fade, then OnDispear) or by a kill (ToDead, Die).
 * Animation, effects, sound and movement are mostly reached through controller events, not direct
 * calls. Units are reused, so Enable and Disable have to leave nothing of the previous life that
 * could act on the next. Config rows, sign marks and the end of a death are shared with MonsterMgr
 * and may be absent at any step.
 */
#include "fish/world/MonsterUnit.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "fish/controllers/ArcadeMonsterAniCtrler.h"
#include "fish/controllers/AudioCtrler.h"
#include "fish/controllers/MonsterColliderCtrler.h"
#include "fish/controllers/MonsterEffectCtrler.h"
#include "fish/paths/MovementCtrler.h"
#include "fish/world/MonsterMgr.h"
#include "foundation/config/ArcadeMonsterCfg.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/GlobalObjs.h"

namespace client {

using engine::Value;

MonsterUnit::MonsterUnit() {
    aniCtrler_ = std::make_unique<ArcadeMonsterAniCtrler>();
    materialCtrler_ = std::make_unique<MonsterEffectCtrler>();
    colliderCtrler_ = std::make_unique<MonsterColliderCtrler>();
    audioCtrler_ = std::make_unique<AudioCtrler>(this);
}

MonsterUnit::~MonsterUnit() = default;

// Without an arcade row the scale and body size stay as they were; without an object only the body
// size is taken from the row.
void MonsterUnit::SetMonsterGo(engine::SceneObject* go, IMonsterCfg* row) {
    ZQMonsterUnit::SetMonsterGo(go, row);
    if (ArcadeMonsterCfgItem* item = arcadeCfg()) {
        if (go) go->transform().SetLocalScale(item->mode_scale);
        bodySize = item->bodySize;
    }
}

void MonsterUnit::Enable() {
    ZQMonsterUnit::Enable();
    // The state has to be Normal before CheckIfSigned runs, since only a Normal fish is given a
    // mark. Clearing the hits keeps chairs of the previous life from being credited with this
    // one's kill.
    monsterState = MonsterState::Normal;
    hitCounts_.clear();
    disappearing_ = false;
    Frozen = 0;
    ProcessBornEffect();
    CheckIfSigned();
}

void MonsterUnit::Disable() {
    ZQMonsterUnit::Disable();
    disappearing_ = false;
    // The move-done handler belongs to one life and must be set again for the next, whereas the
    // recycle handler is kept. The Dead state set below turns a late Die on a parked unit into a
    // mere log line.
    moveDone_ = nullptr;
    moveDoneValues_.clear();
    monsterState = MonsterState::Dead;
}

void MonsterUnit::OnUpdate() {
    ZQMonsterUnit::OnUpdate();
    if (!disappearing_) return;
    disappearTimeLeft_ -= engine::Time::deltaTime();
    if (disappearTimeLeft_ <= 0) {
        disappearing_ = false;
        OnDispear();
    }
}

void MonsterUnit::OnMoveDone() {
    ArcadeMonsterCfgItem* row = arcadeCfg();
    // The fade is for a living fish whose row asks for it with both durations above zero. In the
    // other cases the fish disappears at once, with no countdown.
    if (monsterState != MonsterState::Normal || !row || !row->is_show_dipear_effect ||
        row->dispear_alpha_duration <= 0 || row->dispear_scale_duration <= 0) {
        OnDispear();
        return;
    }
    engine::Transform* root = selfTrans();
    engine::Camera* cam = GlobalObjs::s_AuxCam0.Get();
    if (!root || !cam) {
        OnDispear();
        return;
    }
    engine::Vector3 vp = cam->WorldToViewportPoint(root->position());
    // The viewport runs from 0 to 1 on both axes, so a root at x = 1.2 is outside the screen and
    // gets no fade that nobody would see.
    if (vp.x < 0 || vp.x > 1 || vp.y < 0 || vp.y > 1) {
        OnDispear();
        return;
    }
    disappearing_ = true;
    // The longer effect decides when the fish goes: 0.5 for alpha and 0.8 for scale count down
    // from 0.8 in OnUpdate, which then calls OnDispear.
    disappearTimeLeft_ = std::max(row->dispear_alpha_duration, row->dispear_scale_duration);
    DispatchCtrlerEvent("ON_SHOW_DISPEAR_EFFECT",
                        {Value(row->dispear_alpha_duration), Value(row->dispear_scale_duration)});
}

void MonsterUnit::OnDispear() {
    CheckIfSigned();
    // Either handler may park the unit, which clears the other: both are
    // taken first.
    MonsterMoveDoneHandler moveDone = moveDone_;
    engine::ValueList values = moveDoneValues_;
    auto recycle = recycle_;
    if (moveDone) moveDone(this, values);
    if (recycle) recycle(prefabId, this);
}

void MonsterUnit::OnDeathAniDone() {
    MonsterMgr::instance().OnDeathAniDone(this);
}

void MonsterUnit::OnMoveToBlackHoleDone(const engine::ValueList& values) {
    // The values follow the order of OnBlackHoleFishNet, centre first and victim second. A shorter
    // list, or a second value that is no Victim, is ignored.
    if (values.size() < 2) return;
    if (auto victim = values[1].AsNative<Victim>())
        MonsterMgr::instance().OnMoveToBlackHoleDone(this, *victim);
}

void MonsterUnit::CreateUiRoot(engine::Transform* parent) {
    MakeUiRoot(parent);
}

bool MonsterUnit::SetPath(const std::string& path) {
    return moveCtrler_ && moveCtrler_->SetPath(path);
}

void MonsterUnit::DrawDebug() {
    ZQMonsterUnit::DrawDebug();
    if (moveCtrler_) moveCtrler_->DrawDebug();
}

void MonsterUnit::PlayHit(const engine::Vector3& direction, bool forced) {
    HitedBulletDir = direction;
    // A forced hit is told apart only by the extra argument 1; the spoken words and the hit sound
    // that follow are the same for both kinds.
    if (forced) {
        DispatchCtrlerEvent("ON_FISH_HITED", {Value(1)});
    } else {
        DispatchCtrlerEvent("ON_FISH_HITED", {});
    }
    auto& events = EventDispatcher::instance();
    const auto& colliders = GetMonsterColliderTrans();
    if (!colliders.empty())
        events.DispatchEvent("MONSTER_RANDOM_SAY_WORDS", {Value(colliders.front().Get()), Value(id)});
    ArcadeMonsterCfgItem* row = arcadeCfg();
    if (row && !row->hited_audio.empty())
        events.DispatchEvent("MONSTER_RANDOM_AUDIO", {Value(row->hited_audio)});
}

void MonsterUnit::PlayHted(const engine::Vector3& direction) {
    PlayHit(direction, false);
}

void MonsterUnit::PlayHited(const engine::Vector3& direction) {
    PlayHit(direction, true);
}

void MonsterUnit::PlayLightAnim() {
    DispatchCtrlerEvent("ON_FISH_LIGHTNING", {});
}

void MonsterUnit::AddHitedCnt(std::int32_t chair) {
    // A chair's entry starts at 0 when first used, so its first hit makes 1. GetHitedCnt reads
    // without adding an entry, which matters because Die takes the mere presence of one as a hit.
    ++hitCounts_[chair];
}

std::int32_t MonsterUnit::GetHitedCnt(std::int32_t chair) const {
    auto it = hitCounts_.find(chair);
    return it == hitCounts_.end() ? 0 : it->second;
}

void MonsterUnit::DisableMovement(bool disable) {
    // Releasing the fish sets the factor to 1, not to whatever it was before the stop.
    DispatchCtrlerEvent("CHANGE_SPEED_FACTOR", {Value(disable ? 0 : 1)});
}

void MonsterUnit::DisableCollider() {
    if (colliderCtrler_) colliderCtrler_->DisableCollider();
}

// ToDead takes the fish out of hit detection but is not yet Dead, so a later Die still runs in
// full. Movement is not stopped here: OnSpecialFishDie sends a speed factor of 0 itself.
void MonsterUnit::ToDead() {
    monsterState = MonsterState::ToDead;
    DisableCollider();
}

void MonsterUnit::Die(std::int32_t chair) {
    // A second death would announce the kill twice: it is only logged.
    if (monsterState == MonsterState::Dead) {
        GameLogger::LogWarning("MonsterUnit Die is in dead state die agian ??");
        return;
    }
    disappearing_ = false;
    monsterState = MonsterState::Dead;
    // The death may end at once and park the unit: what follows reads the
    // values of this life, taken first.
    const std::int32_t kind = id;
    ArcadeMonsterCfgItem* row = arcadeCfg();
    const std::int32_t bonus = row ? row->bonus : 0;
    auto hits = hitCounts_.find(chair);
    const std::int32_t chairHits = hits == hitCounts_.end() ? 0 : hits->second;
    // If chair 2 hit the fish five times and kills it, MONSTER_SECKILL goes out with a count of 5;
    // a kill credited to a chair without hits sends no such event.
    const bool chairHit = hits != hitCounts_.end();
    engine::Transform* root = selfTrans();
    DispatchCtrlerEvent("ON_FISH_DIE", {Value(chair)});
    if (colliderCtrler_ && colliderCtrler_->IsRegistered())
        GameLogger::LogError("MonsterUnit Die not clean up..");
    if (chairHit)
        EventDispatcher::instance().DispatchEvent("MONSTER_SECKILL",
                                                  {Value(kind), Value(bonus), Value(root), Value(chairHits)});
    PushBackSignUi();
}

void MonsterUnit::SetMoveDoneHandler(MonsterMoveDoneHandler handler, engine::ValueList values) {
    moveDone_ = std::move(handler);
    moveDoneValues_ = std::move(values);
}

void MonsterUnit::SetRecycleHandler(std::function<void(std::int32_t, MonsterUnit*)> handler) {
    recycle_ = std::move(handler);
}

void MonsterUnit::ProcessBornEffect() {
    engine::Camera* cam = GlobalObjs::s_AuxCam0.Get();
    ArcadeMonsterCfgItem* row = arcadeCfg();
    if (!cam || !row || !row->is_show_born_effect || !moveCtrler_) return;
    PathMovement* movement = moveCtrler_->currentMovement();
    CPathPtr path = movement ? movement->GetPath() : nullptr;
    if (!path || path->points().empty()) return;
    // Only the first point of the path decides: a start at x = -0.05, y = 0.5 is close enough to
    // the screen for the effect, one at x = -0.2 is not.
    engine::Vector3 vp = cam->WorldToViewportPoint(path->points().front());
    const double x = vp.x, y = vp.y;
    // The lower bound of y is 0.1, not -0.1: fish entering from just below
    // the screen are born without the effect, as the game has always shown them.
    if (x >= -0.1 && x <= 1.1 && y >= 0.1 && y <= 1.1)
        DispatchCtrlerEvent("ON_SHOW_BORN_EFFECT",
                            {Value(row->born_alpha_duration), Value(row->born_scale_duration)});
}

bool MonsterUnit::SetAIAndPath(const std::string& treeName, const std::string& path) {
    // The guid is handed to SetAI, so it must be set before this call. If the tree cannot be set,
    // the path is left untouched and the result is false.
    if (!SetAI(treeName, guid)) return false;
    return SetPath(path);
}

bool MonsterUnit::SetWithCPath(const std::string& treeName, CPathPtr path) {
    if (!SetAI(treeName, guid)) return false;
    return moveCtrler_ && moveCtrler_->SetPath(std::move(path));
}

bool MonsterUnit::SetWithCPath(const std::string& treeName, CPathPtr path, const engine::Vector3& position,
                               const engine::Vector3& offset, float scaleFactor) {
    if (!SetAI(treeName, guid)) return false;
    return moveCtrler_ && moveCtrler_->SetPath(std::move(path), position, offset, scaleFactor);
}

void MonsterUnit::MonsterTransfer(std::int32_t newId, std::int32_t newGuid, const std::string& text,
                                  float value) {
    // The row is looked up before anything changes, so an unknown id leaves the fish as it was.
    ArcadeMonsterCfgItem* row = ArcadeMonsterCfg::instance().GetMonsterCfgById(newId);
    if (!row) {
        GameLogger::LogError("cfg not exit toFishID = " + std::to_string(newId));
        return;
    }
    // Row, guid and id are replaced before the colliders restart and the event goes out, so that
    // code run from there finds the new identity.
    cfg_ = row;
    guid = newGuid;
    id = newId;
    if (engine::Transform* root = selfTrans()) {
        root->SetLocalScale(row->mode_scale);
        bodySize = row->bodySize;
    }
    // The circles of the old size go before those of the new one come; a
    // fish already out of play (dying) stays out of hit detection.
    if (colliderCtrler_) {
        const bool inPlay = colliderCtrler_->IsRegistered();
        colliderCtrler_->Disable();
        if (inPlay) colliderCtrler_->Enable();
    }
    DispatchCtrlerEvent("ON_FISH_START_TRANSFER", {Value(text), Value(value)});
}

void MonsterUnit::CheckIfSigned() {
    MonsterMgr& mgr = MonsterMgr::instance();
    // A fish that already wears a mark fails this test and gives the mark back below. So the call
    // from Enable puts the mark on, and the one from OnDispear takes it off even though the fish
    // is still Normal.
    if (mgr.isSignFish(id) && !signMark_ && monsterState == MonsterState::Normal) {
        if (engine::SceneObject* mark = mgr.GetSignPoolObj(selfTrans())) {
            mark->transform().SetLocalScale(engine::Vector3::one);
            signMark_ = mark;
        }
        return;
    }
    PushBackSignUi();
}

void MonsterUnit::PushBackSignUi() {
    // The mark may have been destroyed meanwhile, in which case nothing goes back to the pool. The
    // reference is cleared either way, so a second call does nothing.
    if (engine::SceneObject* mark = signMark_.Get()) MonsterMgr::instance().PushBackSignObj(mark);
    signMark_.Reset();
}

}  // namespace client
