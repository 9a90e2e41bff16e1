#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class WebRequest;
}

namespace client {

// Loads the game's own icon picture from the package once at start-up and
// keeps it as PNG bytes.
class GameIcon : public engine::Behaviour {
public:
    using Callback = std::function<void()>;

    // The icon's name in the package, before the stored-name mapping.
    static constexpr const char* kIconPath = "gameIcon/I_152.png";

    // Creates the object "GameIconLoader" with a GameIcon; `done` runs when
    // loading ends (also after an error), and the object goes a frame later.
    static void StartLoadGameIcon(Callback done);

    // The icon as PNG bytes; none until loaded. A failed load keeps it.
    static std::optional<std::string> s_gameIcon;

    Callback m_cb;
    void Init(Callback cb) { m_cb = std::move(cb); }

    GameIcon() = default;
    ~GameIcon() override;

protected:
    void Start() override;
    void Update() override;

private:
    std::unique_ptr<engine::WebRequest> request_;
    bool finished_ = false;
};

}  // namespace client
