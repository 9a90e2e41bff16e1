/*
 * Plays the paying side of the game server: a begin request opens an order in orders_, and an end
 * request settles it once. A "K" order must also have its web page fetched in between, which the
 * handler set up in StartPages records. That handler runs on the HTTP server's own threads, so it
 * and the request side share orders_ and mode_ under mutex_. SetMode swaps in an error at one
 * chosen step of this exchange.
 */
#include "gameserver/PayDesk.h"

#include <httplib.h>

#include <chrono>

namespace gameserver {

using client::SpObject;
using client::SpObjectPtr;

PayDesk::PayDesk() = default;

// Stops the server before joining, since the thread sits in its accept loop until then, and a
// std::thread destroyed while joinable ends the program. No lock is taken here: a page handler
// still waiting for mutex_ could then never finish.
PayDesk::~PayDesk() {
    if (pages_) pages_->stop();
    if (pageThread_.joinable()) pageThread_.join();
}

void PayDesk::SetMode(Mode mode) {
    std::lock_guard lock(mutex_);
    mode_ = mode;
}

void PayDesk::StartPages() {
    // Callers already hold mutex_, which is not recursive, so this method must not lock it. A
    // second call finds pages_ set and keeps the same port.
    if (pages_) return;
    pages_ = std::make_unique<httplib::Server>();
    pages_->Get(kPagePath, [this](const httplib::Request& req, httplib::Response& res) {
        const std::string order = req.get_param_value("order");
        {
            std::lock_guard lock(mutex_);
            auto it = orders_.find(order);
            if (mode_ == Mode::PageFails) {
                res.status = 500;
                res.set_content("the pay page is down", "text/plain");
                return;
            }
            // Both kinds of order share one map, so the first letter keeps an "O" order from
            // getting a page.
            if (it == orders_.end() || order.empty() || order[0] != 'K') {
                res.status = 404;
                res.set_content("no such order", "text/plain");
                return;
            }
            it->second.pageFetched = true;
        }
        res.set_content("<html><body><p>Order " + order +
                            " is paid.</p><a href=\"webview://close\">Back to the game</a></body></html>",
                        "text/html");
    });
    // Binding comes before the thread starts, so the port is known when the caller builds a URL
    // from it.
    pagePort_ = pages_->bind_to_any_port("127.0.0.1");
    pageThread_ = std::thread([this] { pages_->listen_after_bind(); });
    // stop() only takes effect once the accept loop runs: wait for it.
    for (int i = 0; i < 5000 && !pages_->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

int PayDesk::PagePort() {
    std::lock_guard lock(mutex_);
    StartPages();
    return pagePort_;
}

bool PayDesk::PageFetched(const std::string& order) const {
    std::lock_guard lock(mutex_);
    auto it = orders_.find(order);
    return it != orders_.end() && it->second.pageFetched;
}

SpObjectPtr PayDesk::Answer(const std::string& name, const SpObjectPtr& r) {
    std::lock_guard lock(mutex_);
    const std::int32_t endError = mode_ == Mode::EndError4   ? 4
                                  : mode_ == Mode::EndError7 ? 7
                                  : mode_ == Mode::EndError9 ? 9
                                                             : 0;
    if (name == "google_pay_begin" || name == "kirip_pay_begin") {
        // Both failing modes return before a counter moves or an order is stored.
        if (mode_ == Mode::BeginError) return SpObject::Table({"error_code", 5});
        if (mode_ == Mode::BeginEmpty) return SpObject::Table({"error_code", 0});
        const std::int32_t product = SpObject::GetInt(r, "product");
        if (name == "google_pay_begin") {
            const std::string order = "O" + std::to_string(++google_);
            orders_[order] = {};
            return SpObject::Table(
                {"error_code", 0, "order_id", order, "product_id", std::to_string(product)});
        }
        StartPages();
        const std::string order = "K" + std::to_string(++kirip_);
        orders_[order] = {};
        const std::string page =
            "http://127.0.0.1:" + std::to_string(pagePort_) + kPagePath + "?order=" + order;
        return SpObject::Table({"error_code", 0, "order_id", order, "pay_code", page, "pay_code_way", "web"});
    }
    if (name == "google_pay_end" || name == "kirip_pay_end") {
        const std::string order = SpObject::GetString(r, "order_id");
        auto it = orders_.find(order);
        std::int32_t code = 0;
        // A forced error wins over the order's state and leaves it unsettled. Otherwise "O1" ends
        // with 0 and a repeat gives 4, while "K1" gives 3 until its page is fetched, then 0, then
        // 3 again.
        if (endError)
            code = endError;
        else if (name == "google_pay_end")
            code = it != orders_.end() && !it->second.ended ? 0 : 4;
        else
            code = it != orders_.end() && !it->second.ended && it->second.pageFetched ? 0 : 3;
        // Code 0 is reached only when the order was found, so the iterator is valid here.
        if (code == 0) it->second.ended = true;
        return SpObject::Table({"error_code", code, "order_id", order, "product", 0});
    }
    return nullptr;
}

}  // namespace gameserver
