#pragma once

#include "foundation/log/GameLogger.h"
#include "rewards/deaths/SpecialMonsterDie.h"

namespace client {

// The energy fish has no show: the death logs so and goes, rather than
// leaving an empty object under the death root for the session.
class NengLiangFishDieLogic : public SpecialMonsterDie {
public:
    void ActFishDie(engine::SceneObject*, std::int32_t, const std::vector<Victim>&, bool,
                    std::int32_t) override {
        fishType = SpecialFishType::Fish_NengLiang;
        GameLogger::LogError("NengLiangFishDieLogic ActFishDie not imp!!!");
        engine::Destroy(sceneObject());
    }
};

}  // namespace client
