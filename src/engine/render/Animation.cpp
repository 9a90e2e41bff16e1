#include "engine/render/Animation.h"

#include <algorithm>
#include <exception>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Console.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// Summed frame times fall a little short of a clip length they should reach.
constexpr float kEndSlack = 1e-5f;
}  // namespace

void AnimationState::DescribeFields(FieldList<AnimationState>& f) {
    f.Field("name", &AnimationState::name)
        .Field("length", &AnimationState::length)
        .Field("speed", &AnimationState::speed);
}

Animation::Animation(const Animation& other)
    : Behaviour(other), clips(other.clips), clip(other.clip), playAutomatically(other.playAutomatically) {
    for (auto& s : clips) s.time = 0;
}

AnimationState* Animation::GetState(std::string_view name) {
    for (auto& s : clips)
        if (s.name == name) return &s;
    return nullptr;
}

bool Animation::Play() {
    return !clip.empty() && Play(clip);
}

bool Animation::Play(std::string_view name) {
    for (size_t i = 0; i < clips.size(); ++i) {
        if (clips[i].name != name) continue;
        AnimationState& s = clips[i];
        s.time = s.speed < 0 ? std::max(0.0f, s.length) : 0.0f;
        playing_ = static_cast<int>(i);
        return true;
    }
    return false;
}

void Animation::Stop() {
    playing_ = -1;
}

bool Animation::IsPlaying(std::string_view name) const {
    return playing_ >= 0 && playing_ < static_cast<int>(clips.size()) && clips[playing_].name == name;
}

std::string Animation::playingClip() const {
    return playing_ >= 0 && playing_ < static_cast<int>(clips.size()) ? clips[playing_].name : std::string();
}

void Animation::CallOnClipEnd(std::string name, std::function<void()> fn) {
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
    if (playing_ < 0) return;
    if (playing_ >= static_cast<int>(clips.size())) {  // the clip list was replaced
        playing_ = -1;
        return;
    }
    AnimationState& s = clips[playing_];
    float length = std::max(0.0f, s.length);
    s.time += Time::deltaTime() * s.speed;
    bool ended = false;
    if (s.speed > 0 && s.time >= length - kEndSlack) {
        s.time = length;
        ended = true;
    } else if (s.speed < 0 && s.time <= kEndSlack) {
        s.time = 0;
        ended = true;
    }
    if (!ended) return;
    playing_ = -1;
    std::vector<std::function<void()>> due;
    std::string name = s.name;
    auto it = std::stable_partition(waiting_.begin(), waiting_.end(),
                                    [&](const Waiting& w) { return w.clip != name; });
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

void Animation::RegisterType() {
    ComponentRegistry::Register<Animation>("Animation", [](FieldList<Animation>& f) {
        f.Field("clips", &Animation::clips)
            .Field("clip", &Animation::clip)
            .Field("playAutomatically", &Animation::playAutomatically);
    });
}

}  // namespace engine
