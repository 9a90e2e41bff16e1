#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Value.h"
#include "engine/render/Texture2D.h"

namespace client {

class PlayerHeadCreater;

// Head pictures loaded during the run, by the MD5 hex text of their URL,
// and the throw-away loader objects ("headLoaderObj" under
// "headLoaderRoot") that fetch them. "RELOGIN" destroys the root with every
// running loader; the pictures stay for the run. Main thread, but for the
// first access.
class HeadTextureCache {
public:
    using Texture = std::shared_ptr<engine::Texture2D>;

    static HeadTextureCache& instance();

    // Listens for "RELOGIN" (once).
    void Init();
    // The loader root, made on first need.
    engine::SceneObject* headLoaderRoot();
    void SetHeadLoaderRoot(engine::SceneObject* root) { headLoaderRoot_ = root; }

    // Adds only when the key is absent.
    void AddTexture(const std::string& key, Texture texture);
    // The picture, or none.
    Texture GetTexture(const std::string& key) const;
    // The sprite the scripts name for a built-in head:
    // "HeadInfoLogic.GetHeadIconPicNameById"(number, round), its first result
    // when that is a text; none otherwise (a Lua error is logged).
    std::optional<std::string> GetHeadIconSpriteName(int number, bool round) const;
    // A loader object under the root for a load into the target: it goes
    // when its load ends (then `completion`, if any, gets the success flag)
    // or when the target is destroyed (silently).
    PlayerHeadCreater* CreateHeadLoader(engine::SceneObject* target, std::function<void(bool)> completion);

private:
    void OnRelogin(const engine::ValueList& args);

    std::map<std::string, Texture> textures_;
    engine::Ref<engine::SceneObject> headLoaderRoot_;
};

}  // namespace client
