#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/ui/imgui/Gui.h"
#include "foundation/log/TapSequence.h"
#include "net/sproto/SpObject.h"

namespace client {

// The hidden server-information line, on a scene object of its own
// ("Criterion") created when the game carrier starts. Once unlocked by a
// tap sequence it asks the game server every 10 s, while logged in and
// connected, for a diagnostic message ("gm" {cmd = "nwos"}) and shows the
// reply. The game connection must exist before Init.
class Criterion : public engine::Behaviour {
public:
    static constexpr const char* kObjectName = "Criterion";
    static constexpr const char* kCommand = "nwos";
    static constexpr float kInterval = 10.0f;
    // The tap sequence setting ("UL,UR,LL,LR" x8).
    static constexpr const char* kTapSequenceSetting = "diagnostics.criterionTapSequence";

    // Creates the "Criterion" object (once while it exists).
    static void Init();
    static Criterion* instance();

    bool unlocked() const { return unlocked_; }
    bool loggedIn() const { return loggedIn_; }
    const std::string& shownMessage() const { return message_; }
    float countdown() const { return countdown_; }
    int tapPosition() const { return taps_.position(); }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void OnGmResponse(const std::string& protoName, const SpObjectPtr& value);
    void OnGUI();

    engine::Vector2 centre_;
    TapSequence taps_;
    bool unlocked_ = false;
    bool loggedIn_ = false;
    std::string pendingCmd_;
    std::string message_;
    float countdown_ = 0;
    engine::GuiStyle style_;
    bool registered_ = false;
};

}  // namespace client
