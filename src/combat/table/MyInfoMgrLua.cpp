/*
 * Makes the one MyInfoMgr reachable from Lua through methods and named properties. The properties
 * go through the C++ getters and setters, so a script that assigns a currency raises the same
 * event as a C++ call, and assigning refreshToken can also store it.
 */
#include "combat/table/MyInfoMgr.h"
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"

namespace client {

// The scripts set most currencies from server messages and read the login
// fields; tokens are bound because the scripts log in with them.
void RegisterMyInfoMgrLua(engine::LuaState& state) {
    using M = MyInfoMgr;
    engine::LuaClass<M> cls(state, "MyInfoMgr");
    // The Add methods take a change, not a total: with gold at 500, AddGoldCoin(-200) ends in
    // SetGold(300), which announces 300.
    cls.StaticProperty("instance", [] { return &M::instance(); })
        .Method("Init", &M::Init)
        .Method("AddGoldCoin", &M::AddGoldCoin)
        .Method("AddDiamondCoin", &M::AddDiamondCoin)
        .Method("AddBeans", &M::AddBeans)
        .Method("AddFishCoin", &M::AddFishCoin)
        .Method("AddStrengthen", &M::AddStrengthen)
        .Method("AddNobilityExp", &M::AddNobilityExp)
        .Method("SetLoacalRefreshToken", &M::SetLoacalRefreshToken)
        .Method("GetLocalRefreshToken", &M::GetLocalRefreshToken)
        .Method("ClearLoacalRefreshToken", &M::ClearLoacalRefreshToken);
// The getter's name becomes the script's property name, so renaming a getter breaks scripts that
// use it. The value type is taken from the getter too: std::int64_t for gold, but a const
// reference to an optional string for uid, which the setter copies into its own parameter.
#define MYINFO_PROPERTY(name, Name) \
    cls.Property(                   \
        #name, [](const M& m) { return m.name(); }, [](M& m, decltype(m.name()) v) { m.Set##Name(v); });
    MYINFO_PROPERTY(payToken, PayToken)
    MYINFO_PROPERTY(openKey, OpenKey)
    MYINFO_PROPERTY(pf, Pf)
    MYINFO_PROPERTY(pfKey, PfKey)
    MYINFO_PROPERTY(uid, Uid)
    MYINFO_PROPERTY(sdkOpenId, SdkOpenId)
    MYINFO_PROPERTY(openId, OpenId)
    MYINFO_PROPERTY(unionId, UnionId)
    MYINFO_PROPERTY(memberId, MemberId)
    MYINFO_PROPERTY(phoneNum, PhoneNum)
    MYINFO_PROPERTY(accessToken, AccessToken)
    MYINFO_PROPERTY(refreshToken, RefreshToken)
    MYINFO_PROPERTY(nickName, NickName)
    MYINFO_PROPERTY(gender, Gender)
    MYINFO_PROPERTY(gold, Gold)
    MYINFO_PROPERTY(diamond, Diamond)
    MYINFO_PROPERTY(beans, Beans)
    MYINFO_PROPERTY(fishCoin, FishCoin)
    MYINFO_PROPERTY(cityStar, CityStar)
    MYINFO_PROPERTY(nobilityExp, NobilityExp)
    MYINFO_PROPERTY(nobilityLv, NobilityLv)
    MYINFO_PROPERTY(strengthen, Strengthen)
    MYINFO_PROPERTY(headUrl, HeadUrl)
    MYINFO_PROPERTY(picBg, PicBg)
    MYINFO_PROPERTY(medal, Medal)
    MYINFO_PROPERTY(country, Country)
    MYINFO_PROPERTY(province, Province)
    MYINFO_PROPERTY(city, City)
    MYINFO_PROPERTY(cityCode, CityCode)
    MYINFO_PROPERTY(firstSave, FirstSave)
    MYINFO_PROPERTY(safeGold, SafeGold)
    MYINFO_PROPERTY(pt, Pt)
    MYINFO_PROPERTY(cash, Cash)
    MYINFO_PROPERTY(xgAlias, XgAlias)
    MYINFO_PROPERTY(welfarePoint, WelfarePoint)
    MYINFO_PROPERTY(gem, Gem)
    MYINFO_PROPERTY(fishEgg, FishEgg)
    MYINFO_PROPERTY(oaid, Oaid)
#undef MYINFO_PROPERTY
}

}  // namespace client
