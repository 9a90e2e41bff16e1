#include "engine/assets/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include "engine/assets/HttpText.h"
#include "engine/core/Time.h"

namespace engine {

// ---------------------------------------------------------------- WebForm

void WebForm::AddField(std::string name, std::string value) {
    fields_.push_back({std::move(name), Bytes(value.begin(), value.end()), false, {}, {}});
}

void WebForm::AddField(std::string name, int value) {
    AddField(std::move(name), std::to_string(value));
}

void WebForm::AddBinaryData(std::string name, Bytes data, std::string fileName, std::string mimeType) {
    fields_.push_back({std::move(name), std::move(data), true, std::move(fileName), std::move(mimeType)});
}

bool WebForm::HasFiles() const {
    return std::any_of(fields_.begin(), fields_.end(), [](const Field& f) { return f.isFile; });
}

std::string WebForm::UrlEscape(std::string_view s) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : s) {
        const bool unreserved = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

namespace {

using httptext::Lower;
using httptext::Trim;

}  // namespace

std::string WebForm::UrlEncoded() const {
    std::string out;
    for (const auto& f : fields_) {
        if (f.isFile) continue;
        if (!out.empty()) out += '&';
        out += UrlEscape(f.name) + "=" + UrlEscape(std::string_view(reinterpret_cast<const char*>(f.data.data()), f.data.size()));
    }
    return out;
}

// ---------------------------------------------------------------- worker state

struct WebRequest::Shared {
    // Set-up copied at Send(); read only by the worker.
    std::string method, url;
    std::vector<std::pair<std::string, std::string>> headers;
    Bytes body;
    std::string contentType;
    std::unique_ptr<WebForm> multipart;
    int timeoutSeconds = 0;
    std::uint64_t maxBody = WebRequest::kDefaultMaxBodyBytes;

    std::atomic<bool> abort{false};
    bool bodyTooLarge = false;  // worker only
    std::atomic<std::uint64_t> received{0};
    std::atomic<std::int64_t> total{-1};

    std::mutex mutex;  // guards multi and the outcome below
    CURLM* multi = nullptr;
    bool finished = false;
    Result result = Result::InProgress;
    bool timedOut = false;
    long code = 0;
    std::string error;
    Bytes data;
    std::vector<std::pair<std::string, std::string>> responseHeaders;
    std::string statusLine;
};

namespace {

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Live workers, so that process exit aborts them and waits (briefly) for
// them instead of tearing libraries down under running transfers.
struct Workers {
    std::mutex mutex;
    std::condition_variable idle;
    std::set<std::shared_ptr<WebRequest::Shared>> live;

    ~Workers() {
        std::unique_lock lock(mutex);
        for (auto& s : live) {
            s->abort = true;
            std::lock_guard l(s->mutex);
            if (s->multi) curl_multi_wakeup(s->multi);
        }
        idle.wait_for(lock, std::chrono::seconds(3), [this] { return live.empty(); });
    }
};
Workers g_workers;

bool IsUrl(const std::string& s) {
    return s.find("://") != std::string::npos;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "file:///a/b%20c" -> "/a/b c"; "file://localhost/x" -> "/x"; plain paths as they are.
std::string LocalPath(const std::string& url) {
    if (!IsUrl(url)) return url;
    std::string rest = url.substr(7);
    if (rest.rfind("localhost/", 0) == 0) rest = rest.substr(9);
    std::string out;
    for (size_t i = 0; i < rest.size(); ++i) {
        if (rest[i] == '%' && i + 2 < rest.size() && HexValue(rest[i + 1]) >= 0 &&
            HexValue(rest[i + 2]) >= 0) {
            out += static_cast<char>(HexValue(rest[i + 1]) * 16 + HexValue(rest[i + 2]));
            i += 2;
        } else {
            out += rest[i];
        }
    }
    return out;
}

bool IsFileRequest(const std::string& url) {
    return !IsUrl(url) || Lower(url.substr(0, 7)) == "file://";
}

void Finish(WebRequest::Shared& s, WebRequest::Result result, std::string error) {
    std::lock_guard lock(s.mutex);
    s.result = result;
    s.error = std::move(error);
    s.finished = true;
}

void RunFile(WebRequest::Shared& s) {
    if (s.method != "GET") {
        Finish(s, WebRequest::Result::ConnectionError, "Only GET is possible on a local file: " + s.url);
        return;
    }
    std::string path = LocalPath(s.url);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        Finish(s, WebRequest::Result::ConnectionError, "Cannot read file: " + path + " (no such file)");
        return;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Finish(s, WebRequest::Result::ConnectionError,
               "Cannot read file: " + path + " (" + std::strerror(errno) + ")");
        return;
    }
    const std::string tooLarge =
        "Cannot read file: " + path + " (larger than " + std::to_string(s.maxBody) + " bytes)";
    auto size = std::filesystem::file_size(path, ec);
    if (!ec) s.total = static_cast<std::int64_t>(size);
    if (!ec && size > s.maxBody) {
        Finish(s, WebRequest::Result::ConnectionError, tooLarge);
        return;
    }
    Bytes data;
    char buf[65536];
    while (in && !s.abort) {
        in.read(buf, sizeof buf);
        if (data.size() + static_cast<std::uint64_t>(in.gcount()) > s.maxBody) {
            // Grown since it was measured.
            Finish(s, WebRequest::Result::ConnectionError, tooLarge);
            return;
        }
        data.insert(data.end(), buf, buf + in.gcount());
        s.received = data.size();
    }
    if (s.abort) {
        Finish(s, WebRequest::Result::ConnectionError, "Request aborted");
        return;
    }
    if (in.bad()) {
        Finish(s, WebRequest::Result::ConnectionError, "Cannot read file: " + path + " (read error)");
        return;
    }
    {
        std::lock_guard lock(s.mutex);
        s.data = std::move(data);
    }
    Finish(s, WebRequest::Result::Success, "");
}

size_t OnWrite(char* p, size_t size, size_t n, void* user) {
    auto& s = *static_cast<WebRequest::Shared*>(user);
    std::lock_guard lock(s.mutex);
    if (s.data.size() + size * n > s.maxBody) {
        // Ends the transfer (a short count is a write error to libcurl).
        s.bodyTooLarge = true;
        return 0;
    }
    s.data.insert(s.data.end(), p, p + size * n);
    s.received = s.data.size();
    return size * n;
}

size_t OnHeader(char* p, size_t size, size_t n, void* user) {
    auto& s = *static_cast<WebRequest::Shared*>(user);
    std::string line(p, size * n);
    std::lock_guard lock(s.mutex);
    if (line.rfind("HTTP/", 0) == 0) {
        // A new answer (after a redirect or a 100 Continue): start over.
        s.statusLine = Trim(line);
        s.responseHeaders.clear();
        return size * n;
    }
    std::string name, value;
    if (WebRequest::ParseHeaderLine(line, name, value)) {
        // A body declared larger than the limit is not waited for (a HEAD
        // answer declares the body it does not send).
        if (name == "content-length" && s.method != "HEAD") {
            std::uint64_t length = 0;
            auto ec = std::from_chars(value.data(), value.data() + value.size(), length).ec;
            if (ec == std::errc::result_out_of_range || (ec == std::errc() && length > s.maxBody)) {
                s.bodyTooLarge = true;
                return 0;
            }
        }
        s.responseHeaders.emplace_back(std::move(name), std::move(value));
    }
    return size * n;
}

int OnProgress(void* user, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t, curl_off_t) {
    auto& s = *static_cast<WebRequest::Shared*>(user);
    if (dlTotal > 0) s.total = dlTotal;
    return s.abort ? 1 : 0;
}

void RunHttp(WebRequest::Shared& s) {
    GlobalInit();
    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();
    if (!easy || !multi) {
        if (easy) curl_easy_cleanup(easy);
        if (multi) curl_multi_cleanup(multi);
        Finish(s, WebRequest::Result::ConnectionError, "Cannot start a web request (out of memory)");
        return;
    }
    char errbuf[CURL_ERROR_SIZE] = {0};
    curl_slist* headers = nullptr;
    curl_mime* mime = nullptr;
    bool hasContentType = false;
    for (const auto& [name, value] : s.headers) {
        headers = curl_slist_append(headers, (name + ": " + value).c_str());
        if (Lower(name) == "content-type") hasContentType = true;
    }
    curl_easy_setopt(easy, CURLOPT_URL, s.url.c_str());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
    // URLs come from scripts and servers: only web schemes, also after a redirect.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errbuf);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnWrite);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &s);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &s);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &s);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    if (s.timeoutSeconds > 0) curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(s.timeoutSeconds));

    if (s.multipart) {
        mime = curl_mime_init(easy);
        for (const auto& f : s.multipart->Fields()) {
            curl_mimepart* part = curl_mime_addpart(mime);
            curl_mime_name(part, f.name.c_str());
            curl_mime_data(part, reinterpret_cast<const char*>(f.data.data()), f.data.size());
            if (f.isFile) {
                curl_mime_filename(part, f.fileName.c_str());
                curl_mime_type(part, f.mimeType.empty() ? "application/octet-stream" : f.mimeType.c_str());
            }
        }
        curl_easy_setopt(easy, CURLOPT_MIMEPOST, mime);
        if (s.method != "POST") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, s.method.c_str());
    } else if (s.method == "GET") {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else if (s.method == "HEAD") {
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else {
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(s.body.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, reinterpret_cast<const char*>(s.body.data()));
        if (s.method != "POST") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, s.method.c_str());
        if (!hasContentType && !s.contentType.empty())
            headers = curl_slist_append(headers, ("Content-Type: " + s.contentType).c_str());
    }
    // No "Expect: 100-continue" round trip for larger bodies.
    headers = curl_slist_append(headers, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);

    curl_multi_add_handle(multi, easy);
    {
        std::lock_guard lock(s.mutex);
        s.multi = multi;
    }
    int running = 1;
    while (running && !s.abort) {
        if (curl_multi_perform(multi, &running) != CURLM_OK) break;
        if (running) curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    CURLcode code = CURLE_OK;
    bool gotCode = false;
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
        if (msg->msg == CURLMSG_DONE) {
            code = msg->data.result;
            gotCode = true;
        }
    }
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    {
        std::lock_guard lock(s.mutex);
        s.multi = nullptr;
    }
    curl_multi_remove_handle(multi, easy);
    curl_multi_cleanup(multi);
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
    if (mime) curl_mime_free(mime);

    {
        std::lock_guard lock(s.mutex);
        s.code = status;
    }
    if (s.bodyTooLarge) {
        Finish(s, WebRequest::Result::ConnectionError,
               "Response body larger than " + std::to_string(s.maxBody) + " bytes");
    } else if (s.abort || code == CURLE_ABORTED_BY_CALLBACK) {
        Finish(s, WebRequest::Result::ConnectionError, "Request aborted");
    } else if (!gotCode) {
        Finish(s, WebRequest::Result::ConnectionError, "Request failed: transfer did not complete");
    } else if (code != CURLE_OK) {
        std::string text = errbuf[0] ? std::string(errbuf) : curl_easy_strerror(code);
        {
            std::lock_guard lock(s.mutex);
            s.timedOut = code == CURLE_OPERATION_TIMEDOUT;
        }
        Finish(s, WebRequest::Result::ConnectionError, Trim(text));
    } else if (status >= 400) {
        std::string line;
        {
            std::lock_guard lock(s.mutex);
            line = s.statusLine;
        }
        Finish(s, WebRequest::Result::ProtocolError,
               line.empty() ? "HTTP error " + std::to_string(status) : line);
    } else {
        Finish(s, WebRequest::Result::Success, "");
    }
}

void Run(const std::shared_ptr<WebRequest::Shared>& s) {
    try {
        if (IsFileRequest(s->url))
            RunFile(*s);
        else
            RunHttp(*s);
    } catch (const std::exception& e) {
        Finish(*s, WebRequest::Result::ConnectionError, std::string("Request failed: ") + e.what());
    }
}

}  // namespace

// ---------------------------------------------------------------- WebRequest

WebRequest::WebRequest(std::string method, std::string url)
    : method_(std::move(method)), url_(std::move(url)) {}

WebRequest::~WebRequest() {
    Abort();
}

std::unique_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::make_unique<WebRequest>("GET", std::move(url));
}

