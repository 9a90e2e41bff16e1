#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "net/sproto/SpObject.h"

namespace engine {
template <class T>
class FieldList;
}

namespace client {

enum class RankType : std::int32_t { gold = 0, arcadeScore = 1, BuildExtent = 2 };

// The player of a rank row.
class Celebrity_rank_user_info {
public:
    std::string openid;
    std::string pic;
    std::string nickname;
    std::int32_t is_vip = 0;
    std::int32_t is_svip = 0;
    std::int32_t noble_level = 0;
    std::int32_t picbg = 0;
    std::string gender;

    static void DescribeFields(engine::FieldList<Celebrity_rank_user_info>& f);
};

// One row of a ranking.
class Celebrity_rank {
public:
    std::shared_ptr<Celebrity_rank_user_info> userInfo;
    std::int32_t rank = 0;
    std::int64_t score = 0;
    std::string scoreTypeSp;
    RankType type = RankType::gold;

    static void DescribeFields(engine::FieldList<Celebrity_rank>& f);
};

using RankRows = std::vector<std::shared_ptr<Celebrity_rank>>;

// One received part of a list.
struct RankPageData {
    std::int32_t error_code = 0;
    RankRows rows;
    std::int32_t rank_page = 0;

    static void DescribeFields(engine::FieldList<RankPageData>& f);
};

struct RankCacheEntry {
    // Real seconds since start-up when the list was completed; 0: not yet.
    float time = 0;
    std::shared_ptr<RankPageData> data;
};

// The two lists the game server keeps, the gold ranking and the city-build
// star ranking: fetched when the held copy is missing or older than five
// minutes, collected from the server's answer and pushes, and handed to the
// rank panel's script. One request per list is in flight at a time; a list
// whose request fails or does not end within kTimeoutSeconds keeps the
// rows that came and is asked for again on the next read.
class GameRankMgr {
public:
    static constexpr float kFreshSeconds = 300;
    static constexpr float kTimeoutSeconds = 15;
    static constexpr std::uint32_t kWaitTextId = 1436;
    static constexpr const char* kDataInitEvent = "GAME_RANK_DATA_INIT";
    static constexpr const char* kDataAppendEvent = "GAME_RANK_DATA_APPEND";
    static constexpr const char* kTabFunction = "CommonRankPanel.TabInfoParase";

    static GameRankMgr& ins();

    void RankEventRegist();
    void RankEventUnRegist();
    void updateRichRank() { ShowRankData(RankType::gold); }
    void updateCityBuildRank() { ShowRankData(RankType::BuildExtent); }
    // The held list, or none: when it is stale (a request goes out and the
    // rows are dropped) or while its request is in flight.
    std::unique_ptr<RankRows> GetRankData(RankType type);

    void onServerRequest(const std::string& name, const SpObjectPtr& message);
    void onServerRespons(const std::string& name, const SpObjectPtr& message);

    bool requestInFlight(RankType type) const;
    const RankCacheEntry* entry(RankType type) const;
    // Empties the cache and forgets the requests in flight.
    void Clear();

private:
    GameRankMgr() = default;
    bool IsStale(RankType type) const;
    void RequestRank(RankType type, std::int32_t page);
    void ShowRankData(RankType type);
    void ApplyRankPage(RankType type, const SpObjectPtr& message);
    void MergePage(RankType type, std::shared_ptr<RankPageData> page);
    void FinishRankData(RankType type);
    // Ends the request in flight and takes the overlay down.
    void EndRequest(RankType type);
    void OnRankDataInit(const engine::ValueList& args);
    void OnRankDataAppend(const engine::ValueList& args);

    std::map<RankType, RankCacheEntry> cache_;
    // The number of the request in flight per list (its time-out names it).
    std::map<RankType, std::uint64_t> inFlight_;
    std::uint64_t nextRequest_ = 1;
    bool registered_ = false;
};

}  // namespace client
