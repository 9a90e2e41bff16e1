#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Component;
}

namespace client {

// One first-resource file of the packaged list.
struct FirstResItem {
    std::string name;  // file name, also the key of its stored md5
    std::string md5;
    std::string size;  // decimal text, as listed
    std::string url;   // below the first-resource base address
    std::int64_t sizeBytes = 0;
    std::string localPath;  // <persistent>/first_res/<name>
};

enum class DownloadState { None = 0, Ready = 1, Ing = 2, CommonError = 3, Md5Error = 4, Finish = 5 };

// Downloads the needed first-resource files one after the other. The panel
// that shows it reads its state, counters and queue once per frame; the
// work may happen on another thread, so they are safe to read at any time.
//
// This form fetches nothing yet: with items to fetch it ends in
// CommonError, so that nothing is taken as present; with none it finishes
// at once. The transfer itself comes with the hot update.
class HttpFileDownloader {
public:
    HttpFileDownloader(engine::Component* host, std::vector<FirstResItem> items);
    virtual ~HttpFileDownloader();
    HttpFileDownloader(const HttpFileDownloader&) = delete;
    HttpFileDownloader& operator=(const HttpFileDownloader&) = delete;

    // State Ready, then the downloads (Finish at once with no items).
    virtual void Begin();
    // State None.
    virtual void Stop();

    DownloadState state() const { return state_.load(); }
    int index() const { return index_.load(); }
    int count() const { return static_cast<int>(items_.size()); }
    std::int64_t bytesDone() const { return bytesDone_.load(); }
    // The size of the current item; 1 when there is none.
    std::int64_t currentSize() const;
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
    std::atomic<DownloadState> state_{DownloadState::None};
    std::atomic<int> index_{0};
    std::atomic<std::int64_t> bytesDone_{0};
    mutable std::mutex mutex_;
    std::string errorText_;
    std::deque<std::string> finished_;
};

}  // namespace client
