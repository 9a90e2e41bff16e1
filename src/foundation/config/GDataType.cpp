/*
 * Turns a key into the text it is stored under by using its number as an index into a name table.
 */
#include "foundation/config/GDataType.h"

#include <array>
#include <string_view>

namespace client {

namespace {
// Position must equal enum value: index 6 is "Password", index 45 "Translating". With too few
// strings the tail entries would silently be empty. GData compares these texts to pick out
// password keys, so spelling matters.
constexpr std::array<std::string_view, 46> kNames = {
    "None",
    "LoginPlatform",
    "Ip",
    "Port",
    "Account",
    "PhoneNum",
    "Password",
    "CurServerEnvi",
    "DownloadDirectory",
    "RefreshToken",
    "CellFactorData",
    "AccountList",
    "SlotsData",
    "RealNameAuthNotShowTipAgain",
    "ClassicRoomCenterCell",
    "AudioSoundVol",
    "AudioMusicVol",
    "FishShadow",
    "UseGamePropNoTips",
    "ModuleExtFileMd5",
    "FishPoolFoodProduceGuide",
    "FeedBackDate",
    "FeedBackCnt",
    "NoticeLastSaveTime",
    "ShaderLod",
    "BlindFish",
    "MyHeadUrl",
    "ChannelSign",
    "ServerType",
    "EnterGunRoomToDay",
    "OnlyOneGift",
    "LoginKeyMemberId",
    "LoginKeyPwd",
    "LoginKeyOpen",
    "ShownGPRank",
    "ShownRedpack",
    "QuerySecondaryPassword",
    "FishPoolSkinHotTips",
    "GDTRegistDate",
    "GDTLoginDate",
    "RecentEnterRoomType",
    "FirstChargeGift",
    "SdkLoginGetTokenTime",
    "Language",
    "ServerCfgDefaultValue",
    "Translating",
};
}  // namespace

std::string GDataTypeName(GDataType key) {
    auto n = static_cast<std::int32_t>(key);
    // The lower bound keeps negative values from indexing the table: -1 gives "-1", and 46 gives
    // "46".
    if (n >= 0 && n < static_cast<std::int32_t>(kNames.size())) return std::string(kNames[n]);
    return std::to_string(n);
}

}  // namespace client
