#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

// The look of one drawn element. Unset fields keep the GUI's defaults.
struct GuiStyle {
    int fontSize = 0;  // 0: the default size
    bool bold = false;
    Color textColor = Color::white;
    bool wordWrap = false;
    bool centred = false;
    // A filled background (a 1x1 texture of this colour, repeated).
    std::optional<Color> background;
    int paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
};

// The diagnostic overlays' label style: font size 25, bold, green text on
// black at alpha 0.4.
GuiStyle MakeOverlayLabelStyle();

enum class GuiItemKind {
    BeginArea,
    EndArea,
    Box,
    Label,
    Button,
    BeginScrollView,
    EndScrollView,
    TextField,
    Space,
    BeginHorizontal,
    EndHorizontal,
};

// One element drawn during a paint, in call order.
struct GuiItem {
    GuiItemKind kind = GuiItemKind::Label;
    std::string text;
    GuiStyle style;
    bool styled = false;  // drawn with an explicit style
    Rect rect;            // areas and boxes: their rectangle
    float width = 0;      // buttons and text fields: the requested size (0: automatic)
    float height = 0;
    float space = 0;  // spaces: pixels
    Vector2 scroll;   // scroll views: the position drawn with
    int depth = 0;    // nesting in areas, rows and scroll views
};

// What one paint drew.
class ImGuiFrame {
public:
    const std::vector<GuiItem>& items() const { return items_; }
    bool empty() const { return items_.empty(); }
    // The first element of the kind with this text, or null.
    const GuiItem* Find(GuiItemKind kind, const std::string& text) const;
    // The first element of the kind whose text starts with the prefix, or null.
    const GuiItem* FindPrefix(GuiItemKind kind, const std::string& prefix) const;
    std::vector<const GuiItem*> OfKind(GuiItemKind kind) const;
    // The texts of all labels, in order.
    std::vector<std::string> Labels() const;

    void Add(GuiItem item) { items_.push_back(std::move(item)); }
    void Clear() { items_.clear(); }

private:
    std::vector<GuiItem> items_;
};

// The immediate-mode GUI: components add a paint callback, which runs each
// time the host paints the GUI (main thread, screen pixels, top-left
// origin) and draws with the calls below. Every paint is recorded. Input
// reaches it as a button press by text or typing into a text field, taken
// by the next paint.
class Gui {
public:
    using PaintFn = std::function<void()>;

    // Adds or replaces the owner's paint callback; callbacks run in the
    // order they were first added.
    static void AddPainter(const void* owner, PaintFn paint);
    static void RemovePainter(const void* owner);
    static size_t painterCount();

    // Runs every paint callback and returns what they drew. Pending input is
    // consumed by this paint. An exception thrown by a callback is logged
    // and the other callbacks still run.
    static const ImGuiFrame& Paint();
    static const ImGuiFrame& lastFrame();
    static bool painting();

    // The next paint: the first button drawn with this text reports a click.
    static void PressButton(const std::string& text);
    // The next paint: the index-th text field drawn (0 first) returns this text.
    static void TypeInto(size_t fieldIndex, const std::string& text);

    // Drawing calls, valid inside a paint callback (ignored outside one).
    static void BeginArea(const Rect& rect);
    static void EndArea();
    static void Box(const Rect& rect, const std::string& text = {});
    static void Label(const std::string& text);
    static void Label(const std::string& text, const GuiStyle& style);
    // True when clicked in this paint.
    static bool Button(const std::string& text, float width = 0, float height = 0);
    static bool Button(const std::string& text, const GuiStyle& style, float width = 0, float height = 0);
    static Vector2 BeginScrollView(const Vector2& position, const GuiStyle& style);
    static void EndScrollView();
    // The field's text after this paint's typing.
    static std::string TextField(const std::string& text, float width = 0, float height = 0);
    static void Space(float pixels);
    static void BeginHorizontal();
    static void EndHorizontal();

    // Drops painters, input and the last frame (tests).
    static void Reset();
};

}  // namespace engine
