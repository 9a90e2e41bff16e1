#pragma once

#include <cstdint>
#include <string>

namespace client {

// The app strings by id. This form holds no table yet: every lookup gives
// the empty text, as before a load.
class I18NS {
public:
    static I18NS& instance();

    // Called when the core object starts; nothing to prepare.
    void Prepare() {}
    // Called in the first loading, after the localisation manager's Init.
    void Load() {}
    bool loaded() const { return false; }

    std::string GetString(std::uint32_t id) const { return {}; }
    static std::string GetStr(std::uint32_t id) { return instance().GetString(id); }

private:
    I18NS() = default;
};

}  // namespace client
