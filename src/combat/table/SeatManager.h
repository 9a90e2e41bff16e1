#pragma once

#include <map>
#include <optional>
#include <string>

namespace client {

// Which player (by uid) sits on which chair, and which chair is the local
// player's. Main thread only.
class SeatManager {
public:
    static SeatManager& instance();

    int GetChairIdByUid(const std::string& uid) const;
    // A uid mapped to the chair (the first found), or none.
    std::optional<std::string> GetUidByChairId(int chair) const;
    void SetChairId(const std::string& uid, int chair);
    void Reset();

    // The chair of the local player's uid, or -1.
    int myChairId() const;
    // Seats the local player; chairs 3 and 4 turn the pool upside down.
    void SetMyChairId(int chair);

    // True when the chair and the local player's chair lie on different
    // sides of the table.
    bool IsUiTopSeat(int chair) const;

private:
    std::map<std::string, int> seats_;
};

}  // namespace client
