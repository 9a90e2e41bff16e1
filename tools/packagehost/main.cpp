// fishpackagehost: the loopback package host for the demo.
//   --port N       listen on 127.0.0.1:N (0, the default: an ephemeral port)
//   --folder DIR   the files to serve, by their paths below DIR
// The chosen port is printed on stdout; it serves until SIGINT or SIGTERM.
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>

#include "packagehost/PackageHost.h"

namespace {
std::atomic<bool> s_stop{false};
void OnSignal(int) {
    s_stop = true;
}
}  // namespace

int main(int argc, char** argv) {
    int port = 0;
    std::string folder;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--port" && i + 1 < argc) {
            port = std::atoi(argv[++i]);
        } else if (a == "--folder" && i + 1 < argc) {
            folder = argv[++i];
        } else {
            std::cerr << "usage: fishpackagehost --folder DIR [--port N]\n";
            return 2;
        }
    }
    if (folder.empty()) {
        std::cerr << "usage: fishpackagehost --folder DIR [--port N]\n";
        return 2;
    }
    packagehost::PackageHost host;
    host.ServeFolder(folder);
    if (!host.Start(port)) {
        std::cerr << "fishpackagehost: cannot listen on port " << port << std::endl;
        return 1;
    }
    std::cout << host.Port() << std::endl;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    while (!s_stop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    host.Stop();
    return 0;
}
