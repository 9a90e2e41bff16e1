#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

namespace engine {
class SceneObject;
}

namespace client {

// The loading background with the game logo (at most one at a time), and
// the fading of the start scene's logo panel. The templates come packed
// with the client, not from the asset bundles.
class GameAdBg {
public:
    // Shows the background template `prefabName` under parent (the game
    // panel when none): a background whose object name does not contain the
    // name is replaced, one that does is kept and only re-parented. A
    // missing template logs "null == o, prefabName: " + name and shows
    // nothing. Returns the background, or none.
    static engine::SceneObject* CreateGameAdBg(engine::SceneObject* parent, const std::string& prefabName);
    // A copy of the packed "game_logo" under parent at a local position, scale 1.
    static engine::SceneObject* CreateLogo(engine::SceneObject* parent, const engine::Vector3& position);
    // Destroys the background and forgets it.
    static void Destroy();
    // Puts a logo on the start scene's "logo_pre" panel and fades the panel
    // out (1 s after 1.5 s), then destroys it; nothing without that panel.
    static void TweenGameLogo();

    // The current background, or none.
    static engine::SceneObject* current();

    static constexpr const char* kLogoTemplate = "game_logo";

private:
    static engine::Ref<engine::SceneObject> s_bg;
};

}  // namespace client
