/*
 * Moves one named state's clip forward by scaled frame time, wraps it at its length and hands the
 * events passed on the way to the receivers on the same object. LateUpdate cuts the frame's step
 * at each clip end and calls FireEvents for each piece. Receivers may call Play or Stop, so both
 * raise pass_, and FireEvents compares it to learn that its pass is over.
 */
#include "engine/render/Animator.h"

#include <algorithm>
#include <exception>

#include "engine/assets/ComponentFields.h"
#include "engine/core/Console.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// In seconds of clip time. An event this close past a span's end fires with that span and the next
// span skips it, so a boundary event fires once.
constexpr float kSlack = 1e-5f;
}

Animator::Animator(const Animator& other)
    : Behaviour(other), states(other.states), entryState(other.entryState) {
    for (auto& s : states) s.time = 0;
}

bool Animator::Play(std::string_view state) {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name != state) continue;
        states[i].time = 0.0f;
        playing_ = static_cast<int>(i);
        loops_ = 0;
        // Raised even when the same state restarts, which playing_ alone would not show to a
        // FireEvents still running.
        ++pass_;
        return true;
    }
    return false;
}

void Animator::Stop() {
    playing_ = -1;
    ++pass_;
}

std::string Animator::currentState() const {
    return playing_ >= 0 && playing_ < static_cast<int>(states.size()) ? states[playing_].name
                                                                       : std::string();
}

float Animator::stateTime() const {
    return playing_ >= 0 && playing_ < static_cast<int>(states.size()) ? states[playing_].time : 0.0f;
}

void Animator::OnEnable() {
    // Without an entry state playback is left as it was, so a state started by Play carries on
    // after a disable and enable.
    if (entryState.empty()) return;
    if (!Play(entryState))
        Console::LogError("Animator on \"" + (sceneObject() ? sceneObject()->name() : std::string()) +
                              "\" has no state \"" + entryState + "\"",
                          this);
}

void Animator::LateUpdate() {
    if (playing_ < 0) return;
    if (playing_ >= static_cast<int>(states.size())) {
        playing_ = -1;
        return;
    }
    AnimationState& s = states[playing_];
    const float length = std::max(0.0f, s.length);
    float step = Time::deltaTime() * std::max(0.0f, s.speed);
    // A zero length must not reach the loop: no piece would use up any of step, and it would never
    // end.
    if (step <= 0 || length <= 0) return;
    float from = s.time;
    // A frame may wrap the clip more than once; each pass fires its events.
    while (step > 0) {
        // With length 1.5, from 1.4 and step 0.3, the first piece runs to 1.5 and the second from
        // 0 to 0.2, with loops_ up by one.
        float to = std::min(length, from + step);
        step -= to - from;
        if (!FireEvents(from, to)) return;
        // Looked up again because a receiver may have added states, which can move the vector's
        // storage and leave s dangling.
        AnimationState& now = states[playing_];
        if (to >= length - kSlack) {
            ++loops_;
            from = 0.0f;
            now.time = 0.0f;
            if (step <= kSlack) break;
        } else {
            now.time = to;
            break;
        }
    }
}

bool Animator::FireEvents(float from, float to) {
    const AnimationState& s = states[playing_];
    if (s.events.empty()) return true;
    // Copies, since a receiver may change the state's event list while they are being sent.
    std::vector<AnimationEvent> due;
    for (const AnimationEvent& e : s.events)
        if ((from == 0.0f ? e.time >= -kSlack : e.time > from + kSlack) && e.time <= to + kSlack)
            due.push_back(e);
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    Ref<Animator> self(this);
    const unsigned pass = pass_;
    const std::string stateName = s.name;
    for (const AnimationEvent& event : due) {
        SceneObject* go = sceneObject();
        if (!go) return false;
        std::vector<std::pair<Ref<Component>, IAnimationEventReceiver*>> receivers;
        for (Component* c : go->GetComponents())
            if (auto* r = dynamic_cast<IAnimationEventReceiver*>(c))
                receivers.emplace_back(Ref<Component>(c), r);
        for (auto& [ref, receiver] : receivers) {
            if (!ref) continue;
            try {
                receiver->OnAnimationEvent(event);
            } catch (const std::exception& e) {
                Console::LogException("Animator state \"" + stateName + "\" event \"" + event.functionName +
                                      "\" failed: " + e.what());
            } catch (...) {
                Console::LogException("Animator state \"" + stateName + "\" event \"" + event.functionName +
                                      "\" failed");
            }
        }
        // self comes first: after a receiver has destroyed this animator, pass_ and playing_ must
        // not be read.
        if (!self || pass_ != pass || playing_ < 0) return false;
    }
    return true;
}

void Animator::RegisterType() {
    ComponentRegistry::Register<Animator>("Animator", [](FieldList<Animator>& f) {
        f.Field("states", &Animator::states).Field("entryState", &Animator::entryState);
    });
}

}  // namespace engine
