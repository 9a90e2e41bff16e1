/*
 * Loads the king table into two maps and answers lookups in both directions. InitCfg has to run
 * first: before it, or when the table cannot be opened, IsKingsPeople is false and GetKingOfPeple
 * returns -1.
 */
#include "fish/FishKingManager.h"

#include <algorithm>

#include "foundation/config/XmlCfgUtil.h"
#include "foundation/log/GameLogger.h"

namespace client {

FishKingManager& FishKingManager::instance() {
    static FishKingManager s;
    return s;
}

void FishKingManager::InitCfg() {
    kingPeople_.clear();
    peopleKing_.clear();
    auto reader = XmlCfgUtil::OpenEssentialReader(kTable);
    if (!reader) {
        GameLogger::LogError(std::string("FishKingManager InitCfg can not find ") + kTable);
        return;
    }
    XmlCfgUtil::ReadItems(*reader, kTable, [&](int) {
        std::int32_t king = XmlCfgUtil::ReadInt(*reader, "kingId", 0);
        std::int32_t people = XmlCfgUtil::ReadInt(*reader, "peopleId", 0);
        auto& list = kingPeople_[king];
        // The king goes in once, with its first row: rows (9,3) and (9,5) give 9,3,5, which the
        // sort below turns into 3,5,9.
        if (list.empty()) list.push_back(king);
        list.push_back(people);
        // A people kind listed under two kings keeps the king of the last row.
        peopleKing_[people] = king;
    });
    // IsKingsPeople uses binary_search, which needs sorted lists.
    for (auto& [king, list] : kingPeople_) std::sort(list.begin(), list.end());
}

bool FishKingManager::IsKingsPeople(std::int32_t kingId, std::int32_t fishId) const {
    auto it = kingPeople_.find(kingId);
    return it != kingPeople_.end() && std::binary_search(it->second.begin(), it->second.end(), fishId);
}

std::int32_t FishKingManager::GetKingOfPeple(std::int32_t fishId) const {
    auto it = peopleKing_.find(fishId);
    return it == peopleKing_.end() ? -1 : it->second;
}

}  // namespace client
