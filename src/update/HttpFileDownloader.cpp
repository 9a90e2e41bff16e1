#include "update/HttpFileDownloader.h"

#include "foundation/log/GameLogger.h"

namespace client {

HttpFileDownloader::HttpFileDownloader(engine::Component* host, std::vector<FirstResItem> items)
    : host_(host), items_(std::move(items)) {}

HttpFileDownloader::~HttpFileDownloader() = default;

void HttpFileDownloader::Begin() {
    SetState(DownloadState::Ready);
    SetProgress(0, 0);
    if (items_.empty()) {
        SetState(DownloadState::Finish);
        return;
    }
    GameLogger::LogError("HttpFileDownloader: first-resource downloads are not available in this build; " +
                         std::to_string(items_.size()) + " file(s) missing, first: " + items_.front().name);
    SetErrorText("");
    SetState(DownloadState::CommonError);
}

void HttpFileDownloader::Stop() {
    SetState(DownloadState::None);
}

std::int64_t HttpFileDownloader::currentSize() const {
    const int i = index();
    if (i < 0 || i >= count()) return 1;
    return items_[static_cast<size_t>(i)].sizeBytes;
}

std::string HttpFileDownloader::errorText() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return errorText_;
}

std::optional<std::string> HttpFileDownloader::TakeFinishedName() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (finished_.empty()) return std::nullopt;
    std::string name = std::move(finished_.front());
    finished_.pop_front();
    return name;
}

void HttpFileDownloader::SetErrorText(std::string text) {
    std::lock_guard<std::mutex> lock(mutex_);
    errorText_ = std::move(text);
}

void HttpFileDownloader::PushFinishedName(std::string name) {
    std::lock_guard<std::mutex> lock(mutex_);
    finished_.push_back(std::move(name));
}

}  // namespace client
