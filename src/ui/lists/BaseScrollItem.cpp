/*
 * Binds a list item to its data and gives it a click area. Data may come before or after Start:
 * updateData always stores it, but refreshes only once Start has set m_isInit. An ordinary entry
 * goes to OnUpdateExc, a SpecialItemEntry gets a widget instead.
 */
#include "ui/lists/BaseScrollItem.h"

#include <exception>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/BoxCollider.h"
#include "engine/ui/UIWidget.h"
#include "foundation/log/GameLogger.h"
#include "ui/panels/CommonUi.h"
#include "ui/panels/UIButtonEx.h"

namespace client {

void BaseScrollItem::Start() {
    if (auto* w = GetComponent<engine::UIWidget>()) w->depth = 1;
    LateInitUI();
    // Must be set before the next call, which would otherwise only store the data again and
    // return.
    m_isInit = true;
    updateData(m_data);
}

void BaseScrollItem::LateInitUI() {
    if (!createCollider) return;
    engine::SceneObject* own = sceneObject();
    auto* box = own->GetComponent<engine::BoxCollider>();
    if (!box) box = own->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    // Measured once at the start; a later change of Width or Height does not resize the box.
    box->size = engine::Vector3(Width(), Height(), 0);
    auto* button = own->GetComponent<UIButtonEx>();
    if (!button) button = own->AddComponent<UIButtonEx>();
    // The button's callback holds a Ref, so a click after the item is destroyed does nothing.
    engine::Ref<BaseScrollItem> self(this);
    button->onBtnClick = [self](engine::SceneObject* clicked) {
        if (BaseScrollItem* item = self.Get()) item->OnItemClick(clicked);
    };
}

void BaseScrollItem::OnItemClick(engine::SceneObject* clicked) {
    if (!OnItemClickHandler) return;
    try {
        OnItemClickHandler(clicked, {});
    } catch (const std::exception& e) {
        GameLogger::LogError("BaseScrollItem.OnItemClick " + std::to_string(index) + ": " + e.what());
    }
}

void BaseScrollItem::updateData(const engine::Value& entry) {
    m_data = entry;
    if (!m_isInit) return;
    if (auto spec = entry.AsNative<SpecialItemEntry>()) {
        if (m_specItem) return;  // already showing it
        engine::SceneObject* widget =
            CommonUi::CreateWidget(sceneObject(), kSpecialWidgetName, engine::Vector3());
        // Nothing is remembered, so the next updateData tries again.
        if (!widget) return;
        m_specItem = engine::Ref<engine::SceneObject>(widget);
        if (spec->itemType) widget->AddComponent(spec->itemType->Create());
        GameLogger::Log("initPecItem");
        return;
    }
    // The item now has an ordinary entry, so a special widget left from its earlier use goes
    // first.
    if (engine::SceneObject* widget = m_specItem.Get()) engine::DestroyImmediate(widget);
    m_specItem.Reset();
    try {
        OnUpdateExc();
    } catch (const std::exception& e) {
        GameLogger::LogError("BaseScrollItem.OnUpdateExc " + std::to_string(index) + ": " + e.what());
    }
}

}  // namespace client
