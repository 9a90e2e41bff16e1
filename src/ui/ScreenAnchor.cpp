/*
 * Copies the local positions of six anchor objects into a static array that the static accessors
 * read. The values are a snapshot: InitAnchorPos must run before they are read, and again after
 * the anchors have moved.
 */
#include "ui/ScreenAnchor.h"

#include "engine/assets/ComponentFields.h"

namespace client {

engine::Vector3 ScreenAnchor::s_pos[6];
engine::Ref<ScreenAnchor> ScreenAnchor::s_instance;

void ScreenAnchor::InitAnchorPos(engine::SceneObject* panel) {
    if (!panel) return;
    // The component is looked up only while no live one is known; once it is destroyed, the next
    // call searches the given panel again.
    if (!s_instance) {
        if (auto* child = panel->Find("ScreenAnchor"))
            s_instance = engine::Ref<ScreenAnchor>(child->GetComponent<ScreenAnchor>());
    }
    ScreenAnchor* a = s_instance.Get();
    if (!a) return;
    // The order must match the indices in the accessors: entry 3 is the top left, which topLeft()
    // reads from s_pos[3].
    const engine::Ref<engine::SceneObject>* anchors[6] = {&a->m_bottomLeftObj,  &a->m_bottomCenterObj,
                                                          &a->m_bottomRightObj, &a->m_topLeftObj,
                                                          &a->m_topCenterObj,   &a->m_topRightObj};
    // A missing anchor leaves its slot at the earlier value.
    for (int i = 0; i < 6; ++i)
        if (auto* o = anchors[i]->Get()) s_pos[i] = o->transform().localPosition();
}

void ScreenAnchor::RegisterType() {
    engine::ComponentRegistry::Register<ScreenAnchor>("ScreenAnchor", [](engine::FieldList<ScreenAnchor>& f) {
        f.Field("m_bottomLeftObj", &client::ScreenAnchor::m_bottomLeftObj)
            .Field("m_bottomCenterObj", &client::ScreenAnchor::m_bottomCenterObj)
            .Field("m_bottomRightObj", &client::ScreenAnchor::m_bottomRightObj)
            .Field("m_topLeftObj", &client::ScreenAnchor::m_topLeftObj)
            .Field("m_topCenterObj", &client::ScreenAnchor::m_topCenterObj)
            .Field("m_topRightObj", &client::ScreenAnchor::m_topRightObj);
    });
}

}  // namespace client
