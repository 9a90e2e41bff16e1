#pragma once

namespace client {

// Resource ids to object templates, atlases, fonts, sounds and effects.
// This form has no table yet.
class ResourceManager {
public:
    static ResourceManager& instance();

    // Builds the table and its maps (run once in the first loading).
    void Initialize();
    // The row count; 99999 before Initialize.
    int GetTotalCnt() const { return initialized_ ? 0 : 99999; }

private:
    ResourceManager() = default;
    bool initialized_ = false;
};

}  // namespace client
