// fishreportserver: a loopback HTTP endpoint for the demo's event reports
// (form posts to <address><event name>) and log uploads. It answers every
// GET and POST with 200 and the text "ok", and logs one line per request on
// stderr: the method and the path, never the fields.
//   --port N   listen on 127.0.0.1:N (0, the default: an ephemeral port)
// The chosen port is printed on stdout.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <thread>

namespace {
std::atomic<bool> s_stop{false};
void OnSignal(int) {
    s_stop = true;
}
}  // namespace

int main(int argc, char** argv) {
    int port = 0;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--port") && i + 1 < argc) {
            port = std::atoi(argv[++i]);
        } else {
            std::cerr << "usage: fishreportserver [--port N]\n";
            return 2;
        }
    }
    httplib::Server server;
    auto answer = [](const httplib::Request& req, httplib::Response& res) {
        std::cerr << "fishreportserver: " << req.method << " " << req.path << std::endl;
        res.set_content("ok", "text/plain");
    };
    server.Get(".*", answer);
    server.Post(".*", answer);
    int bound = port > 0 ? (server.bind_to_port("127.0.0.1", port) ? port : -1)
                         : server.bind_to_any_port("127.0.0.1");
    if (bound <= 0) {
        std::cerr << "fishreportserver: cannot listen on port " << port << std::endl;
        return 1;
    }
    std::cout << bound << std::endl;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::thread listener([&] { server.listen_after_bind(); });
    while (!s_stop) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    server.stop();
    listener.join();
    return 0;
}