std::unique_ptr<WebRequest> WebRequest::Post(std::string url, const WebForm& form) {
    if (form.HasFiles()) return PostMultipart(std::move(url), form);
    std::string body = form.UrlEncoded();
    return Post(std::move(url), std::move(body), "application/x-www-form-urlencoded");
}

std::unique_ptr<WebRequest> WebRequest::PostMultipart(std::string url, const WebForm& form) {
    auto r = std::make_unique<WebRequest>("POST", std::move(url));
    r->SetMultipartForm(form);
    return r;
}

std::unique_ptr<WebRequest> WebRequest::Post(std::string url, std::string body, std::string contentType) {
    auto r = std::make_unique<WebRequest>("POST", std::move(url));
    r->SetBody(Bytes(body.begin(), body.end()), std::move(contentType));
    return r;
}

std::unique_ptr<WebRequest> WebRequest::PostJson(std::string url, std::string json) {
    return Post(std::move(url), std::move(json), "application/json");
}

void WebRequest::SetRequestHeader(std::string name, std::string value) {
    // Header injection: a name or value with a line break would start a new header.
    auto bad = [](const std::string& s) { return s.find_first_of("\r\n") != std::string::npos; };
    if (bad(name) || bad(value) || name.empty() || name.find(':') != std::string::npos)
        throw std::invalid_argument("invalid HTTP header: " + name);
    for (auto& h : headers_) {
        if (Lower(h.first) == Lower(name)) {
            h.second = std::move(value);
            return;
        }
    }
    headers_.emplace_back(std::move(name), std::move(value));
}

