/*
 * Runs a count-down driven by the clip's own end event, not by a timer. StartCountDown shows the
 * first number, puts the end event on the clip and plays it; each event then comes back through
 * OnAnimationEvent and moves the count, shows the final text or finishes. With count 3 and text
 * "Go" the label shows 3, 2, 1, Go, one pass each, and the fourth event ends it.
 */
#include "ui/panels/CountDownToStartCtrl.h"

#include <string>

#include "engine/assets/ComponentFields.h"
#include "engine/render/Animation.h"
#include "engine/ui/UILabel.h"
#include "foundation/log/GameLogger.h"

namespace client {

engine::Animation* CountDownToStartCtrl::Ani() {
    engine::Animation* anim = countdown_ani.Get();
    return anim ? anim : sceneObject()->GetComponent<engine::Animation>();
}

engine::UILabel* CountDownToStartCtrl::Label() {
    engine::UILabel* lbl = countdown_label.Get();
    return lbl ? lbl : sceneObject()->GetComponentInChildren<engine::UILabel>(true);
}

// Replaces the events instead of adding to them, so repeated calls still leave one event a pass.
// It uses the animation and its clip state untested; StartCountDown checks both before its first
// call.
void CountDownToStartCtrl::Arm() {
    engine::AnimationState* state = Ani()->GetState(kClip);
    state->events.clear();
    engine::AnimationEvent end;
    end.time = state->length;
    end.functionName = kEndEvent;
    state->events.push_back(end);
}

void CountDownToStartCtrl::StartCountDown(std::int32_t count, std::function<void()> onDone,
                                          std::string text) {
    engine::SceneObject* obj = sceneObject();
    count_ = count;
    onDone_ = std::move(onDone);
    text_ = std::move(text);
    finished_ = false;
    obj->SetActive(true);
    if (engine::UILabel* lbl = Label()) lbl->text = std::to_string(count);
    engine::Animation* anim = Ani();
    // An animation on another object is refused too: its end event would not reach this component
    // and the count would never finish.
    if (!anim || anim->sceneObject() != obj || !anim->GetState(kClip)) {
        GameLogger::LogError("CountDownToStartCtrl.StartCountDown: no \"CountDown\" clip on " + obj->name());
        Finish();
        return;
    }
    Arm();
    anim->Play(kClip);
}

void CountDownToStartCtrl::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.functionName == kEndEvent) OnCountDownAniFinished();
}

void CountDownToStartCtrl::OnCountDownAniFinished() {
    // An end event that still arrives after Finish is ignored.
    if (finished_) return;
    // A count of 1 or less is not lowered further, so starting at 0 shows 0 for one pass and then
    // goes on as after 1.
    if (count_ > 1) {
        Arm();
        --count_;
        if (engine::UILabel* lbl = Label()) lbl->text = std::to_string(count_);
    } else if (text_.empty()) {
        Finish();
    } else {
        if (engine::UILabel* lbl = Label()) lbl->text = text_;
        Arm();
        // The emptied text is what sends the next end event to Finish.
        text_.clear();
    }
}

void CountDownToStartCtrl::Finish() {
    // The callback may start the next count on another copy: taken first.
    finished_ = true;
    // A moved-from std::function has an unspecified value, so the member is reset explicitly. The
    // call below goes through the local and touches no member after the Destroy.
    auto done = std::move(onDone_);
    onDone_ = nullptr;
    engine::Destroy(sceneObject());
    if (done) done();
}

void CountDownToStartCtrl::RegisterType() {
    engine::ComponentRegistry::Register<CountDownToStartCtrl>(
        "CountDownToStartCtrl", [](engine::FieldList<CountDownToStartCtrl>& f) {
            f.Field("countdown_label", &client::CountDownToStartCtrl::countdown_label)
                .Field("countdown_ani", &client::CountDownToStartCtrl::countdown_ani);
        });
}

}  // namespace client
