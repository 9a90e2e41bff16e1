#pragma once

#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace packagehost {

// A loopback HTTP(S) file server of ours for the update packages: answers a
// "Range: bytes=N-" request with 206 and Content-Range, and can be told to
// misbehave per path. It counts the requests of each path and records each
// one's Range header. Serves files given in memory (tests) or below a folder
// (the demo). Everything runs on its own threads; every method may be called
// from any thread.
class PackageHost {
public:
    enum class Mode {
        Normal,
        IgnoreRange,        // always the whole file, with 200
        NotFound,           // 404
        ServerError,        // 500
        WaitBeforeHeaders,  // waits `waitMs` before answering
        StallAfter,         // sends `bytes` body bytes, then nothing until Stop
        CloseAfter,         // sends `bytes` body bytes, then closes the connection
        WrongBytes,         // the right length, other bytes
        ExtraBytes,         // the file followed by `bytes` more bytes
        RangeFromStart,     // a range request gets 206 with the whole file, from byte 0
    };
    struct Behaviour {
        Mode mode = Mode::Normal;
        std::int64_t bytes = 0;
        int waitMs = 0;
        // The number of requests it applies to; then the path is served
        // normally. -1: every request.
        int times = -1;
    };

    // Plain HTTP.
    PackageHost();
    // HTTPS with this certificate chain and key (PEM texts).
    PackageHost(const std::string& certPem, const std::string& keyPem);
    ~PackageHost();
    PackageHost(const PackageHost&) = delete;
    PackageHost& operator=(const PackageHost&) = delete;

    // A file at a URL path ("/res_1.zip").
    void Serve(const std::string& path, std::string content);
    // Files below a folder, by their relative paths.
    void ServeFolder(const std::string& folder);
    void SetBehaviour(const std::string& path, Behaviour behaviour);

    // Listens on 127.0.0.1 (port 0: an ephemeral one). False when it cannot.
    bool Start(int port = 0);
    void Stop();
    int Port() const { return port_; }
    // "http://127.0.0.1:<port>" (https for the TLS host) + path; the host
    // name instead of the address when one is given.
    std::string Url(const std::string& path, const std::string& host = "127.0.0.1") const;

    int RequestCount(const std::string& path) const;
    // The Range header of each request of the path, "" for none, in order.
    std::vector<std::string> Ranges(const std::string& path) const;

private:
    void Install();
    // True when the host stopped within the wait.
    bool WaitOrStopped(int ms);

    std::unique_ptr<httplib::Server> server_;
    bool tls_ = false;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable stopping_;
    bool stopped_ = false;
    std::map<std::string, std::shared_ptr<const std::string>> files_;
    std::string folder_;
    std::map<std::string, Behaviour> behaviours_;
    std::map<std::string, std::vector<std::string>> ranges_;
};

}  // namespace packagehost
