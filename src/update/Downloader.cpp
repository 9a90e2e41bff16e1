/*
 * Keeps download hosts in a registry by key and polls their workers from the frame loop. Create
 * registers a host, Startup gives it a worker, and Update waits for that worker to end. Success
 * leads to the result callback and then Dispose; when the host is destroyed, OnDestroy ends the
 * worker and clears the registry entry.
 */
#include "update/Downloader.h"

#include <map>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/runtime/CompositeFormat.h"
#include "foundation/log/GameLogger.h"

namespace client {

namespace {
std::map<std::int32_t, engine::Ref<Downloader>>& Registry() {
    static std::map<std::int32_t, engine::Ref<Downloader>> s;
    return s;
}
}  // namespace

Downloader::~Downloader() = default;

Downloader* Downloader::Find(std::int32_t key) {
    auto& reg = Registry();
    auto it = reg.find(key);
    // An entry can outlast its object, in which case Get yields null. Create then treats the key
    // as free and overwrites the entry.
    return it == reg.end() ? nullptr : it->second.Get();
}

Downloader* Downloader::Create(std::int32_t key) {
    if (Downloader* alive = Find(key)) return alive;
    engine::SceneObject* obj = engine::SceneObject::Create("Downloader" + std::to_string(key));
    Downloader* host = obj->AddComponent<Downloader>();
    host->Init(key);
    Registry()[key] = engine::Ref<Downloader>(host);
    return host;
}

void Downloader::SetWorkerTimeouts(int responseMs, int readMs) {
    responseTimeoutMs_ = responseMs;
    readTimeoutMs_ = readMs;
}

void Downloader::Startup(const UpdateData& data, ResultCallback onResult,
                         PackageDownloadWorker::ProgressCallback onProgress,
                         PackageDownloadWorker::ErrorCallback onError,
                         PackageDownloadWorker::Md5Callback onMd5Check) {
    GameLogger::Log("DownLoader.Startup!!!");
    result_ = DownloadResult::None;
    onResult_ = std::move(onResult);
    data_ = data;
    // One host never runs two workers.
    worker_.reset();
    running_ = false;
    std::vector<PackageInfo> list;
    // The worker gets its own copies of the package entries, not the pointers held in data_.
    for (const auto& p : data_.downloadList()) list.push_back(*p);
    worker_ = std::make_unique<PackageDownloadWorker>(std::move(list));
    worker_->SetTimeouts(responseTimeoutMs_, readTimeoutMs_);
    worker_->onProgress = std::move(onProgress);
    worker_->onError = std::move(onError);
    worker_->onMd5Check = std::move(onMd5Check);
    worker_->Start();
    running_ = true;
}

void Downloader::Dispose() {
    if (engine::SceneObject* obj = sceneObject()) engine::Destroy(obj);
}

void Downloader::Update() {
    if (!running_ || !worker_ || !worker_->isDone()) return;
    // Cleared before anything else, so one ended worker is handled once and not again on the next
    // frame.
    running_ = false;
    if (worker_->IsError()) return;
    result_ = DownloadResult::Finish;
    // A copy: the callback may start another download on this host.
    if (ResultCallback cb = onResult_) cb(result_);
    Dispose();
}

void Downloader::OnDestroy() {
    worker_.reset();
    auto& reg = Registry();
    auto it = reg.find(key_);
    // The key may belong to a newer host by now, so the entry is erased only if it refers to this
    // object or to nothing alive.
    if (it != reg.end() && (it->second.Get() == this || !it->second.Get())) reg.erase(it);
}

std::string Downloader::FormatSize(std::int64_t bytes) {
    // For example, 1023 gives "1023B", 1536 gives "1.50KB" and 1572864 gives "1.50MB".
    if (bytes > 1048575)
        return engine::FormatValue(engine::Value(static_cast<float>(bytes) / 1024.0f / 1024.0f), "#0.00") +
               "MB";
    if (bytes >= 1024)
        return engine::FormatValue(engine::Value(static_cast<float>(bytes) / 1024.0f), "#0.00") + "KB";
    return std::to_string(bytes) + "B";
}

}  // namespace client
