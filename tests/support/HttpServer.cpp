/*
 * Wraps an httplib server that listens on a thread of its own. Start binds, launches that thread
 * and waits until the accept loop runs; Stop wakes waiting handlers, stops the loop and joins the
 * thread. The mutex, condition variable and stopped flag let slow handlers give up early, so that
 * a shutdown does not have to sit through their delays.
 */
#include "support/HttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace testsupport {

HttpServer::HttpServer() = default;

HttpServer::~HttpServer() {
    Stop();
}

void HttpServer::Get(const std::string& pattern, Handler handler) {
    server_.Get(pattern, std::move(handler));
}

void HttpServer::Post(const std::string& pattern, Handler handler) {
    server_.Post(pattern, std::move(handler));
}

void HttpServer::AddStockHandlers() {
    Get("/text",
        [](const Request&, Response& res) { res.set_content("hello from the test server", "text/plain"); });
    Get("/bytes", [](const Request&, Response& res) {
        std::string all;
        for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
        res.set_content(all, "application/octet-stream");
    });
    Get("/headers", [](const Request& req, Response& res) {
        nlohmann::json j = nlohmann::json::object();
        // Headers may repeat, but a JSON object holds one value per name, so the last one visited
        // stays.
        for (const auto& [k, v] : req.headers) j[k] = v;
        res.set_content(j.dump(), "application/json");
    });
    Post("/json", [](const Request& req, Response& res) {
        res.set_content(req.body, req.get_header_value("Content-Type").c_str());
    });
    Post("/form", [](const Request& req, Response& res) {
        res.set_header("X-Content-Type", req.get_header_value("Content-Type"));
        res.set_content(req.body, "text/plain");
    });
    Post("/form/fields", [](const Request& req, Response& res) {
        nlohmann::json j = nlohmann::json::object();
        for (const auto& [k, v] : req.params) j[k] = v;
        res.set_content(j.dump(), "application/json");
    });
    Post("/post", [](const Request& req, Response& res) {
        // The expected type comes from the request itself, in its "type" parameter, so a test can
        // provoke either answer.
        if (req.get_header_value("Content-Type") != req.get_param_value("type")) {
            res.status = 415;
            res.set_content("unsupported " + req.get_header_value("Content-Type"), "text/plain");
            return;
        }
        res.set_content(req.body, "text/plain");
    });
    // Registered on server_ directly, because a handler that takes a content reader does not fit
    // the Handler type that Post accepts.
    server_.Post("/multipart", [](const Request& req, Response& res, const httplib::ContentReader& reader) {
        // Read the parts as they arrive, so that their order shows.
        nlohmann::json parts = nlohmann::json::array();
        reader(
            [&](const httplib::MultipartFormData& file) {
                // Called at the start of each part; the content starts empty and is filled by the
                // second callback.
                parts.push_back({{"name", file.name},
                                 {"filename", file.filename},
                                 {"content_type", file.content_type},
                                 {"content", ""}});
                return true;
            },
            [&](const char* data, size_t length) {
                // A part's data may come in several chunks, so each one is appended to the part
                // opened last.
                parts.back()["content"] =
                    parts.back()["content"].get<std::string>() + std::string(data, length);
                return true;
            });
        nlohmann::json j = {{"content_type", req.get_header_value("Content-Type")}, {"parts", parts}};
        res.set_content(j.dump(), "application/json");
    });
    // Waits through WaitOrStopped and not with a plain sleep, as Stop joins the server and would
    // be held up for the full delay. Without "ms" the delay is one second.
    Get("/slow", [this](const Request& req, Response& res) {
        int ms = req.has_param("ms") ? std::stoi(req.get_param_value("ms")) : 1000;
        WaitOrStopped(std::chrono::milliseconds(ms));
        res.set_content("slow", "text/plain");
    });
    Get(R"(/status/(\d+))", [](const Request& req, Response& res) {
        res.status = std::stoi(req.matches[1]);
        res.set_content("status " + std::string(req.matches[1]), "text/plain");
    });
    Get("/redirect", [](const Request&, Response& res) { res.set_redirect("/text"); });
    Get("/notice", [](const Request&, Response& res) {
        res.set_content("<html><body><h1>Notice</h1><p>The pool opens at noon.</p></body></html>", "text/html");
    });
}

void HttpServer::Start() {
    // Binding here, before the thread starts, makes the port known to Port and Url by the time
    // Start returns, and lets a bind failure throw in the caller.
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("test HTTP server could not bind to loopback");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // stop() only takes effect once the accept loop runs: wait for it.
    for (int i = 0; i < 5000 && !server_.is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (!server_.is_running()) throw std::runtime_error("test HTTP server did not start");
}

void HttpServer::Stop() {
    {
        // The flag is set under the mutex so that a waiter cannot miss it between testing it and
        // going to sleep.
        std::lock_guard lock(mutex_);
        stopped_ = true;
    }
    // Handlers are woken before the join, which would otherwise wait for them to run out their
    // delay.
    stopping_.notify_all();
    server_.stop();
    // A second call finds nothing to join, so the destructor may follow an explicit Stop.
    if (thread_.joinable()) thread_.join();
}

std::string HttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::string HttpServer::ClosedPortUrl(const std::string& path) {
    // A port the system just handed out and that is free again.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed address leaves the port at 0, which asks the system to choose a free one;
    // getsockname then tells which it was.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    const bool ok = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
                    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0;
    // Closed before the result is checked, so the descriptor is released on the failure path too.
    // The socket never listened, so nothing accepts connections on that port.
    if (fd >= 0) ::close(fd);
    if (!ok) throw std::runtime_error("no free loopback port");
    const int port = ntohs(addr.sin_port);
    return "http://127.0.0.1:" + std::to_string(port) + path;
}

void HttpServer::WaitOrStopped(std::chrono::milliseconds duration) {
    std::unique_lock lock(mutex_);
    // The predicate guards against spurious wakeups and makes a wait that begins after Stop return
    // at once.
    stopping_.wait_for(lock, duration, [this] { return stopped_; });
}

}  // namespace testsupport
