#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Texture2D.h"

namespace engine {
class SceneObject;
class UISprite;
class UITexture;
}  // namespace engine

namespace client {

// Shows a player's head: a picture from a URL (HeadTextureCache by the URL's
// MD5, then "<persistent>/headIcons/<md5>.jpg", then the web, a GIF answer
// being replaced by its "/40" variant), or a built-in head sprite named by
// the Lua side for "pic" URLs and for none. Every load reports its end to
// onLoadHeadCompleted: a picture shown, or a built-in head whose sprite was
// found, is a success.
class PlayerHeadCreater : public engine::Behaviour {
public:
    std::function<void(bool)> onLoadHeadCompleted;

    void SetUp(engine::UITexture* texture, engine::UISprite* defaultHead, bool flag);
    // Only while the object is active: stops a running load and starts one.
    void Load(const std::string& url);
    // Adds the next free widget depth under the head's parent to the depth
    // of every widget under the head (inactive ones included).
    static void RaiseDepth(engine::SceneObject* head);

    static std::string HeadFolder();
    // The picture shown last (none after a failure).
    const std::shared_ptr<engine::Texture2D>& texture() const { return shown_; }

private:
    engine::Routine LoadRoutine(std::string url);
    void Show(std::shared_ptr<engine::Texture2D> texture, const std::string& source);
    void Fail();
    void SetDefaultActive(bool active);
    std::string HeadSpriteName(int headId) const;

    engine::Ref<engine::UITexture> texture_;
    engine::Ref<engine::UISprite> defaultHead_;
    bool flag_ = false;
    std::shared_ptr<engine::Texture2D> shown_;
};

}  // namespace client
