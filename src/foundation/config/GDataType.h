#pragma once

#include <cstdint>
#include <string>

namespace client {

// Keys of the stored-settings store. Each member is stored under its own name.
enum class GDataType : std::int32_t {
    None = 0,
    LoginPlatform = 1,
    Ip = 2,
    Port = 3,
    Account = 4,
    PhoneNum = 5,
    Password = 6,
    CurServerEnvi = 7,
    DownloadDirectory = 8,
    RefreshToken = 9,
    CellFactorData = 10,
    AccountList = 11,
    SlotsData = 12,
    RealNameAuthNotShowTipAgain = 13,
    ClassicRoomCenterCell = 14,
    AudioSoundVol = 15,
    AudioMusicVol = 16,
    FishShadow = 17,
    UseGamePropNoTips = 18,
    ModuleExtFileMd5 = 19,
    FishPoolFoodProduceGuide = 20,
    FeedBackDate = 21,
    FeedBackCnt = 22,
    NoticeLastSaveTime = 23,
    ShaderLod = 24,
    BlindFish = 25,
    MyHeadUrl = 26,
    ChannelSign = 27,
    ServerType = 28,
    EnterGunRoomToDay = 29,
    OnlyOneGift = 30,
    LoginKeyMemberId = 31,
    LoginKeyPwd = 32,
    LoginKeyOpen = 33,
    ShownGPRank = 34,
    ShownRedpack = 35,
    QuerySecondaryPassword = 36,
    FishPoolSkinHotTips = 37,
    GDTRegistDate = 38,
    GDTLoginDate = 39,
    RecentEnterRoomType = 40,
    FirstChargeGift = 41,
    SdkLoginGetTokenTime = 42,
    Language = 43,
    ServerCfgDefaultValue = 44,
    Translating = 45,
};

// The stored name of a key: the member's name, or the decimal number for a
// value that names no member.
std::string GDataTypeName(GDataType key);

}  // namespace client