void WebRequest::SetRange(std::int64_t from, std::int64_t to) {
    SetRequestHeader("Range", "bytes=" + std::to_string(from) + "-" + (to >= 0 ? std::to_string(to) : ""));
}

void WebRequest::SetTimeout(int seconds) {
    timeoutSeconds_ = std::max(seconds, 0);
}

void WebRequest::SetFrameTimeout(float seconds) {
    frameTimeout_ = seconds > 0 ? seconds : 0;
}

void WebRequest::SetBody(Bytes body, std::string contentType) {
    body_ = std::move(body);
    contentType_ = std::move(contentType);
    multipart_.reset();
}

void WebRequest::SetMultipartForm(const WebForm& form) {
    multipart_ = std::make_unique<WebForm>(form);
    body_.clear();
    contentType_.clear();
}

bool WebRequest::ParseHeaderLine(std::string_view line, std::string& name, std::string& value) {
    size_t colon = line.find(':');
    if (colon == std::string_view::npos || line.rfind("HTTP/", 0) == 0) return false;
    name = Lower(Trim(std::string(line.substr(0, colon))));
    if (name.empty()) return false;
    value = Trim(std::string(line.substr(colon + 1)));
    return true;
}

void WebRequest::Send() {
    if (sent_) return;
    sent_ = true;
    sendTime_ = Time::timeAsDouble();
    auto s = std::make_shared<Shared>();
    if (abortedBeforeSend_) {
        shared_ = s;
        Finish(*s, Result::ConnectionError, "Request aborted");
        return;
    }
    s->method = method_;
    s->url = url_;
    s->headers = headers_;
    s->body = body_;
    s->contentType = contentType_;
    if (multipart_) s->multipart = std::make_unique<WebForm>(*multipart_);
    s->timeoutSeconds = timeoutSeconds_;
    s->maxBody = maxBodyBytes_;
    shared_ = s;
    if (IsFileRequest(s->url)) {
        // A file of the device is there at once: read it now, so that its
        // outcome does not wait on a thread's timing. It still shows only
        // through IsDone(), as every outcome does.
        Run(s);
        return;
    }
    {
        std::lock_guard lock(g_workers.mutex);
        g_workers.live.insert(s);
    }
    try {
        std::thread([s] {
            Run(s);
            std::lock_guard lock(g_workers.mutex);
            g_workers.live.erase(s);
            g_workers.idle.notify_all();
        }).detach();
    } catch (const std::system_error& e) {
        {
            std::lock_guard lock(g_workers.mutex);
            g_workers.live.erase(s);
        }
        Finish(*s, Result::ConnectionError, std::string("Cannot start a web request: ") + e.what());
    }
}

