#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace testsupport {

// A loopback HTTP server for tests: binds 127.0.0.1 on an ephemeral port,
// serves handlers registered before or after Start, and stops in Stop() or
// its destructor. Handlers run on the server's own threads.
class HttpServer {
public:
    using Request = httplib::Request;
    using Response = httplib::Response;
    using Handler = httplib::Server::Handler;

    HttpServer();
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Registers a handler for a path pattern (httplib's regular expressions).
    void Get(const std::string& pattern, Handler handler);
    void Post(const std::string& pattern, Handler handler);

    // The stock handlers used by the web request tests:
    //  GET  /text            "hello from the test server" (text/plain)
    //  GET  /bytes           the 256 bytes 0..255 (Range requests honoured)
    //  GET  /headers         the request headers as a JSON object
    //  POST /json            echoes the body with its content type
    //  POST /form            echoes the raw url-encoded body; header X-Content-Type holds the request's type
    //  POST /form/fields  the url-encoded fields, decoded, as a JSON object
    //  POST /post?type=T  echoes the body (200) when its Content-Type is T, else 415
    //  POST /multipart       the parts as JSON: [{"name","filename","content_type","content"}...] in order
    //  GET  /slow?ms=N       answers "slow" after N ms (cut short by Stop)
    //  GET  /status/N        answers status N with the body "status N"
    //  GET  /redirect        302 to /text
    //  GET  /notice          a notice page (HTML, no close link)
    void AddStockHandlers();

    // Starts listening; returns once the server accepts connections.
    void Start();
    void Stop();

    int Port() const { return port_; }
    // "http://127.0.0.1:<port>" + path.
    std::string Url(const std::string& path) const;

    // "http://127.0.0.1:<port>" + path on a loopback port nothing listens on:
    // a connection there is refused.
    static std::string ClosedPortUrl(const std::string& path);

    // Waits up to `duration`, returning early when the server stops.
    void WaitOrStopped(std::chrono::milliseconds duration);

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable stopping_;
    bool stopped_ = false;
};

}  // namespace testsupport
