/*
 * Keeps a static cache of six anchor positions and answers position queries against the live
 * anchor objects. Update watches the screen size and, on a change, schedules InitAnchorPos, which
 * finds the shared instance if none is held and refills the cache. GetAnchorPos goes through the
 * same instance but reads the anchor's transform directly, so it does not wait for the cache,
 * though it does need InitAnchorPos to have found the instance.
 */
#include "ui/panels/ScreenAnchor.h"

#include "engine/assets/ComponentFields.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "foundation/events/DelayCallMgr.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/GlobalObjs.h"

namespace client {

engine::Vector3 ScreenAnchor::s_pos[6];
engine::Ref<ScreenAnchor> ScreenAnchor::s_instance;

void ScreenAnchor::InitAnchorPos(engine::SceneObject* root) {
    if (!root) return;
    if (!s_instance) {
        if (auto* child = root->Find("ScreenAnchor"))
            s_instance = engine::Ref<ScreenAnchor>(child->GetComponent<ScreenAnchor>());
    }
    ScreenAnchor* a = s_instance.Get();
    if (!a) return;
    // The index doubles as the AnchorKind value and as the slot the header's accessors read, so
    // all three must stay in the same order. A slot whose object is unset keeps its former
    // position.
    for (int i = 0; i < 6; ++i)
        if (auto* o = a->AnchorObj(i)) s_pos[i] = o->transform().localPosition();
}

engine::SceneObject* ScreenAnchor::AnchorObj(std::int32_t kind) const {
    switch (static_cast<AnchorKind>(kind)) {
        case AnchorKind::BottomCenter:
            return m_bottomCenterObj.Get();
        case AnchorKind::BottomRight:
            return m_bottomRightObj.Get();
        case AnchorKind::TopLeft:
            return m_topLeftObj.Get();
        case AnchorKind::TopCenter:
            return m_topCenterObj.Get();
        case AnchorKind::TopRight:
            return m_topRightObj.Get();
        // BottomLeft (0) has no case of its own and lands here with the unknown kinds.
        default:
            return m_bottomLeftObj.Get();
    }
}

engine::Vector3 ScreenAnchor::GetAnchorPos(std::int32_t kind, engine::SceneObject* target,
                                           const engine::Vector3& offset) {
    ScreenAnchor* a = s_instance.Get();
    engine::SceneObject* anchor = a ? a->AnchorObj(kind) : nullptr;
    if (!anchor || !target) {
        GameLogger::LogError("ScreenAnchor.GetAnchorPos: no anchor of kind " + std::to_string(kind) +
                             (target ? "" : " or no target"));
        return {};
    }
    // The offset is in the anchor's local space: it goes to world space through the anchor, then
    // into the target's space.
    return target->transform().InverseTransformPoint(anchor->transform().TransformPoint(offset));
}

void ScreenAnchor::Update() {
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    // Both remembered sizes start at -1, so the first Update passes this test and schedules the
    // first reading.
    if (w == lastWidth_ && h == lastHeight_) return;
    lastWidth_ = w;
    lastHeight_ = h;
    // The toolkit moves the six objects on its own frame; read them once it has.
    DelayCallMgr::Call([] { InitAnchorPos(GlobalObjs::s_gamePanel.Get()); }, 5 * engine::Time::deltaTime());
}

void ScreenAnchor::ResetForTests() {
    s_instance.Reset();
    for (auto& p : s_pos) p = {};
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
