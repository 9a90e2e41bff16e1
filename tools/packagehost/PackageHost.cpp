/*
 * Serves files over HTTP or HTTPS on the loopback address and can spoil the answers per path.
 * Install registers one handler for all GET paths, which copies what it needs from the shared maps
 * under the mutex and then answers without holding it, so a slow response does not block the
 * setters. Start binds the port and runs the accept loop on its own thread. Stop wakes waiting
 * handlers first and then joins that thread; the destructor calls it, since the handlers use this
 * object.
 */
#include "packagehost/PackageHost.h"

#include <httplib.h>
#include <openssl/pem.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace packagehost {

namespace {

constexpr std::size_t kWriteChunk = 256 * 1024;
// The longest a stalled response is held, ten minutes; Stop ends it sooner.
constexpr int kStallMs = 10 * 60 * 1000;

// "bytes=N-" or "bytes=N-M": N; -1 when the text is neither.
std::int64_t RangeFrom(const std::string& header) {
    // Both bytes=100- and bytes=100-199 give 100, as the end is not read. For bytes=-5 the whole
    // -5 is taken as the number, no dash follows it, and the result is -1.
    const std::string unit = "bytes=";
    if (header.rfind(unit, 0) != 0) return -1;
    const char* p = header.c_str() + unit.size();
    char* end = nullptr;
    const long long from = std::strtoll(p, &end, 10);
    if (end == p || *end != '-' || from < 0) return -1;
    return from;
}

std::unique_ptr<httplib::Server> MakeTlsServer(const std::string& certPem, const std::string& keyPem) {
    // The BIO reads the string's memory without copying it, so the texts must live until parsing
    // is done.
    BIO* cb = BIO_new_mem_buf(certPem.data(), static_cast<int>(certPem.size()));
    BIO* kb = BIO_new_mem_buf(keyPem.data(), static_cast<int>(keyPem.size()));
    X509* cert = cb ? PEM_read_bio_X509(cb, nullptr, nullptr, nullptr) : nullptr;
    EVP_PKEY* key = kb ? PEM_read_bio_PrivateKey(kb, nullptr, nullptr, nullptr) : nullptr;
    if (cb) BIO_free(cb);
    if (kb) BIO_free(kb);
    if (!cert || !key) {
        if (cert) X509_free(cert);
        if (key) EVP_PKEY_free(key);
        throw std::invalid_argument("the package host's certificate or key does not parse");
    }
    auto server = std::make_unique<httplib::SSLServer>(cert, key);
    // The server's TLS context holds its own references, so the local ones are dropped.
    X509_free(cert);
    EVP_PKEY_free(key);
    if (!server->is_valid()) throw std::runtime_error("the package host's TLS set-up failed");
    return server;
}

}  // namespace

PackageHost::PackageHost() : server_(std::make_unique<httplib::Server>()) {
    Install();
}

PackageHost::PackageHost(const std::string& certPem, const std::string& keyPem)
    : server_(MakeTlsServer(certPem, keyPem)), tls_(true) {
    Install();
}

PackageHost::~PackageHost() {
    Stop();
}

void PackageHost::Serve(const std::string& path, std::string content) {
    std::lock_guard lock(mutex_);
    // Replaces the pointer, not the string behind it, so a response still being sent keeps its old
    // content.
    files_[path] = std::make_shared<const std::string>(std::move(content));
}

void PackageHost::ServeFolder(const std::string& folder) {
    std::lock_guard lock(mutex_);
    folder_ = folder;
}

void PackageHost::SetBehaviour(const std::string& path, Behaviour behaviour) {
    std::lock_guard lock(mutex_);
    behaviours_[path] = behaviour;
}

int PackageHost::RequestCount(const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto it = ranges_.find(path);
    return it == ranges_.end() ? 0 : static_cast<int>(it->second.size());
}

std::vector<std::string> PackageHost::Ranges(const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto it = ranges_.find(path);
    return it == ranges_.end() ? std::vector<std::string>{} : it->second;
}

bool PackageHost::WaitOrStopped(int ms) {
    std::unique_lock lock(mutex_);
    // The wait releases the mutex, so other requests go on meanwhile. If the host has already
    // stopped it returns true at once.
    return stopping_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return stopped_; });
}

