/*
 * Chooses the bet multiple a player uses in a room and remembers it per room. The room's list
 * comes from roomMgr_, the upper bound from maxFactor_, and the remembered values from a JSON
 * record stored under the player's uid. Stored values are checked against the room's list when
 * read, since that list may no longer hold them. Several lookups return -1 when the manager or the
 * room is absent, so callers must test for it before using the result.
 */
#include "combat/table/FactorMgr.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "combat/fire/SoldierMgr.h"
#include "combat/table/BaseRoomMgr.h"
#include "combat/table/MyInfoMgr.h"
#include "foundation/config/GData.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/GameEventNames.h"
#include "foundation/log/GameLogger.h"

namespace client {

namespace {

std::string MyUid() {
    return MyInfoMgr::instance().uid().value_or(std::string());
}

// My record of remembered multiples: cell text to multiple text. Anything
// but a JSON object reads as the empty record.
nlohmann::json ReadRecord() {
    const std::string text = GData::GetJsonData(GDataType::CellFactorData, MyUid(), "{}");
    // With exceptions switched off, bad text gives a discarded value, which is no object and so
    // takes the branch below.
    nlohmann::json record = nlohmann::json::parse(text, nullptr, false);
    if (!record.is_object()) {
        GameLogger::LogError("FactorMgr: the stored multiples are no JSON object: " + text);
        return nlohmann::json::object();
    }
    return record;
}

}  // namespace

FactorMgr& FactorMgr::instance() {
    static FactorMgr s;
    return s;
}

void FactorMgr::SetCurFactor(std::int32_t factor) {
    curFactor_ = factor;
    SoldierMgr::instance().SetFactor(factor);
}

void FactorMgr::SetMaxFactor(std::int32_t factor) {
    if (factor == maxFactor_) return;
    // Stored before the event goes out, so that listeners who ask for the maximum get the new one.
    maxFactor_ = factor;
    EventDispatcher::instance().DispatchEvent(std::string(GameEventNames::MAX_FACTOR_UPDATE), {factor});
}

// Steps through the list and wraps at both ends. With multiples 1, 5, 10, 50 and a maximum of 20,
// up from 10 gives 1 because 50 is too high, and down from 1 gives 10. A current value outside the
// list restarts at the first multiple.
std::int32_t FactorMgr::GetRoomNextFactor(std::int32_t cell, std::int32_t current, bool up) {
    if (!roomMgr_) {
        GameLogger::LogError("null == m_roomMgr, cell: " + std::to_string(cell));
        return -1;
    }
    auto room = roomMgr_->GetRoomDataByCell(cell);
    if (!room) {
        GameLogger::LogError("GetRoomNextFactor Error, null == roomData");
        return -1;
    }
    const auto& list = room->cellLimit;
    auto it = std::find(list.begin(), list.end(), current);
    if (it == list.end()) return room->GetMinCell();
    const size_t i = static_cast<size_t>(it - list.begin());
    // The value was found, so the list is not empty and the subtraction cannot wrap.
    const size_t last = list.size() - 1;
    if (up) {
        if (i + 1 > last || list[i + 1] > maxFactor_) return list.front();
        return list[i + 1];
    }
    if (i > 0) return list[i - 1];
    if (list[last] <= maxFactor_) return list[last];
    // Wrapping to the top stops at the highest multiple the player may use
    // and the room offers; the maximum itself may not be one of the room's.
    std::int32_t best = list.front();
    for (std::int32_t c : list)
        if (c <= maxFactor_ && c > best) best = c;
    return best;
}

// Takes the highest multiple within the maximum, whatever the list's order, and makes it current
// and remembered. The result tells whether the room's last multiple reaches the maximum: for 1, 5,
// 10 and a maximum of 20 it picks 10 and returns false.
bool FactorMgr::Change2TopFactorInCurRoom(std::int32_t cell) {
    auto room = roomMgr_ ? roomMgr_->GetRoomDataByCell(cell) : nullptr;
    if (!room) {
        GameLogger::LogError("Change2TopFactorInCurRoom Error, null == roomData");
        return false;
    }
    std::int32_t best = 1;
    for (std::int32_t c : room->cellLimit)
        if (c <= maxFactor_ && c >= best) best = c;
    SetCurFactor(best);
    SetRoomCurFactor(cell, best);
    return room->GetMaxCell() >= maxFactor_;
}

std::int32_t FactorMgr::SetRoomCurFactor(std::int32_t cell, std::int32_t factor) {
    auto room = roomMgr_ ? roomMgr_->GetRoomDataByCell(cell) : nullptr;
    // A multiple the room does not offer is not stored; the caller gets the remembered one, or the
    // first if none is usable.
    if (room && !room->HoldsFactor(factor)) {
        GameLogger::LogError("SetRoomCurFactor Error, factor: " + std::to_string(factor));
        return GetRoomCurFactor(cell, room->GetMinCell());
    }
    nlohmann::json record = ReadRecord();
    record[std::to_string(cell)] = std::to_string(factor);
    GData::SetJsonData(GDataType::CellFactorData, MyUid(), record.dump());
    return factor;
}

std::int32_t FactorMgr::GetRoomCurFactor(std::int32_t cell, std::int32_t fallback) {
    if (!roomMgr_) {
        GameLogger::LogError("null == m_roomMgr, cell: " + std::to_string(cell));
        return -1;
    }
    auto room = roomMgr_->GetRoomDataByCell(cell);
    if (!room) {
        GameLogger::LogError("GetRoomCurFactor Error, null == roomData");
        return -1;
    }
    const nlohmann::json record = ReadRecord();
    auto it = record.find(std::to_string(cell));
    if (it == record.end()) return fallback;
    const std::string value = it->is_string() ? it->get<std::string>() : it->dump();
    std::int32_t factor = 0;
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), factor);
    // The whole text must be a number: "50x" stops at the x and gives the fallback, as does a
    // number the room does not offer.
    if (ec == std::errc() && end == value.data() + value.size() && room->HoldsFactor(factor)) return factor;
    GameLogger::LogError("GetRoomCurFactor Error, cellLimit does not contains: " + value);
    return fallback;
}

// Ignores the remembered multiple and gives the room's first one, or 1 for an empty list.
std::int32_t FactorMgr::GetRoomDefaultFactor(std::int32_t cell) {
    if (!roomMgr_) {
        GameLogger::LogError("null == m_roomMgr, cell: " + std::to_string(cell));
        return -1;
    }
    auto room = roomMgr_->GetRoomDataByCell(cell);
    if (!room) {
        GameLogger::LogError("GetRoomDefaultFactor Error, null == roomData, cell: " + std::to_string(cell));
        return -1;
    }
    return room->GetMinCell();
}

}  // namespace client
