/*
 * Runs a looping picker whose items are moved directly. Init lays the items out, numbers them and
 * hooks their drag events; OnDrag shifts all of them and lets WrapAfterMove carry the outermost to
 * the other end. OnDragEnd then glides the drum so that an item meets the centre, and the last
 * tween to finish reports the selection. snapping_ locks out drags during that glide, while
 * LateUpdate tells the script every frame which item is nearest the centre.
 */
#include "ui/lists/LoopRollScrollView.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/assets/ComponentFields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"
#include "foundation/log/GameLogger.h"
#include "ui/lists/ItemNumber.h"
#include "ui/panels/UIDepthMgr.h"

namespace client {

void LoopRollScrollView::Awake() {
    snapping_ = false;
    Prepare();
}

// Works out the places from the current fields; Init calls it again because a script may have
// changed them since Awake. With a CellHeight of 60, five visible items and the first at y 120,
// the last place is -120 and the centre 0.
void LoopRollScrollView::Prepare() {
    step_ = IsHorizontal ? engine::Vector3(CellWidth, 0, 0) : engine::Vector3(0, -CellHeight, 0);
    if (engine::SceneObject* first = FirstItemTrans.Get()) firstPos_ = first->transform().localPosition();
    lastPos_ = firstPos_ + step_ * static_cast<float>(std::max(VisibleItemCnt - 1, 0));
    centrePos_ = (firstPos_ + lastPos_) * 0.5f;
}

bool LoopRollScrollView::NumberOf(engine::SceneObject* item, std::int32_t& number) const {
    return ItemNumber(item, "LoopRollScrollView", number);
}

void LoopRollScrollView::Init(std::int32_t itemCount) {
    if (itemCount <= 0) {
        GameLogger::LogWarning("itemCnt == 0");
        return;
    }
    engine::SceneObject* own = sceneObject();
    if (own->childCount() == 0) {
        GameLogger::LogError("m_cachedTransform.childCount == 0");
        return;
    }
    Prepare();
    // The last child serves as the template, so at least one child must exist; copies go under the
    // same parent, and childCount grows with them.
    engine::SceneObject* templ = own->GetChild(own->childCount() - 1);
    items_.clear();
    // The handlers hold a Ref and test it, since an event may arrive after the drum is gone.
    engine::Ref<LoopRollScrollView> self(this);
    for (std::int32_t i = 0; i < itemCount; ++i) {
        engine::SceneObject* item = i < own->childCount() ? own->GetChild(i) : nullptr;
        if (!item) {
            item = engine::Instantiate(templ, templ->parent());
            item->transform().SetLocalScale(engine::Vector3::one);
        }
        item->transform().SetLocalPosition(firstPos_ + step_ * static_cast<float>(i));
        item->SetName(std::to_string(i + 1));
        if (!item->GetComponent<engine::UIWidget>()) item->AddComponent<engine::UIWidget>();
        items_.emplace_back(item);
        auto* listener = engine::UIEventListener::Get(item);
        listener->onDragStart = [](engine::SceneObject*) {};
        listener->onDrag = [self](engine::SceneObject*, engine::Vector2 d) {
            if (self) self->OnDrag(d);
        };
        listener->onDragEnd = [self](engine::SceneObject*) {
            if (self) self->OnDragEnd();
        };
        if (onItemChangeCb) onItemChangeCb(item, i + 1);
    }
    while (own->childCount() > itemCount) engine::DestroyImmediate(own->GetChild(own->childCount() - 1));
    UIDepthMgr::AdjustPanelDepth(own, DepthLevel::BaseUI);
}

// Moves the outermost item, not necessarily `moved`, to the far end; `moved` only tells whether a
// bound was passed. With a cell of 60 and five items from y 120, the bounds are 150 and -150: when
// the top item reaches 152 the bottom one is at -88, so the top one goes to -148, still inside.
void LoopRollScrollView::WrapAfterMove(engine::SceneObject* moved) {
    const float at = Along(moved->transform().localPosition());
    // The item furthest on each side of the run.
    engine::SceneObject* low = nullptr;
    engine::SceneObject* high = nullptr;
    for (const auto& ref : items_) {
        engine::SceneObject* o = ref.Get();
        if (!o) continue;
        const float v = Along(o->transform().localPosition());
        if (!low || v < Along(low->transform().localPosition())) low = o;
        if (!high || v > Along(high->transform().localPosition())) high = o;
    }
    if (!low || !high) return;
    const float cell = IsHorizontal ? CellWidth : CellHeight;
    engine::Vector3 axis = IsHorizontal ? engine::Vector3(1, 0, 0) : engine::Vector3(0, 1, 0);
    // Vertical runs go down from the first place, horizontal ones right. An
    // item wraps once it is more than half a cell beyond either end of the
    // run the items fill (the first place, and the place of the last item):
    // bounds at the places themselves would send an item that just wrapped
    // straight back.
    const float half = cell * 0.5f;
    const float runEnd = Along(firstPos_ + step_ * static_cast<float>(items_.size() - 1));
    const float startBound = IsHorizontal ? Along(firstPos_) - half : Along(firstPos_) + half;
    const float endBound = IsHorizontal ? runEnd + half : runEnd - half;
    const bool pastStart = IsHorizontal ? at < startBound : at > startBound;
    const bool pastEnd = IsHorizontal ? at > endBound : at < endBound;
    engine::SceneObject* startMost = IsHorizontal ? low : high;
    engine::SceneObject* endMost = IsHorizontal ? high : low;
    const float toEnd = IsHorizontal ? cell : -cell;
    if (pastStart)
        startMost->transform().SetLocalPosition(endMost->transform().localPosition() + axis * toEnd);
    else if (pastEnd)
        endMost->transform().SetLocalPosition(startMost->transform().localPosition() - axis * toEnd);
}

void LoopRollScrollView::OnDrag(const engine::Vector2& delta) {
    if (snapping_) return;
    // Kept unclamped, as OnDragEnd uses only its sign.
    lastDelta_ = delta;
    // DeltaLimit must not be negative, because std::clamp needs its lower bound to be no greater
    // than the upper. With the default of 10 a delta of 35 moves the items by 10.
    const float dx = std::clamp(delta.x, -DeltaLimit.x, DeltaLimit.x);
    const float dy = std::clamp(delta.y, -DeltaLimit.y, DeltaLimit.y);
    const engine::Vector3 move = IsHorizontal ? engine::Vector3(dx, 0, 0) : engine::Vector3(0, dy, 0);
    // Every item moves first: an item wrapped in between would be placed
    // against one that has not yet moved, and the spacing would break.
    for (const auto& ref : items_)
        if (engine::SceneObject* o = ref.Get())
            o->transform().SetLocalPosition(o->transform().localPosition() + move);
    for (const auto& ref : items_)
        if (engine::SceneObject* o = ref.Get()) WrapAfterMove(o);
}

void LoopRollScrollView::OnDragEnd() {
    if (snapping_ || items_.empty()) return;
    const float centre = Along(centrePos_);
    const float last = IsHorizontal ? lastDelta_.x : lastDelta_.y;
    // The glide goes on the way the drag went, to the nearest item on the
    // side it comes from.
    bool found = false;
    float gap = 0;
    for (const auto& ref : items_) {
        engine::SceneObject* o = ref.Get();
        if (!o) continue;
        const float v = Along(o->transform().localPosition());
        const float g = last > 0 ? centre - v : v - centre;
        // With the centre at 0, items at 35 and -25 and an upward drag, only -25 counts: its gap
        // is 25 and all items move up by 25. An item exactly at the centre has gap 0 and is passed
        // over, so the drum goes on to the next one.
        if (g > 0 && (!found || g < gap)) {
            gap = g;
            found = true;
        }
    }
    const float distance = found ? (last > 0 ? gap : -gap) : 0;
    const engine::Vector3 by =
        IsHorizontal ? engine::Vector3(distance, 0, 0) : engine::Vector3(0, distance, 0);
    snapping_ = true;
    // Counts the tweens still running; each live item gets one, even when the distance is 0, so a
    // selection is reported then too.
    gliding_ = 0;
    engine::Ref<LoopRollScrollView> self(this);
    for (const auto& ref : items_) {
        engine::SceneObject* o = ref.Get();
        if (!o) continue;
        ++gliding_;
        engine::Tweens::LocalMove(o->transform(), o->transform().localPosition() + by, kGlideTime)
            ->OnComplete([self] {
                LoopRollScrollView* drum = self.Get();
                if (!drum || --drum->gliding_ > 0) return;
                // Once, after the last item's glide.
                drum->snapping_ = false;
                engine::SceneObject* chosen = drum->Nearest();
                std::int32_t number = 0;
                if (chosen && drum->onItemSelectedCb && drum->NumberOf(chosen, number))
                    drum->onItemSelectedCb(chosen, number);
            });
    }
    // With no live item left, no tween would ever lift the lock.
    if (gliding_ == 0) snapping_ = false;
}

// Null when no item is alive; on equal gaps the earlier one in items_ wins.
engine::SceneObject* LoopRollScrollView::Nearest() const {
    engine::SceneObject* best = nullptr;
    float bestGap = 0;
    for (const auto& ref : items_) {
        engine::SceneObject* o = ref.Get();
        if (!o) continue;
        const float g = std::fabs(Along(o->transform().localPosition()) - Along(centrePos_));
        if (!best || g < bestGap) {
            best = o;
            bestGap = g;
        }
    }
    return best;
}

// Reports every item each frame, changed or not, so the callback should be cheap. The nearest is
// found once before the loop, and each item has its own try, so one failing call does not skip the
// rest.
void LoopRollScrollView::LateUpdate() {
    if (items_.empty() || !onItemSeleChangeCb) return;
    engine::SceneObject* nearest = Nearest();
    for (const auto& ref : items_)
        if (engine::SceneObject* o = ref.Get()) {
            try {
                onItemSeleChangeCb(o, o == nearest);
            } catch (const std::exception& e) {
                GameLogger::LogException(e);
            }
        }
}

// Only data fields are listed; the callbacks have to be set at run time, and onItemChangeCb before
// Init, which calls it for each item.
void LoopRollScrollView::RegisterType() {
    engine::ComponentRegistry::Register<LoopRollScrollView>(
        "LoopRollScrollView", [](engine::FieldList<LoopRollScrollView>& f) {
            f.Field("CellWidth", &LoopRollScrollView::CellWidth)
                .Field("CellHeight", &LoopRollScrollView::CellHeight)
                .Field("DeltaLimit", &LoopRollScrollView::DeltaLimit)
                .Field("VisibleItemCnt", &LoopRollScrollView::VisibleItemCnt)
                .Field("FirstItemTrans", &LoopRollScrollView::FirstItemTrans)
                .Field("IsHorizontal", &LoopRollScrollView::IsHorizontal)
                .Field("ScollPanel", &LoopRollScrollView::ScollPanel);
        });
}

}  // namespace client
