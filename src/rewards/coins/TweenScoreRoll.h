#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"

namespace client {

class TweenLongValue;

// Rolls a label's score with a long-value tween on its object, one tween
// kept for the component's life and restarted on each roll.
class TweenScoreRoll : public engine::Behaviour {
public:
    static void RegisterType();

    engine::Ref<engine::UILabel> mScoreLabel;
    std::int64_t mFrom = 0;
    std::int64_t mTo = 0;
    bool mRollToggle = true;
    float mDuration = 1;
    float mDelay = 0;

    static TweenScoreRoll* GetOrAdd(engine::SceneObject* object);
    static TweenScoreRoll* Begin(engine::SceneObject* object, std::int64_t value);

    void PlayTo(std::int64_t to);
    void PlayTo(std::int64_t to, float duration);
    void PlayTo(std::int64_t to, float duration, float delay);
    void PlayTo(std::int64_t from, std::int64_t to, float duration, float delay);

private:
    bool EnsureLabel();
    void Roll(std::int64_t from, std::int64_t to, float duration, float delay);
    void ShowValue(std::int64_t value);
    engine::Ref<TweenLongValue> tween_;
};

}  // namespace client
