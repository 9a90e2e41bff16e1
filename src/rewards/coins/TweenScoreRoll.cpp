/*
 * Rolls a score label from one number to another by driving a TweenLongValue on the same object.
 * The PlayTo overloads fill in what the caller leaves out, store the range and timing and pass
 * them to Roll, which restarts the kept tween or makes one. Each change the tween reports goes to
 * ShowValue, which writes the label. A missing label does not stop the roll; it is logged.
 */
#include "rewards/coins/TweenScoreRoll.h"

#include "engine/assets/ComponentFields.h"
#include "engine/core/SceneObject.h"
#include "foundation/log/GameLogger.h"
#include "ui/panels/TweenValue.h"

namespace client {

void TweenScoreRoll::RegisterType() {
    engine::ComponentRegistry::Register<TweenScoreRoll>(
        "TweenScoreRoll", [](engine::FieldList<TweenScoreRoll>& f) {
            f.Field("mScoreLabel", &TweenScoreRoll::mScoreLabel)
                .Field("mRollToggle", &TweenScoreRoll::mRollToggle)
                .Field("mDuration", &TweenScoreRoll::mDuration)
                .Field("mDelay", &TweenScoreRoll::mDelay);
        });
}

TweenScoreRoll* TweenScoreRoll::GetOrAdd(engine::SceneObject* object) {
    if (!object) return nullptr;
    if (auto* r = object->GetComponent<TweenScoreRoll>()) return r;
    return object->AddComponent<TweenScoreRoll>();
}

TweenScoreRoll* TweenScoreRoll::Begin(engine::SceneObject* object, std::int64_t value) {
    TweenScoreRoll* r = GetOrAdd(object);
    if (r) r->PlayTo(value);
    return r;
}

bool TweenScoreRoll::EnsureLabel() {
    // A label assigned beforehand wins; otherwise the one on the component's own object is used.
    if (!mScoreLabel.Get()) mScoreLabel = sceneObject()->GetComponent<engine::UILabel>();
    if (mScoreLabel.Get()) return true;
    GameLogger::LogFormatError("Error ! 分数滚动对应的Label没有赋值 {0} ",
                               {engine::Value(sceneObject()->name())});
    return false;
}

void TweenScoreRoll::PlayTo(std::int64_t to) {
    PlayTo(to, mDuration, mDelay);
}

void TweenScoreRoll::PlayTo(std::int64_t to, float duration) {
    PlayTo(to, duration, mDelay);
}

// Counts from 0, not from the number shown. The duration and delay are stored and so become the
// defaults of later, shorter calls.
void TweenScoreRoll::PlayTo(std::int64_t to, float duration, float delay) {
    EnsureLabel();
    mDuration = duration;
    mDelay = delay;
    mFrom = 0;
    mTo = to;
    Roll(0, to, duration, delay);
}

void TweenScoreRoll::PlayTo(std::int64_t from, std::int64_t to, float duration, float delay) {
    EnsureLabel();
    mFrom = from;
    mTo = to;
    mDuration = duration;
    mDelay = delay;
    Roll(from, to, duration, delay);
}

void TweenScoreRoll::Roll(std::int64_t from, std::int64_t to, float duration, float delay) {
    if (!mRollToggle) {
        ShowValue(to);
        return;
    }
    TweenLongValue* t = tween_.Get();
    if (!t) {
        t = TweenLongValue::Begin(sceneObject(), duration, to, from, delay);
        tween_ = t;
    } else {
        // The new range is set before the rewind, so the tween restarts from it.
        t->from = from;
        t->to = to;
        t->duration = duration;
        t->delay = delay;
        t->ResetToBeginning();
        t->PlayForward();
    }
    if (!t) return;
    engine::Ref<TweenLongValue> ref(t);
    t->SetOnChange([this, ref] {
        if (TweenLongValue* tw = ref.Get()) ShowValue(tw->value);
    });
}

void TweenScoreRoll::ShowValue(std::int64_t value) {
    engine::UILabel* l = mScoreLabel.Get();
    if (!l) {
        GameLogger::LogFormatError("Error！分数滚动功能 mScoreLabel = null ! prefabName = {0} --KD",
                                   {engine::Value(sceneObject()->name())});
        return;
    }
    l->text = std::to_string(value);
    // A fully transparent label appears with the first positive value; a score of 0 leaves it
    // hidden.
    if (value > 0 && l->alpha() <= 0) l->color.a = 1;
}

}  // namespace client
