#pragma once

#include <cstdint>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "ui/panels/UIDepthMgr.h"

namespace engine {
class UIAtlas;
class UIFont;
}  // namespace engine

namespace client {

// Toolkit panels, widgets, labels and sprites built in code, for the parts of
// the game that draw without object templates: each is a copy of a hidden
// template made once under the game panel ("panel", a widget, a label, a
// sprite), then parented and set up. A depth below 0 asks for the next
// widget depth under the parent (the highest depth of the widgets on the
// parent and below it plus 1, or 0); for MakeWidget 0 asks for it too.
// Colours are 32-bit ARGB. All operations need a parent; MakePanel answers
// none without one. Main thread.
class SpecialUiFactory {
public:
    using Pivot = engine::UIWidget::Pivot;
    // The short label forms' colours: opaque (247, 253, 184) and dark grey.
    static constexpr std::uint32_t kLabelColor = 0xFFF7FDB8;
    static constexpr std::uint32_t kEffectColor = 0xFF484848;

    // Depth from the nearest panel at or above the parent plus 1, or else
    // the depth counter's current value (not advanced; the toolkit's next
    // unused depth when UIDepthMgr::s_useUiDepthMgr is off).
    static engine::SceneObject* MakePanel(engine::SceneObject* parent, const std::string& name,
                                          const engine::Vector3& position, std::int32_t unused,
                                          bool depthFromParent, DepthLevel level);
    static engine::SceneObject* MakePanel(engine::SceneObject* parent, const std::string& name,
                                          const engine::Vector3& position, bool depthFromParent);
    // A 1 x 1 widget.
    static engine::SceneObject* MakeWidget(engine::SceneObject* parent, const std::string& name,
                                           const engine::Vector3& position, Pivot pivot, int depth);

    static engine::UILabel* MakeLabel(engine::SceneObject* parent, const std::string& name,
                                      engine::UIFont* font, Pivot pivot, std::uint32_t color,
                                      engine::UILabel::Effect effect, std::uint32_t effectColor,
                                      const engine::Vector2& size, const engine::Vector3& position,
                                      bool multiLine, int fontSize, int depth);
    static engine::UILabel* MakeLabel(engine::SceneObject* parent, const std::string& name,
                                      engine::UIFont* font, const engine::Vector2& size,
                                      const engine::Vector3& position, int fontSize, int depth);
    static engine::UILabel* MakeLabel(engine::SceneObject* parent, const std::string& name,
                                      engine::UIFont* font, const engine::Vector2& size,
                                      const engine::Vector3& position, Pivot pivot, int fontSize, int depth);
    // The size is left to the overflow method; a line count of 0 sets no limit.
    static engine::UILabel* MakeFittedLabel(engine::SceneObject* parent, const std::string& name,
                                            engine::UIFont* font, int fontSize, std::uint32_t color,
                                            Pivot pivot, int maxLineCount, const engine::Vector3& position,
                                            engine::UILabel::Overflow overflow, int depth);
    static engine::UILabel* MakeFittedLabel(engine::SceneObject* parent, const std::string& name,
                                            engine::UIFont* font, const engine::Vector3& position,
                                            int fontSize, std::uint32_t color, Pivot pivot, int depth);

    // A sprite without an atlas is still made, named "<name>_@<sprite>",
    // and shows nothing. Pixel-perfect sizes it to the sprite's own pixels.
    static engine::SceneObject* MakeSprite(engine::SceneObject* parent, const std::string& name,
                                           engine::UIAtlas* atlas, const std::string& spriteName,
                                           const engine::Vector3& size, const engine::Vector3& position,
                                           Pivot pivot, bool pixelPerfect, int depth);
    static engine::SceneObject* MakeSprite(engine::SceneObject* parent, const std::string& name,
                                           engine::UIAtlas* atlas, const std::string& spriteName,
                                           const engine::Vector3& position, Pivot pivot, int depth);
    static engine::SceneObject* MakeSprite(engine::SceneObject* parent, const std::string& name,
                                           engine::UIAtlas* atlas, const std::string& spriteName,
                                           const engine::Vector3& size, const engine::Vector3& position,
                                           int depth);
    static engine::SceneObject* MakeSprite(engine::SceneObject* parent, const std::string& name,
                                           engine::UIAtlas* atlas, const std::string& spriteName,
                                           const engine::Vector3& size, const engine::Vector3& position,
                                           Pivot pivot, int depth);
    // The atlas is the one holding the sprite (SpriteAtlasManager).
    static engine::SceneObject* MakeSprite(engine::SceneObject* parent, const std::string& name,
                                           const std::string& spriteName, const engine::Vector3& size,
                                           const engine::Vector3& position, int depth);
    static engine::SceneObject* MakeSprite(engine::SceneObject* parent, const std::string& name,
                                           const std::string& spriteName, const engine::Vector3& size,
                                           const engine::Vector3& position, Pivot pivot, int depth);
    static engine::SceneObject* MakeSprite(engine::SceneObject* parent, const std::string& name,
                                           const std::string& spriteName, const engine::Vector3& position,
                                           Pivot pivot, int depth);
    // Pixel-perfect, centred, then width and height times the factor.
    static engine::SceneObject* MakeScaledSprite(engine::SceneObject* parent, const std::string& name,
                                                 engine::UIAtlas* atlas, const std::string& spriteName,
                                                 const engine::Vector3& position, int factor, int depth);
    static engine::SceneObject* MakeScaledSprite(engine::SceneObject* parent, const std::string& name,
                                                 const std::string& spriteName,
                                                 const engine::Vector3& position, int factor, int depth);
    static engine::SceneObject* MakeScaledSprite(engine::SceneObject* parent, const std::string& name,
                                                 const std::string& spriteName,
                                                 const engine::Vector3& position, int depth);
};

}  // namespace client
