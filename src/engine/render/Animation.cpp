/*
 * Advances named clips in LateUpdate, sends their events to receivers on the same object and runs
 * the callbacks waiting for a clip's end. Play starts a pass by setting playing_, an index into
 * clips, and clearing the fired flags; LateUpdate then moves the time, hands the interval covered
 * to FireEvents and goes on to EndClip at the end. Clips fading out run beside it, found by name.
 * Receivers may change the public clip list, so playing_ is checked against its size, and pass_
 * tells event delivery that playback was restarted or stopped.
 */
#include "engine/render/Animation.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <utility>

#include "engine/assets/ComponentFields.h"
#include "engine/core/Console.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
// Summed frame times fall a little short of a clip length they should reach.
constexpr float kEndSlack = 1e-5f;
}  // namespace

void AnimationEvent::DescribeFields(FieldList<AnimationEvent>& f) {
    f.Field("time", &AnimationEvent::time)
        .Field("functionName", &AnimationEvent::functionName)
        .Field("stringParameter", &AnimationEvent::stringParameter)
        .Field("intParameter", &AnimationEvent::intParameter)
        .Field("floatParameter", &AnimationEvent::floatParameter);
}

void AnimationState::DescribeFields(FieldList<AnimationState>& f) {
    f.Field("name", &AnimationState::name)
        .Field("length", &AnimationState::length)
        .Field("speed", &AnimationState::speed)
        .Field("loop", &AnimationState::loop)
        .Field("wrapMode", &AnimationState::wrapMode)
        .Field("weight", &AnimationState::weight)
        .Field("events", &AnimationState::events);
}

Animation::Animation(const Animation& other)
    : Behaviour(other),
      clips(other.clips),
      clip(other.clip),
      playAutomatically(other.playAutomatically),
      cullingType(other.cullingType) {
    // The states came over with their times, but the copy starts with nothing playing, so they go
    // back to 0.
    for (auto& s : clips) s.time = 0;
}

AnimationState* Animation::GetState(std::string_view name) {
    for (auto& s : clips)
        if (s.name == name) return &s;
    return nullptr;
}

AnimationState& Animation::AddClip(const AnimationState& clip, const std::string& name) {
    // Copied first, because the argument may itself be a state in clips, which the assignment or
    // push_back below could overwrite or move. The reference returned is good only until the list
    // next grows or is replaced.
    AnimationState copy = clip;
    copy.name = name;
    copy.time = 0;
    for (size_t i = 0; i < clips.size(); ++i) {
        if (clips[i].name != name) continue;
        if (playing_ == static_cast<int>(i)) Stop();
        // Fades are found by name, so one left from the old state would go on to advance its
        // replacement.
        std::erase_if(fading_, [&](const Fading& f) { return f.clip == name; });
        clips[i] = std::move(copy);
        return clips[i];
    }
    clips.push_back(std::move(copy));
    return clips.back();
}

bool Animation::Play() {
    return !clip.empty() && Play(clip);
}

bool Animation::Play(std::string_view name) {
    for (size_t i = 0; i < clips.size(); ++i) {
        if (clips[i].name != name) continue;
        // The replaced clip is rewound without reaching its end, so its end callbacks keep
        // waiting. Playing the same clip again skips this and simply restarts it.
        if (playing_ >= 0 && playing_ < static_cast<int>(clips.size()) && playing_ != static_cast<int>(i))
            clips[playing_].time = 0;
        AnimationState& s = clips[i];
        s.time = s.speed < 0 ? std::max(0.0f, s.length) : 0.0f;
        // A clip that is still fading becomes the main one; keeping its fade entry would advance
        // it twice a frame.
        std::erase_if(fading_, [&](const Fading& f) { return f.clip == s.name; });
        playing_ = static_cast<int>(i);
        pingPongClock_ = s.time;
        // A FireEvents call further up the stack sees the changed number and stops delivering the
        // old pass.
        ++pass_;
        fired_.assign(s.events.size(), false);
        CheckEvents(s);
        return true;
    }
    return false;
}

bool Animation::CrossFade(std::string_view name, float fadeLength) {
    AnimationState* target = GetState(name);
    if (!target) return false;
    lastFade_ = fadeLength;
    // The clip keeps its time and pass; just the recorded fade length changes.
    if (playing_ >= 0 && playing_ < static_cast<int>(clips.size()) && clips[playing_].name == name)
        return true;
    // The clip it replaces fades out from where it is; a time the caller
    // set on the stopped target is where it starts.
    std::string from;
    float fromTime = 0;
    if (fadeLength > 0 && playing_ >= 0 && playing_ < static_cast<int>(clips.size())) {
        from = clips[playing_].name;
        fromTime = clips[playing_].time;
    }
    // Play rewinds the target, so its time is saved first. A target still fading out at 0.4 s is
    // put back to 0.4, while a saved 0 leaves the start that Play chose.
    const float startAt = target->time;
    Play(name);
    if (startAt != 0) target->time = std::clamp(startAt, 0.0f, std::max(0.0f, target->length));
    if (!from.empty())
        if (AnimationState* old = GetState(from)) {
            // Play has just set the old clip to 0; the fade has to go on from where it was. With a
            // fade length of 0 or less, `from` is empty and the old clip stays stopped.
            old->time = fromTime;
            fading_.push_back({from, fadeLength});
        }
    return true;
}

