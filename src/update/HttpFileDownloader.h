#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace engine {
class Component;
class HttpGet;
}  // namespace engine

namespace client {

// One first-resource file of the packaged list.
struct FirstResItem {
    std::string name;  // file name, also the key of its stored md5
    std::string md5;
    std::string size;  // decimal text, as listed
    std::string url;   // below the first-resource base address
    std::int64_t sizeBytes = 0;
    std::string localPath;  // <persistent>/first_res/<name>
    std::string address;    // the first-resource base address followed by url
};

enum class DownloadState { None = 0, Ready = 1, Ing = 2, CommonError = 3, Md5Error = 4, Finish = 5 };

// Downloads the needed first-resource files one after the other on a
// thread of its own into their local paths: a partial file is resumed with
// a range request (and started over when the server answers the whole
// file), a finished file is checked against its md5, and a file that comes
// out short, too long or with another md5 is fetched again, at most
// kMaxRetries times. An HTTP error or a failed connection ends the pass in
// CommonError. The panel that shows it reads its state, counters and queue
// once per frame; they are safe to read at any time. Destroy (or
// destruction) stops the transfer and joins the thread.
class HttpFileDownloader {
public:
    static constexpr int kRequestTimeoutMs = 10000;
    static constexpr int kReadTimeoutMs = 15000;
    static constexpr int kMaxRetries = 3;
    // The app string shown for a connection the host refused.
    static constexpr unsigned kConnectFailureStr = 1438;

    HttpFileDownloader(engine::Component* host, std::vector<FirstResItem> items);
    virtual ~HttpFileDownloader();
    HttpFileDownloader(const HttpFileDownloader&) = delete;
    HttpFileDownloader& operator=(const HttpFileDownloader&) = delete;

    // State Ready, then the downloads (Finish at once with no items).
    virtual void Begin();
    // State None: the owner has reacted to the state.
    virtual void Stop();
    // Stops the transfer in progress and joins the thread; nothing is
    // written afterwards. Not from the downloader's own thread.
    void Destroy();
    // Shorter limits for tests; before Begin.
    void SetTimeouts(int requestMs, int readMs);

    DownloadState state() const { return state_.load(); }
    int index() const { return index_.load(); }
    int count() const { return static_cast<int>(items_.size()); }
    std::int64_t bytesDone() const { return bytesDone_.load(); }
    // The size of the current item; 1 when there is none.
    std::int64_t currentSize() const;
    // Empty, or the connect-failure text 1438.
    std::string errorText() const;
    // Takes the name of one finished package, if any.
    std::optional<std::string> TakeFinishedName();
    bool isDone() const { return index() >= count(); }
    const std::vector<FirstResItem>& items() const { return items_; }

protected:
    void SetState(DownloadState s) { state_.store(s); }
    void SetProgress(int index, std::int64_t bytes) {
        index_.store(index);
        bytesDone_.store(bytes);
    }
    void SetErrorText(std::string text);
    void PushFinishedName(std::string name);

    engine::Component* host_;
    std::vector<FirstResItem> items_;

private:
    enum class Outcome { Complete, Again, Failed, Stopped };
    void Run();
    Outcome Fetch(const FirstResItem& item, std::string& error);
    void Fail(const std::string& error);

    int requestTimeoutMs_ = kRequestTimeoutMs;
    int readTimeoutMs_ = kReadTimeoutMs;
    std::string extraCaFile_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> connectFailure_{false};
    std::mutex requestMutex_;  // guards request_ for Destroy
    engine::HttpGet* request_ = nullptr;
    std::thread thread_;
    std::atomic<DownloadState> state_{DownloadState::None};
    std::atomic<int> index_{0};
    std::atomic<std::int64_t> bytesDone_{0};
    mutable std::mutex mutex_;
    std::string errorText_;
    std::deque<std::string> finished_;
};

}  // namespace client
