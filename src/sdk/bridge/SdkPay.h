#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/android/JavaSide.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Value.h"
#include "net/sproto/SpObject.h"
#include "sdk/bridge/SdkServices.h"

namespace client::OrbSdk {

// The pay error codes: 0 and below general, 100-101 client conditions,
// 200-246 the game server's order errors, then a block of a hundred per
// channel SDK.
enum class PayErr : std::int32_t {
    Ok = 0,
    Unknown = -1,
    UserCancel = -2,
    HasnotPayQuery = 100,
    NotInstallApp = 101,
    PayBeginUnknown = 200,
    PayNotEnable = 201,
    GenOrderFailed = 202,
    ArgsError = 203,
    ConnectPaySvrFailed = 204,
    PaySvrStateNot200 = 205,
    ParsePaySvrDataFailed = 206,
    PayFailed = 207,
    ParsePayDataFailed = 208,
    SvrError = 209,
    NotFoundOrder = 210,
    OrderClosed = 211,
    OrderInvalid = 212,
    PayPubKeyInvalid = 213,
    SignInvalid = 214,
    SvrCfgError = 215,
    TransactionIsFinish = 216,
    TransactionExpiration = 217,
    InvalidProxyOpenid = 218,
    ProxyInventory = 219,
    ExternArgsError = 220,
    ProxyDataError = 221,
    ProductErr = 222,
    OneYuanGiftAlreadyBuy = 223,
    AutoFireGiftAlreadyBuy = 224,
    TimeLimit = 225,
    CouponNotEnough = 226,
    FirstRechargeGiftBagBuy = 227,
    FirstRechargeGiftBagNotFinish = 228,
    FirstRechargeGiftBagHasGot = 229,
    GiftBuyLimit = 231,
    TreasureDailyInitFailed = 232,
    TreasureDailyConfig = 233,
    TreasureDailyHasBuy = 234,
    AgeNotEnough = 235,
    UnderAgeMonthLimit = 236,
    UnderAgeDayLimit = 237,
    TreasureDailyClose = 238,
    RealNameFirst = 239,
    NotRealNameMonth = 243,
    NotRealNameTime = 244,
    TreasureDailySnatch = 245,
    TreasureDailyNotBegin = 246,
    LuanchWXPayUnknown = 300,
    LuanchWXPayError = 301,
    LuanchAlipayUnknown = 400,
    LuanchAlipayError = 401,
    LuanchAlipayNoRetJson = 402,
    LuanchAlipayNoRetCode = 403,
    LuanchAlipayProcessing = 404,
    LuanchAlipayOrderFail = 405,
    LuanchAlipayRepeat = 406,
    LuanchAlipayNetErr = 408,
    LuanchAlipayOtherErr = 409,
    LuanchAlipayCodeNotInt = 410,
    MiPayOrderIsNull = 500,
    LuanchMiPayUnknown = 501,
    LuanchMiPayError = 502,
    LuanchMiPayLoginSuccess = 503,
    LuanchMiPayNoRetJson = 504,
    LuanchMiPayErrorJson = 505,
    OppoPayOrderIsNull = 600,
    LuanchOppoPayUnknown = 601,
    LuanchOppoPayError = 602,
    LuanchOppoPayLoginSuccess = 603,
    LuanchOppoPayNoRetJson = 604,
    LuanchOppoPayErrorJson = 605,
    OppoAuthenFailure = 606,
    VivoPayOrderIsNull = 700,
    VivoPayCancel = 701,
    VivoPayOtherError = 702,
    VivoPayParamsError = 703,
    VivoPayResultReqOutTime = 704,
    VivoPayNotEnough = 705,
    VivoPayInitFailure = 706,
    LuanchVivoPayErrorJson = 707,
    XfPayOrderIsNull = 800,
    LuanchXfPayNoRetJson = 801,
    LuanchXfPayErrorJson = 802,
    XfAuthenFailure = 803,
    XfAppNotInstall = 804,
    MidasPayOrderIsNull = 900,
    MidasPayCancel = 901,
    MidasPayUnknowResult = 902,
    MidasPayError = 903,
    MidasPayTokenTimeout = 904,
    MidasPayParamError = 905,
    HuaweiPayOrderIsNull = 1000,
    HuaweiPayCancel = 1001,
    HuaweiPayUnknowResult = 1002,
    HuaweiPayError = 1003,
    HuaweiPayTokenTimeout = 1004,
    HuaweiPayParamError = 1005,
    JYPayOrderIsNull = 1100,
    JYPayCancel = 1101,
    JYPayUnknowResult = 1102,
    JYPayError = 1103,
    JYPayTokenTimeout = 1104,
    JYPayParamError = 1105,
    BaiduPayOrderIsNull = 1200,
    BaiduPayCancel = 1201,
    BaiduPayUnknowResult = 1202,
    BaiduPayError = 1203,
    BaiduPayTokenTimeout = 1204,
    BaiduPayParamError = 1205,
    GooglePayOrderIsNull = 1300,
    GooglePayUnknowResult = 1302,
    GooglePayError = 1303,
    GooglePayParamError = 1304,
    KiripPayOrderIsNull = 1400,
    KiripPayUnknowResult = 1402,
    KiripPayError = 1403,
    KiripPayParamError = 1404,
};

bool IsPayErr(std::int32_t code);
// The text shown for a pay code.
std::string PayErrText(std::int32_t code);

// A route's answer.
struct SdkResult : ISdkPayResult {
    explicit SdkResult(PayChannel c) : channel_(c) {}
    PayChannel channel() const override { return channel_; }

private:
    PayChannel channel_;
};

// isOk, the text to show (the message, else the code's text) and whether it
// must be shown.
PayResult ToPayResult(const ISdkPayResult& r);

class IGooglePay {
public:
    virtual ~IGooglePay() = default;
    virtual void Init() = 0;
    virtual void Pay(std::int32_t product, std::int32_t diamond, const std::string& addition,
                     const std::string& extra, PayDone done) = 0;
};

class IKiripPay {
public:
    virtual ~IKiripPay() = default;
    virtual void Init() = 0;
    virtual void Pay(std::int32_t product, std::int32_t diamond, const std::string& addition,
                     const std::string& channel, const std::string& phoneId, PayDone done) = 0;
    virtual void PayEnd() = 0;
};

// The two payment routes behind the facade.
class SdkPayService : public ISdkPayService {
public:
    void SetGooglePay(IGooglePay* pay) { google_ = pay; }
    void SetKiripPay(IKiripPay* pay) { kirip_ = pay; }
    void GooglePay(std::int32_t product, std::int32_t diamond, const std::string& addition,
                   const std::string& extra, PayDone done) override;
    void KiripPay(std::int32_t product, std::int32_t diamond, const std::string& addition,
                  const std::string& channel, const std::string& phoneId, PayDone done) override;
    // The server's order error as a pay code: 0 stays 0, n becomes n + 200
    // when that is a code; else logged and returned as it is.
    static std::int32_t GetPayQueryPayErrCode(std::int32_t serverCode);

private:
    IGooglePay* google_ = nullptr;
    IKiripPay* kirip_ = nullptr;
};

// One pending completion at a time; a new Pay replaces it.
class PayRoute {
public:
    void Keep(PayDone done) { pending_ = std::move(done); }
    bool pending() const { return static_cast<bool>(pending_); }
    void Finish(PayChannel channel, std::int32_t code, const std::string& text);

private:
    PayDone pending_;
};

// Google Play billing through the app's Java pay tool, ordered and checked
// by the game server.
class GooglePayAndroid : public engine::Behaviour, public engine::android::IJavaMessageReceiver, public IGooglePay {
public:
    static constexpr const char* kObjectName = "GooglePayAndroid";
    static constexpr const char* kPayToolClass = "com.android.trivialdrivesample.util.PayTool";
    // The shared route, made on first use.
    static GooglePayAndroid* instance();

