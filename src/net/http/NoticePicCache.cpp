/*
 * Looks for a notice picture in memory, then in the PNG file named after the url's MD5, then on
 * the web. Load runs as a routine on the caller's component and fills the map that all loads
 * share; a web picture is also written to disk for later runs. ClearIfExpired works on the folder
 * alone, so pictures in memory outlive a clearing.
 */
#include "net/http/NoticePicCache.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/assets/WebRequest.h"
#include "engine/core/Application.h"
#include "engine/runtime/DateTime.h"
#include "engine/runtime/Hash.h"
#include "foundation/config/GData.h"
#include "foundation/log/GameLogger.h"

namespace fs = std::filesystem;

namespace client {

namespace {

std::string UrlMd5(const std::string& url) {
    return url.empty() ? std::string() : engine::Md5Hex(engine::AsBytes(url));
}

NoticePicCache::TexturePtr Decode(const engine::WebRequest& request, std::string* error = nullptr) {
    auto texture = std::make_shared<engine::Texture2D>();
    if (!texture->LoadImage(request.Data(), request.Url(), error)) return nullptr;
    return texture;
}

}  // namespace

NoticePicCache& NoticePicCache::instance() {
    static NoticePicCache s;
    return s;
}

std::string NoticePicCache::PicFolder() {
    std::string folder = engine::Application::persistentDataPath() + "/noticePics";
    std::error_code ec;
    // The error_code overload does not throw, so the path comes back even when the folder could
    // not be made; a later write then fails and Load logs it.
    fs::create_directories(folder, ec);
    return folder;
}

std::string NoticePicCache::PicPath(const std::string& url) {
    return PicFolder() + "/" + UrlMd5(url) + ".png";
}

NoticePicCache::TexturePtr NoticePicCache::Cached(const std::string& url) const {
    auto it = textures_.find(url);
    return it != textures_.end() && it->second && it->second->IsAlive() ? it->second : nullptr;
}

engine::Routine NoticePicCache::Load(std::string url, Callback callback) {
    auto call = [&callback](TexturePtr t) {
        if (callback) callback(std::move(t));
    };
    if (auto it = textures_.find(url); it != textures_.end()) {
        // A picture already handed out is never loaded twice; once its
        // texture has been destroyed by its user the load ends without a call.
        if (it->second && it->second->IsAlive()) call(it->second);
        co_return;
    }
    const std::string path = PicPath(url);
    {
        auto file = engine::WebRequest::Get("file://" + path);
        file->SetMaxBodySize(engine::WebRequest::kMaxPictureBytes);
        file->Send();
        auto* r = file.get();
        co_await engine::WaitUntil([r] { return r->IsDone(); });
        if (!file->IsError()) {
            // A file that is missing or does not decode falls through to the web, whose picture
            // then overwrites it.
            if (auto texture = Decode(*file)) {
                textures_.emplace(url, texture);
                call(texture);
                co_return;
            }
        }
    }
    auto web = engine::WebRequest::Get(url);
    web->SetMaxBodySize(engine::WebRequest::kMaxPictureBytes);
    web->Send();
    auto* r = web.get();
    co_await engine::WaitUntil([r] { return r->IsDone(); });
    std::string why;
    TexturePtr texture = web->IsError() ? nullptr : Decode(*web, &why);
    if (!texture && !web->IsError())
        GameLogger::LogError("NoticePicCache: " + url + " is no picture: " + why);
    if (!texture) {
        call(nullptr);
        co_return;
    }
    auto [it, added] = textures_.emplace(url, texture);
    // Another load of the same url may have stored its picture during the wait. emplace keeps the
    // first one, and this load hands that one out too, so both share a texture.
    if (!added) texture = it->second;
    call(texture);
    // The file is written after the callback, so the picture is delivered without waiting for the
    // encoding, and a failed write costs only the disk copy.
    engine::Bytes png = texture->EncodeToPNG();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out) out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!out) GameLogger::LogError("NoticePicCache: cannot write " + path + ": " + std::strerror(errno));
}

void NoticePicCache::ClearIfExpired(std::int64_t period) {
    std::int64_t now = engine::DateTime::Now().ToEpochMilliseconds() / 1000;
    ClearIfExpired(period, now);
}

void NoticePicCache::ClearIfExpired(std::int64_t period, std::int64_t now) {
    try {
        std::string stored = GData::Get(GDataType::NoticeLastSaveTime, "");
        if (!stored.empty()) {
            size_t used = 0;
            std::int64_t last = std::stoll(stored, &used);
            // stoll stops at the first character it cannot use: "12ab" gives 12 with `used` at 2
            // against a size of 4, and is rejected.
            if (used != stored.size()) throw std::invalid_argument("not a number: " + stored);
            // With a period of 1209600 and a last clearing at 1000000, a call at 2209599 returns
            // here and one at 2209600 clears.
            if (now < last + period) return;
        }
        GData::Set(GDataType::NoticeLastSaveTime, std::to_string(now));
        GameLogger::LogGreen("Clear all noticePic from local!");
        for (const auto& entry : fs::directory_iterator(PicFolder())) fs::remove_all(entry.path());
    } catch (const std::exception& e) {
        GameLogger::LogError("Failed to clear all noticePic from local");
        GameLogger::LogError(e.what());
    }
}

}  // namespace client
