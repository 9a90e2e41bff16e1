#pragma once

#include "rewards/deaths/SpecialMonsterDie.h"

namespace client {

// The scattering death: its fish die at once.
class ScatteringFishDieLogic : public KillAtOnceDie<SpecialFishType::Fish_Scattering> {};

}  // namespace client
