#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class UIPanel;
class UIWidget;
}  // namespace engine

namespace client {

// An endless drum (a picker): the player drags the items themselves, which
// run in a loop between the first and the last place; when the drag ends the
// drum glides 0.5 s so that an item stands at the centre, which is then
// reported as selected, once. Items are named with their number from 1.
// Vertical drums run downwards from FirstItemTrans; horizontal ones to the
// right. Template type name "LoopRollScrollView".
class LoopRollScrollView : public engine::Behaviour {
public:
    using ItemNumberCb = std::function<void(engine::SceneObject*, std::int32_t)>;
    using ItemSelectCb = std::function<void(engine::SceneObject*, bool)>;

    static void RegisterType();

    static constexpr float kGlideTime = 0.5f;

    float CellWidth = 0;
    float CellHeight = 0;
    engine::Vector2 DeltaLimit{10, 10};
    std::int32_t VisibleItemCnt = 0;
    engine::Ref<engine::SceneObject> FirstItemTrans;
    bool IsHorizontal = false;
    engine::Ref<engine::UIPanel> ScollPanel;
    ItemNumberCb onItemChangeCb;
    ItemNumberCb onItemSelectedCb;
    ItemSelectCb onItemSeleChangeCb;

    void Init(std::int32_t itemCount);
    void OnDrag(const engine::Vector2& delta);
    void OnDragEnd();

    bool snapping() const { return snapping_; }
    const std::vector<engine::Ref<engine::SceneObject>>& items() const { return items_; }
    engine::Vector3 centrePos() const { return centrePos_; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void Prepare();
    float Along(const engine::Vector3& p) const { return IsHorizontal ? p.x : p.y; }
    // The item's number (its decimal name); false, logged, for another name.
    bool NumberOf(engine::SceneObject* item, std::int32_t& number) const;
    engine::SceneObject* Nearest() const;
    void WrapAfterMove(engine::SceneObject* moved);

    std::vector<engine::Ref<engine::SceneObject>> items_;
    engine::Vector3 firstPos_;
    engine::Vector3 lastPos_;
    engine::Vector3 step_;
    engine::Vector3 centrePos_;
    engine::Vector2 lastDelta_;
    bool snapping_ = false;
    int gliding_ = 0;
};

}  // namespace client
