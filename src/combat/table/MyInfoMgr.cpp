/*
 * Keeps the local player's facts and tells the rest of the client when they change: the currency
 * and counter setters write a field and dispatch an event with the new value. The refresh token
 * takes a second path, through the device key store into GData, and comes back through
 * GetLocalRefreshToken, which also converts the older stored form. Location arrives as an event
 * once Init has subscribed; a good answer is sent to the server and then kept.
 */
#include "combat/table/MyInfoMgr.h"

#include "engine/runtime/Base64.h"
#include "engine/runtime/KeyStore.h"
#include "foundation/config/GData.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/GameEventNames.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/LocationInfo.h"
#include "net/socket/ClientNet.h"
#include "net/sproto/SpObject.h"

namespace client {

namespace {
using Names = GameEventNames;

// The form older clients stored: the UTF-8 bytes Base64-encoded three times.
std::optional<std::string> DecodeLegacyToken(const std::string& stored) {
    // An exception in any round becomes nullopt, so the caller never gets half-decoded text.
    try {
        std::string text = stored;
        // Each round removes one layer: V1ZFOVBRPT0= becomes WVE9PQ==, then YQ==, then a.
        for (int i = 0; i < 3; ++i) text = engine::ToText(engine::Base64Decode(text));
        return text;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Enough of an advertising id to tell two apart in a log, not to track one.
std::string Masked(const std::string& id) {
    constexpr size_t kShown = 4;
    // An id of four characters or fewer is starred out completely, as its prefix would be the
    // whole id; abcdefgh becomes abcd****.
    if (id.size() <= kShown) return std::string(id.size(), '*');
    return id.substr(0, kShown) + std::string(id.size() - kShown, '*');
}
}  // namespace

MyInfoMgr& MyInfoMgr::instance() {
    static MyInfoMgr s;
    return s;
}

MyInfoMgr::MyInfoMgr() {
    // Both fields already start at 0, so these calls matter for their events; SetDiamond sees no
    // rise and announces only the value.
    SetGold(0);
    SetDiamond(0);
}

void MyInfoMgr::Init() {
    if (inited_) return;
    inited_ = true;
    EventDispatcher::instance().Regist(std::string(Names::ON_SDK_QUERY_MY_LOCATION_INFO),
                                       MyEventHandler::Bind(this, &MyInfoMgr::OnLocationInfo));
}

void MyInfoMgr::Announce(std::string_view event, engine::Value value) {
    EventDispatcher::instance().DispatchEvent(std::string(event), {std::move(value)});
}

// The store comes before the event, so a listener that reads the getter sees the new value.
// Setting an equal value announces again. Diamond and pt are absent from the list because they
// have their own bodies below.
#define MYINFO_SETTER(Type, name, Name, Event) \
    void MyInfoMgr::Set##Name(Type value) {    \
        name##_ = value;                       \
        Announce(Names::Event, value);         \
    }
MYINFO_SETTER(std::int64_t, gold, Gold, UPDATE_USER_GOLD)
MYINFO_SETTER(std::int64_t, beans, Beans, UPDATE_USER_BEANS)
MYINFO_SETTER(std::int64_t, fishCoin, FishCoin, UPDATE_USER_FISH_COIN)
MYINFO_SETTER(std::int32_t, nobilityExp, NobilityExp, UPDATE_USER_NOBILITY_EXP)
MYINFO_SETTER(std::int32_t, nobilityLv, NobilityLv, UPDATE_USER_NOBILITY_LV)
MYINFO_SETTER(std::int32_t, strengthen, Strengthen, UPDATE_USER_STRENGTHEN)
MYINFO_SETTER(std::int32_t, picBg, PicBg, UPDATE_USER_HEAD_FRAME)
MYINFO_SETTER(std::int64_t, medal, Medal, UPDATE_USER_MEDAL)
MYINFO_SETTER(float, cash, Cash, UPDATE_USER_CASH)
MYINFO_SETTER(std::int64_t, welfarePoint, WelfarePoint, UPDATE_USER_WELFARE_POINT)
MYINFO_SETTER(std::int64_t, gem, Gem, UPDATE_USER_GEM_NUM)
MYINFO_SETTER(std::int64_t, fishEgg, FishEgg, UPDATE_USER_FISHEGG_NUM)
#undef MYINFO_SETTER

// A rise is announced with its size before the new value; a fall or no
// change announces the value alone.
void MyInfoMgr::SetDiamond(std::int64_t value) {
    const std::int64_t delta = value - diamond_;
    // From 100 to 130 this announces 30, then 130; from 130 to 90 only 90. During the delta event
    // diamond() still returns the old amount.
    if (delta > 0) Announce(Names::UPDATE_USER_DIAMOND_DELTA, delta);
    diamond_ = value;
    Announce(Names::UPDATE_USER_DIAMOND, value);
}

void MyInfoMgr::SetPt(std::int32_t value) {
    // Widened before subtracting, because two 32-bit values can differ by more than 32 bits hold:
    // -2000000000 to 2000000000 is a rise of 4000000000.
    const std::int64_t delta = static_cast<std::int64_t>(value) - pt_;
    if (delta > 0) Announce(Names::UPDATE_USER_PT_DELTA, delta);
    pt_ = value;
    Announce(Names::UPDATE_USER_PT, value);
}

void MyInfoMgr::SetHeadUrl(Text url) {
    headUrl_ = std::move(url);
    Announce(Names::UPDATE_USER_HEAD_ICON, headUrl_ ? engine::Value(*headUrl_) : engine::Value());
    // Written after the event, so a listener must take the url from the event or headUrl(), not
    // from GData. None and an empty url are stored alike.
    GData::Set(GDataType::MyHeadUrl, headUrl_.value_or(""));
}

void MyInfoMgr::SetOaid(std::string oaid) {
    oaid_ = std::move(oaid);
    GameLogger::Log("get oaid: " + Masked(oaid_));
}

void MyInfoMgr::SetRefreshToken(Text token) {
    if (token == refreshToken_) {
        // Cleared in store (logout, expiry) but held: the same token from the
        // next login must be kept again.
        if (refreshToken_ && !refreshToken_->empty() && GData::Get(GDataType::RefreshToken, "").empty())
            SetLoacalRefreshToken();
        return;
    }
    // A none or empty token replaces the held one, but the store call then returns early, so the
    // saved copy stays until it is cleared or overwritten.
    refreshToken_ = std::move(token);
    SetLoacalRefreshToken();
}

void MyInfoMgr::SetLoacalRefreshToken() {
    if (!refreshToken_ || refreshToken_->empty()) return;
    try {
        // Protect runs before Set, so if it throws, the previously stored value is left as it was.
        GData::Set(GDataType::RefreshToken, engine::KeyStore::Device().Protect(*refreshToken_));
    } catch (const std::exception& e) {
        // Never fall back to keeping the token in the clear.
        GameLogger::LogError(std::string("SetLoacalRefreshToken: the token was not stored, ") + e.what());
    }
}

// Works on the stored settings alone: refreshToken_ is not filled, so a caller that wants the
// token held must pass it to SetRefreshToken.
std::string MyInfoMgr::GetLocalRefreshToken() {
    const std::string stored = GData::Get(GDataType::RefreshToken, "");
    if (stored.empty()) return "";
    engine::KeyStore keys = engine::KeyStore::Device();
    if (engine::KeyStore::IsProtected(stored)) {
        auto clear = keys.Unprotect(stored);
        // An unreadable token gives the same empty result as no token; only the log tells them
        // apart, and the stored value is not erased.
        if (!clear) {
            GameLogger::LogError("GetLocalRefreshToken: the stored token cannot be read");
            return "";
        }
        GameLogger::Log("GetLocalRefreshToken: a stored token was read");
        return *clear;
    }
    auto legacy = DecodeLegacyToken(stored);
    if (!legacy) {
        GameLogger::LogError("GetLocalRefreshToken: the stored token cannot be read");
        return "";
    }
    GameLogger::Log("GetLocalRefreshToken: a stored token was read");
    // Failing to store the protected form does not fail the read: the token is still returned, and
    // the legacy text stays to be converted on a later call.
    try {
        GData::Set(GDataType::RefreshToken, keys.Protect(*legacy));
    } catch (const std::exception& e) {
        GameLogger::LogError(std::string("GetLocalRefreshToken: the token was not stored again, ") +
                             e.what());
    }
    return *legacy;
}

void MyInfoMgr::ClearLoacalRefreshToken() {
    // The held refreshToken_ survives this, which is the case SetRefreshToken checks for when the
    // same token comes again.
    GData::Set(GDataType::RefreshToken, "");
}

void MyInfoMgr::OnLocationInfo(const engine::ValueList& args) {
    if (args.size() < 2 || args[0].kind() != engine::Value::Kind::Bool) return;
    auto info = args[1].AsNative<LocationInfo>();
    if (!info) return;
    // A failed query says nothing about where the player is: what is known stays.
    if (!args[0].AsBool()) {
        GameLogger::Log("MyInfoMgr: the location query failed; the location is kept and not sent");
        return;
    }
    // Without a connection only the send is skipped; the fields below are still updated. The city
    // code is kept locally and is not part of the message.
    if (ClientNet* net = ClientNet::instance())
        net->Send("com_update_location", SpObject::Table({"country", info->country, "province",
                                                          info->province, "city", info->city}));
    country_ = info->country;
    province_ = info->province;
    city_ = info->city;
    cityCode_ = info->cityCode;
}

}  // namespace client
