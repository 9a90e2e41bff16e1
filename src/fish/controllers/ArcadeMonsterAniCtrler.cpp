/*
 * Turns events from the behaviour tree and the controller bus into clips, tweens and effects on
 * one fish. Init reads clip names and timings from the fish's row, Enable and Disable reset the
 * state between lives, and Update drives the baker and the running tweens. A death runs from
 * OnFishDie through the death tween to DeathEnd, which reports back to the unit. The flags dying_,
 * hitPlaying_ and scaleTweenOn_ say what is active, because the tween objects themselves are kept
 * and reused.
 */
#include "fish/controllers/ArcadeMonsterAniCtrler.h"

#include <exception>

#include "effects/ShakeCamera.h"
#include "effects/particles/ParticleManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "fish/controllers/MonsterAnimBaker.h"
#include "fish/controllers/MonsterDeathTween.h"
#include "fish/controllers/NormalMonsterVariationAni.h"
#include "fish/paths/PathEventData.h"
#include "fish/world/MonsterUnit.h"
#include "foundation/config/ArcadeMonsterCfg.h"
#include "foundation/config/GlobalCfg.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/MyEventHandler.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/EngineUtils.h"
#include "foundation/util/LuaCallHelper.h"

namespace client {

using engine::Value;
using engine::ValueList;
using engine::WrapMode;

namespace {
// Gives -1 when no hook is installed, which OnFishDie treats as no chair.
int LocalChair() {
    return EngineUtils::hooks.myChairId ? EngineUtils::hooks.myChairId() : -1;
}
}  // namespace

ArcadeMonsterAniCtrler::ArcadeMonsterAniCtrler() = default;
ArcadeMonsterAniCtrler::~ArcadeMonsterAniCtrler() = default;

// Goes no further when there is no legacy animation, baker or multi-fish component to play on; the
// clip names and timings then keep their defaults.
void ArcadeMonsterAniCtrler::Init(engine::Transform* root, ZQSystem::ZQMonsterUnit* unit) {
    ZQMonsterAniCtrler::Init(root, unit);
    if (!legacyAnim_ && !Baker() && !multiFishComp()) {
        GameLogger::LogYellow("ArcadeMonsterAniCtrler mMonsterAniCtrler animation is null");
        return;
    }
    ArcadeMonsterCfgItem* row = unit ? unit->arcadeCfg() : nullptr;
    if (row && row->anim_cfg) {
        // Leaves `into` untouched when the key has no value or the lookup throws, so the member
        // defaults survive a partly filled config and one bad key does not stop the others.
        auto text = [&](const char* key, std::string& into) {
            try {
                if (auto v = row->GetAnimationCfg(key)) into = *v;
            } catch (const std::exception& e) {
                GameLogger::LogError("ArcadeMonsterAniCtrler Init anim_cfg " + std::string(key) + ": " + e.what());
            }
        };
        // The whole text must be a number. std::stof alone would read "0.3s" as 0.3 having used 3
        // of 4 characters; the length check turns that into the logged error, and the default
        // stays.
        auto number = [&](const char* key, float& into) {
            std::string s;
            text(key, s);
            if (s.empty()) return;
            try {
                size_t used = 0;
                float v = std::stof(s, &used);
                if (used != s.size()) throw std::invalid_argument(s);
                into = v;
            } catch (const std::exception&) {
                GameLogger::LogError("ArcadeMonsterAniCtrler Init anim_cfg " + std::string(key) + " is no number: " + s);
            }
        };
        text("idle", defaultClip_);
        text("hited", hitClip_);
        text("dead", deadClip_);
        number("dead_move_time", deadMoveTime_);
        number("dead_move_dis", deadMoveDis_);
    }
    // Must follow the config read, since it tests the configured name. The fallback clip is not
    // tested here; Enable checks for it before playing.
    if (!GetAnimationState(defaultClip_)) defaultClip_ = "idleA_loop";
    if (row) hitCoolDown_ = row->hited_anim_duration;
}

void ArcadeMonsterAniCtrler::Enable() {
    if (GetAnimationState(defaultClip_)) {
        PlayAnimation(defaultClip_, WrapMode::Loop, 1);
    } else {
        engine::Transform* root = root_.Get();
        GameLogger::LogYellow((root && root->sceneObject() ? root->sceneObject()->name() : std::string()) +
                              " 缺少动画文件: " + defaultClip_ + ",请让动画师检查动画文件是否提交");
    }
    // The controller is reused for the next life, so marks of the last one are cleared. A
    // lastHitEnd_ of 0 means the start of the clock: with a cool-down of 1, a fish enabled at 60 s
    // reacts to its first hit at once.
    scaleTweenOn_ = false;
    dying_ = false;
    lastHitEnd_ = 0;
    hitPlaying_ = false;
}

void ArcadeMonsterAniCtrler::Disable() {
    // With the name cleared, PlayHited and OnFishLightning do not mistake the clip of the past
    // life for one still running.
    curClipName_.clear();
    curState_.clear();
    dying_ = false;
    scaleTweenOn_ = false;
    // A fish parked while a path event held it, or while its tree had made
    // it uninterruptible, would start its next life that way: no hit
    // clips, a stray end and release, refused plays.
    pending_.reset();
    standTimeLeft_ = 0;
    standCb_ = nullptr;
    interruptible_ = true;
    timing_ = false;
}

void ArcadeMonsterAniCtrler::RegistEvent() {
    ZQMonsterAniCtrler::RegistEvent();
    if (!unit_) return;
    RegistTreeEvent("PlayAni", [this](const ValueList& v) { OnTreePlayAni(v); });
    ForEachBusEvent([this](const char* name, const MyEventHandler& h) { unit_->RegistCtrlerEvent(name, h); });
}

void ArcadeMonsterAniCtrler::UnregistEvent() {
    ZQMonsterAniCtrler::UnregistEvent();
    if (!unit_) return;
    UnregistTreeEvent("PlayAni");
    ForEachBusEvent([this](const char* name, const MyEventHandler& h) { unit_->UnRegistCtrlerEvent(name, h); });
}

// RegistEvent and UnregistEvent both walk this one table, so an event added to it is registered
// and removed without further changes.
void ArcadeMonsterAniCtrler::ForEachBusEvent(const std::function<void(const char*, const MyEventHandler&)>& fn) {
    using Self = ArcadeMonsterAniCtrler;
    static const std::pair<const char*, void (Self::*)(const ValueList&)> kEvents[] = {
        {"PlayAni", &Self::OnPathAni},
        {"StopAndPlayAni", &Self::OnPathAni},
        {"StandForSomeTime", &Self::OnPathAni},
        {"OnReachOverturnPoint", &Self::OnOverturn},
        {"FISH_ARRYA_COME_IN", &Self::OnFishArrayComeIn},
        {"ON_FISH_HITED", &Self::OnFishHited},
        {"ON_FISH_DIE", &Self::OnFishDie},
        {"ON_SHOW_BORN_EFFECT", &Self::OnBornEffect},
        {"ON_SHOW_DISPEAR_EFFECT", &Self::OnDispearEffect},
        {"ON_FISH_LIGHTNING", &Self::OnFishLightning},
        {"ON_FISH_START_TRANSFER", &Self::OnStartTransfer},
    };
    for (const auto& [name, method] : kEvents) fn(name, MyEventHandler::Bind(this, method));
}

void ArcadeMonsterAniCtrler::OnTreePlayAni(const ValueList& v) {
    // An empty list is passed on as a null event, so the base handler has to cope with null.
    OnPathPlayAni(v.empty() ? nullptr : v[0].AsNative<PathEventData>());
}

void ArcadeMonsterAniCtrler::OnPathAni(const ValueList& v) {
    OnPathAniEvent(v);
}

void ArcadeMonsterAniCtrler::OnOverturn(const ValueList& v) {
    OnReachOverturnPoint(v);
}

// A baked fish plays through its baker, where `speed` and `flag` have no effect.
void ArcadeMonsterAniCtrler::PlayAnimation(const std::string& name, WrapMode wrap, float speed, bool flag) {
    if (Baker()) {
        PlayAnimMeshBaker(name, wrap);
        return;
    }
    ZQMonsterAniCtrler::PlayAnimation(name, wrap, speed, flag);
}

void ArcadeMonsterAniCtrler::Update() {
    ZQMonsterAniCtrler::Update();
    if (MonsterAnimBaker* baker = Baker()) baker->Step();
    // The tween's end calls DeathEnd, which clears dying_ and so stops these updates, while the
    // tween stays for the next death.
    if (dying_ && deathTween_) deathTween_->Update();
    if (scaleTweenOn_ && scaleTween_) {
        scaleTween_->Update(engine::Time::deltaTime());
        if (scaleTween_->IsDone()) scaleTweenOn_ = false;
    }
}

// A clip that ran to its end is treated like one that was cut off: either way the hit cool-down
// starts now.
void ArcadeMonsterAniCtrler::OnAnimationEnd() {
    ZQMonsterAniCtrler::OnAnimationEnd();
    OnAnimationBreak();
}

void ArcadeMonsterAniCtrler::OnAnimationBreak() {
    // Without this check the end of any other clip would restart the cool-down and hold back hits.
    if (!hitPlaying_) return;
    hitPlaying_ = false;
    lastHitEnd_ = engine::Time::realtimeSinceStartup();
}

void ArcadeMonsterAniCtrler::OnFishArrayComeIn(const ValueList&) {
    if (GetAnimationState(defaultClip_) && timing_ && curClipName_ != defaultClip_)
        PlayAnimation(defaultClip_, WrapMode::Loop, 1);
}

// ---- Hits

void ArcadeMonsterAniCtrler::OnFishHited(const ValueList& v) {
    // A missing or non-numeric first value counts as 0, an unforced hit. A pending path event
    // blocks forced hits as well.
    const std::int32_t force = !v.empty() && v[0].IsNumber() ? v[0].AsInt() : 0;
    if (!pending_) PlayHited(force);
}

void ArcadeMonsterAniCtrler::PlayHited(std::int32_t force) {
    // These conditions hold for forced hits too: a hit clip that is already running is never
    // restarted.
    if (!GetAnimationState(hitClip_) || hitClip_ == curClipName_ || hitPlaying_) return;
    // Measured from the end of the last hit clip, not its start. With a cool-down of 1 and an end
    // at 10.0, a hit at 10.8 is dropped and one at 11.2 plays; force 1 skips the wait.
    if (force != 1 && engine::Time::realtimeSinceStartup() - lastHitEnd_ <= hitCoolDown_) return;
    PlayAnimation(hitClip_, WrapMode::Once, 1);
    // A refused play (an uninterruptible clip) is no hit clip playing.
    hitPlaying_ = curClipName_ == hitClip_;
}

// ---- Death

void ArcadeMonsterAniCtrler::OnFishDie(const ValueList& v) {
    if (!v.empty() && v[0].IsNumber()) killerChair_ = v[0].AsInt();
    ArcadeMonsterCfgItem* row = unit_ ? unit_->arcadeCfg() : nullptr;
    if (GetAnimationState(deadClip_)) PlayAnimation(deadClip_, WrapMode::Loop, 1);
    if (row && !row->deadAudio.empty())
        EventDispatcher::instance().DispatchEvent("MONSTER_DEAD_AUDIO", {Value(killerChair_), Value(row->deadAudio)});
    // Stopped before the death tween starts on the same root object.
    if (NormalMonsterVariationAni* variation = variation_.Get()) variation->Stop();
    // The first test matters when both chairs are unknown: -1 equals -1, and without it this
    // player's camera would shake for a kill by nobody known.
    const bool local = killerChair_ >= 0 && killerChair_ == LocalChair();
    if (row && local && !row->dead_shake_camera.empty()) ShakeCamera::instance()->Shake(row->dead_shake_camera);
    if (row && local && row->hand_vibrate > 0) EngineUtils::Vibrate();
    const float deathTime = row ? row->deadTime : 0;
    // Also covers a fish without a row, whose time is 0; past this point `row` is not null, which
    // the tween's arguments rely on.
    if (deathTime <= 0) {
        // Ends here, and the fish may be parked already: nothing is dying.
        DeathEnd();
        return;
    }
    auto* monster = dynamic_cast<MonsterUnit*>(unit_);
    // A unit that is no MonsterUnit carries no bullet direction, so the tween gets zero.
    const engine::Vector3 direction = monster ? monster->HitedBulletDir : engine::Vector3::zero;
    // Scale, rotation, duration and the DeathEnd callback are fixed when the tween is built at the
    // first death; later deaths only hand it a new direction.
    if (deathTween_) {
        deathTween_->Reset(direction);
    } else {
        engine::Transform* root = root_.Get();
        deathTween_ = MonsterDeathTween::PlayAni(
            root ? root->sceneObject() : nullptr, row->dead_scale, static_cast<MultiFishRotate>(row->deadRoteType),
            [this] { DeathEnd(); }, root ? root->localScale() : engine::Vector3::one, deathTime, direction,
            deadMoveDis_, deadMoveTime_);
    }
    dying_ = true;
}

void ArcadeMonsterAniCtrler::DeathEnd() {
    // Kept in a local so that both closing calls reach the same unit, even if the first one
    // changes unit_.
    ZQSystem::ZQMonsterUnit* unit = unit_;
    if (!unit) return;
    ArcadeMonsterCfgItem* row = unit->arcadeCfg();
    bool gemRoom = false;
    // A script error, an empty result or a non-boolean one leaves gemRoom false, so the ordinary
    // death effect is used and the death goes on.
    try {
        auto results = LuaCallHelper::CallLuaFunction("ClassicRoomLogic.CheckIsCurGemRoom");
        gemRoom = results && !results->empty() && results->front().kind() == Value::Kind::Bool &&
                  results->front().AsBool();
    } catch (const std::exception& e) {
        GameLogger::LogError(std::string("ArcadeMonsterAniCtrler ClassicRoomLogic.CheckIsCurGemRoom failed: ") +
                             e.what());
    }
    const std::int32_t effect = row ? (gemRoom ? row->dead_effect_gem : row->dead_effect) : 0;
    engine::Transform* root = root_.Get();
    if (effect > 0 && root) {
        // A failing effect is only logged, because the unit must still hear that the death is over
        // or the fish would stay on the table.
        try {
            ParticleManager::instance().PlayParticle(effect, EngineUtils::StandardZ(root->position()), 3.0f);
        } catch (const std::exception& e) {
            GameLogger::LogError(std::string("ArcadeMonsterAniCtrler dead effect: ") + e.what());
        }
    }
    // Cleared before the unit is told, since those calls may park the fish and anything set
    // afterwards would leak into its next life.
    dying_ = false;
    unit->OnDeathAniDone();
    unit->OnDispear();
}

// ---- Born, disappear, lightning, transfer

void ArcadeMonsterAniCtrler::StartScaleTween(const engine::Vector3& from, const engine::Vector3& to, float time) {
    engine::Transform* root = root_.Get();
    if (!root) return;
    // One tween serves the born and disappear effects. Starting a second effect retargets it and
    // rewinds it, so the newer effect replaces a running one.
    if (!scaleTween_) {
        scaleTween_ = std::make_shared<SimpleTween::TweenLocalScale>(root, from, to, time, SimpleTween::Ease::Linner);
    } else {
        scaleTween_->time = time;
        scaleTween_->Init(root, from, to);
        scaleTween_->Reset();
    }
    scaleTweenOn_ = true;
}

void ArcadeMonsterAniCtrler::OnBornEffect(const ValueList& v) {
    engine::Transform* root = root_.Get();
    // The second value is the duration in seconds and the first is not read. With 0.5 the fish
    // grows from nothing to its present scale in half a second; zero or less leaves the scale
    // alone.
    if (v.size() < 2 || !root || !v[1].IsNumber() || v[1].AsNumber() <= 0) return;
    StartScaleTween(engine::Vector3::zero, root->localScale(), static_cast<float>(v[1].AsNumber()));
}

void ArcadeMonsterAniCtrler::OnDispearEffect(const ValueList& v) {
    engine::Transform* root = root_.Get();
    if (v.size() < 2 || !root || !v[1].IsNumber() || v[1].AsNumber() <= 0) return;
    // The reverse of the born effect: it starts at the present scale, so the fish does not jump
    // before it shrinks.
    StartScaleTween(root->localScale(), engine::Vector3::zero, static_cast<float>(v[1].AsNumber()));
}

void ArcadeMonsterAniCtrler::OnFishLightning(const ValueList&) {
    const auto& param = GlobalCfg::instance().m_lightning_fish_param;
    // Without lightning parameters, or when the fish lacks their clip, its own idle clip is used;
    // a configured speed still applies in the second case.
    std::string clip = param && GetAnimationState(param->idle_name) ? param->idle_name : defaultClip_;
    const float speed = param ? param->idle_speed : 1.0f;
    if (!GetAnimationState(clip)) return;
    if (clip != curClipName_) {
        PlayAnimation(clip, WrapMode::Loop, speed);
    } else {
        // The clip is already running, so only its speed changes and the fish does not snap back
        // to the first frame.
        SetAnimationSpeed(speed);
    }
}

void ArcadeMonsterAniCtrler::OnStartTransfer(const ValueList& v) {
    std::string clip;
    float duration = 1;
    // Both values are read only when at least two arrive; a lone clip name is ignored, leaving no
    // clip and a duration of one second.
    if (v.size() >= 2) {
        if (v[0].IsString()) clip = v[0].AsString();
        if (v[1].IsNumber()) duration = static_cast<float>(v[1].AsNumber());
    }
    engine::Transform* root = root_.Get();
    ArcadeMonsterCfgItem* row = unit_ ? unit_->arcadeCfg() : nullptr;
    if (root) {
        NormalMonsterVariationAni* variation = NormalMonsterVariationAni::Play(
            root->sceneObject(), row ? row->mode_scale : root->localScale(), duration);
        variation_ = variation;
        if (variation) {
            // Runs when the scale change ends: listeners on the bus are told first, then the fish
            // returns to its default clip.
            variation->onVariationAniEnd = [this] {
                if (unit_) unit_->DispatchCtrlerEvent("ON_FISH_END_TRANSFER", {});
                PlayDefaultAnimation();
            };
        }
    }
    if (!clip.empty()) PlayAnimation(clip, WrapMode::Once, 1);
}

}  // namespace client
