/*
 * Performs one blocking HTTP or HTTPS GET with libcurl and streams the body to a handler. Perform
 * drives a curl multi handle on the calling thread, which lets it apply its own deadlines and be
 * woken by Cancel from another thread. Curl calls OnHeader for header lines and OnWrite for body
 * data; these fill the shared Impl and pass the final response and the bytes to the caller's
 * handlers, either of which can end the transfer by returning false. Settings must be made before
 * Perform, and the outcome is its return value plus an error text of the form "Cause: detail".
 */
#include "engine/assets/HttpGet.h"

#include <curl/curl.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <mutex>

#include "engine/assets/HttpText.h"
#include "engine/core/Settings.h"

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;

// Curl's global setup has to be done before handles are used. call_once makes threads that start
// their first transfers together wait for it.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

using httptext::Lower;
using httptext::Trim;

// Sorts curl's many result codes into a few words that begin the error text, so that callers can
// tell kinds of failure apart: an unresolved host and an unresolved proxy both give
// "NameResolutionFailure".
const char* Cause(CURLcode code) {
    switch (code) {
        case CURLE_COULDNT_CONNECT:
            return "ConnectFailure";
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            return "NameResolutionFailure";
        case CURLE_OPERATION_TIMEDOUT:
            return "Timeout";
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
            return "TrustFailure";
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_ENGINE_NOTFOUND:
        case CURLE_SSL_ENGINE_SETFAILED:
        case CURLE_SSL_ENGINE_INITFAILED:
        case CURLE_SSL_SHUTDOWN_FAILED:
        case CURLE_USE_SSL_FAILED:
            return "SecureChannelFailure";
        case CURLE_SEND_ERROR:
            return "SendFailure";
        case CURLE_RECV_ERROR:
        case CURLE_PARTIAL_FILE:
        case CURLE_GOT_NOTHING:
        case CURLE_BAD_CONTENT_ENCODING:
            return "ReceiveFailure";
        case CURLE_TOO_MANY_REDIRECTS:
        case CURLE_WEIRD_SERVER_REPLY:
        case CURLE_HTTP2:
        case CURLE_HTTP2_STREAM:
            return "ProtocolError";
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT:
            return "UnsupportedUrl";
        default:
            return "UnknownError";
    }
}

// Adds the certificates of a PEM file to the trust store the connection
// already has (the system's), so that tests can trust their own CA.
CURLcode AddExtraCa(CURL*, void* sslctx, void* user) {
    const auto& path = *static_cast<const std::string*>(user);
    X509_STORE* store = SSL_CTX_get_cert_store(static_cast<SSL_CTX*>(sslctx));
    BIO* bio = BIO_new_file(path.c_str(), "r");
    if (!store || !bio) {
        if (bio) BIO_free(bio);
        // OpenSSL's error queue belongs to the thread. An entry left here could be taken for a
        // failure of a later TLS call.
        ERR_clear_error();
        return CURLE_SSL_CACERT_BADFILE;
    }
    int added = 0;
    while (X509* cert = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr)) {
        // The store takes its own reference to the certificate, so ours is released whether or not
        // the add succeeded.
        if (X509_STORE_add_cert(store, cert) == 1) ++added;
        X509_free(cert);
    }
    BIO_free(bio);
    // The end of the file shows as a PEM "no start line" error.
    ERR_clear_error();
    // A file that yields no certificate fails the connection, which Cause reports as
    // "TrustFailure", instead of going on without the CA that was asked for.
    return added > 0 ? CURLE_OK : CURLE_SSL_CACERT_BADFILE;
}

}  // namespace

struct HttpGet::Impl {
    std::string url;
    // A negative value sends no Range header; 0 does send one, for the whole content.
    std::int64_t rangeFrom = -1;
    int responseTimeoutMs = 0;
    int readTimeoutMs = 0;
    std::string extraCaFile;

    // Set by Cancel, possibly on another thread, and not cleared again: a cancelled object stays
    // cancelled, and later calls of Perform fail at once.
    std::atomic<bool> cancel{false};
    std::mutex mutex;  // guards multi for Cancel()
    CURLM* multi = nullptr;

    Response response;
    std::string error;

    // The transfer, on the performing thread only.
    const ResponseHandler* onResponse = nullptr;
    const BodyHandler* onBody = nullptr;
    // Collects the header block being read. It is copied to response when the block proves to be
    // the final one, so callers do not see interim answers or followed redirects.
    Response pending;
    bool hasLocation = false;
    bool headersDone = false;
    bool stopped = false;
    Clock::time_point lastData;