void Animation::Stop() {
    if (playing_ >= 0 && playing_ < static_cast<int>(clips.size())) clips[playing_].time = 0;
    // Fading clips are rewound before the list is cleared, since the list is what names them.
    for (const Fading& f : fading_)
        if (AnimationState* s = GetState(f.clip)) s->time = 0;
    fading_.clear();
    playing_ = -1;
    ++pass_;
}

// The pointers lead into clips and go stale when that list grows or is replaced.
std::vector<AnimationState*> Animation::playingStates() {
    std::vector<AnimationState*> out;
    if (playing_ >= 0 && playing_ < static_cast<int>(clips.size())) out.push_back(&clips[playing_]);
    for (const Fading& f : fading_)
        if (AnimationState* s = GetState(f.clip)) out.push_back(s);
    return out;
}

void Animation::AdvanceFading(float dt) {
    for (size_t i = 0; i < fading_.size();) {
        AnimationState* s = GetState(fading_[i].clip);
        // The fade runs in game time and the clip in its own: at speed 2, a fade of 0.3 s covers
        // 0.6 s of the clip.
        fading_[i].left -= dt;
        if (!s || fading_[i].left <= 0) {
            if (s) s->time = 0;
            fading_.erase(fading_.begin() + static_cast<std::ptrdiff_t>(i));
            // The erase moved the next entry to index i, so i stays.
            continue;
        }
        const float length = std::max(0.0f, s->length);
        s->time += dt * s->speed;
        // The second fmod brings negative times into range: with length 2, a time of -0.5 becomes
        // 1.5.
        if (s->EffectiveWrap() == WrapMode::Loop && length > 0)
            s->time = std::fmod(std::fmod(s->time, length) + length, length);
        else
            s->time = std::clamp(s->time, 0.0f, length);
        ++i;
    }
}

bool Animation::Culled() const {
    if (cullingType != CullingType::BasedOnRenderers || !sceneObject()) return false;
    for (const Renderer* r : sceneObject()->GetComponentsInChildren<Renderer>())
        if (r->isVisible()) return false;
    // Also reached when there are no renderers at all, so such an object counts as culled under
    // BasedOnRenderers.
    return true;
}

// Leaves the clip's own time alone and fires no events. With nothing playing it still counts, and
// the pose becomes empty.
void Animation::Sample() {
    ++sampleCount_;
    if (playing_ < 0 || playing_ >= static_cast<int>(clips.size())) {
        sampledPose_ = Pose{};
        return;
    }
    const AnimationState& s = clips[playing_];
    const float length = std::max(0.0f, s.length);
    float t = s.time;
    switch (s.EffectiveWrap()) {
        case WrapMode::Loop:
            // Folds negative times too; a time equal to the length reads as 0.
            t = length > 0 ? std::fmod(std::fmod(t, length) + length, length) : 0.0f;
            break;
        case WrapMode::PingPong:
            if (length > 0) {
                // The second half of the period runs back: with length 2, a time of 3 reads as 4 -
                // 3 = 1.
                t = std::fmod(std::fabs(t), 2 * length);
                if (t > length) t = 2 * length - t;
            } else {
                t = 0;
            }
            break;
        default:
            t = std::clamp(t, 0.0f, length);
    }
    sampledPose_.clip = s.name;
    sampledPose_.time = t;
}

void Animation::CheckEvents(const AnimationState& s) {
    // Play calls this on every start, so checked names are kept to log each one once.
    if (std::find(checked_.begin(), checked_.end(), s.name) != checked_.end()) return;
    checked_.push_back(s.name);
    float length = std::max(0.0f, s.length);
    for (const AnimationEvent& e : s.events) {
        // Uses the same slack as FireEvents, so an event that rounding puts just past the end is
        // not reported.
        if (e.time >= -kEndSlack && e.time <= length + kEndSlack) continue;
        Console::LogError("Animation on \"" + (sceneObject() ? sceneObject()->name() : std::string()) +
                              "\": clip \"" + s.name + "\" has the event \"" + e.functionName + "\" at " +
                              std::to_string(e.time) + " s, outside its length; it never fires",
                          this);
    }
}

