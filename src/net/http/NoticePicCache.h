#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "engine/render/Texture2D.h"

namespace client {

// The notice-board pictures: kept in memory by URL for the whole process and
// on disk as "<persistent>/noticePics/<md5 of the url>.png", the folder
// emptied every fourteen days.
class NoticePicCache {
public:
    using TexturePtr = std::shared_ptr<engine::Texture2D>;
    using Callback = std::function<void(TexturePtr)>;
    static constexpr std::int64_t kClearPeriod = 1209600;  // fourteen days

    static NoticePicCache& instance();

    // A routine to run on a component: memory, then the file, then the web;
    // the callback gets the picture, or none when it could not be had.
    engine::Routine Load(std::string url, Callback callback);
    // Empties the picture folder when `period` seconds have passed since the
    // last clearing (or there was none). Now is Unix seconds of local time.
    void ClearIfExpired(std::int64_t period);
    void ClearIfExpired(std::int64_t period, std::int64_t now);

    // The picture folder (created when missing) and the file of a url.
    static std::string PicFolder();
    static std::string PicPath(const std::string& url);
    // The picture kept in memory for the url, or none.
    TexturePtr Cached(const std::string& url) const;

private:
    std::map<std::string, TexturePtr> textures_;
};

}  // namespace client
