#pragma once

#include <functional>
#include <map>
#include <string>

#include "net/socket/INetStateListener.h"

namespace client {

// The scripts' handle on the game connection around login: (re)connects
// ClientNet, turns every state change into the event
// "GAME_SERVER_NET_WORK_STATE_CHANGE", runs the relogin sequence and keeps
// the remembered accounts. Main thread only.
//
// Remembered accounts live in the stored setting AccountList as a JSON
// object of account name to password, each password in the key store's
// protected form; a password still found in clear is rewritten protected
// as soon as the list is read.
class LoginMgr : public INetStateListener {
public:
    static constexpr const char* kStateEvent = "GAME_SERVER_NET_WORK_STATE_CHANGE";
    static constexpr const char* kReloginEvent = "RELOGIN";

    // Created on first use; Init runs at creation, so the first use must
    // come after ClientNet::Initialize to hear the connection's states.
    static LoginMgr& instance();

    // Listens to the ClientNet instance's states, when there is one.
    void Init();
    // Closes the connection, then connects to ip:port after ten frame
    // times (hold-for-login off). Nothing without a ClientNet.
    void Connect(const std::string& ip, int port);
    void OnNetStateChanged(NetState state, const engine::Value& param) override;
    // Back to the login screen: closes the connection, dispatches "RELOGIN"
    // and has the user interface show the login panel.
    void Relogin();

    // What Relogin asks of the user interface, which sits above the network
    // layer (set at start; unset parts are skipped): drop the full-screen
    // input blocker, and, after "RELOGIN", hide every panel, drop the
    // waiting panel and show the login panel.
    struct ReloginUi {
        std::function<void()> dropInputBlocker;
        std::function<void()> showLoginScreen;
    };
    static ReloginUi reloginUi;

    void RemberAccount(const std::string& account, const std::string& password);
    // The list with passwords in clear, for the login panel.
    std::map<std::string, std::string> GetAccountDic();
    bool CheckIfAccountIsInCache(const std::string& account);
    void DeleteAccount(const std::string& account);
    std::string GetAccountPassword(const std::string& account);

private:
    LoginMgr();
    bool WriteAccounts(const std::map<std::string, std::string>& accounts);
};

}  // namespace client
