#include "effects/LoopMove.h"

#include "engine/assets/ComponentFields.h"

namespace client {

LoopMove::~LoopMove() = default;

void LoopMove::RegisterType() {
    engine::ComponentRegistry::RegisterEnum<LoopMoveType>(
        {{"Horizontal", LoopMoveType::Horizontal}, {"Vertical", LoopMoveType::Vertical}});
    engine::ComponentRegistry::Register<LoopMove>("LoopMove", [](engine::FieldList<LoopMove>& f) {
        f.Field("distance", &LoopMove::distance)
            .Field("duration", &LoopMove::duration)
            .Field("delay", &LoopMove::delay)
            .Field("toAipha", &LoopMove::toAipha)
            .Field("moveType", &LoopMove::moveType)
            .Field("setAlphaChange", &LoopMove::setAlphaChange);
    });
}

}  // namespace client
