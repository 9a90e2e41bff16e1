/*
 * Ties king kinds to the fish kinds that follow them, and turns hits and deaths of kings into
 * catches and shows. InitCfg fills two maps from the table, king to people and people to king, and
 * the later lookups rest on them, so it has to run first. A hit is answered at once from the live
 * fish. A kill takes two steps: DieCache_2 sorts the victims by king kind, then Lightning plays
 * and empties the kinds whose king it still finds. The rest stay cached for a later Lightning or
 * until ClearVictims.
 */
#include "fish/story/FishKingManager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Time.h"
#include "fish/story/FishKingEffect.h"
#include "fish/world/MonsterMgr.h"
#include "fish/world/MonsterUnit.h"
#include "foundation/config/ArcadeMonsterCfg.h"
#include "foundation/config/XmlCfgUtil.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/EngineUtils.h"
#include "ui/panels/SpecialUiFactory.h"

namespace client {

// Built on the first call and kept until the program ends, so callers share one table and one
// victim cache.
FishKingManager& FishKingManager::instance() {
    static FishKingManager s;
    return s;
}

void FishKingManager::InitCfg() {
    // Both maps are emptied before the table is opened, so a failed open leaves no kings at all
    // rather than the previous set.
    kingPeople_.clear();
    peopleKing_.clear();
    auto reader = XmlCfgUtil::OpenEssentialReader(kTable);
    if (!reader) {
        GameLogger::LogError(std::string("FishKingManager InitCfg can not find ") + kTable);
        return;
    }
    XmlCfgUtil::ReadItems(*reader, kTable, [&](int row) {
        std::int32_t king = 0, people = 0;
        try {
            king = XmlCfgUtil::ReadInt(*reader, "kingId", 0);
            people = XmlCfgUtil::ReadInt(*reader, "peopleId", 0);
        } catch (const std::exception& e) {
            // One bad row costs that row only.
            GameLogger::LogError(XmlCfgUtil::RowErrorText(kTable, row, e.what()));
            return;
        }
        // One king per people kind: the first row that names it holds.
        auto known = peopleKing_.find(people);
        // A repeat of the same pair passes this test and merely adds an equal entry to the list,
        // which the binary search tolerates.
        if (known != peopleKing_.end() && known->second != king) {
            GameLogger::LogError(XmlCfgUtil::RowErrorText(kTable, row,
                                                          "people " + std::to_string(people) +
                                                              " already belong to king " +
                                                              std::to_string(known->second) + ", king " +
                                                              std::to_string(king) + " is ignored for them"));
            return;
        }
        // Reached only for an accepted row, so a refused one creates no list for its king. Rows
        // (50, 7) and (50, 3) give king 50 the list 50, 7, 3.
        auto& list = kingPeople_[king];
        if (list.empty()) list.push_back(king);
        list.push_back(people);
        peopleKing_[people] = king;
    });
    // IsKingsPeople does a binary search and needs ascending order: 50, 7, 3 becomes 3, 7, 50.
    for (auto& [king, list] : kingPeople_) std::sort(list.begin(), list.end());
}

bool FishKingManager::IsKingsPeople(std::int32_t kingId, std::int32_t fishId) const {
    auto it = kingPeople_.find(kingId);
    return it != kingPeople_.end() && std::binary_search(it->second.begin(), it->second.end(), fishId);
}

// InitCfg puts a king in its own list but not in this map, so a king kind yields -1 unless a row
// names it as somebody's people.
std::int32_t FishKingManager::GetKingOfPeple(std::int32_t fishId) const {
    auto it = peopleKing_.find(fishId);
    return it == peopleKing_.end() ? -1 : it->second;
}

std::vector<MonsterUnit*> FishKingManager::GetDemes(MonsterUnit* king, std::int32_t kingId) const {
    std::vector<MonsterUnit*> out;
    MonsterMgr::instance().WalkMonsterDic([&](ZQSystem::ZQMonsterUnit* unit) {
        auto* fish = dynamic_cast<MonsterUnit*>(unit);
        if (!fish) return;
        // The hit king passes by its address, while a second live king of the same kind fails the
        // id test. Both would pass IsKingsPeople, since the king's own kind is in its list.
        if ((fish == king || fish->id != kingId) && IsKingsPeople(kingId, fish->id)) out.push_back(fish);
    });
    return out;
}

std::optional<std::vector<MonsterUnit*>> FishKingManager::Hited(MonsterUnit* king, std::int32_t chairId) {
    const int frame = engine::Time::frameCount();
    if (frame == lastHitFrame_) return std::nullopt;
    // The frame is marked before the checks below, so a call they turn down uses it up too: after
    // a hit from another chair in frame 120, a local hit in frame 120 gets nothing.
    lastHitFrame_ = frame;
    if (!king) {
        GameLogger::LogError("Error！街机模式击中鱼王 self == null");
        return std::nullopt;
    }
    if (!king->cfg()) {
        GameLogger::LogError("Error！街机模式击中鱼王 self.configItem == nulll");
        return std::nullopt;
    }
    // Without the hook the local chair counts as -1, which matches no ordinary seat number.
    const int mine = EngineUtils::hooks.myChairId ? EngineUtils::hooks.myChairId() : -1;
    if (chairId != mine) return std::nullopt;
    if (!ArcadeMonsterCfg::IsFishKing(king->id)) return std::nullopt;
    return GetDemes(king, king->id);
}

bool FishKingManager::DieCache_2(const std::vector<Victim>& victims) {
    for (const Victim& v : victims) {
        // The king test comes first, so a king that is also listed as another king's people is
        // cached as a king. Victims that are neither are dropped, and repeated calls append to
        // what is already cached.
        if (ArcadeMonsterCfg::IsFishKing(v.type)) {
            kingVictims_[v.type].push_back(v);
        } else if (std::int32_t king = GetKingOfPeple(v.type); king != -1) {
            peopleVictims_[king].push_back(v);
        }
    }
    return true;
}

void FishKingManager::Lightning(bool flag, std::int32_t chairId) {
    MonsterMgr& mgr = MonsterMgr::instance();
    for (auto& [kind, kings] : kingVictims_) {
        // One live king is enough to carry the show of its whole kind; the first one found in
        // cache order is taken.
        MonsterUnit* king = nullptr;
        for (const Victim& v : kings)
            if ((king = dynamic_cast<MonsterUnit*>(mgr.GetMonsterUnitByGuid(v.tagId)))) break;
        if (!king) continue;  // its victims wait for a show of a king still on the table
        std::vector<Victim> show = kings;
        auto people = peopleVictims_.find(kind);
        if (people != peopleVictims_.end())
            show.insert(show.end(), people->second.begin(), people->second.end());
        // The cached lists are emptied once copied, before any panel is made, so a later call
        // cannot show the same victims twice. The map entries stay, with empty lists.
        kings.clear();
        if (people != peopleVictims_.end()) people->second.clear();
        // Victims cached under a king that had already gone are shown (and
        // paid into the popup) with this one; say how many.
        size_t gone = 0;
        for (const Victim& v : show) gone += mgr.GetMonsterUnitByGuid(v.tagId) == nullptr;
        if (gone > 0)
            GameLogger::Log("FishKingManager Lightning: the show of king " + std::to_string(kind) +
                            " carries " + std::to_string(gone) + " of " + std::to_string(show.size()) +
                            " victims no longer on the table");
        engine::SceneObject* root = rootPanel_.Get();
        if (!root) continue;
        engine::SceneObject* panel = SpecialUiFactory::MakePanel(root, "fishKing", {0, 0, 0}, true);
        if (!panel) continue;
        GameLogger::Log("FishKingManager Lightning: king " + std::to_string(king->guid) + " of kind " +
                        std::to_string(kind) + " strikes " + std::to_string(show.size()) +
                        " victims for chair " + std::to_string(chairId));
        // A show that fails must not cost the scripts the kills that follow it.
        try {
            // The victim list is a local of this loop pass, so the pointer handed over is valid
            // only until the pass ends.
            panel->AddComponent<FishKingEffect>()->Play(king, &show, flag, chairId);
        } catch (const std::exception& e) {
            GameLogger::LogError(std::string("FishKingManager Lightning: the show of king ") +
                                 std::to_string(kind) + " failed: " + e.what());
            engine::Destroy(panel);
        }
    }
}

// Also drops victims still waiting for a king that was not found. The king table is untouched.
void FishKingManager::ClearVictims() {
    kingVictims_.clear();
    peopleVictims_.clear();
}

}  // namespace client
