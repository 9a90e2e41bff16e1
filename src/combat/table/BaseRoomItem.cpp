/*
 * Builds room rows from server records and keeps them in a small table searched by cell. Add is
 * the gate: it refuses null rows and known cells, which lets the other methods use every row
 * without a null test. Copies of the table share the row objects, so a change to a row shows in
 * each copy.
 */
#include "combat/table/BaseRoomItem.h"

#include <algorithm>

namespace client {

bool BaseRoomItem::HoldsFactor(std::int32_t factor) const {
    return std::find(cellLimit.begin(), cellLimit.end(), factor) != cellLimit.end();
}

// A null record gives a row with all defaults, cell 0 included, and not a null pointer. A record
// without "newhand_factor" gets 30 there.
std::shared_ptr<ClassicRoomItem> ClassicRoomItem::FromInfo(const SpObject* info) {
    auto row = std::make_shared<ClassicRoomItem>();
    if (!info) return row;
    row->cell = SpObject::GetInt(info, "cell");
    row->name = SpObject::GetString(info, "name");
    row->unlocked = SpObject::GetBool(info, "unlocked");
    row->cellLimit = SpObject::GetList<std::int32_t>(info, "cell_limit");
    row->newPlayerCellLimit = SpObject::GetInt(info, "newhand_factor", 30);
    row->goldLimit = SpObject::GetLong(info, "gold_limit");
    row->roomType = SpObject::GetInt(info, "room_type");
    row->weekStart = SpObject::GetInt(info, "week_s");
    row->weekEnd = SpObject::GetInt(info, "week_e");
    row->dayStart = SpObject::GetString(info, "day_s", "00:00:00");
    row->dayEnd = SpObject::GetString(info, "day_e", "00:00:00");
    row->roomName = SpObject::GetString(info, "room_name");
    row->roomNameTime = SpObject::GetInt(info, "room_name_t");
    row->roomOpenid = SpObject::GetString(info, "room_openid");
    row->roomPic = SpObject::GetString(info, "room_pic");
    row->roomPicBg = SpObject::GetInt(info, "room_picbg");
    row->roomNobleLv = SpObject::GetInt(info, "room_noble_level");
    row->roomGender = SpObject::GetString(info, "room_gender");
    return row;
}

// The first row of a cell wins: a second row for cell 3 is dropped and the stored one stays
// unchanged.
bool RoomTable::Add(Row row) {
    if (!row || Get(row->cell)) return false;
    rows_.push_back(std::move(row));
    return true;
}

// A linear search; an unknown cell gives null, which callers must test.
RoomTable::Row RoomTable::Get(std::int32_t cell) const {
    for (const Row& r : rows_)
        if (r->cell == cell) return r;
    return nullptr;
}

void RoomTable::Sort() {
    std::stable_sort(rows_.begin(), rows_.end(),
                     [](const Row& a, const Row& b) { return a->cell < b->cell; });
}

std::vector<std::int32_t> RoomTable::Cells() const {
    std::vector<std::int32_t> out;
    out.reserve(rows_.size());
    for (const Row& r : rows_) out.push_back(r->cell);
    return out;
}

}  // namespace client
