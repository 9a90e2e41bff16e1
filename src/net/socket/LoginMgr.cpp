/*
 * Links login to the game connection and keeps the remembered accounts. State changes arrive from
 * ClientNet through the listener interface and leave as events. The account methods each load the
 * whole list from GData through GetAccountDic, and changes go back whole through WriteAccounts; no
 * copy is held between calls, so the stored setting is the single source.
 */
#include "net/socket/LoginMgr.h"

#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "engine/runtime/CompositeFormat.h"
#include "engine/runtime/JsonReader.h"
#include "engine/runtime/KeyStore.h"
#include "foundation/config/GData.h"
#include "foundation/events/DelayCallMgr.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/log/GameLogger.h"
#include "net/socket/ClientNet.h"

namespace client {

LoginMgr::ReloginUi LoginMgr::reloginUi;

LoginMgr& LoginMgr::instance() {
    static LoginMgr s;
    return s;
}

LoginMgr::LoginMgr() {
    Init();
}

void LoginMgr::Init() {
    if (ClientNet* net = ClientNet::instance()) {
        // Removed first so that a repeated Init, which the scripts can call, does not leave this
        // listener registered twice.
        net->RemoveStateListener(this);
        net->AddStateListener(this);
    }
}

void LoginMgr::Connect(const std::string& ip, int port) {
    ClientNet* net = ClientNet::instance();
    if (!net) return;
    net->Close();
    // The delay is worked out from the current frame's length: at 0.02 s per frame the connect
    // follows after 0.2 s.
    DelayCallMgr::Call(
        [ip, port] {
            // The instance is looked up again because it may be gone or replaced by the time the
            // delayed call runs.
            if (ClientNet* n = ClientNet::instance()) n->Connect(ip, port, false);
        },
        10 * engine::Time::deltaTime());
}

void LoginMgr::OnNetStateChanged(NetState state, const engine::Value& param) {
    GameLogger::Log(engine::Format("network state:{0}, param:{1}", std::string(NetStateName(state)), param));
    EventDispatcher::instance().DispatchEvent(kStateEvent, {static_cast<int>(state)});
}

void LoginMgr::Relogin() {
    GameLogger::LogGreen("LoginMgr.Relogin---------------------------------");
    if (reloginUi.dropInputBlocker) reloginUi.dropInputBlocker();
    // The connection is closed before the relogin event goes out, so its listeners run after the
    // close, and the login screen comes last.
    if (ClientNet* net = ClientNet::instance()) net->Close();
    if (reloginUi.dropInputBlocker) reloginUi.dropInputBlocker();
    EventDispatcher::instance().DispatchEvent(kReloginEvent);
    if (reloginUi.showLoginScreen) reloginUi.showLoginScreen();
}

std::map<std::string, std::string> LoginMgr::GetAccountDic() {
    std::map<std::string, std::string> accounts;
    std::string text = GData::Get(GDataType::AccountList, "{}");
    nlohmann::json list = engine::JsonReader::Parse(text, "LoginMgr: the remembered accounts");
    if (!list.is_object()) {
        GameLogger::LogError("LoginMgr: the remembered accounts are not a JSON object; starting empty");
        return accounts;
    }
    bool clearFound = false;
    engine::KeyStore keys = engine::KeyStore::Device();
    for (auto& [account, value] : list.items()) {
        // Entries whose value is not text are skipped, and so vanish from the store at the next
        // write.
        if (!value.is_string()) continue;
        const std::string& stored = value.get_ref<const std::string&>();
        if (engine::KeyStore::IsProtected(stored)) {
            auto clear = keys.Unprotect(stored);
            if (!clear) {
                GameLogger::LogWarning("LoginMgr: the remembered password of an account cannot be read");
                // The account stays in the list with an empty password, so its name can still be
                // offered.
                accounts[account] = "";
                continue;
            }
            accounts[account] = *clear;
        } else {
            accounts[account] = stored;
            // An empty password is stored as it is and must not count as clear text; otherwise
            // each read would trigger another write.
            if (!stored.empty()) clearFound = true;
        }
    }
    // A password kept in clear does not stay so until the list next changes.
    if (clearFound) WriteAccounts(accounts);
    return accounts;
}

// All or nothing: the new list is built completely before GData::Set, so an exception from the key
// store leaves the stored list as it was and returns false.
bool LoginMgr::WriteAccounts(const std::map<std::string, std::string>& accounts) {
    nlohmann::json list = nlohmann::json::object();
    try {
        engine::KeyStore keys = engine::KeyStore::Device();
        for (auto& [account, password] : accounts)
            list[account] = password.empty() ? "" : keys.Protect(password);
    } catch (const std::exception& e) {
        // Never fall back to storing a password in clear.
        GameLogger::LogError(std::string("LoginMgr: the accounts cannot be protected: ") + e.what());
        return false;
    }
    GData::Set(GDataType::AccountList, list.dump());
    return true;
}

void LoginMgr::RemberAccount(const std::string& account, const std::string& password) {
    auto accounts = GetAccountDic();
    accounts[account] = password;
    WriteAccounts(accounts);
}

bool LoginMgr::CheckIfAccountIsInCache(const std::string& account) {
    auto accounts = GetAccountDic();
    return accounts.count(account) > 0;
}

void LoginMgr::DeleteAccount(const std::string& account) {
    auto accounts = GetAccountDic();
    // Deleting an unknown account writes nothing.
    if (accounts.erase(account) > 0) WriteAccounts(accounts);
}

// An empty result can mean an unknown account, an empty password or one that could not be read;
// CheckIfAccountIsInCache tells the first case apart.
std::string LoginMgr::GetAccountPassword(const std::string& account) {
    auto accounts = GetAccountDic();
    auto it = accounts.find(account);
    return it == accounts.end() ? std::string() : it->second;
}

}  // namespace client
