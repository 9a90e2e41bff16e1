#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "fish/world/Victim.h"

namespace client {

class MonsterUnit;

// One fish king's show, on its panel "fishKing": a lightning line from the
// king to each victim still on the table (the victims stop, each with a
// small burst), and a score popup with the total reward that flies to the
// chair's cannon. The lines go after the king's death time, the panel
// (with the popup and this component) once the score has shown.
class FishKingEffect : public engine::Behaviour {
public:
    // Effects: the king's lightning and the burst on each victim.
    static constexpr std::int32_t kKingEffectId = 626;
    static constexpr std::int32_t kVictimEffectId = 627;
    static constexpr std::int32_t kPopupId = 101;
    static constexpr float kVictimEffectLife = 0.8f;
    static constexpr float kScoreDelay = 1.8f;

    void Play(MonsterUnit* king, const std::vector<Victim>* victims, bool flag, std::int32_t chairId);

    std::int64_t totalBonus() const { return total_; }
    std::int32_t chairId() const { return chair_; }
    bool flag() const { return flag_; }
    engine::SceneObject* popup() const { return popup_.Get(); }
    engine::SceneObject* kingEffect() const { return effect_.Get(); }
    const std::vector<engine::Ref<engine::SceneObject>>& lines() const { return lines_; }

private:
    void SetUpPopup(MonsterUnit* king);
    static engine::Routine ShowScore(FishKingEffect* self, float delay);

    engine::Ref<engine::Object> king_;
    std::vector<Victim> victims_;
    std::int32_t chair_ = -1;
    std::int64_t total_ = 0;
    bool flag_ = false;
    engine::Ref<engine::SceneObject> effect_;
    std::vector<engine::Ref<engine::SceneObject>> lines_;
    engine::Ref<engine::SceneObject> popup_;
};

}  // namespace client
