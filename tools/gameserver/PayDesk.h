#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "net/sproto/SpObject.h"

namespace httplib {
class Server;
}

namespace gameserver {

// The game server's payment orders: Google Play orders "O<n>" and Kirip
// orders "K<n>", whose payment page this desk serves itself on loopback
// (GET /kirip/pay?order=K<n>; the page closes itself with "webview://close").
class PayDesk {
public:
    enum class Mode {
        Normal,
        BeginError,  // both begin requests answer error_code 5
        BeginEmpty,  // both begin requests answer error_code 0 and nothing else
        PageFails,   // the Kirip pay page answers 500 (and counts as not fetched)
        EndError4,   // both end requests answer 4, 7 or 9
        EndError7,
        EndError9,
    };

    PayDesk();
    ~PayDesk();
    PayDesk(const PayDesk&) = delete;
    PayDesk& operator=(const PayDesk&) = delete;

    void SetMode(Mode mode);
    // The answer to a payment request, or null when the name is none of the four.
    client::SpObjectPtr Answer(const std::string& name, const client::SpObjectPtr& request);
    // Whether the page of a Kirip order was fetched.
    bool PageFetched(const std::string& order) const;
    int PagePort();

    static constexpr const char* kPagePath = "/kirip/pay";

private:
    void StartPages();

    struct Order {
        bool ended = false;
        bool pageFetched = false;
    };
    mutable std::mutex mutex_;
    Mode mode_ = Mode::Normal;
    int google_ = 0, kirip_ = 0;
    std::map<std::string, Order> orders_;
    std::unique_ptr<httplib::Server> pages_;
    std::thread pageThread_;
    int pagePort_ = 0;
};

}  // namespace gameserver
