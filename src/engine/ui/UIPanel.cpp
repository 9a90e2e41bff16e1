#include "engine/ui/UIPanel.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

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
    for (UIPanel* p : out) {
        int calls = std::max(1, p->drawCallCount);
        if (p->renderQueue == RenderQueue::Automatic) {
            p->startingRenderQueue = queue;
            queue += calls;
        } else if (p->renderQueue == RenderQueue::StartAt) {
            queue = p->startingRenderQueue + calls;
        } else {
            queue = std::max(queue, p->startingRenderQueue + 1);
        }
    }
    return out;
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