    void Init() override;
    void Pay(std::int32_t product, std::int32_t diamond, const std::string& addition, const std::string& extra,
             PayDone done) override;
    void PayInitCallBack(const std::string& text);
    void OrderMessage(const std::string& text);
    bool OnJavaMessage(const std::string& method, const std::string& text) override;
    bool pending() const { return route_.pending(); }

    static void ResetForTest();

protected:
    void OnDestroy() override;

private:
    void OnLoginSucc(const engine::ValueList&);
    void OnBegin(const SpObjectPtr& reply);
    void OnEnd(const SpObjectPtr& reply);
    void Finish(std::int32_t code, const std::string& text);

    PayRoute route_;
    bool setUp_ = false;
};

// The Kirip channel: the server's order opens a payment page in the in-app
// web view; closing the page asks the server whether the order was paid.
class KiripPayAndroid : public engine::Behaviour, public IKiripPay {
public:
    static constexpr const char* kObjectName = "KiripPayAndroid";
    static KiripPayAndroid* instance();
    // The shared route when it has been made, else none.
    static KiripPayAndroid* existing();

    void Init() override;
    void Pay(std::int32_t product, std::int32_t diamond, const std::string& addition, const std::string& channel,
             const std::string& phoneId, PayDone done) override;
    void PayEnd() override;
    const std::string& currentOrderId() const { return orderId_; }
    bool pending() const { return route_.pending(); }

    static void ResetForTest();

protected:
    void OnDestroy() override;

private:
    void OnLoginSucc(const engine::ValueList&);
    void OnBegin(const SpObjectPtr& reply);
    void OnEnd(const SpObjectPtr& reply);

    PayRoute route_;
    bool setUp_ = false;
    std::string orderId_;
    bool orderOpen_ = false;
};

}  // namespace client::OrbSdk
