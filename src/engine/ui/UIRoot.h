#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// The root of a UI hierarchy: the virtual screen size the UI is laid out
// for and how it scales to the real screen. Template type name "UIRoot".
class UIRoot : public Behaviour {
public:
    enum class Scaling { Flexible, Constrained, ConstrainedOnMobiles };

    int manualWidth = 1280;
    int manualHeight = 720;
    Scaling scalingStyle = Scaling::Flexible;

    // Registers "UIRoot" and the Scaling names ("Flexible", "Constrained",
    // "ConstrainedOnMobiles") with the ComponentRegistry (done on its first use).
    static void RegisterType();
};

}  // namespace engine
