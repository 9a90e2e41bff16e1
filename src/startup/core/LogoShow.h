#pragma once

#include <functional>

#include "engine/core/Behaviour.h"

namespace client {

// A logo panel ("Standalone/logoPanel.prefab") that ends when its
// animation says so: the first text message its animation sends through
// the object's AnimationEventReceive destroys the panel and runs done.
class LogoShow : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Standalone/logoPanel.prefab";

    // Shows the panel under the game panel. Without the template the logo is
    // skipped: logged, and done runs at once so the caller goes on.
    static LogoShow* Show(std::function<void()> done);

    std::function<void()> done;

protected:
    void Start() override;

private:
    void OnAnimMessage(const std::string& message);
    bool ended_ = false;
};

}  // namespace client