void PackageHost::Install() {
    server_->Get(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) {
        const std::string path = req.path;
        const std::string range = req.get_header_value("Range");
        Behaviour b;
        std::shared_ptr<const std::string> content;
        std::string folder;
        {
            std::lock_guard lock(mutex_);
            // Recorded before the answer is chosen, so requests that end in an error count as
            // well.
            ranges_[path].push_back(range);
            if (auto it = behaviours_.find(path); it != behaviours_.end() && it->second.times != 0) {
                b = it->second;
                // With times at 2, two requests lower it to 0 and the third is served normally; -1
                // is never lowered.
                if (it->second.times > 0) --it->second.times;
            }
            if (auto it = files_.find(path); it != files_.end()) content = it->second;
            folder = folder_;
        }
        // The ranges are answered here, as each mode wants; the library must
        // not cut the body again.
        const_cast<httplib::Request&>(req).ranges.clear();
        if (!content && !folder.empty() && path.find("..") == std::string::npos) {
            // The leading slash is dropped because joining an absolute path would replace the
            // folder. Content given through Serve wins over a file here.
            const std::filesystem::path file = std::filesystem::path(folder) / path.substr(1);
            std::error_code ec;
            if (std::filesystem::is_regular_file(file, ec)) {
                std::ifstream in(file, std::ios::binary);
                std::ostringstream ss;
                ss << in.rdbuf();
                content = std::make_shared<const std::string>(ss.str());
            }
        }
        if (!content || b.mode == Mode::NotFound) {
            res.status = 404;
            res.set_content("not found", "text/plain");
            return;
        }
        if (b.mode == Mode::ServerError) {
            res.status = 500;
            res.set_content("server error", "text/plain");
            return;
        }
        // A wait that runs its full time falls through to the normal answer; 503 is sent just when
        // the host stops meanwhile.
        if (b.mode == Mode::WaitBeforeHeaders && WaitOrStopped(b.waitMs)) {
            res.status = 503;
            return;
        }
        std::shared_ptr<const std::string> body = content;
        if (b.mode == Mode::WrongBytes) {
            std::string wrong = *content;
            for (char& c : wrong) c = static_cast<char>(c ^ 0x5A);
            body = std::make_shared<const std::string>(std::move(wrong));
        } else if (b.mode == Mode::ExtraBytes) {
            body = std::make_shared<const std::string>(*content +
                                                       std::string(static_cast<size_t>(b.bytes), 'x'));
        }
        const auto total = static_cast<std::int64_t>(body->size());
        std::int64_t from = 0;
        if (!range.empty() && b.mode != Mode::IgnoreRange) {
            // For 1000 bytes and bytes=400- the answer is 400-999/1000 with 600 bytes of body. A
            // malformed range gives -1 and, like a start at or past the end, gets 416.
            from = b.mode == Mode::RangeFromStart ? 0 : RangeFrom(range);
            if (from < 0 || from >= total) {
                res.status = 416;
                res.set_header("Content-Range", "bytes */" + std::to_string(total));
                return;
            }
            res.status = 206;
            res.set_header("Content-Range", "bytes " + std::to_string(from) + "-" +
                                                std::to_string(total - 1) + "/" + std::to_string(total));
        } else {
            res.status = 200;
        }
        const bool cut = b.mode == Mode::StallAfter || b.mode == Mode::CloseAfter;
        res.set_content_provider(
            static_cast<size_t>(total - from), "application/octet-stream",
            [this, body, from, b, cut](size_t offset, size_t length, httplib::DataSink& sink) {
                size_t chunk = std::min(length, kWriteChunk);
                if (cut) {
                    const auto limit = static_cast<size_t>(std::max<std::int64_t>(b.bytes, 0));
                    if (offset >= limit) {
                        if (b.mode == Mode::StallAfter) WaitOrStopped(kStallMs);
                        return false;
                    }
                    // The limit counts bytes sent, not file positions. With bytes at 300000 the
                    // chunks are at most 262144 and then 37856, after which the response stalls or
                    // ends.
                    chunk = std::min(chunk, limit - offset);
                }
                return sink.write(body->data() + from + offset, chunk);
            });
    });
}

bool PackageHost::Start(int port) {
    // Binding happens on the caller's thread, so the port is known before the accept loop starts.
    port_ = port == 0 ? server_->bind_to_any_port("127.0.0.1")
                      : (server_->bind_to_port("127.0.0.1", port) ? port : -1);
    if (port_ <= 0) return false;
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // stop() only takes effect once the accept loop runs: wait for it.
    for (int i = 0; i < 5000 && !server_->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return server_->is_running();
}

void PackageHost::Stop() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex so that a handler about to wait cannot miss the notification.
        // Waiters are woken before the join, which would otherwise last as long as their waits.
        stopped_ = true;
    }
    stopping_.notify_all();
    server_->stop();
    if (thread_.joinable()) thread_.join();
}

std::string PackageHost::Url(const std::string& path, const std::string& host) const {
    // The port is the one Start bound, so call this after Start.
    return std::string(tls_ ? "https://" : "http://") + host + ":" + std::to_string(port_) + path;
}

}  // namespace packagehost
