#include "sdk/bridge/SdkPay.h"

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/android/JavaClass.h"
#include "engine/core/SceneObject.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/l10n/I18NS.h"
#include "foundation/log/GameLogger.h"
#include "net/socket/ClientNet.h"
#include "net/socket/NetMsgDispatcher.h"
#include "sdk/bridge/SdkJson.h"
#include "sdk/bridge/SdkSettings.h"
#include "ui/screens/UniWebRoot.h"

namespace client::OrbSdk {

namespace {

constexpr std::int32_t kPayErrValues[] = {0, -1, -2, 100, 101, 200, 201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211, 212, 213, 214, 215, 216, 217, 218, 219, 220, 221, 222, 223, 224, 225, 226, 227, 228, 229, 231, 232, 233, 234, 235, 236, 237, 238, 239, 243, 244, 245, 246, 300, 301, 400, 401, 402, 403, 404, 405, 406, 408, 409, 410, 500, 501, 502, 503, 504, 505, 600, 601, 602, 603, 604, 605, 606, 700, 701, 702, 703, 704, 705, 706, 707, 800, 801, 802, 803, 804, 900, 901, 902, 903, 904, 905, 1000, 1001, 1002, 1003, 1004, 1005, 1100, 1101, 1102, 1103, 1104, 1105, 1200, 1201, 1202, 1203, 1204, 1205, 1300, 1302, 1303, 1304, 1400, 1402, 1403, 1404};

using ordered = nlohmann::ordered_json;

std::string S(std::int32_t n) {
    return std::to_string(n);
}

bool In(std::int32_t c, std::int32_t lo, std::int32_t hi) {
    return c >= lo && c <= hi;
}

// The caller's addition as a JSON object (empty text: an empty object).
std::optional<ordered> AdditionObject(const std::string& addition) {
    if (addition.empty()) return ordered::object();
    try {
        ordered j = ordered::parse(addition);
        if (j.is_object()) return j;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

// The Kirip order text with the payer's facts masked, for the log.
std::string MaskedPayer(ordered j) {
    for (const char* key : {"mobile", "email", "payer"})
        if (j.contains(key)) j[key] = "***";
    return j.dump();
}

NetMsgDispatcher::Handler Reply(const void* owner, const char* tag, std::function<void(const SpObjectPtr&)> fn) {
    return {owner, tag, [fn](const std::string&, const SpObjectPtr& v) { fn(v); }};
}

bool Send(const std::string& proto, SpObjectPtr value) {
    ClientNet* net = ClientNet::instance();
    if (!net) return false;
    net->Send(proto, std::move(value));
    return true;
}

bool HasText(const SpObjectPtr& v, const char* key) {
    return v && v->Get(key) && !SpObject::GetString(v, key).empty();
}

}  // namespace

bool IsPayErr(std::int32_t code) {
    return std::find(std::begin(kPayErrValues), std::end(kPayErrValues), code) != std::end(kPayErrValues);
}

std::string PayErrText(std::int32_t c) {
    auto str = [](std::uint32_t id) { return I18NS::GetStr(id); };
    if (c == 0) return "";
    if (c == -2) return str(490);
    if (c == -1 || c == 100 || In(c, 200, 216)) return str(489) + ":(" + S(c) + ")";
    if (In(c, 217, 229) || c == 231 || c == 300 || c == 301 || In(c, 400, 406) || In(c, 408, 410) || c == 504 ||
        c == 505)
        return str(489) + "(" + S(c) + ")";
    switch (c) {
        case 232: return str(5035);
        case 233: return str(5036);
        case 234: return str(5037);
        case 238: return str(5038);
        case 239: return str(4984);
        case 245: return str(5030);
        case 246: return str(5117);
        case 235: return "realName:2";
        case 236: return "realName:1";
        case 237: return "realName:0";
        case 243: return "realName:3";
        case 244: return "realName:4";
        default: return "unknow error_code: " + S(c);
    }
}

PayResult ToPayResult(const ISdkPayResult& r) {
    PayResult p;
    p.isOk = r.code == 0;
    p.isCanclled = r.cancelled;
    if (!p.isOk) {
        p.descStr = r.message && !r.message->empty() ? *r.message : PayErrText(r.code);
        // Set only when no text was found; the scripts read it this way round.
        p.needShowDesc = p.descStr.empty();
    }
    return p;
}

void SdkPayService::GooglePay(std::int32_t product, std::int32_t diamond, const std::string& addition,
                              const std::string& extra, PayDone done) {
    GameLogger::Log("OrbSdk.GooglePay(): called");
    GameLogger::Log("product=" + S(product) + ", diamond=" + S(diamond) + ", addition=" + addition);
    if (google_) google_->Pay(product, diamond, addition, extra, std::move(done));
}

void SdkPayService::KiripPay(std::int32_t product, std::int32_t diamond, const std::string& addition,
                             const std::string& channel, const std::string& phoneId, PayDone done) {
    GameLogger::Log("OrbSdk.KiripPay(): called");
    GameLogger::Log("product=" + S(product) + ", diamond=" + S(diamond) + ", addition=" + addition);
    if (kirip_) kirip_->Pay(product, diamond, addition, channel, phoneId, std::move(done));
}

std::int32_t SdkPayService::GetPayQueryPayErrCode(std::int32_t code) {
    if (code == 0) return 0;
    if (IsPayErr(code + 200)) return code + 200;
    GameLogger::LogError("OrbPay.GetPayQueryPayErrCode,Unknown error_code:" + S(code));
    return code;
}

void PayRoute::Finish(PayChannel channel, std::int32_t code, const std::string& text) {
    if (!pending_) return;
    SdkResult r(channel);
    r.code = code;
    r.message = text;
    PayDone done = std::move(pending_);
    pending_ = nullptr;
    try {
        done(r);
    } catch (const std::exception& e) {
        GameLogger::LogException(e);
    }
}

// ---- Google Play ----

namespace {
GooglePayAndroid* g_google = nullptr;
KiripPayAndroid* g_kirip = nullptr;
std::unique_ptr<engine::android::JavaClass>& PayTool() {
    static std::unique_ptr<engine::android::JavaClass> tool;
    if (!tool) tool = engine::android::JavaClass::Bind(GooglePayAndroid::kPayToolClass);
    return tool;
}
}  // namespace

GooglePayAndroid* GooglePayAndroid::instance() {
    if (!g_google) {
        auto* obj = engine::SceneObject::Create(kObjectName);
        engine::DontDestroyOnLoad(obj);
        g_google = obj->AddComponent<GooglePayAndroid>();
        g_google->Init();
    }
    return g_google;
}

void GooglePayAndroid::ResetForTest() {
    g_google = nullptr;
    PayTool().reset();
}

void GooglePayAndroid::OnDestroy() {
    EventDispatcher::instance().UnRegist("LOGIN_OPENID2_SUCC", MyEventHandler::Bind(this, &GooglePayAndroid::OnLoginSucc));
    if (g_google == this) g_google = nullptr;
}

void GooglePayAndroid::Init() {
    EventDispatcher::instance().Regist("LOGIN_OPENID2_SUCC", MyEventHandler::Bind(this, &GooglePayAndroid::OnLoginSucc));
}

void GooglePayAndroid::OnLoginSucc(const engine::ValueList&) {
    if (setUp_) return;
    setUp_ = true;
    NetMsgDispatcher::Register(NetMsgDispatcher::Response, "google_pay_begin",
                               Reply(this, "OnBegin", [this](const SpObjectPtr& v) { OnBegin(v); }));
    NetMsgDispatcher::Register(NetMsgDispatcher::Response, "google_pay_end",
                               Reply(this, "OnEnd", [this](const SpObjectPtr& v) { OnEnd(v); }));
    if (auto& tool = PayTool()) tool->CallStatic("InitPayTool", std::string("nullo"), sceneObject()->name(), true);
    else
        GameLogger::Log("GooglePayAndroid: no Java pay tool");
    GameLogger::Log("google pay init");
}

void GooglePayAndroid::Pay(std::int32_t product, std::int32_t, const std::string& addition, const std::string&,
                           PayDone done) {
    route_.Keep(std::move(done));
    auto ext = AdditionObject(addition);
    if (!ext) {
        GameLogger::LogError("GooglePayAndroid.Pay: the addition is not a JSON object: " + addition);
        Finish(static_cast<std::int32_t>(PayErr::GooglePayParamError), "the addition is not a JSON object");
        return;
    }
    const std::string externInfo = ext->dump();
    GameLogger::Log("GooglePayAndroid.Pay:" + S(product) + " jsondata:" + externInfo);
    if (!Send("google_pay_begin", SpObject::Table({"product", product, "extern_info", externInfo}))) {
        GameLogger::LogError("GooglePayAndroid.Pay: not connected to the game server");
        Finish(static_cast<std::int32_t>(PayErr::GooglePayOrderIsNull), "pay_begin:error no connection");
    }
}

void GooglePayAndroid::OnBegin(const SpObjectPtr& v) {
    const std::int32_t code = SpObject::GetInt(v, "error_code");
    if (code != 0) {
        GameLogger::Log("pay_begin:error" + S(code));
        Finish(1300, "pay_begin:error" + S(code));
        return;
    }
    for (const char* key : {"order_id", "product_id"}) {
        if (!HasText(v, key)) {
            GameLogger::LogError(std::string("GooglePayAndroid: google_pay_begin answered 0 without ") + key);
            Finish(1300, std::string("pay_begin:error no ") + key);
            return;
        }
    }
    const std::string order = SpObject::GetString(v, "order_id");
    const std::string productId = SpObject::GetString(v, "product_id");
    GameLogger::Log("order_id:" + order + " product_id" + productId);
    if (auto& tool = PayTool()) {
        tool->CallStatic("BugProduct", productId, order);
    } else {
        GameLogger::LogError("GooglePayAndroid: no Java pay tool for the purchase");
        Finish(static_cast<std::int32_t>(PayErr::GooglePayError), "no pay tool");
    }
}

void GooglePayAndroid::OrderMessage(const std::string& text) {
    GameLogger::Log("getOrderMessage:" + MaskSecrets(text));
    auto decoded = DecodeSdkJson(text);
    const SdkJsonTable* t = decoded ? decoded->AsTable() : nullptr;
    if (!t) {
        // An answer that cannot be read would leave the purchase waiting for
        // ever: it ends as a parameter error instead.
        GameLogger::LogError("GooglePayAndroid.OrderMessage: the purchase answer is no JSON object");
        Finish(1304, "");
        return;
    }
    for (const char* key : {"state", "OrderID", "SignData"}) {
        if (!t->count(key)) {
            GameLogger::LogError(std::string("GooglePayAndroid.OrderMessage: the purchase answer lacks ") + key);
            Finish(1304, "");
            return;
        }
    }
    std::int32_t state = 100;
    try {
        size_t used = 0;
        const std::string s = t->at("state").AsText();
        const long long n = std::stoll(s, &used);
        if (used == s.size() && n >= INT32_MIN && n <= INT32_MAX) state = static_cast<std::int32_t>(n);
    } catch (const std::exception&) {
    }
    if (state == 0 || state == 1) {
        GameLogger::Log("google_pay_end");
        Send("google_pay_end", SpObject::Table({"order_id", t->at("OrderID").AsText(), "receipt_data",
                                                t->at("SignData").AsText()}));
    } else if (state == 101) {
        Finish(-2, "");
    } else {
        Finish(1303, "");
    }
}

void GooglePayAndroid::OnEnd(const SpObjectPtr& v) {
    const std::int32_t code = SpObject::GetInt(v, "error_code");
    const std::string order = SpObject::GetString(v, "order_id");
    GameLogger::Log("app receipt_data error:" + S(code));
    auto& tool = PayTool();
    if (code == 0) {
        GameLogger::Log("receipt_data ok");
        if (tool) tool->CallStatic("DeleteOrder", order);
        Finish(0, "");
        return;
    }
    // 4 and 7: the server has seen the order through; the purchase is consumed all the same.
    if ((code == 4 || code == 7) && tool) tool->CallStatic("DeleteOrder", order);
    Finish(1303, "check pay order error:" + S(code));
}

void GooglePayAndroid::Finish(std::int32_t code, const std::string& text) {
    GameLogger::Log(std::string("EmitPayCallback mOnFinish:") + (route_.pending() ? "True" : "False"));
    route_.Finish(PayChannel::Google, code, text);
}

void GooglePayAndroid::PayInitCallBack(const std::string& text) {
    GameLogger::Log("PayInitCallBack:" + text);
    GameLogger::Log(text == "1" ? "PayInit Ok" : "PayInit Error Occur");
}

bool GooglePayAndroid::OnJavaMessage(const std::string& method, const std::string& text) {
    if (method == "PayInitCallBack") PayInitCallBack(text);
    else if (method == "OrderMessage")
        OrderMessage(text);
    else
        return false;
    return true;
}

// ---- Kirip ----

KiripPayAndroid* KiripPayAndroid::instance() {
    if (!g_kirip) {
        auto* obj = engine::SceneObject::Create(kObjectName);
        engine::DontDestroyOnLoad(obj);
        g_kirip = obj->AddComponent<KiripPayAndroid>();
        g_kirip->Init();
    }
    return g_kirip;
}

KiripPayAndroid* KiripPayAndroid::existing() {
    return g_kirip;
}

void KiripPayAndroid::ResetForTest() {
    g_kirip = nullptr;
}

void KiripPayAndroid::OnDestroy() {
    EventDispatcher::instance().UnRegist("LOGIN_OPENID2_SUCC", MyEventHandler::Bind(this, &KiripPayAndroid::OnLoginSucc));
    if (g_kirip == this) g_kirip = nullptr;
}

void KiripPayAndroid::Init() {
    EventDispatcher::instance().Regist("LOGIN_OPENID2_SUCC", MyEventHandler::Bind(this, &KiripPayAndroid::OnLoginSucc));
}

void KiripPayAndroid::OnLoginSucc(const engine::ValueList&) {
    if (setUp_) return;
    setUp_ = true;
    NetMsgDispatcher::Register(NetMsgDispatcher::Response, "kirip_pay_begin",
                               Reply(this, "OnBegin", [this](const SpObjectPtr& v) { OnBegin(v); }));
    NetMsgDispatcher::Register(NetMsgDispatcher::Response, "kirip_pay_end",
                               Reply(this, "OnEnd", [this](const SpObjectPtr& v) { OnEnd(v); }));
    GameLogger::Log("kirip pay init");
}

void KiripPayAndroid::Pay(std::int32_t product, std::int32_t diamond, const std::string& addition,
                          const std::string& channel, const std::string& phoneId, PayDone done) {
    GameLogger::Log("OrbSdk.KiripPayAndroid.IKiripPay.Pay(): called product:" + S(product) + ",diamond:" +
                    S(diamond) + ",extern_info:" + addition + ",channel:" + channel +
                    ",phone_id:" + (phoneId.empty() ? "" : "***"));
    route_.Keep(std::move(done));
    orderId_.clear();
    orderOpen_ = false;
    auto ext = AdditionObject(addition);
    if (!ext) {
        GameLogger::LogError("KiripPayAndroid.Pay: the addition is not a JSON object: " + addition);
        route_.Finish(PayChannel::Kirip, static_cast<std::int32_t>(PayErr::KiripPayParamError),
                      "the addition is not a JSON object");
        return;
    }
    const SdkSettings settings = SdkSettings::Get();
    (*ext)["mobile"] = phoneId.empty() ? settings.kiripPayerMobile : phoneId;
    (*ext)["email"] = settings.kiripPayerEmail;
    (*ext)["payer"] = settings.kiripPayerName;
    (*ext)["channel"] = channel;
    (*ext)["gold"] = diamond;
    GameLogger::Log("OrbSdk.KiripPayAndroid.IKiripPay.Pay(): called product:" + S(product) +
                    ",extern_info:" + MaskedPayer(*ext));
    if (!Send("kirip_pay_begin", SpObject::Table({"product", product, "extern_info", ext->dump()}))) {
        GameLogger::LogError("KiripPayAndroid.Pay: not connected to the game server");
        route_.Finish(PayChannel::Kirip, 1400, "pay_begin:error no connection");
    }
}

void KiripPayAndroid::OnBegin(const SpObjectPtr& v) {
    GameLogger::LogYellow("KiripPayAndroid.OnServerPayBegin!!");
    EventDispatcher::instance().DispatchEvent("KIRIP_PAY_BEGIN_REPLY");
    const std::int32_t code = SpObject::GetInt(v, "error_code");
    if (code != 0) {
        GameLogger::Log("pay_begin:error" + S(code));
        route_.Finish(PayChannel::Kirip, 1400, "pay_begin:error" + S(code));
        return;
    }
    for (const char* key : {"order_id", "pay_code"}) {
        if (!HasText(v, key)) {
            GameLogger::LogError(std::string("KiripPayAndroid: kirip_pay_begin answered 0 without ") + key);
            route_.Finish(PayChannel::Kirip, 1400, std::string("pay_begin:error no ") + key);
            return;
        }
    }
    const std::string page = SpObject::GetString(v, "pay_code");
    orderId_ = SpObject::GetString(v, "order_id");
    orderOpen_ = true;
    GameLogger::LogYellow("KiripPay OnServerPayBegin order_id:" + orderId_ + " url:" + page);
    UniWebRoot::LoadUrl(page);
}

void KiripPayAndroid::PayEnd() {
    // Every page close reaches here; only the close of an open order's page
    // asks the server about it, once.
    if (!orderOpen_) return;
    orderOpen_ = false;
    Send("kirip_pay_end", SpObject::Table({"order_id", orderId_}));
    GameLogger::Log("KiripPay kirip_pay_end order_id:" + orderId_);
}

void KiripPayAndroid::OnEnd(const SpObjectPtr& v) {
    const std::int32_t code = SpObject::GetInt(v, "error_code");
    const std::string order = SpObject::GetString(v, "order_id");
    GameLogger::Log("app receipt_data error:" + S(code) + " order_id:" + order);
    if (code != 0) {
        route_.Finish(PayChannel::Kirip, 1403, "check pay order error:" + S(code));
        return;
    }
    GameLogger::Log("receipt_data ok");
    UniWebRoot::PayOk();
    route_.Finish(PayChannel::Kirip, 0, "");
}

}  // namespace client::OrbSdk