    // Curl calls this once per header line, including the blank line that ends a block. Returning
    // a count other than total makes curl abort the transfer.
    static size_t OnHeader(char* p, size_t size, size_t n, void* user) {
        auto& s = *static_cast<Impl*>(user);
        const size_t total = size * n;
        std::string line = Trim(std::string(p, total));
        if (line.rfind("HTTP/", 0) == 0) {
            // A new response (an interim one, or after a redirect).
            s.pending = Response{};
            s.hasLocation = false;
            const size_t sp = line.find(' ');
            if (sp != std::string::npos) {
                const size_t sp2 = line.find(' ', sp + 1);
                // For "HTTP/1.1 206 Partial Content" the spaces are at 8 and 12, which gives
                // status 206 and reason "Partial Content". A line without a second space leaves
                // the reason at its default.
                s.pending.status = std::strtol(line.c_str() + sp + 1, nullptr, 10);
                if (sp2 != std::string::npos) s.pending.reason = Trim(line.substr(sp2 + 1));
            }
            return total;
        }
        if (line.empty()) {
            const long st = s.pending.status;
            if (st >= 100 && st < 200) return total;                   // interim
            if (st >= 300 && st < 400 && s.hasLocation) return total;  // followed
            // This block is final, including a 3xx without a Location, such as 304. From here on
            // the read timeout applies instead of the response timeout, so its clock starts now.
            s.headersDone = true;
            s.lastData = Clock::now();
            s.response = s.pending;
            if (s.onResponse && *s.onResponse && !(*s.onResponse)(s.response)) {
                s.stopped = true;
                return 0;
            }
            return total;
        }
        const size_t colon = line.find(':');
        if (colon == std::string::npos) return total;
        const std::string name = Lower(Trim(line.substr(0, colon)));
        const std::string value = Trim(line.substr(colon + 1));
        if (name == "content-range") {
            s.pending.contentRange = value;
        } else if (name == "content-length") {
            char* end = nullptr;
            const long long v = std::strtoll(value.c_str(), &end, 10);
            // The whole value must be a number: "12ab" stops the parse at 'a' and is ignored,
            // leaving contentLength at its default.
            if (end && *end == '\0' && !value.empty() && v >= 0) s.pending.contentLength = v;
        } else if (name == "location") {
            s.hasLocation = true;
        }
        return total;
    }

    static size_t OnWrite(char* p, size_t size, size_t n, void* user) {
        auto& s = *static_cast<Impl*>(user);
        const size_t total = size * n;
        s.lastData = Clock::now();
        if (s.cancel) return 0;
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(p);
        // Splits curl's block so that the handler gets at most kMaxChunk bytes per call; a block
        // of kMaxChunk + 10 bytes makes two calls, the second with 10. The pointer leads into
        // curl's buffer and must not be kept after the call.
        for (size_t at = 0; at < total; at += kMaxChunk) {
            const size_t piece = std::min(kMaxChunk, total - at);
            if (s.onBody && *s.onBody && !(*s.onBody)(bytes + at, piece)) {
                s.stopped = true;
                return 0;
            }
        }
        return total;
    }
};

// The constructor does not read this setting; a caller passes the result to SetExtraCaFile. An
// empty path leaves the system's trust store as it is.
std::string HttpGet::ExtraCaFileFromSettings() {
    return Settings::GetString(kExtraCaFileSetting, "");
}

HttpGet::HttpGet(std::string url) : impl_(std::make_unique<Impl>()) {
    impl_->url = std::move(url);
}

HttpGet::~HttpGet() = default;

void HttpGet::SetRangeFrom(std::int64_t from) {
    impl_->rangeFrom = from;
}
// Zero turns this limit off, and negative values are raised to zero. It covers the time from the
// start to the final headers, redirects included.
void HttpGet::SetResponseTimeoutMs(int ms) {
    impl_->responseTimeoutMs = std::max(ms, 0);
}
void HttpGet::SetReadTimeoutMs(int ms) {
    impl_->readTimeoutMs = std::max(ms, 0);
}
void HttpGet::SetExtraCaFile(std::string path) {
    impl_->extraCaFile = std::move(path);
}

const std::string& HttpGet::Url() const {
    return impl_->url;
}
// The reference leads into this object, and the next Perform overwrites what it shows. Without
// final headers the response keeps its default values.
const HttpGet::Response& HttpGet::GetResponse() const {
    return impl_->response;
}
const std::string& HttpGet::Error() const {
    return impl_->error;
}
bool HttpGet::Cancelled() const {
    return impl_->cancel;
}

// The flag is set before the wakeup, so the loop in Perform finds it when the poll returns. The
// lock keeps the multi handle alive during the wakeup, since Perform clears the pointer under the
// same lock before it destroys the handle. If no transfer is running, the flag alone is enough.
void HttpGet::Cancel() {
    impl_->cancel = true;
    std::lock_guard lock(impl_->mutex);
    if (impl_->multi) curl_multi_wakeup(impl_->multi);
}

