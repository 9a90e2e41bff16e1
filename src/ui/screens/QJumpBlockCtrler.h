#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"

namespace engine {
class UISprite;
}

namespace client {

// One block of the jump game: its sprite ("blockSpr"), centre marker
// ("center") and two icons ("fishIcon", "fishIcon2"), found in its widget
// slots, and the icon names it picks from (the icon atlas's sprites that
// are not "fishb" ones).
class QJumpBlockCtrler : public engine::Behaviour {
public:
    // Finds the named parts; a missing one is logged.
    void Init();
    void ResetToStart();
    // A colour of 50..179 / 255 a channel on the block sprite.
    void RandomColor();
    // One icon name at random on both icons.
    void RandomIcon();
    void SetWidth(int width);

    const engine::Vector3& startPos() const { return startPos_; }
    engine::UISprite* blockSpr() const { return blockSpr_.Get(); }
    engine::SceneObject* center() const { return center_.Get(); }
    const std::vector<std::string>& iconNames() const { return iconNames_; }

private:
    engine::Vector3 startPos_;
    engine::Ref<engine::UISprite> blockSpr_;
    engine::Ref<engine::SceneObject> center_;
    engine::Ref<engine::UISprite> fishIcon_;
    engine::Ref<engine::UISprite> fishIcon2_;
    std::vector<std::string> iconNames_;
};

}  // namespace client
