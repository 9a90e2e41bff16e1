/*
 * Keeps a process-wide list of enabled panels and derives drawing order, render queues and clip
 * geometry. Enabling and disabling maintain the list; list() filters and sorts it and hands out
 * queues on each call. orderIndex and nextUnusedDepth go through list(), so even these reads can
 * change queues and run listeners. The clip tests work in the panel's local units, from
 * baseClipRegion moved by clipOffset. Code that calls listeners holds a Ref to the panel, since a
 * listener may destroy it.
 */
#include "engine/ui/UIPanel.h"

#include <algorithm>

#include "engine/core/Console.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"

namespace engine {

namespace {
std::vector<UIPanel*>& Live() {
    // Built on first use, so it exists whenever the first panel enables. The pointers own nothing,
    // hence the removal in both OnDisable and OnDestroy.
    static std::vector<UIPanel*> panels;
    return panels;
}
void Forget(UIPanel* p) {
    auto& v = Live();
    v.erase(std::remove(v.begin(), v.end(), p), v.end());
}
}  // namespace

void UIPanel::OnEnable() {
    auto& v = Live();
    // The search keeps a panel listed once; a second entry would take a second range of queues.
    if (std::find(v.begin(), v.end(), this) == v.end()) v.push_back(this);
}
void UIPanel::OnDisable() {
    Forget(this);
}
void UIPanel::OnDestroy() {
    Forget(this);
}

float UIPanel::finalAlpha() const {
    float a = alpha;
    const SceneObject* o = sceneObject();
    for (o = o ? o->parent() : nullptr; o; o = o->parent())
        if (auto* p = o->GetComponent<UIPanel>()) {
            // The recursion already multiplies in the panels further up, so the walk stops at the
            // nearest one. Alphas 0.8, 0.5 and 0.5 from the inside out give 0.2.
            a *= p->finalAlpha();
            break;
        }
    return a;
}

int UIPanel::CompareFunc(const UIPanel* a, const UIPanel* b) {
    // Missing or dead panels compare equal to anything, which is no consistent sort order; list()
    // drops dead ones before it sorts.
    if (a == b || !a || !b || !a->IsAlive() || !b->IsAlive()) return 0;
    if (a->layerOfUI != b->layerOfUI) return a->layerOfUI < b->layerOfUI ? -1 : 1;
    if (a->depth != b->depth) return a->depth < b->depth ? -1 : 1;
    return a->GetInstanceID() < b->GetInstanceID() ? -1 : 1;
}

std::vector<UIPanel*> UIPanel::list() {
    std::vector<UIPanel*> out;
    for (UIPanel* p : Live())
        if (p->IsAlive() && p->isActiveAndEnabled()) out.push_back(p);
    std::stable_sort(out.begin(), out.end(), [](UIPanel* a, UIPanel* b) { return CompareFunc(a, b) < 0; });
    int queue = 3000;
    // Held as Ref because one panel's listener may destroy another that is still waiting its turn.
    std::vector<Ref<UIPanel>> changed;
    for (UIPanel* p : out) {
        int calls = std::max(1, p->drawCallCount);
        // An Automatic panel with 2 draw calls gets 3000 and moves the counter to 3002. A StartAt
        // panel at 3500 with 1 call sets it to 3501, whatever it was before. An Explicit panel
        // puts all its calls in one queue, so it only lifts the counter: at 3200 it leaves 3501,
        // at 4000 it makes it 4001.
        if (p->renderQueue == RenderQueue::Automatic) {
            if (p->startingRenderQueue != queue) {
                p->startingRenderQueue = queue;
                if (!p->queueListeners_.list.empty()) changed.emplace_back(p);
            }
            queue += calls;
        } else if (p->renderQueue == RenderQueue::StartAt) {
            queue = p->startingRenderQueue + calls;
        } else {
            queue = std::max(queue, p->startingRenderQueue + 1);
        }
    }
    // After the walk: a listener may change panels.
    for (auto& r : changed)
        if (UIPanel* p = r.Get()) p->NotifyStartingRenderQueue();
    return out;
}

void UIPanel::SetStartingRenderQueue(int queue) {
    if (startingRenderQueue == queue) return;
    startingRenderQueue = queue;
    NotifyStartingRenderQueue();
}

int UIPanel::AddStartingRenderQueueListener(std::function<void()> listener) {
    // Ids start at 1, so 0 never names a listener and can mean that none was added.
    if (!listener) return 0;
    int id = queueListeners_.nextId++;
    queueListeners_.list.emplace_back(id, std::move(listener));
    return id;
}

void UIPanel::RemoveStartingRenderQueueListener(int id) {
    auto& list = queueListeners_.list;
    list.erase(std::remove_if(list.begin(), list.end(), [id](const auto& l) { return l.first == id; }),
               list.end());
}

void UIPanel::NotifyStartingRenderQueue() {
    Ref<UIPanel> self(this);
    // The copy lets listeners add or remove others during the run: an added one waits for the next
    // change, a removed one still runs this time.
    auto listeners = queueListeners_.list;
    for (auto& [id, fn] : listeners) {
        if (!self) return;
        fn();
    }
}

std::array<Vector3, 4> UIPanel::regionWorldCorners() const {
    const Vector2 c = clipCenter();
    const Vector2 h(baseClipRegion.z / 2, baseClipRegion.w / 2);
    const Transform& t = transform();
    return {t.TransformPoint(Vector3(c.x - h.x, c.y - h.y, 0)),
            t.TransformPoint(Vector3(c.x - h.x, c.y + h.y, 0)),
            t.TransformPoint(Vector3(c.x + h.x, c.y + h.y, 0)),
            t.TransformPoint(Vector3(c.x + h.x, c.y - h.y, 0))};
}

std::array<Vector3, 4> UIPanel::worldCorners() const {
    const SceneObject* o = sceneObject();
    if (hasClipping() && o) return regionWorldCorners();
    const UIRoot* root = o ? o->GetComponentInParent<UIRoot>() : nullptr;
    if (!root) return {};
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    return {root->ScreenToWorldPoint({0, 0}), root->ScreenToWorldPoint({0, h}),
            root->ScreenToWorldPoint({w, h}), root->ScreenToWorldPoint({w, 0})};
}

int UIPanel::orderIndex() const {
    auto all = list();
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i] == this) return static_cast<int>(i);
    return -1;
}

