#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

// One blocking HTTP(S) GET, for worker threads: WebRequest keeps whole
// bodies and completes on the main thread, this hands the body over as it
// arrives. Perform() blocks the calling thread until the transfer ends;
// Cancel() may come from any thread and ends a blocked transfer at once.
//
//   HttpGet get(url);
//   get.SetRangeFrom(done);          // "Range: bytes=done-"
//   get.SetResponseTimeoutMs(10000); // until the response headers
//   get.SetReadTimeoutMs(15000);     // the longest silence within the body
//   bool ok = get.Perform(
//       [](const HttpGet::Response& r) { return r.status == 200 || r.status == 206; },
//       [](const std::uint8_t* p, std::size_t n) { ...write...; return true; });
//   if (!ok) ... get.Error() ...
//
// HTTPS peers are checked against the system's trust store and the host
// name; the extra CA file (tests) adds its certificates to that store.
// Only http and https are followed, also on a redirect.
class HttpGet {
public:
    struct Response {
        long status = 0;
        std::string reason;               // "Partial Content"; empty when the peer sends none
        std::string contentRange;         // the Content-Range header, empty when absent
        std::int64_t contentLength = -1;  // -1 when absent
    };
    // Told once, when the final response's headers are complete; false ends
    // the transfer.
    using ResponseHandler = std::function<bool(const Response&)>;
    // Told with each piece of the body, of at most kMaxChunk bytes; false
    // ends the transfer.
    using BodyHandler = std::function<bool(const std::uint8_t* data, std::size_t size)>;

    static constexpr std::size_t kMaxChunk = 8192;
    // The setting naming a PEM file of further trusted certificates.
    static constexpr const char* kExtraCaFileSetting = "http.extraCaFile";
    // The setting's value; read it on the main thread, where settings change.
    static std::string ExtraCaFileFromSettings();

    explicit HttpGet(std::string url);
    ~HttpGet();
    HttpGet(const HttpGet&) = delete;
    HttpGet& operator=(const HttpGet&) = delete;

    // Set-up, before Perform().
    void SetRangeFrom(std::int64_t from);
    // 0 (the default) means no limit.
    void SetResponseTimeoutMs(int ms);
    void SetReadTimeoutMs(int ms);
    void SetExtraCaFile(std::string path);

    // Runs the transfer. True when the response came and its body ended as
    // the peer meant it to, whatever the status; false with Error() set
    // otherwise: a handler said stop, a time-out, Cancel(), or a failure of
    // the connection or the peer's certificate.
    bool Perform(const ResponseHandler& onResponse, const BodyHandler& onBody);
    void Cancel();
    bool Cancelled() const;

    const std::string& Url() const;
    // What the final response said (status 0 before it came).
    const Response& GetResponse() const;
    // "<cause>: <details>", the cause one of ConnectFailure,
    // NameResolutionFailure, Timeout, TrustFailure, SecureChannelFailure,
    // SendFailure, ReceiveFailure, RequestCanceled, Stopped, ProtocolError,
    // UnsupportedUrl, UnknownError. Empty after a transfer that succeeded.
    const std::string& Error() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
