#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Value.h"

namespace engine {
class ComponentType;
}

namespace client {

// Marks the one special item of a recycling list (a button to add a friend
// at the head or the tail of a friend list, say) among its data entries:
// the item showing it gets a "friendsAddBtn" widget carrying `itemType`.
struct SpecialItemEntry {
    const engine::ComponentType* itemType = nullptr;
    bool atFront = false;
};

// One item of a recycling scroll view: the view binds it to a data entry on
// creation and again each time it is recycled. A concrete item builds its
// content in initUI, gives its size and refreshes in OnUpdateExc. Data given
// before the item has started is kept and bound at its start.
class BaseScrollItem : public engine::Behaviour {
public:
    // (clicked object, arguments)
    using OnItemClickDelegate = std::function<void(engine::SceneObject*, const std::vector<engine::Value>&)>;

    static constexpr const char* kSpecialWidgetName = "friendsAddBtn";

    OnItemClickDelegate OnItemClickHandler;
    std::int32_t index = 0;
    bool createCollider = true;

    // Builds the item's content.
    virtual void initUI() = 0;
    // At the item's start: a trigger box of the item's size and a button
    // whose click goes to OnItemClick (when createCollider is set).
    virtual void LateInitUI();
    virtual void OnItemClick(engine::SceneObject* clicked);
    // Refreshes the content from Data().
    virtual void OnUpdateExc() {}
    virtual float Width() const = 0;
    virtual float Height() const = 0;

    void Init() { initUI(); }
    void updateData(const engine::Value& entry);
    const engine::Value& Data() const { return m_data; }
    bool started() const { return m_isInit; }
    // The special entry's widget while the item shows it.
    engine::SceneObject* specItem() const { return m_specItem.Get(); }

protected:
    void Start() override;

private:
    bool m_isInit = false;
    engine::Value m_data;
    engine::Ref<engine::SceneObject> m_specItem;
};

}  // namespace client
