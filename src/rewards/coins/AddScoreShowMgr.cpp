/*
 * Shows score pop-ups and reuses them through one queue per side. ShowAddScore takes a parked
 * pop-up or has MakeItem build one, fills it in and starts its animation. The end of the animation
 * leads to OnAniEnd, which hides the pop-up and puts it back in its queue. All pop-ups hang under
 * one root, so ClearAll can drop them together when the player leaves the room.
 */
#include "rewards/coins/AddScoreShowMgr.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/ui/UILabel.h"
#include "foundation/events/AnimationEventReceive.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/GameEventNames.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/GlobalObjs.h"
#include "startup/res/ResourceManager.h"
#include "startup/res/WidgetSlot.h"
#include "ui/panels/CommonUi.h"
#include "ui/panels/UIDepthMgr.h"

namespace client {

void AddScoreItem::SetActive(bool active) {
    if (auto* o = obj.Get()) o->SetActive(active);
}

void AddScoreItem::SetPosition(const engine::Vector3& worldPos) {
    if (auto* o = obj.Get()) o->transform().SetPosition(worldPos);
}

std::int32_t AddScoreItem::FontSize(std::int32_t multiple) {
    if (multiple < 1) return 41;
    // Integer division gives one size step per ten multiples: 9 gives 40, 100 gives 50, and from
    // 250 on the size stays at 65.
    return std::min(multiple / 10 + 40, 65);
}

void AddScoreItem::SetScore(std::int64_t score, std::int32_t multiple) {
    fontSize = FontSize(multiple);
    if (auto* l = label.Get()) {
        l->text = ScoreText(score);
        l->fontSize = fontSize;
    }
}

void AddScoreItem::SetDepth(std::int32_t depth) {
    if (auto* l = label.Get()) l->depth = depth;
}

void AddScoreItem::PlayAni() {
    if (auto* a = animator.Get()) a->Play(kAniState);
}

AddScoreShowMgr& AddScoreShowMgr::instance() {
    static AddScoreShowMgr s;
    return s;
}

void AddScoreShowMgr::Init() {
    if (inited_) return;
    inited_ = true;
    EventDispatcher::instance().Regist(std::string(GameEventNames::SELF_LEAVE_ROOM),
                                       MyEventHandler::Bind(this, &AddScoreShowMgr::OnSelfLeaveRoom));
}

engine::SceneObject* AddScoreShowMgr::scoreRoot() {
    // The root is built on first use and again after it has been destroyed.
    if (auto* r = scoreRoot_.Get()) return r;
    engine::SceneObject* root = CommonUi::CreatePanel(GlobalObjs::s_gamePanel.Get(), "scoreRoot", false);
    if (root) {
        UIDepthMgr::AdjustPanelDepth(root, DepthLevel::EffectUI2D);
    } else {
        // Without the game's UI the pop-ups still need a parent.
        root = engine::SceneObject::Create("scoreRoot");
    }
    // Kept as a reference, so a destroyed root reads as null and the next call builds a new one.
    scoreRoot_ = root;
    return root;
}

// Fills `out` only after each needed part is found; on false it is unchanged.
bool AddScoreShowMgr::MakeItem(bool isSelf, AddScoreItem& out) {
    const std::int32_t id = isSelf ? kSelfTemplate : kOtherTemplate;
    engine::SceneObject* obj = ResourceManager::instance().InstantiateSceneObject(id);
    if (!obj) return false;  // the resource manager has named the template
    obj->SetParent(scoreRoot(), false);
    auto* slot = obj->GetComponent<WidgetSlot>();
    auto* label = slot ? slot->GetObj<engine::UILabel>("lbl") : nullptr;
    auto* animator = slot ? slot->GetObj<engine::Animator>("ani") : nullptr;
    auto* recver = slot ? slot->GetObj<AnimationEventReceive>("aniRecver") : nullptr;
    // Names the first missing part in this order. Without a slot the other three are null too, so
    // the slot is the one reported.
    const char* missing = !slot       ? "WidgetSlot"
                          : !label    ? "lbl"
                          : !animator ? "ani"
                          : !recver   ? "aniRecver"
                                      : nullptr;
    if (missing) {
        GameLogger::LogError("AddScoreShowMgr template " + std::to_string(id) + " lacks " + missing +
                             ", no score pop-up");
        // Removes the unusable copy, which already hangs under the root.
        engine::DestroyImmediate(obj);
        return false;
    }
    out.obj = obj;
    out.label = label;
    out.animator = animator;
    out.aniRecver = recver;
    // A pop-up parks on its state's integer event; a state without one
    // would never park, so it parks at the end of its first pass instead.
    bool hasIntEvent = false;
    // Looks through the events of the pop-up's own state; events on other states do not count.
    for (const auto& s : animator->states)
        if (s.name == AddScoreItem::kAniState)
            for (const auto& e : s.events) hasIntEvent = hasIntEvent || e.functionName == "AniMsgInt";
    if (!hasIntEvent) {
        if (!warnedNoEvent_) {
            warnedNoEvent_ = true;
            GameLogger::LogError("AddScoreShowMgr template " + std::to_string(id) + ": state " +
                                 AddScoreItem::kAniState +
                                 " raises no integer event, pop-ups park at its end");
        }
        // The callback holds a reference and checks it on each update, as the animator may be gone
        // by then.
        engine::Ref<engine::Animator> ani(animator);
        AddScoreItem item = out;
        slot->onUpdateCb = [this, ani, item, isSelf] {
            engine::Animator* a = ani.Get();
            // One finished loop of the state counts as the end of the animation.
            if (a && a->currentState() == AddScoreItem::kAniState && a->loops() >= 1) {
                a->Stop();
                OnAniEnd(item, isSelf);
            }
        };
    }
    return true;
}

void AddScoreShowMgr::ShowAddScore(const engine::Vector3& worldPos, std::int64_t score, bool isSelf,
                                   std::int32_t multiple) {
    if (score == 0) return;
    auto& queue = isSelf ? selfQueue_ : otherQueue_;
    AddScoreItem item;
    // Parked pop-ups may have been destroyed meanwhile, so dead ones are dropped until a live one
    // turns up or the queue is empty.
    while (!queue.empty() && !item.alive()) {
        item = queue.front();
        queue.pop_front();
    }
    if (!item.alive() && !MakeItem(isSelf, item)) return;
    // Each pop-up takes the next depth, counting up to 1000 and then from 0.
    depth_ = depth_ < kMaxDepth ? depth_ + 1 : 0;
    item.SetActive(true);
    item.SetPosition(worldPos);
    item.SetScore(score, multiple);
    item.SetDepth(depth_);
    item.PlayAni();
    // Set anew on each showing, and ends in the same OnAniEnd as the fallback in MakeItem.
    if (auto* r = item.aniRecver.Get()) r->event_int = [this, item, isSelf](int) { OnAniEnd(item, isSelf); };
}

void AddScoreShowMgr::OnAniEnd(const AddScoreItem& item, bool isSelf) {
    // An inactive pop-up is already parked. Without this check a second end signal would queue it
    // twice, and two scores could then share one label.
    if (!item.alive() || !item.obj.Get()->activeSelf()) return;
    item.obj.Get()->SetActive(false);
    (isSelf ? selfQueue_ : otherQueue_).push_back(item);
}

void AddScoreShowMgr::ClearAll() {
    if (auto* r = scoreRoot_.Get()) engine::Destroy(r);
    scoreRoot_ = nullptr;
    // The parked entries point at pop-ups under the destroyed root. The depth counter is not reset
    // and goes on from its last value.
    selfQueue_.clear();
    otherQueue_.clear();
}

void AddScoreShowMgr::OnSelfLeaveRoom(const engine::ValueList&) {
    ClearAll();
}

}  // namespace client
