#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/sproto/SpObject.h"

namespace client {

// One room row of the room list, keyed by its cell.
class BaseRoomItem {
public:
    virtual ~BaseRoomItem() = default;

    std::int32_t cell = 0;
    std::string name;
    bool unlocked = false;
    // The room's bet multiples, in the server's order.
    std::vector<std::int32_t> cellLimit;
    std::int32_t newPlayerCellLimit = 30;

    // The first multiple, or 1 without any.
    std::int32_t GetMinCell() const { return cellLimit.empty() ? 1 : cellLimit.front(); }
    // The last multiple, or 1 without any.
    std::int32_t GetMaxCell() const { return cellLimit.empty() ? 1 : cellLimit.back(); }
    bool HoldsFactor(std::int32_t factor) const;
};

// A classic room: the only kind in use.
class ClassicRoomItem : public BaseRoomItem {
public:
    // Read in 64 bits: a limit above 2^31 - 1 must not read as 0, which
    // would shut the room to everyone.
    std::int64_t goldLimit = 0;
    std::int32_t roomType = 0;
    std::int32_t weekStart = 0;
    std::int32_t weekEnd = 0;
    std::string dayStart = "00:00:00";
    std::string dayEnd = "00:00:00";
    std::string roomName;
    std::int32_t roomNameTime = 0;
    std::string roomOpenid;
    std::string roomPic;
    std::int32_t roomPicBg = 0;
    std::int32_t roomNobleLv = 0;
    std::string roomGender;

    // A row from one classic_info record; absent fields keep their defaults.
    static std::shared_ptr<ClassicRoomItem> FromInfo(const SpObject* info);
};

// The room table: rows by cell, enumerated in insertion order (ascending
// cell once sorted). Handed to the scripts as a copy.
class RoomTable {
public:
    using Row = std::shared_ptr<BaseRoomItem>;

    // False (and nothing added) when the cell is already there.
    bool Add(Row row);
    Row Get(std::int32_t cell) const;
    void Clear() { rows_.clear(); }
    void Sort();
    std::int32_t Count() const { return static_cast<std::int32_t>(rows_.size()); }
    bool Empty() const { return rows_.empty(); }
    // The cells in enumeration order.
    std::vector<std::int32_t> Cells() const;
    const std::vector<Row>& rows() const { return rows_; }

private:
    std::vector<Row> rows_;
};

}  // namespace client
