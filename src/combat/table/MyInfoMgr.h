#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Value.h"

namespace client {

// What the client knows about the local player: login identities and
// tokens, profile facts, location, currencies and counters. Every currency
// or counter setter announces the new value through the event dispatcher
// (diamond and pt announce a rise first), so panels update without polling.
// The refresh token is also kept in the stored settings, only in protected
// (encrypted) form, and never written to a log. Texts that start as none
// are std::nullopt. One instance for the run; main thread only.
class MyInfoMgr {
public:
    using Text = std::optional<std::string>;

    // Made on first use; making it sets gold and diamond to 0 through their
    // setters, which announces both.
    static MyInfoMgr& instance();
    // The game uses the one instance; tests and tools may make their own.
    MyInfoMgr();

    // Listens to "ON_SDK_QUERY_MY_LOCATION_INFO" (once).
    void Init();

// A property without an event: `name()` and `Set<Name>(value)`.
#define MYINFO_PLAIN(Type, name, Name, init) \
    const Type& name() const {               \
        return name##_;                      \
    }                                        \
    void Set##Name(Type value) {             \
        name##_ = std::move(value);          \
    }                                        \
                                             \
private:                                     \
    Type name##_ = init;                     \
                                             \
public:
    MYINFO_PLAIN(Text, payToken, PayToken, std::nullopt)
    MYINFO_PLAIN(Text, openKey, OpenKey, std::nullopt)
    MYINFO_PLAIN(Text, pf, Pf, std::nullopt)
    MYINFO_PLAIN(Text, pfKey, PfKey, std::nullopt)
    MYINFO_PLAIN(Text, uid, Uid, std::nullopt)
    MYINFO_PLAIN(Text, sdkOpenId, SdkOpenId, std::nullopt)
    MYINFO_PLAIN(Text, openId, OpenId, std::nullopt)
    MYINFO_PLAIN(std::int64_t, unionId, UnionId, 0)
    MYINFO_PLAIN(std::int32_t, memberId, MemberId, 0)
    MYINFO_PLAIN(Text, phoneNum, PhoneNum, std::nullopt)
    MYINFO_PLAIN(Text, accessToken, AccessToken, std::nullopt)
    MYINFO_PLAIN(std::string, nickName, NickName, "")
    MYINFO_PLAIN(std::string, gender, Gender, "m")
    MYINFO_PLAIN(std::int64_t, cityStar, CityStar, 0)
    MYINFO_PLAIN(std::string, country, Country, "")
    MYINFO_PLAIN(std::string, province, Province, "")
    MYINFO_PLAIN(std::string, city, City, "")
    MYINFO_PLAIN(std::string, cityCode, CityCode, "")
    MYINFO_PLAIN(std::int32_t, firstSave, FirstSave, 0)
    MYINFO_PLAIN(std::int64_t, safeGold, SafeGold, 0)
    MYINFO_PLAIN(std::string, xgAlias, XgAlias, "")
#undef MYINFO_PLAIN

// A property whose every set stores and announces the new value.
#define MYINFO_EVENT(Type, name, Name) \
    Type name() const {                \
        return name##_;                \
    }                                  \
    void Set##Name(Type value);        \
                                       \
private:                               \
    Type name##_ = 0;                  \
                                       \
public:
    MYINFO_EVENT(std::int64_t, gold, Gold)
    MYINFO_EVENT(std::int64_t, diamond, Diamond)
    MYINFO_EVENT(std::int64_t, beans, Beans)
    MYINFO_EVENT(std::int64_t, fishCoin, FishCoin)
    MYINFO_EVENT(std::int32_t, nobilityExp, NobilityExp)
    MYINFO_EVENT(std::int32_t, nobilityLv, NobilityLv)
    MYINFO_EVENT(std::int32_t, strengthen, Strengthen)
    MYINFO_EVENT(std::int32_t, picBg, PicBg)
    MYINFO_EVENT(std::int64_t, medal, Medal)
    MYINFO_EVENT(std::int32_t, pt, Pt)
    MYINFO_EVENT(float, cash, Cash)
    MYINFO_EVENT(std::int64_t, welfarePoint, WelfarePoint)
    MYINFO_EVENT(std::int64_t, gem, Gem)
    MYINFO_EVENT(std::int64_t, fishEgg, FishEgg)
#undef MYINFO_EVENT

    // Announced with "UPDATE_USER_HEAD_ICON", then kept under MyHeadUrl.
    const Text& headUrl() const {
        return headUrl_;
    }
    void SetHeadUrl(Text url);
    // The device advertising id; logged masked, as logs leave the device.
    const std::string& oaid() const {
        return oaid_;
    }
    void SetOaid(std::string oaid);

    void AddGoldCoin(std::int64_t delta) {
        SetGold(gold_ + delta);
    }
    void AddDiamondCoin(std::int64_t delta) {
        SetDiamond(diamond_ + delta);
    }
    void AddBeans(std::int32_t delta) {
        SetBeans(beans_ + delta);
    }
    void AddFishCoin(std::int32_t delta) {
        SetFishCoin(fishCoin_ + delta);
    }
    void AddStrengthen(std::int32_t delta) {
        SetStrengthen(strengthen_ + delta);
    }
    void AddNobilityExp(std::int32_t delta) {
        SetNobilityExp(nobilityExp_ + delta);
    }

    const Text& refreshToken() const {
        return refreshToken_;
    }
    // Holds a changed token and stores it (an empty one is not stored). The
    // same token again is stored only when the stored one was cleared.
    void SetRefreshToken(Text token);
    // Stores the held token in protected form; nothing for an empty one.
    void SetLoacalRefreshToken();
    // The stored token in clear, or the empty text; a token of the legacy
    // form is stored again protected.
    std::string GetLocalRefreshToken();
    void ClearLoacalRefreshToken();

private:
    void OnLocationInfo(const engine::ValueList& args);
    static void Announce(std::string_view event, engine::Value value);

    Text headUrl_;
    std::string oaid_ = "00000000";
    Text refreshToken_;
    bool inited_ = false;
};

}  // namespace client
