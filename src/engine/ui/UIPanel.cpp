#include "engine/ui/UIPanel.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIRoot.h"

namespace engine {

namespace {
std::vector<UIPanel*>& Live() {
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
            a *= p->finalAlpha();
            break;
        }
    return a;
}

int UIPanel::CompareFunc(const UIPanel* a, const UIPanel* b) {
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
    std::vector<Ref<UIPanel>> changed;
    for (UIPanel* p : out) {
        int calls = std::max(1, p->drawCallCount);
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
    auto listeners = queueListeners_.list;
    for (auto& [id, fn] : listeners) {
        if (!self) return;
        fn();
    }
}

std::array<Vector3, 4> UIPanel::worldCorners() const {
    const SceneObject* o = sceneObject();
    if (clipping != Clipping::None && o) {
        const float cx = baseClipRegion.x + clipOffset.x, cy = baseClipRegion.y + clipOffset.y;
        const float hw = baseClipRegion.z * 0.5f, hh = baseClipRegion.w * 0.5f;
        const Transform& t = o->transform();
        return {
            t.TransformPoint(Vector3(cx - hw, cy - hh, 0)), t.TransformPoint(Vector3(cx - hw, cy + hh, 0)),
            t.TransformPoint(Vector3(cx + hw, cy + hh, 0)), t.TransformPoint(Vector3(cx + hw, cy - hh, 0))};
    }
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
        d = any ? std::max(d, p->depth + 1) : p->depth + 1;
        any = true;
    }
    return d;
}

}  // namespace engine