int UIPanel::nextUnusedDepth() {
    int d = 0;
    bool any = false;
    for (UIPanel* p : list()) {
        // The first panel sets d outright, so depths may be negative: -5 and -3 give -2, not 0.
        // The maximum is needed because the list sorts by layer first, and its last panel need not
        // be the deepest.
        d = any ? std::max(d, p->depth + 1) : p->depth + 1;
        any = true;
    }
    return d;
}

Vector2 UIPanel::GetViewSize() const {
    if (hasClipping()) return clipSize();
    return Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

bool UIPanel::IsVisibleWorld(const Vector3& world) const {
    if (!hasClipping()) return true;
    const Vector3 p = transform().InverseTransformPoint(world);
    const Vector2 c = clipCenter();
    const Vector2 h(baseClipRegion.z / 2, baseClipRegion.w / 2);
    // A point on the edge counts as inside, unlike a widget that only touches it in IsVisible.
    return p.x >= c.x - h.x && p.x <= c.x + h.x && p.y >= c.y - h.y && p.y <= c.y + h.y;
}

bool UIPanel::IsVisible(const UIWidget* widget) const {
    if (!widget) return false;
    if (!hasClipping()) return true;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool first = true;
    // The corners become an upright box in the panel's space. A turned widget can therefore count
    // as visible when only its box reaches the region.
    for (const Vector3& corner : widget->worldCorners()) {
        const Vector3 p = transform().InverseTransformPoint(corner);
        minX = first ? p.x : std::min(minX, p.x);
        maxX = first ? p.x : std::max(maxX, p.x);
        minY = first ? p.y : std::min(minY, p.y);
        maxY = first ? p.y : std::max(maxY, p.y);
        first = false;
    }
    const Vector2 c = clipCenter();
    const Vector2 h(baseClipRegion.z / 2, baseClipRegion.w / 2);
    // Touching the edge is not showing: an item laid exactly beside the
    // region is outside it.
    return maxX > c.x - h.x && minX < c.x + h.x && maxY > c.y - h.y && minY < c.y + h.y;
}

void UIPanel::MoveClipOffset(const Vector2& delta) {
    // The offset changes before the listener runs, so the listener reads the new one.
    clipOffset.x += delta.x;
    clipOffset.y += delta.y;
    if (!clipMove_.fn) return;
    // The listener may replace itself or destroy the panel: it runs out of
    // its slot (a move, so nothing is allocated) and goes back when the slot
    // is still free.
    Ref<UIPanel> self(this);
    std::function<void(UIPanel*)> fn = std::move(clipMove_.fn);
    // A moved-from std::function may still hold something; clearing it makes the later test for a
    // free slot reliable.
    clipMove_.fn = nullptr;
    try {
        fn(this);
    } catch (const std::exception& e) {
        // Logging instead of rethrowing lets the caller finish its move, and the listener still
        // returns to its slot.
        Console::LogError(std::string("UIPanel.onClipMove: ") + e.what());
    }
    // self is tested first: once the panel is destroyed, clipMove_ must not be touched.
    if (self && !clipMove_.fn) clipMove_.fn = std::move(fn);
}

}  // namespace engine
