#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"

namespace client {

// Loads the game's own icon picture once at start-up.
class GameIcon : public engine::Behaviour {
public:
    using Callback = std::function<void()>;

    // Creates the object "GameIconLoader" with a GameIcon; invokes done when
    // loading ends (also after an error).
    static void StartLoadGameIcon(Callback done);

    // The icon as PNG bytes; none until loaded.
    static std::optional<std::string> s_gameIcon;

    Callback m_cb;

protected:
    void Start() override;
};

}  // namespace client
