#pragma once

// The special deaths live in rewards/deaths.
#include "rewards/deaths/SpecialMonsterDieLogic.h"
