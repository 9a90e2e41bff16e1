#pragma once

// The camera shake lives with the other scene effects.
#include "effects/scene/ShakeCamera.h"
