#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Value.h"

namespace engine {
class ScriptValue;
}

namespace client {

// A seat's fire talents, read by the bullets of that chair.
struct PlayerFireTalent {
    std::int32_t lightning = 0;
    std::int32_t target = 0;
    std::int32_t follow = 0;
};

// The fire talents per chair, as the scripts set them; emptied on a relogin.
// Main thread only.
class GunFireTalentHelper {
public:
    static GunFireTalentHelper& instance();

    // Listens to "RELOGIN" (once).
    void Init();
    // Reads "chair_id", "lightning", "target" and "follow" (a missing key
    // reads 0) and replaces the chair's record.
    void SetPlayerData(const engine::ScriptValue& data);
    void SetPlayerTalent(std::int32_t chair, const PlayerFireTalent& talent) { talents_[chair] = talent; }
    // "lightning", "target" or "follow" of the chair's record (names match
    // exactly); 0 for any other name, none, or a chair without record.
    std::int32_t GetPlayerFireTalent(std::int32_t chair, const std::optional<std::string>& name) const;
    void Reset() { talents_.clear(); }

private:
    void OnRelogin(const engine::ValueList&) { Reset(); }
    std::map<std::int32_t, PlayerFireTalent> talents_;
    bool inited_ = false;
};

}  // namespace client
