/*
 * Builds UI objects by cloning one cached template per kind and then setting up the clone. The
 * full forms of MakePanel, MakeWidget, MakeLabel, MakeFittedLabel and MakeSprite do the work in
 * the same order: check the parent, settle the depth, copy the template, then write the
 * properties. The shorter overloads fill in defaults and forward to them, and MakeScaledSprite
 * resizes what MakeSprite returns. The templates are shared by all calls, so setup must touch the
 * copy and not the template.
 */
#include "ui/panels/SpecialUiFactory.h"

#include "engine/runtime/CompositeFormat.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIFont.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/EngineUtils.h"
#include "foundation/util/GlobalObjs.h"
#include "startup/res/SpriteAtlasManager.h"

namespace client {

namespace {

// The values index both g_templates and the name table in TemplateOf, so a new kind needs an entry
// in each, plus a case in the switch there.
enum class Kind { Panel, Widget, Label, Sprite };

// Filled on first use of each kind; an empty slot means the template has still to be made.
engine::Ref<engine::SceneObject> g_templates[4];

// The hidden template of a kind, made once under the game panel.
engine::SceneObject* TemplateOf(Kind kind) {
    auto& slot = g_templates[static_cast<int>(kind)];
    if (engine::SceneObject* t = slot.Get()) return t;
    static const char* const names[] = {"panel", "WidgetTemplate", "LabelTemplate", "SpriteTemplate"};
    engine::SceneObject* t =
        engine::SceneObject::Create(names[static_cast<int>(kind)], GlobalObjs::s_gamePanel.Get());
    // The panel template is disabled and scaled to zero, and the widget template is scaled to
    // zero. Copies take over this state, so Copy resets the scale and MakePanel switches the panel
    // component back on.
    switch (kind) {
        case Kind::Panel:
            t->AddComponent<engine::UIPanel>()->SetEnabled(false);
            t->transform().SetLocalScale(engine::Vector3::zero);
            break;
        case Kind::Widget:
            t->AddComponent<engine::UIWidget>();
            t->transform().SetLocalScale(engine::Vector3::zero);
            break;
        case Kind::Label:
            t->AddComponent<engine::UILabel>();
            break;
        case Kind::Sprite:
            t->AddComponent<engine::UISprite>();
            break;
    }
    slot = t;
    return t;
}

// A copy of the kind's template under the parent: scale 1, the parent's layer.
engine::SceneObject* Copy(Kind kind, engine::SceneObject* parent) {
    // The template is fetched first, so the first copy of a kind also creates its template under
    // the game panel.
    engine::SceneObject* go = engine::Instantiate(TemplateOf(kind), parent, false);
    go->transform().SetLocalScale(engine::Vector3::one);
    // The parent is dereferenced here without a test, which is why each public method rejects a
    // null parent before it calls Copy.
    go->SetLayer(parent->layer());
    return go;
}

// Settles the depth a caller asked for. With zeroAsks false, -1 is replaced by the next depth
// under the parent while 0 and 5 are kept; with zeroAsks true, 0 is replaced as well.
int WidgetDepth(engine::SceneObject* parent, int depth, bool zeroAsks) {
    return depth < 0 || (zeroAsks && depth == 0) ? engine::UIWidget::CalculateNextDepth(parent) : depth;
}

// Returns false after logging the calling method and the object's name, so that callers can leave
// with a null result.
bool NeedParent(engine::SceneObject* parent, const char* what, const std::string& name) {
    if (parent) return true;
    GameLogger::LogError(std::string("SpecialUiFactory ") + what + ": no parent for " + name);
    return false;
}

// Lets the overloads without an atlas argument find one by sprite name; the result goes on to the
// full MakeSprite, which accepts a null atlas.
engine::UIAtlas* AtlasOf(const std::string& spriteName) {
    return SpriteAtlasManager::instance().getAtlas(spriteName);
}

}  // namespace

// The unnamed integer is ignored. A missing parent gives null without a log entry, unlike the
// other builders. The level matters only when depthFromParent is false and UIDepthMgr is in use.
engine::SceneObject* SpecialUiFactory::MakePanel(engine::SceneObject* parent, const std::string& name,
                                                 const engine::Vector3& position, std::int32_t,
                                                 bool depthFromParent, DepthLevel level) {
    if (!parent) return nullptr;
    int depth = 0;
    if (depthFromParent) {
        // The search starts from the parent, so a parent inside a panel of depth 5 gives the new
        // panel depth 6. With no panel found, the toolkit's next unused depth is taken.
        auto* above = parent->GetComponentInParent<engine::UIPanel>();
        depth = above ? above->depth + 1 : engine::UIPanel::nextUnusedDepth();
    } else {
        depth = UIDepthMgr::s_useUiDepthMgr ? UIDepthMgr::GetNextDepth(static_cast<int>(level))
                                            : engine::UIPanel::nextUnusedDepth();
    }
    engine::SceneObject* go = Copy(Kind::Panel, parent);
    auto* panel = go->GetComponent<engine::UIPanel>();
    // The copy comes from a disabled template, so without this the panel component would stay off.
    panel->SetEnabled(true);
    panel->depth = depth;
    go->SetName(name);
    go->transform().SetLocalPosition(position);
    return go;
}

engine::SceneObject* SpecialUiFactory::MakePanel(engine::SceneObject* parent, const std::string& name,
                                                 const engine::Vector3& position, bool depthFromParent) {
    // Passes 0 for the ignored integer; BaseUI picks the depth level when the depth is not taken
    // from the parent.
    return MakePanel(parent, name, position, 0, depthFromParent, DepthLevel::BaseUI);
}

engine::SceneObject* SpecialUiFactory::MakeWidget(engine::SceneObject* parent, const std::string& name,
                                                  const engine::Vector3& position, Pivot pivot, int depth) {
    if (!NeedParent(parent, "MakeWidget", name)) return nullptr;
    // Worked out before the copy joins the parent, so the new widget is not counted in its own
    // depth. If the widgets there reach depth 7, the copy gets 8.
    depth = WidgetDepth(parent, depth, true);
    engine::SceneObject* go = Copy(Kind::Widget, parent);
    auto* w = go->GetComponent<engine::UIWidget>();
    w->depth = depth;
    go->SetName(name);
    w->pivot = pivot;
    // Set after the pivot, so the position given by the caller is written last of the two and
    // cannot be displaced by the pivot assignment.
    go->transform().SetLocalPosition(position);
    w->SetDimensions(1, 1);
    return go;
}

// The full label form, to which the two shorter ones lead. Every property is written on the fresh
// copy, and the depth is settled beforehand so that the copy does not count itself.
engine::UILabel* SpecialUiFactory::MakeLabel(engine::SceneObject* parent, const std::string& name,
                                             engine::UIFont* font, Pivot pivot, std::uint32_t color,
                                             engine::UILabel::Effect effect, std::uint32_t effectColor,
                                             const engine::Vector2& size, const engine::Vector3& position,
                                             bool multiLine, int fontSize, int depth) {
    if (!NeedParent(parent, "MakeLabel", name)) return nullptr;
    // Here 0 is a real depth and is used as given; only a negative value asks for the next one.
    depth = WidgetDepth(parent, depth, false);
    engine::SceneObject* go = Copy(Kind::Label, parent);
    auto* label = go->GetComponent<engine::UILabel>();
    label->depth = depth;
    go->SetName(name);
    label->bitmapFont = font;
    label->supportEncoding = true;
    label->effectStyle = effect;
    label->effectColor = EngineUtils::parseColor(effectColor);
    label->pivot = pivot;
    label->color = EngineUtils::parseColor(color);
    label->multiLine = multiLine;
    go->transform().SetLocalPosition(position);
    label->fontSize = fontSize;
    // The casts drop fractions: a size of (120.9, 30.5) becomes 120 by 30.
    label->SetDimensions(static_cast<int>(size.x), static_cast<int>(size.y));
    return label;
}

engine::UILabel* SpecialUiFactory::MakeLabel(engine::SceneObject* parent, const std::string& name,
                                             engine::UIFont* font, const engine::Vector2& size,
                                             const engine::Vector3& position, int fontSize, int depth) {
    // Differs from the next form only in lacking a pivot argument, for which it supplies Center.
    return MakeLabel(parent, name, font, size, position, Pivot::Center, fontSize, depth);
}

engine::UILabel* SpecialUiFactory::MakeLabel(engine::SceneObject* parent, const std::string& name,
                                             engine::UIFont* font, const engine::Vector2& size,
                                             const engine::Vector3& position, Pivot pivot, int fontSize,
                                             int depth) {
    // Multi-line is on and the effect style is None; the effect colour is still stored on the
    // label.
    return MakeLabel(parent, name, font, pivot, kLabelColor, engine::UILabel::Effect::None, kEffectColor,
                     size, position, true, fontSize, depth);
}

// Unlike MakeLabel, this sets no dimensions, effect, encoding or multi-line flag, so those keep
// the values that the template's label has. The overflow method and the line limit are set
// instead.
engine::UILabel* SpecialUiFactory::MakeFittedLabel(engine::SceneObject* parent, const std::string& name,
                                                   engine::UIFont* font, int fontSize, std::uint32_t color,
                                                   Pivot pivot, int maxLineCount,
                                                   const engine::Vector3& position,
                                                   engine::UILabel::Overflow overflow, int depth) {
    if (!NeedParent(parent, "MakeFittedLabel", name)) return nullptr;
    depth = WidgetDepth(parent, depth, false);
    engine::SceneObject* go = Copy(Kind::Label, parent);
    auto* label = go->GetComponent<engine::UILabel>();
    label->depth = depth;
    go->SetName(name);
    label->bitmapFont = font;
    label->fontSize = fontSize;
    label->maxLineCount = maxLineCount;
    label->pivot = pivot;
    label->color = EngineUtils::parseColor(color);
    label->overflowMethod = overflow;
    go->transform().SetLocalPosition(position);
    return label;
}

engine::UILabel* SpecialUiFactory::MakeFittedLabel(engine::SceneObject* parent, const std::string& name,
                                                   engine::UIFont* font, const engine::Vector3& position,
                                                   int fontSize, std::uint32_t color, Pivot pivot,
                                                   int depth) {
    // The 0 is the line limit, and ResizeFreely is the overflow method for this short form.
    return MakeFittedLabel(parent, name, font, fontSize, color, pivot, 0, position,
                           engine::UILabel::Overflow::ResizeFreely, depth);
}

// The full sprite form, which the other overloads end in. A null atlas is not an error here: the
// sprite is made all the same, and a name "icon" with sprite "star" becomes "icon_@star", which
// makes it findable in the scene tree.
engine::SceneObject* SpecialUiFactory::MakeSprite(engine::SceneObject* parent, const std::string& name,
                                                  engine::UIAtlas* atlas, const std::string& spriteName,
                                                  const engine::Vector3& size,
                                                  const engine::Vector3& position, Pivot pivot,
                                                  bool pixelPerfect, int depth) {
    if (!NeedParent(parent, "MakeSprite", name)) return nullptr;
    depth = WidgetDepth(parent, depth, false);
    engine::SceneObject* go = Copy(Kind::Sprite, parent);
    auto* sprite = go->GetComponent<engine::UISprite>();
    sprite->depth = depth;
    // The name tells a sprite whose atlas was missing.
    go->SetName(atlas ? name : engine::Format("{0}_@{1}", name, spriteName));
    sprite->atlas = atlas;
    sprite->spriteName = spriteName;
    sprite->pivot = pivot;
    sprite->type = engine::UISprite::Type::Simple;
    go->transform().SetLocalPosition(position);
    // Fractions are dropped by the casts, and the z of the size is not used.
    sprite->SetDimensions(static_cast<int>(size.x), static_cast<int>(size.y));
    // Must follow SetDimensions, because it replaces the size just written: with pixelPerfect on,
    // the caller's size does not decide the result.
    if (pixelPerfect) sprite->MakePixelPerfect();
    return go;
}

engine::SceneObject* SpecialUiFactory::MakeSprite(engine::SceneObject* parent, const std::string& name,
                                                  engine::UIAtlas* atlas, const std::string& spriteName,
                                                  const engine::Vector3& position, Pivot pivot, int depth) {
    // The size of one is a filler, since pixel-perfect sizing is on.
    return MakeSprite(parent, name, atlas, spriteName, engine::Vector3::one, position, pivot, true, depth);
}

engine::SceneObject* SpecialUiFactory::MakeSprite(engine::SceneObject* parent, const std::string& name,
                                                  engine::UIAtlas* atlas, const std::string& spriteName,
                                                  const engine::Vector3& size,
                                                  const engine::Vector3& position, int depth) {
    // An explicit size with pixel-perfect sizing off, so the sprite is stretched or shrunk to what
    // the caller gives.
    return MakeSprite(parent, name, atlas, spriteName, size, position, Pivot::Center, false, depth);
}

engine::SceneObject* SpecialUiFactory::MakeSprite(engine::SceneObject* parent, const std::string& name,
                                                  engine::UIAtlas* atlas, const std::string& spriteName,
                                                  const engine::Vector3& size,
                                                  const engine::Vector3& position, Pivot pivot, int depth) {
    // Stands apart from the full form by having no pixelPerfect argument, so a bool placed before
    // the depth selects the other overload.
    return MakeSprite(parent, name, atlas, spriteName, size, position, pivot, false, depth);
}

engine::SceneObject* SpecialUiFactory::MakeSprite(engine::SceneObject* parent, const std::string& name,
                                                  const std::string& spriteName, const engine::Vector3& size,
                                                  const engine::Vector3& position, int depth) {
    // The sprite name serves twice: to look up the atlas, and then to choose the sprite within it.
    return MakeSprite(parent, name, AtlasOf(spriteName), spriteName, size, position, Pivot::Center, false,
                      depth);
}

engine::SceneObject* SpecialUiFactory::MakeSprite(engine::SceneObject* parent, const std::string& name,
                                                  const std::string& spriteName, const engine::Vector3& size,
                                                  const engine::Vector3& position, Pivot pivot, int depth) {
    return MakeSprite(parent, name, AtlasOf(spriteName), spriteName, size, position, pivot, false, depth);
}

engine::SceneObject* SpecialUiFactory::MakeSprite(engine::SceneObject* parent, const std::string& name,
                                                  const std::string& spriteName,
                                                  const engine::Vector3& position, Pivot pivot, int depth) {
    // Pixel-perfect like the atlas form without a size, so the vector of one is again a filler.
    return MakeSprite(parent, name, AtlasOf(spriteName), spriteName, engine::Vector3::one, position, pivot,
                      true, depth);
}

engine::SceneObject* SpecialUiFactory::MakeScaledSprite(engine::SceneObject* parent, const std::string& name,
                                                        engine::UIAtlas* atlas, const std::string& spriteName,
                                                        const engine::Vector3& position, int factor,
                                                        int depth) {
    // Pixel-perfect sizing must come first, as the factor is applied to the dimensions it leaves
    // on the sprite.
    engine::SceneObject* go = MakeSprite(parent, name, atlas, spriteName, engine::Vector3::one, position,
                                         Pivot::Center, true, depth);
    // Null comes back when there was no parent; MakeSprite has already logged it.
    if (!go) return nullptr;
    auto* sprite = go->GetComponent<engine::UISprite>();
    // A sprite of 32 by 20 with factor 2 becomes 64 by 40. Factor 0 asks for a size of 0 by 0.
    sprite->SetDimensions(sprite->width * factor, sprite->height * factor);
    return go;
}

engine::SceneObject* SpecialUiFactory::MakeScaledSprite(engine::SceneObject* parent, const std::string& name,
                                                        const std::string& spriteName,
                                                        const engine::Vector3& position, int factor,
                                                        int depth) {
    return MakeScaledSprite(parent, name, AtlasOf(spriteName), spriteName, position, factor, depth);
}

engine::SceneObject* SpecialUiFactory::MakeScaledSprite(engine::SceneObject* parent, const std::string& name,
                                                        const std::string& spriteName,
                                                        const engine::Vector3& position, int depth) {
    // Factor 1 leaves the pixel-perfect size as it is.
    return MakeScaledSprite(parent, name, spriteName, position, 1, depth);
}

}  // namespace client
