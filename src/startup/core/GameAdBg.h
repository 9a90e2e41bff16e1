#pragma once

namespace client {

// The loading background and the fading of the start scene's logo panel.
class GameAdBg {
public:
    // Fades out the logo panel "logo_pre" of the start scene; nothing when
    // the scene has none. The fade comes with the widget toolkit's panels;
    // until then this does nothing.
    static void TweenGameLogo();
};

}  // namespace client
