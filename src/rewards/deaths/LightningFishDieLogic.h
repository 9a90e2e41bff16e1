#pragma once

#include "rewards/deaths/SpecialMonsterDie.h"

namespace client {

// The lightning death: its fish die at once.
class LightningFishDieLogic : public KillAtOnceDie<SpecialFishType::Fish_Lightning> {};

}  // namespace client
