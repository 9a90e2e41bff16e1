/*
 * Counts a label up in steps timed by an animation. Play resets the count and starts the
 * animation, whose events arrive in OnAnimationEvent and start or stop a section. While a section
 * runs, Update works out the value from the elapsed real time and never passes the section's
 * target.
 */
#include "rewards/coins/AniEventScrollNum.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ComponentFields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Animation.h"
#include "engine/render/Animator.h"
#include "foundation/log/GameLogger.h"

namespace client {

void AniEventScrollNum::SectionInfo::DescribeFields(engine::FieldList<SectionInfo>& f) {
    f.Field("increase", &SectionInfo::increase).Field("duration", &SectionInfo::duration);
}

void AniEventScrollNum::RegisterType() {
    engine::ComponentRegistry::Register<AniEventScrollNum>(
        "AniEventScrollNum", [](engine::FieldList<AniEventScrollNum>& f) {
            f.Field("scoreLbl", &AniEventScrollNum::scoreLbl)
                .Field("totalScore", &AniEventScrollNum::totalScore)
                .Field("sections", &AniEventScrollNum::sections)
                .Field("playAniName", &AniEventScrollNum::playAniName);
        });
}

void AniEventScrollNum::Play() {
    value_ = 0;
    sectionTarget_ = 0;
    sectionStartValue_ = 0;
    scrolling_ = false;
    engine::SceneObject* own = sceneObject();
    if (auto* a = own->GetComponent<engine::Animation>())
        a->Play(playAniName);
    else if (auto* r = own->GetComponent<engine::Animator>())
        r->Play(playAniName);
}

void AniEventScrollNum::AniScrollMsg(std::int32_t n) {
    // Section numbers start at 1, so 0 is refused like a number past the end.
    if (n < 1 || n > static_cast<std::int32_t>(sections.size())) {
        GameLogger::LogError("AniEventScrollNum AniScrollMsg no section " + std::to_string(n) + " of " +
                             std::to_string(sections.size()));
        return;
    }
    float share = 0;
    // The target is cumulative: with shares 0.3 and 0.5 of a total of 100, section 2 aims at 80
    // and adds 50.
    for (std::int32_t i = 0; i < n; ++i) share += sections[i].increase;
    scrolling_ = true;
    // Starts from the value now shown, so a section that interrupts another goes on without a
    // jump.
    sectionStartValue_ = value_;
    sectionTarget_ = static_cast<std::int32_t>(std::floor(share * static_cast<float>(totalScore) + 0.5f));
    section_ = n;
    sectionStart_ = engine::Time::realtimeSinceStartup();
    sectionAmount_ =
        static_cast<std::int32_t>(std::ceil(sections[n - 1].increase * static_cast<float>(totalScore)));
    if (sections[n - 1].duration <= 0) {
        // A section without time reaches its target at once.
        GameLogger::LogError("AniEventScrollNum section " + std::to_string(n) + " duration " +
                             std::to_string(sections[n - 1].duration) + ": shows its target at once");
        // Ending the section here also keeps Update from dividing by this duration.
        AniStopMsg();
    }
}

void AniEventScrollNum::AniStopMsg(std::int32_t) {
    scrolling_ = false;
    // Jumps to the target even when the section's time is not over.
    value_ = sectionTarget_;
    Show();
}

void AniEventScrollNum::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.functionName == "AniScrollMsg")
        AniScrollMsg(event.intParameter);
    else if (event.functionName == "AniStopMsg")
        AniStopMsg(event.intParameter);
}

void AniEventScrollNum::Update() {
    if (!scrolling_) return;
    const float elapsed = engine::Time::realtimeSinceStartup() - sectionStart_;
    // The index is valid because scrolling_ is set only after the range check; `sections` must not
    // shrink while a section runs.
    const float duration = sections[section_ - 1].duration;
    const auto add =
        static_cast<std::int32_t>(std::floor(elapsed / duration * static_cast<float>(sectionAmount_)));
    // From 30 with an amount of 50, half the duration gives 55. Past the end the value stays at
    // the target until a stop event.
    value_ = std::min(sectionTarget_, sectionStartValue_ + add);
    Show();
}

void AniEventScrollNum::Show() {
    if (engine::UILabel* l = scoreLbl.Get()) l->text = std::to_string(value_);
}

}  // namespace client
