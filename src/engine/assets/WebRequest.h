#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/runtime/Bytes.h"

namespace engine {

// Fields of a form post, kept in the order they were added.
class WebForm {
public:
    struct Field {
        std::string name;
        Bytes data;
        bool isFile = false;
        std::string fileName;  // files only
        std::string mimeType;  // files only; empty: application/octet-stream
    };

    void AddField(std::string name, std::string value);
    void AddField(std::string name, int value);  // its decimal text
    void AddBinaryData(std::string name, Bytes data, std::string fileName = "file.dat",
                       std::string mimeType = "");

    const std::vector<Field>& Fields() const { return fields_; }
    bool HasFiles() const;
    // "a=1&b=x%20y": names and values percent-encoded (RFC 3986 unreserved
    // characters kept), text fields only.
    std::string UrlEncoded() const;
    // The escape the form uses: every byte but the RFC 3986 unreserved
    // characters as "%XX" (upper-case hex).
    static std::string UrlEscape(std::string_view text);

private:
    std::vector<Field> fields_;
};

// One web request: HTTP(S) over libcurl, or a read of a local file given as a
// "file://" URL or a plain path. It is created and set up on the main thread
// and started with Send(); a transfer runs on a worker thread of its own, a
// local file is read within Send(). Either outcome becomes visible only
// through IsDone() on the main thread, which a routine polls once per frame:
// until IsDone() has returned true, the result getters show the state before
// the transfer. Progress is refreshed at each IsDone().
//
// A transfer that fails (no connection, time-out, abort, unreadable file) or
// an HTTP status of 400 or more is an error: IsError() is true and Error()
// holds a non-empty text; the body of an error answer is still kept.
// Destroying a request aborts it and returns at once.
class WebRequest {
public:
    enum class Result { InProgress, Success, ConnectionError, ProtocolError };

    // Limits on the body held in memory, by what is asked for: the answer of
    // a web service (JSON, text), a picture, a bundle. A body that passes its
    // limit ends the transfer as an error (see SetMaxBodySize). Packages are
    // written to files as they arrive and are not held here.
    static constexpr std::uint64_t kMaxAnswerBytes = std::uint64_t{8} << 20;
    static constexpr std::uint64_t kMaxPictureBytes = std::uint64_t{16} << 20;
    static constexpr std::uint64_t kMaxBundleBytes = std::uint64_t{256} << 20;
    static constexpr std::uint64_t kDefaultMaxBodyBytes = std::uint64_t{64} << 20;

    WebRequest(std::string method, std::string url);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    static std::unique_ptr<WebRequest> Get(std::string url);
    // A form without files is sent as application/x-www-form-urlencoded, one
    // with files as multipart/form-data.
    static std::unique_ptr<WebRequest> Post(std::string url, const WebForm& form);
    // Always multipart/form-data.
    static std::unique_ptr<WebRequest> PostMultipart(std::string url, const WebForm& form);
    // A raw body with its content type ("application/json", ...).
    static std::unique_ptr<WebRequest> Post(std::string url, std::string body, std::string contentType);
    static std::unique_ptr<WebRequest> PostJson(std::string url, std::string json);

    // Set-up, before Send().
    void SetRequestHeader(std::string name, std::string value);
    // "Range: bytes=from-to"; to < 0 leaves the range open ("bytes=from-").
    void SetRange(std::int64_t from, std::int64_t to = -1);
    // Whole-transfer limit in seconds; 0 (the default) means none.
    void SetTimeout(int seconds);
    // A limit in frame time (engine::Time, scaled, as the frames advance it),
    // checked whenever IsDone() is polled: once more than `seconds` of frame
    // time have passed since Send(), the transfer is aborted and the request
    // ends as a timed-out error (TimedOut() true, the bytes received so far
    // kept). 0 (the default) means none.
    void SetFrameTimeout(float seconds);
    // The most bytes of body (after content decoding) kept; an answer that
    // declares or delivers more ends as the error "Response body larger
    // than N bytes", a file larger than that as an unreadable file.
    // Default: kDefaultMaxBodyBytes.
    void SetMaxBodySize(std::uint64_t bytes) { maxBodyBytes_ = bytes; }
    std::uint64_t MaxBodySize() const { return maxBodyBytes_; }
    void SetBody(Bytes body, std::string contentType);
    void SetMultipartForm(const WebForm& form);

    // Starts the transfer; later calls do nothing.
    void Send();
    // Main thread: true once the transfer has ended; publishes its results.
    bool IsDone();
    // Stops the transfer; it then ends with the error "Request aborted"
    // (also when Send() comes after Abort()).
    void Abort();

    const std::string& Url() const { return url_; }
    const std::string& Method() const { return method_; }
    bool IsSent() const { return sent_; }
    Result GetResult() const { return result_; }
    bool IsError() const { return result_ == Result::ConnectionError || result_ == Result::ProtocolError; }
    bool TimedOut() const { return timedOut_; }
    // HTTP status (0 before an answer, and for files).
    long ResponseCode() const { return responseCode_; }
    // Empty unless IsError().
    const std::string& Error() const { return error_; }
    const Bytes& Data() const { return data_; }
    std::string Text() const { return std::string(data_.begin(), data_.end()); }
    // Case-insensitive; the last value when a header came more than once.
    std::string GetResponseHeader(const std::string& name) const;
    // Bytes received so far, the expected total (-1 when unknown), and their
    // ratio (0..1; 1 once done, 0 while the total is unknown).
    std::uint64_t DownloadedBytes() const { return downloaded_; }
    std::int64_t TotalBytes() const { return total_; }
    float DownloadProgress() const;

    // One line of an answer's header block, "Name: value", as the lower-case
    // name and the value without surrounding blanks; false for a line that
    // is no header (the status line, the blank closing line, no colon, no
    // name).
    static bool ParseHeaderLine(std::string_view line, std::string& name, std::string& value);

    struct Shared;

private:
    std::string method_;
    std::string url_;
    std::vector<std::pair<std::string, std::string>> headers_;
    Bytes body_;
    std::string contentType_;
    std::unique_ptr<WebForm> multipart_;
    int timeoutSeconds_ = 0;
    float frameTimeout_ = 0;
    std::uint64_t maxBodyBytes_ = kDefaultMaxBodyBytes;
    double sendTime_ = 0;
    bool sent_ = false;
    bool abortedBeforeSend_ = false;
    bool done_ = false;

    Result result_ = Result::InProgress;
    bool timedOut_ = false;
    long responseCode_ = 0;
    std::string error_;
    Bytes data_;
    std::vector<std::pair<std::string, std::string>> responseHeaders_;
    std::uint64_t downloaded_ = 0;
    std::int64_t total_ = -1;

    std::shared_ptr<Shared> shared_;
};

}  // namespace engine