// Blocks until the transfer ends and calls both handlers on this thread; empty handlers accept
// everything. True means that a complete response arrived, whatever its status: a 404 also returns
// true, so callers must check the status themselves.
bool HttpGet::Perform(const ResponseHandler& onResponse, const BodyHandler& onBody) {
    Impl& s = *impl_;
    s.error.clear();
    s.response = Response{};
    s.pending = Response{};
    s.headersDone = false;
    s.stopped = false;
    s.onResponse = &onResponse;
    s.onBody = &onBody;
    if (s.cancel) {
        s.error = "RequestCanceled: the transfer was cancelled";
        return false;
    }
    GlobalInit();
    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();
    if (!easy || !multi) {
        if (easy) curl_easy_cleanup(easy);
        if (multi) curl_multi_cleanup(multi);
        s.error = "UnknownError: cannot start a transfer (out of memory)";
        return false;
    }
    char errbuf[CURL_ERROR_SIZE] = {0};
    curl_slist* headers = nullptr;
    curl_easy_setopt(easy, CURLOPT_URL, s.url.c_str());
    // Keeps curl from using signals for its timeouts, which would be unsound in a program with
    // several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    // The address comes from the outside: web schemes only, also after a redirect.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!s.extraCaFile.empty()) {
        curl_easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, AddExtraCa);
        curl_easy_setopt(easy, CURLOPT_SSL_CTX_DATA, &s.extraCaFile);
    }
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errbuf);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Impl::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &s);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Impl::OnWrite);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &s);
    // The bytes as stored: the caller counts them against a length and a hash.
    curl_easy_setopt(easy, CURLOPT_HTTP_CONTENT_DECODING, 0L);
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, 65536L);
    // Curl's own limit ends the connection phase; the loop below applies the same time to the
    // whole wait for headers.
    if (s.responseTimeoutMs > 0)
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(s.responseTimeoutMs));
    if (s.rangeFrom >= 0) {
        // A start of 500 gives "500-", from that byte to the end. Curl copies option strings, so
        // this local may go out of scope.
        const std::string range = std::to_string(s.rangeFrom) + "-";
        curl_easy_setopt(easy, CURLOPT_RANGE, range.c_str());
    }
    // Asks the server for uncompressed content. Curl does not copy this list, so it is freed after
    // the easy handle is gone.
    headers = curl_slist_append(headers, "Accept-Encoding: identity");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);

    curl_multi_add_handle(multi, easy);
    {
        // From here Cancel can wake the poll. A cancel that came just before is caught by the loop
        // condition.
        std::lock_guard lock(s.mutex);
        s.multi = multi;
    }
    const Clock::time_point start = Clock::now();
    std::string timeout;
    int running = 1;
    while (running && !s.cancel) {
        if (curl_multi_perform(multi, &running) != CURLM_OK) break;
        if (!running || s.cancel) break;
        const Clock::time_point now = Clock::now();
        auto msSince = [&](Clock::time_point t) {
            return std::chrono::duration_cast<std::chrono::milliseconds>(now - t).count();
        };
        // Polls for at most a second, or less when a deadline is nearer: with a limit of 3000 ms
        // and 2800 gone, the wait is 200. Socket activity or a wakeup ends the poll sooner.
        long long wait = 1000;
        if (!s.headersDone && s.responseTimeoutMs > 0) {
            const long long left = s.responseTimeoutMs - msSince(start);
            if (left <= 0) {
                timeout = "Timeout: no response within " + std::to_string(s.responseTimeoutMs) + " ms";
                break;
            }
            wait = std::min(wait, left);
        } else if (s.headersDone && s.readTimeoutMs > 0) {
            const long long left = s.readTimeoutMs - msSince(s.lastData);
            if (left <= 0) {
                timeout = "Timeout: no data for " + std::to_string(s.readTimeoutMs) + " ms";
                break;
            }
            wait = std::min(wait, left);
        }
        curl_multi_poll(multi, nullptr, 0, static_cast<int>(std::max(1LL, wait)), nullptr);
    }
    CURLcode code = CURLE_OK;
    bool gotCode = false;
    int left = 0;
    // The transfer's result comes through this queue. After a timeout or a cancel there may be no
    // message, which is why gotCode is tracked apart from code.
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
        if (msg->msg == CURLMSG_DONE) {
            code = msg->data.result;
            gotCode = true;
        }
    }
    {
        std::lock_guard lock(s.mutex);
        // Must come before the cleanup, so that Cancel cannot wake a destroyed handle.
        s.multi = nullptr;
    }
    // The easy handle is detached before either handle is destroyed, the order curl asks for.
    curl_multi_remove_handle(multi, easy);
    curl_multi_cleanup(multi);
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
    s.onResponse = nullptr;
    s.onBody = nullptr;

    // The order matters. A callback that returns 0 makes curl report a write error, which Cause
    // would turn into "UnknownError", so cancel, timeout and stop are tested before the code. A
    // cancel that arrives after the last byte still counts as cancelled.
    if (s.cancel) {
        s.error = "RequestCanceled: the transfer was cancelled";
    } else if (!timeout.empty()) {
        s.error = timeout;
    } else if (s.stopped) {
        s.error = "Stopped: the receiver ended the transfer";
    } else if (!gotCode) {
        s.error = "UnknownError: the transfer did not complete";
    } else if (code != CURLE_OK) {
        // Curl's buffer holds the more precise text but can be empty, and then the general text
        // for the code is used.
        s.error = std::string(Cause(code)) + ": " + Trim(errbuf[0] ? errbuf : curl_easy_strerror(code));
    } else if (!s.headersDone) {
        s.error = "ProtocolError: the response had no headers";
    }
    return s.error.empty();
}

}  // namespace engine