bool Animation::IsPlaying(std::string_view name) const {
    if (playing_ >= 0 && playing_ < static_cast<int>(clips.size()) && clips[playing_].name == name)
        return true;
    return std::any_of(fading_.begin(), fading_.end(), [&](const Fading& f) { return f.clip == name; });
}

std::string Animation::playingClip() const {
    return playing_ >= 0 && playing_ < static_cast<int>(clips.size()) ? clips[playing_].name : std::string();
}

void Animation::CallOnClipEnd(std::string name, std::function<void()> fn) {
    // An empty function is dropped, as calling it later would throw. The name is not checked
    // against the clips.
    if (fn) waiting_.push_back({std::move(name), std::move(fn)});
}

void Animation::OnEnable() {
    if (!playAutomatically || clip.empty()) return;
    if (!Play(clip))
        Console::LogError("Animation on \"" + (sceneObject() ? sceneObject()->name() : std::string()) +
                              "\" has no clip \"" + clip + "\"",
                          this);
}

void Animation::LateUpdate() {
    // Culling holds everything: clip time, fades, events and ends.
    if (Culled()) return;
    // Comes before the test of playing_, because fades go on after the main clip has ended.
    if (!fading_.empty()) AdvanceFading(Time::deltaTime());
    if (playing_ < 0) return;
    if (playing_ >= static_cast<int>(clips.size())) {  // the clip list was replaced
        playing_ = -1;
        return;
    }
    AnimationState& s = clips[playing_];
    float length = std::max(0.0f, s.length);
    float from = s.time;
    float step = Time::deltaTime() * s.speed;
    const WrapMode wrap = s.EffectiveWrap();
    if (wrap == WrapMode::PingPong) {
        // Back and forth for ever; events belong to clips that pass once or loop.
        if (length <= 0) return;
        // The clock is kept unfolded because the folded time does not tell the direction. With
        // length 1, a clock of 1.25 gives a time of 0.75.
        pingPongClock_ += step;
        const float period = 2 * length;
        float t = std::fmod(std::fabs(pingPongClock_), period);
        s.time = t <= length ? t : period - t;
        return;
    }
    s.time += step;
    if (wrap == WrapMode::Loop && length > 0 && s.speed != 0) {
        const bool forwards = s.speed > 0;
        if (forwards ? s.time >= length - kEndSlack : s.time <= kEndSlack) {
            // The rest of this pass's events, then a new pass from the start.
            if (!s.events.empty() && !FireEvents(from, forwards ? length : 0)) return;
            if (playing_ >= static_cast<int>(clips.size())) return;
            // Looked up again, since a receiver may have changed the list and left `s` dangling.
            AnimationState& again = clips[playing_];
            fired_.assign(again.events.size(), false);
            // Carries the overshoot into the new pass: with length 1, a time of 1.05 restarts at
            // 0.05, and backwards -0.05 restarts at 0.95.
            const float over = std::fmod(std::fabs(again.time - (forwards ? length : 0)), length);
            again.time = forwards ? over : length - over;
            from = forwards ? 0 : length;
        }
        // Without a step nothing may fire, yet the slack would still match an event at the current
        // time. The result can be ignored because nothing is touched afterwards.
        if (step != 0 && !clips[playing_].events.empty()) FireEvents(from, clips[playing_].time);
        return;
    }
    bool ended = false;
    // Snaps to the exact end, so the slack does not show in the clip's time. Speed 0 matches
    // neither branch, so a held clip does not end.
    if (s.speed > 0 && s.time >= length - kEndSlack) {
        s.time = length;
        ended = true;
    } else if (s.speed < 0 && s.time <= kEndSlack) {
        s.time = 0;
        ended = true;
    }
    // Once it stands at its end the time no longer changes, which keeps the end callbacks from
    // running again every frame.
    if (wrap == WrapMode::ClampForever && from == s.time) return;  // held at its end
    // Events first, so that those at the end come before the end callbacks.
    if ((step != 0 || ended) && !s.events.empty() && !FireEvents(from, s.time)) return;
    if (!ended) return;
    if (playing_ >= static_cast<int>(clips.size())) {  // a receiver replaced the clip list
        playing_ = -1;
        return;
    }
    EndClip();
}

