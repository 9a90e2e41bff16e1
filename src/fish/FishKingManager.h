#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace client {

// Fish kings and the fish kinds ("people") each king calls.
class FishKingManager {
public:
    static constexpr const char* kTable = "monsterKingAndPeople";

    static FishKingManager& instance();

    // Clears and refills the king table; each king's list is sorted.
    void InitCfg();
    // The king's list contains the fish kind (a king is one of its own people).
    bool IsKingsPeople(std::int32_t kingId, std::int32_t fishId) const;
    // The king kind of a people kind, or -1.
    std::int32_t GetKingOfPeple(std::int32_t fishId) const;

private:
    std::map<std::int32_t, std::vector<std::int32_t>> kingPeople_;
    std::map<std::int32_t, std::int32_t> peopleKing_;
};

}  // namespace client
