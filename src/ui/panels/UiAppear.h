#pragma once

#include "engine/core/Behaviour.h"

namespace client {

// A window's pop-in, every time its object is enabled: a slight dip of the
// scale (1, 0.97, 1 in 0.17 s) and a fade from 0.65 to 1 in 0.1 s of its
// panel, else of its widget. Template type name "UiAppear".
class UiAppear : public engine::Behaviour {
public:
    static void RegisterType();

    static constexpr float kScaleTime = 0.17f;
    static constexpr float kDip = 0.97f;
    static constexpr float kStartAlpha = 0.65f;
    static constexpr float kFadeTime = 0.1f;

protected:
    void OnEnable() override;
};

}  // namespace client