void Animation::EndClip() {
    AnimationState& ending = clips[playing_];
    // Copied, because a callback may replace the clip list while the name is still needed.
    std::string name = ending.name;
    if (ending.EffectiveWrap() == WrapMode::ClampForever) {
        // Stays on its last frame, still playing; the end callbacks run now.
    } else {
        // Playback is stopped before the callbacks run, so one that plays another clip is not
        // undone afterwards.
        ending.time = 0;
        playing_ = -1;
        ++pass_;
    }
    std::vector<std::function<void()>> due;
    // The stable partition keeps both groups in the order they were added.
    auto it = std::stable_partition(waiting_.begin(), waiting_.end(),
                                    [&](const Waiting& w) { return w.clip != name; });
    // Moved out before the first call, so a callback may call CallOnClipEnd freely; what it adds
    // waits for a later end.
    for (auto w = it; w != waiting_.end(); ++w) due.push_back(std::move(w->fn));
    waiting_.erase(it, waiting_.end());
    // Each callback runs even when one before it fails; a callback may
    // destroy this animation, so nothing of it is touched from here on.
    for (auto& fn : due) {
        try {
            fn();
        } catch (const std::exception& e) {
            Console::LogException("Animation clip \"" + name + "\" end callback failed: " + e.what());
        }
    }
}

bool Animation::FireEvents(float from, float to) {
    const AnimationState& s = clips[playing_];
    const std::string clipName = s.name;
    const bool backwards = s.speed < 0;
    // Both borders are included and widened, so an event at 0.5 matches a frame ending there and
    // the next one starting there; fired_ keeps it to one delivery.
    const float lo = std::min(from, to) - kEndSlack;
    const float hi = std::max(from, to) + kEndSlack;
    // The event list may have changed size since the pass began.
    if (fired_.size() != s.events.size()) fired_.resize(s.events.size(), false);
    // Copies: a receiver may change the clips while the events go out.
    std::vector<std::pair<size_t, AnimationEvent>> due;
    for (size_t i = 0; i < s.events.size(); ++i)
        if (!fired_[i] && s.events[i].time >= lo && s.events[i].time <= hi) due.emplace_back(i, s.events[i]);
    // A stable sort leaves events with equal times in array order, in both directions.
    std::stable_sort(due.begin(), due.end(), [backwards](const auto& a, const auto& b) {
        return backwards ? a.second.time > b.second.time : a.second.time < b.second.time;
    });
    // Becomes null when a receiver destroys this animation, which is tested before any member is
    // read again.
    Ref<Animation> self(this);
    const unsigned pass = pass_;
    for (const auto& [index, event] : due) {
        // Marked before delivery, so a receiver that throws does not get the event again in this
        // pass.
        if (index < fired_.size()) fired_[index] = true;
        SceneObject* go = sceneObject();
        if (!go) return false;
        // Collected afresh for each event and held by Ref, because receivers may add or destroy
        // components during the loop.
        std::vector<std::pair<Ref<Component>, IAnimationEventReceiver*>> receivers;
        for (Component* c : go->GetComponents())
            if (auto* r = dynamic_cast<IAnimationEventReceiver*>(c))
                receivers.emplace_back(Ref<Component>(c), r);
        for (auto& [ref, receiver] : receivers) {
            if (!ref) continue;  // destroyed by a receiver before it
            try {
                receiver->OnAnimationEvent(event);
            } catch (const std::exception& e) {
                Console::LogException("Animation clip \"" + clipName + "\" event \"" + event.functionName +
                                      "\" failed: " + e.what());
            } catch (...) {
                Console::LogException("Animation clip \"" + clipName + "\" event \"" + event.functionName +
                                      "\" failed");
            }
        }
        // A receiver may have destroyed this animation, or played or stopped it.
        if (!self || pass_ != pass) return false;
    }
    return true;
}

void Animation::RegisterType() {
    ComponentRegistry::RegisterEnum<WrapMode>({{"Default", WrapMode::Default},
                                               {"Once", WrapMode::Once},
                                               {"Loop", WrapMode::Loop},
                                               {"PingPong", WrapMode::PingPong},
                                               {"ClampForever", WrapMode::ClampForever}});
    ComponentRegistry::Register<Animation>("Animation", [](FieldList<Animation>& f) {
        // Lists the component's own settings; the members of a clip and of an event are listed by
        // their types' DescribeFields.
        f.Field("clips", &Animation::clips)
            .Field("clip", &Animation::clip)
            .Field("playAutomatically", &Animation::playAutomatically);
    });
}

}  // namespace engine

namespace engine {

bool Animation::CrossFadeQueued(std::string_view name, float fadeLength, QueueMode mode) {
    if (!GetState(name)) return false;
    if (mode == QueueMode::PlayNow || !isPlaying()) return CrossFade(name, fadeLength);
    // The name is copied into the callback, as the view may not outlive this call. When it runs, a
    // Once clip has already stopped and the new one starts without a fade-out, while a
    // ClampForever clip is still playing and fades.
    CallOnClipEnd(playingClip(),
                  [this, clip = std::string(name), fadeLength] { CrossFade(clip, fadeLength); });
    return true;
}

}  // namespace engine
