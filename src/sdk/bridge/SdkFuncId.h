#pragma once

#include <cstdint>

namespace client::OrbSdk {

// The function ids of the Java side's messages (38 and 39 are not assigned).
enum class SdkFuncId : std::int32_t {
    AppMiscAwake = 1,
    WXAuthResp = 2,
    ShareResp = 3,
    WXPayResp = 4,
    AlipayPayResp = 5,
    AMapMyLocationResp = 6,
    AMapNearbyResp = 7,
    AMapUploadResp = 8,
    CheckPermission = 9,
    MiLoginResp = 10,
    OppoLoginResp = 11,
    MiPayLoginResp = 12,
    MiPayOrderResp = 13,
    VivoLoginResp = 14,
    OppoPayOrderResp = 15,
    VivoPayOrderResp = 16,
    VivoLogoutResp = 17,
    VivoReportRoleInfoResp = 18,
    QQAuthResp = 19,
    UserInfoResp = 20,
    VivoGetChannelInfo = 21,
    WxOrQQLocalAutoAuthResp = 22,
    XfLoginResp = 23,
    XfPayOrderResp = 24,
    MidasPayOrderResp = 25,
    HuaweiLoginResp = 26,
    HuaweiPayResp = 27,
    JYLoginResp = 28,
    JYPayResp = 29,
    JYQuitResp = 30,
    BaiduLoginResp = 31,
    BaiduPayResp = 32,
    BaiduExitResp = 33,
    VivoOrderResultInfo = 34,
    VivoGetDeviceUUID = 35,
    HuaweiCertificateResp = 36,
    HuaweiCertificateActivityResp = 37,
    BiliBiliLoginResp = 40,
    BiliBiliPayResp = 41,
    MSASdkGetOaidResp = 42,
};

}  // namespace client::OrbSdk
