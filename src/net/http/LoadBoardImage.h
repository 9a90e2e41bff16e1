#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "net/http/NoticePicCache.h"

namespace engine {
class UITexture;
}

namespace client {

// Loads one notice picture through NoticePicCache, onto a texture widget or
// for a callback.
class LoadBoardImage : public engine::Behaviour {
public:
    using Callback = NoticePicCache::Callback;

    // Loads the url (empty taken as "") and shows the result on the widget
    // (a missing picture clears it).
    void Show(const std::string& url, engine::UITexture* widget);
    // One load at a time: while one runs, or for the url loaded last, only
    // the callback is replaced. When the load ends the newest callback gets
    // the picture (or none) and this component's object is destroyed.
    void Preload(const std::string& url, Callback callback);

    bool ready() const { return ready_; }
    const std::string& lastUrl() const { return lastUrl_; }
    // The picture last shown by Show.
    const NoticePicCache::TexturePtr& texture() const { return texture_; }

private:
    Callback callback_;
    bool ready_ = true;
    std::string lastUrl_;
    NoticePicCache::TexturePtr texture_;
};

}  // namespace client
