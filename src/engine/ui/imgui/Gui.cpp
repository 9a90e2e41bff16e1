/*
 * Records immediate-mode GUI calls as a list of items instead of drawing them, and plays queued
 * button presses and typed text back to the callbacks. Paint takes the queued input, runs each
 * registered painter, and publishes the recorded items as the last frame. The Gui calls made by a
 * painter append to the frame in progress through Record, which ignores them outside a paint. All
 * of it shares one static State with no locking, so calls must not overlap across threads.
 */
#include "engine/ui/imgui/Gui.h"

#include <exception>
#include <map>
#include <utility>

#include "engine/core/Console.h"

namespace engine {

GuiStyle MakeOverlayLabelStyle() {
    GuiStyle s;
    s.fontSize = 25;
    s.bold = true;
    s.textColor = Color::green;
    s.background = Color(0, 0, 0, 0.4f);
    return s;
}

// The first match in recorded order wins. The pointer leads into this frame's own items, so it
// must not be used after the frame is cleared or overwritten.
const GuiItem* ImGuiFrame::Find(GuiItemKind kind, const std::string& text) const {
    for (auto& i : items_)
        if (i.kind == kind && i.text == text) return &i;
    return nullptr;
}

// A text shorter than the prefix does not match, while an empty prefix matches the first item of
// the kind.
const GuiItem* ImGuiFrame::FindPrefix(GuiItemKind kind, const std::string& prefix) const {
    for (auto& i : items_)
        if (i.kind == kind && i.text.compare(0, prefix.size(), prefix) == 0) return &i;
    return nullptr;
}

std::vector<const GuiItem*> ImGuiFrame::OfKind(GuiItemKind kind) const {
    std::vector<const GuiItem*> out;
    for (auto& i : items_)
        if (i.kind == kind) out.push_back(&i);
    return out;
}

std::vector<std::string> ImGuiFrame::Labels() const {
    std::vector<std::string> out;
    for (auto& i : items_)
        if (i.kind == GuiItemKind::Label) out.push_back(i.text);
    return out;
}

namespace {

struct State {
    std::vector<std::pair<const void*, Gui::PaintFn>> painters;
    ImGuiFrame current;
    ImGuiFrame last;
    bool painting = false;
    int depth = 0;
    std::vector<std::string> pendingPresses;
    // Keyed by the field's number within a paint; typing twice into one field before a paint keeps
    // the later text.
    std::map<size_t, std::string> pendingTyping;
    std::vector<std::string> presses;  // taken by the paint in progress
    std::map<size_t, std::string> typing;
    size_t fieldIndex = 0;
};

State& S() {
    static State s;
    return s;
}

// Stamps the nesting depth, so callers that open or close a group must order their depth change
// around this call.
void Record(GuiItem item) {
    auto& s = S();
    if (!s.painting) return;
    item.depth = s.depth;
    s.current.Add(std::move(item));
}

GuiItem Item(GuiItemKind kind, std::string text = {}) {
    GuiItem i;
    i.kind = kind;
    i.text = std::move(text);
    return i;
}

}  // namespace

void Gui::AddPainter(const void* owner, PaintFn paint) {
    for (auto& p : S().painters)
        if (p.first == owner) {
            // Replacing in place keeps the owner's turn in the paint order and holds each owner to
            // one entry.
            p.second = std::move(paint);
            return;
        }
    S().painters.emplace_back(owner, std::move(paint));
}

void Gui::RemovePainter(const void* owner) {
    auto& v = S().painters;
    for (auto it = v.begin(); it != v.end(); ++it)
        if (it->first == owner) {
            v.erase(it);
            return;
        }
}

size_t Gui::painterCount() {
    return S().painters.size();
}

const ImGuiFrame& Gui::Paint() {
    auto& s = S();
    if (s.painting) return s.last;  // a paint callback asked to paint: ignore
    s.current.Clear();
    // Input is taken once, up front: presses and typing queued by a callback wait for the next
    // paint. The clear is needed because a moved-from container has no guaranteed content.
    s.presses = std::move(s.pendingPresses);
    s.pendingPresses.clear();
    s.typing = std::move(s.pendingTyping);
    s.pendingTyping.clear();
    s.fieldIndex = 0;
    s.painting = true;
    // A callback may add or remove painters; run over a copy of the owners.
    std::vector<const void*> owners;
    for (auto& p : s.painters) owners.push_back(p.first);
    for (auto* owner : owners) {
        // The function is copied so that a painter which removes or replaces itself does not
        // destroy the one running. An owner removed earlier in this paint leaves it empty and is
        // skipped; one added during the paint first runs in the next.
        PaintFn fn;
        for (auto& p : s.painters)
            if (p.first == owner) fn = p.second;
        if (!fn) continue;
        // A painter that leaves a group open does not indent the items of the next one.
        s.depth = 0;
        try {
            fn();
        } catch (const std::exception& e) {
            // Items recorded before the exception stay in the frame, and the remaining painters
            // still run.
            Console::LogException(e.what());
        }
    }
    s.painting = false;
    // Input that no control used is dropped here, so a press for a button that was not drawn does
    // not fire later.
    s.presses.clear();
    s.typing.clear();
    // Published only now, so lastFrame() called by a painter still gives the previous frame. The
    // returned reference is to this same object, which the next paint overwrites.
    s.last = s.current;
    return s.last;
}

const ImGuiFrame& Gui::lastFrame() {
    return S().last;
}
bool Gui::painting() {
    return S().painting;
}

void Gui::PressButton(const std::string& text) {
    S().pendingPresses.push_back(text);
}
void Gui::TypeInto(size_t fieldIndex, const std::string& text) {
    S().pendingTyping[fieldIndex] = text;
}

void Gui::BeginArea(const Rect& rect) {
    auto i = Item(GuiItemKind::BeginArea);
    i.rect = rect;
    Record(std::move(i));
    // Raised after recording, while EndArea lowers before recording, so both ends carry the same
    // depth: begin 0, content 1, end 0. The other groups do the same.
    ++S().depth;
}

void Gui::EndArea() {
    // A surplus end stays at depth 0 instead of going negative.
    if (S().depth > 0) --S().depth;
    Record(Item(GuiItemKind::EndArea));
}

void Gui::Box(const Rect& rect, const std::string& text) {
    auto i = Item(GuiItemKind::Box, text);
    i.rect = rect;
    Record(std::move(i));
}

void Gui::Label(const std::string& text) {
    Record(Item(GuiItemKind::Label, text));
}

void Gui::Label(const std::string& text, const GuiStyle& style) {
    auto i = Item(GuiItemKind::Label, text);
    i.style = style;
    i.styled = true;
    Record(std::move(i));
}

namespace {
// Each press clicks one button, the first drawn with exactly that text. With two buttons "OK", one
// queued press clicks the first and two presses click both.
bool DrawButton(GuiItem i) {
    auto& s = S();
    if (!s.painting) return false;
    bool clicked = false;
    for (auto it = s.presses.begin(); it != s.presses.end(); ++it)
        if (*it == i.text) {
            s.presses.erase(it);
            clicked = true;
            break;
        }
    Record(std::move(i));
    return clicked;
}
}  // namespace

bool Gui::Button(const std::string& text, float width, float height) {
    auto i = Item(GuiItemKind::Button, text);
    i.width = width;
    i.height = height;
    return DrawButton(std::move(i));
}

bool Gui::Button(const std::string& text, const GuiStyle& style, float width, float height) {
    auto i = Item(GuiItemKind::Button, text);
    i.style = style;
    i.styled = true;
    i.width = width;
    i.height = height;
    return DrawButton(std::move(i));
}

Vector2 Gui::BeginScrollView(const Vector2& position, const GuiStyle& style) {
    auto i = Item(GuiItemKind::BeginScrollView);
    i.style = style;
    i.styled = true;
    i.scroll = position;
    Record(std::move(i));
    ++S().depth;
    // The position comes back unchanged, as no scrolling input is simulated.
    return position;
}

void Gui::EndScrollView() {
    if (S().depth > 0) --S().depth;
    Record(Item(GuiItemKind::EndScrollView));
}

std::string Gui::TextField(const std::string& text, float width, float height) {
    auto& s = S();
    if (!s.painting) return text;
    std::string result = text;
    // Fields are numbered from 0 across all painters of a paint, in call order, and the number
    // advances whether or not text was typed. Leaving out a field therefore shifts the numbers of
    // those after it.
    auto it = s.typing.find(s.fieldIndex++);
    if (it != s.typing.end()) result = it->second;
    auto i = Item(GuiItemKind::TextField, result);
    i.width = width;
    i.height = height;
    Record(std::move(i));
    // Typed text is returned in one paint only; the caller must store it and pass it in next time
    // to keep it.
    return result;
}

void Gui::Space(float pixels) {
    auto i = Item(GuiItemKind::Space);
    i.space = pixels;
    Record(std::move(i));
}

void Gui::BeginHorizontal() {
    Record(Item(GuiItemKind::BeginHorizontal));
    ++S().depth;
}

void Gui::EndHorizontal() {
    if (S().depth > 0) --S().depth;
    Record(Item(GuiItemKind::EndHorizontal));
}

// Drops the painters as well as frames and queued input, so owners must register again.
void Gui::Reset() {
    auto& s = S();
    s = State{};
}

}  // namespace engine
