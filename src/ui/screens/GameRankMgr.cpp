/*
 * Fetches, caches and shows the rankings. A read of a stale list sends a request and yields
 * nothing; the parts that arrive are merged into the cache entry until the server's end message
 * stamps it with the time and dispatches the init event. With the events registered, that event
 * leads back to ShowRankData, which now finds a fresh list and passes it to the Lua panel. The
 * in-flight table gates all of this: parts and end messages for a list nobody asked for are
 * dropped.
 */
#include "ui/screens/GameRankMgr.h"

#include "engine/assets/ComponentFields.h"
#include "engine/core/Time.h"
#include "engine/script/LuaState.h"
#include "engine/script/ScriptValue.h"
#include "foundation/events/DelayCallMgr.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/l10n/I18NS.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/EngineUtils.h"
#include "foundation/util/LuaCallHelper.h"
#include "net/socket/ClientNet.h"
#include "net/sproto/SpObjectFields.h"
#include "ui/panels/CommonUi.h"

namespace client {

void Celebrity_rank_user_info::DescribeFields(engine::FieldList<Celebrity_rank_user_info>& f) {
    f.Field("openid", &Celebrity_rank_user_info::openid)
        .Field("pic", &Celebrity_rank_user_info::pic)
        .Field("nickname", &Celebrity_rank_user_info::nickname)
        .Field("is_vip", &Celebrity_rank_user_info::is_vip)
        .Field("is_svip", &Celebrity_rank_user_info::is_svip)
        .Field("noble_level", &Celebrity_rank_user_info::noble_level)
        .Field("picbg", &Celebrity_rank_user_info::picbg)
        .Field("gender", &Celebrity_rank_user_info::gender);
}

// userInfo and type are not described here; ApplyRankPage sets them itself for each row.
void Celebrity_rank::DescribeFields(engine::FieldList<Celebrity_rank>& f) {
    f.Field("rank", &Celebrity_rank::rank).Field("score", &Celebrity_rank::score);
}

// The rows are not described either: they come from the message's "data" list.
void RankPageData::DescribeFields(engine::FieldList<RankPageData>& f) {
    f.Field("error_code", &RankPageData::error_code).Field("rank_page", &RankPageData::rank_page);
}

namespace {
const char* TabName(RankType type) {
    return type == RankType::BuildExtent ? "city" : "gold";
}
const char* ListName(RankType type) {
    return type == RankType::BuildExtent ? "city star" : "gold";
}
// One tag per list, so that the two timers can be cancelled apart: gold gives
// "GameRankMgr.timeout.0", BuildExtent "GameRankMgr.timeout.2".
std::string TimeoutTag(RankType type) {
    return "GameRankMgr.timeout." + std::to_string(static_cast<int>(type));
}
}  // namespace

GameRankMgr& GameRankMgr::ins() {
    static GameRankMgr s;
    return s;
}

void GameRankMgr::RankEventRegist() {
    // Keeps a second call from registering the handlers twice, which the matching flag in
    // RankEventUnRegist relies on.
    if (registered_) return;
    registered_ = true;
    auto& d = EventDispatcher::instance();
    d.Regist(kDataInitEvent, MyEventHandler::Bind(this, &GameRankMgr::OnRankDataInit));
    d.Regist(kDataAppendEvent, MyEventHandler::Bind(this, &GameRankMgr::OnRankDataAppend));
}

void GameRankMgr::RankEventUnRegist() {
    if (!registered_) return;
    registered_ = false;
    auto& d = EventDispatcher::instance();
    d.UnRegist(kDataInitEvent, MyEventHandler::Bind(this, &GameRankMgr::OnRankDataInit));
    d.UnRegist(kDataAppendEvent, MyEventHandler::Bind(this, &GameRankMgr::OnRankDataAppend));
}

bool GameRankMgr::requestInFlight(RankType type) const {
    return inFlight_.count(type) != 0;
}

const RankCacheEntry* GameRankMgr::entry(RankType type) const {
    auto it = cache_.find(type);
    return it == cache_.end() ? nullptr : &it->second;
}

void GameRankMgr::Clear() {
    // The timers go first, because their tags are built from the keys of inFlight_.
    for (auto& [type, id] : inFlight_) DelayCallMgr::Cancel(TimeoutTag(type));
    cache_.clear();
    inFlight_.clear();
}

// A list completed at 100 s is still fresh at 400 s and stale just after. Time 0 marks a list
// whose end message has not come, so a partly received one counts as stale once its request is
// over.
bool GameRankMgr::IsStale(RankType type) const {
    const RankCacheEntry* e = entry(type);
    return !e || e->time == 0 || engine::Time::realtimeSinceStartup() - e->time > kFreshSeconds;
}

// The result is a new vector, but its rows are shared with the cache, so a change to a row shows
// in both. An empty vector means a finished list without rows, unlike null.
std::unique_ptr<RankRows> GameRankMgr::GetRankData(RankType type) {
    RankCacheEntry& e = cache_[type];
    // A list being collected is neither served nor asked for again.
    if (requestInFlight(type)) return nullptr;
    if (IsStale(type)) {
        RequestRank(type, 1);
        // Without this drop, MergePage would append the new rows to the old ones.
        e.data.reset();
        return nullptr;
    }
    if (!e.data) return nullptr;
    return std::make_unique<RankRows>(e.data->rows);
}

// The page number is sent for the gold list only. Without a connection nothing is marked as in
// flight, so the next read tries again.
void GameRankMgr::RequestRank(RankType type, std::int32_t page) {
    if (type == RankType::arcadeScore) return;
    ClientNet* net = ClientNet::instance();
    if (!net) {
        GameLogger::LogError(std::string("GameRankMgr: no game connection to ask for the ") + ListName(type) +
                             " ranking");
        return;
    }
    CommonUi::CreateWaitLoadingPanel(I18NS::GetStr(kWaitTextId));
    const std::uint64_t id = nextRequest_++;
    // Recorded before sending, since ApplyRankPage and FinishRankData refuse anything for a list
    // that is not marked here.
    inFlight_[type] = id;
    DelayCallMgr::Call(
        TimeoutTag(type),
        [this, type, id] {
            // The number tells this request from a later one for the same list: if 4 timed this
            // call and 5 is now in flight, nothing happens.
            auto it = inFlight_.find(type);
            if (it == inFlight_.end() || it->second != id) return;
            GameLogger::LogError(std::string("GameRankMgr: the ") + ListName(type) +
                                 " ranking did not end within " +
                                 std::to_string(static_cast<int>(kTimeoutSeconds)) + " s");
            EndRequest(type);
        },
        kTimeoutSeconds, false);
    if (type == RankType::gold)
        net->Send("get_gold_rank", SpObject::Table({"rank_page", page}));
    else
        net->Send("get_city_star_rank", SpObject::Table({}));
}

void GameRankMgr::EndRequest(RankType type) {
    if (inFlight_.erase(type)) DelayCallMgr::Cancel(TimeoutTag(type));
    CommonUi::DestroyWaitLoadingPanel();
}

// Null rows mean that a request has just gone out, is still running or could not be sent. After a
// successful one, the init event brings control back here.
void GameRankMgr::ShowRankData(RankType type) {
    if (type != RankType::gold && type != RankType::BuildExtent) return;
    std::unique_ptr<RankRows> rows = GetRankData(type);
    if (!rows) return;
    engine::LuaState* state = LuaCallHelper::state();
    if (!state) return;
    engine::ScriptValue list = state->NewTable(static_cast<int>(rows->size()));
    // Lua arrays count from 1, so row 0 goes to index 1.
    for (size_t i = 0; i < rows->size(); ++i)
        list.Set(static_cast<int>(i + 1), engine::Value::Native((*rows)[i]));
    LuaCallHelper::CallLuaFunction(
        kTabFunction,
        {engine::Value::Native(std::make_shared<engine::ScriptValue>(list)), engine::Value(TabName(type))});
}

// Partial messages add rows; only the end message completes a list and makes it readable.
void GameRankMgr::onServerRequest(const std::string& name, const SpObjectPtr& message) {
    if (name == "gold_rank_partial")
        ApplyRankPage(RankType::gold, message);
    else if (name == "city_star_rank_partial")
        ApplyRankPage(RankType::BuildExtent, message);
    else if (name == "gold_rank_partial_end")
        FinishRankData(RankType::gold);
    else if (name == "city_star_rank_partial_end")
        FinishRankData(RankType::BuildExtent);
}

void GameRankMgr::onServerRespons(const std::string& name, const SpObjectPtr& message) {
    // Any other name also yields BuildExtent here, so the name check below must come before the
    // type is used.
    const RankType type = name == "get_gold_rank" ? RankType::gold : RankType::BuildExtent;
    if (name != "get_gold_rank" && name != "get_city_star_rank") return;
    ApplyRankPage(type, message);
    // An unasked answer was already logged and dropped by ApplyRankPage; its error code must not
    // end anything. A good answer leaves the request open until the end message.
    if (!requestInFlight(type)) return;
    const std::int32_t code = SpObject::GetInt(message, "error_code");
    if (code != 0) {
        GameLogger::LogError("GameRankMgr: " + name + " answered error_code " + std::to_string(code));
        EndRequest(type);
    }
}

void GameRankMgr::ApplyRankPage(RankType type, const SpObjectPtr& message) {
    if (!requestInFlight(type)) {
        GameLogger::LogWarning(std::string("GameRankMgr: a part of the ") + ListName(type) +
                               " ranking came unasked; ignored");
        return;
    }
    auto page = std::make_shared<RankPageData>();
    if (message) EngineUtils::FillFields(*page, *message);
    for (const SpObjectPtr& element : SpObject::GetObjectList(message, "data")) {
        if (!element) continue;
        auto row = std::make_shared<Celebrity_rank>();
        // The list's type is not taken from the message, so it is set from the request's type. A
        // row without "user_info" keeps a null userInfo.
        row->type = type;
        EngineUtils::FillFields(*row, *element);
        if (SpObjectPtr info = element->Get("user_info")) {
            row->userInfo = std::make_shared<Celebrity_rank_user_info>();
            EngineUtils::FillFields(*row->userInfo, *info);
        }
        page->rows.push_back(std::move(row));
    }
    MergePage(type, std::move(page));
}

// Rows are appended in order of arrival, without a check for duplicates: 20 held and 20 new make
// 40, and rank_page is that of the latest part. The first part starts a new entry with time 0,
// which marks it as unfinished.
void GameRankMgr::MergePage(RankType type, std::shared_ptr<RankPageData> page) {
    auto it = cache_.find(type);
    if (it != cache_.end() && it->second.data) {
        RankPageData& held = *it->second.data;
        held.rank_page = page->rank_page;
        held.rows.insert(held.rows.end(), page->rows.begin(), page->rows.end());
        return;
    }
    cache_[type] = RankCacheEntry{0, std::move(page)};
}

void GameRankMgr::FinishRankData(RankType type) {
    if (!requestInFlight(type)) {
        GameLogger::LogWarning(std::string("GameRankMgr: the end of the ") + ListName(type) +
                               " ranking came unasked; ignored");
        return;
    }
    RankCacheEntry& e = cache_[type];
    // A list that ended without any part still gets data, so that GetRankData returns an empty
    // list and not null.
    if (!e.data) e.data = std::make_shared<RankPageData>();
    e.time = engine::Time::realtimeSinceStartup();
    // The time stays above 0 even in the first moment of the run.
    if (e.time <= 0) e.time = 1e-6f;
    // The request must be ended before the event goes out: GetRankData returns null while it is in
    // flight, and the panel would not be filled.
    EndRequest(type);
    EventDispatcher::instance().DispatchEvent(kDataInitEvent, {static_cast<std::int32_t>(type)});
}

// The first argument is the RankType as a number, as FinishRankData sends it. ShowRankData ignores
// values other than the two lists it handles.
void GameRankMgr::OnRankDataInit(const engine::ValueList& args) {
    if (args.empty()) return;
    ShowRankData(static_cast<RankType>(static_cast<std::int32_t>(args[0].AsNumber())));
}

void GameRankMgr::OnRankDataAppend(const engine::ValueList&) {}

}  // namespace client
