/*
 * Starts NoticePicCache loads as routines on this component and passes the picture to a widget or
 * to the newest callback. Show leaves the component in place, while Preload destroys its object
 * once the load delivers a result.
 */
#include "net/http/LoadBoardImage.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UITexture.h"

namespace client {

void LoadBoardImage::Show(const std::string& url, engine::UITexture* widget) {
    engine::Ref<engine::UITexture> target(widget);
    StartRoutine(NoticePicCache::instance().Load(url, [this, target, url](NoticePicCache::TexturePtr t) {
        texture_ = t;
        if (auto* w = target.Get()) {
            if (t)
                w->SetTexture(url, t->width(), t->height());
            else
                w->SetTexture("", 0, 0);
        }
    }));
}

void LoadBoardImage::Preload(const std::string& url, Callback callback) {
    callback_ = std::move(callback);
    if (!ready_ || url == lastUrl_) return;
    lastUrl_ = url;
    ready_ = false;
    StartRoutine(NoticePicCache::instance().Load(url, [this](NoticePicCache::TexturePtr t) {
        // Copied to a local first, since the call below comes after Destroy was asked for the
        // object that holds callback_.
        auto cb = callback_;
        ready_ = true;
        engine::Destroy(sceneObject());
        if (cb) cb(std::move(t));
    }));
}

}  // namespace client
