#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/AnimationEvent.h"
#include "engine/ui/UILabel.h"

namespace client {

// Counts a label through sections that the animation's events start
// ("AniScrollMsg", the section number) and stop ("AniStopMsg").
class AniEventScrollNum : public engine::Behaviour, public engine::IAnimationEventReceiver {
public:
    struct SectionInfo {
        float increase = 0;  // a share of totalScore
        float duration = 1;  // seconds of real time
        static void DescribeFields(engine::FieldList<SectionInfo>& f);
    };
    static void RegisterType();

    engine::Ref<engine::UILabel> scoreLbl;
    std::int32_t totalScore = 100;
    std::vector<SectionInfo> sections;
    std::string playAniName;

    void Play();
    void AniScrollMsg(std::int32_t section);
    void AniStopMsg(std::int32_t unused = 0);
    void OnAnimationEvent(const engine::AnimationEvent& event) override;

    std::int32_t shownValue() const { return value_; }

protected:
    void Update() override;

private:
    void Show();
    bool scrolling_ = false;
    std::int32_t sectionTarget_ = 0;
    std::int32_t value_ = 0;
    std::int32_t section_ = 0;
    std::int32_t sectionAmount_ = 0;
    float sectionStart_ = 0;
    std::int32_t sectionStartValue_ = 0;
};

}  // namespace client