bool WebRequest::IsDone() {
    if (done_ || !shared_) return done_;
    std::lock_guard lock(shared_->mutex);
    downloaded_ = shared_->received;
    total_ = shared_->total;
    if (!shared_->finished) {
        if (frameTimeout_ <= 0 || Time::timeAsDouble() - sendTime_ <= frameTimeout_) return false;
        // Out of frame time: end here with what has arrived; the worker is
        // told to stop and its later outcome is ignored.
        shared_->abort = true;
        if (shared_->multi) curl_multi_wakeup(shared_->multi);
        result_ = Result::ConnectionError;
        timedOut_ = true;
        responseCode_ = shared_->code;
        std::ostringstream text;
        text << "Request timed out after " << frameTimeout_ << " s";
        error_ = text.str();
        data_ = shared_->data;
        responseHeaders_ = shared_->responseHeaders;
        downloaded_ = data_.size();
        done_ = true;
        return true;
    }
    result_ = shared_->result;
    timedOut_ = shared_->timedOut;
    responseCode_ = shared_->code;
    error_ = shared_->error;
    data_ = std::move(shared_->data);
    responseHeaders_ = std::move(shared_->responseHeaders);
    downloaded_ = data_.size();
    done_ = true;
    return true;
}

void WebRequest::Abort() {
    if (!shared_) {
        abortedBeforeSend_ = true;
        return;
    }
    shared_->abort = true;
    std::lock_guard lock(shared_->mutex);
    if (shared_->multi) curl_multi_wakeup(shared_->multi);
}

std::string WebRequest::GetResponseHeader(const std::string& name) const {
    std::string key = Lower(name);
    for (auto it = responseHeaders_.rbegin(); it != responseHeaders_.rend(); ++it)
        if (it->first == key) return it->second;
    return {};
}

float WebRequest::DownloadProgress() const {
    if (done_) return 1.0f;
    if (total_ <= 0) return 0.0f;
    return std::min(1.0f, static_cast<float>(static_cast<double>(downloaded_) / static_cast<double>(total_)));
}

}  // namespace engine
