#include "ui/ScreenAnchor.h"

namespace client {

engine::Vector3 ScreenAnchor::s_pos[6];
engine::Ref<ScreenAnchor> ScreenAnchor::s_instance;

void ScreenAnchor::InitAnchorPos(engine::SceneObject* panel) {
    if (!panel) return;
    if (!s_instance) {
        if (auto* child = panel->Find("ScreenAnchor"))
            s_instance = engine::Ref<ScreenAnchor>(child->GetComponent<ScreenAnchor>());
    }
    ScreenAnchor* a = s_instance.Get();
    if (!a) return;
    const engine::Ref<engine::SceneObject>* anchors[6] = {&a->bottomLeftAnchor,  &a->bottomCenterAnchor,
                                                          &a->bottomRightAnchor, &a->topLeftAnchor,
                                                          &a->topCenterAnchor,   &a->topRightAnchor};
    for (int i = 0; i < 6; ++i)
        if (auto* o = anchors[i]->Get()) s_pos[i] = o->transform().localPosition();
}

}  // namespace client
