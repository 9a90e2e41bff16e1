#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Value.h"
#include "engine/math/Vector3.h"

namespace engine {
class Animator;
class UILabel;
}  // namespace engine

namespace client {

class AnimationEventReceive;

// One score pop-up: a copy of template 42 (own wins) or 43 (others' wins).
class AddScoreItem {
public:
    static constexpr const char* kAniState = "AddScoreNum";

    engine::Ref<engine::SceneObject> obj;
    engine::Ref<engine::UILabel> label;
    engine::Ref<engine::Animator> animator;
    engine::Ref<AnimationEventReceive> aniRecver;
    std::int32_t fontSize = 50;

    void SetActive(bool active);
    void SetPosition(const engine::Vector3& worldPos);
    void SetScore(std::int64_t score, std::int32_t multiple);
    void SetDepth(std::int32_t depth);
    void PlayAni();
    bool alive() const { return obj.Get() != nullptr; }

    // "+" and the score; the font grows with the multiple.
    static std::string ScoreText(std::int64_t score) { return "+" + std::to_string(score); }
    static std::int32_t FontSize(std::int32_t multiple);
};

// Score pop-ups where a fish died, pooled per side (own wins and others'
// use different templates and never swap), each drawn above the previous.
class AddScoreShowMgr {
public:
    static constexpr std::int32_t kSelfTemplate = 42;
    static constexpr std::int32_t kOtherTemplate = 43;
    static constexpr std::int32_t kMaxDepth = 1000;

    static AddScoreShowMgr& instance();

    // Listens to "SELF_LEAVE_ROOM".
    void Init();
    // A score of 0 shows nothing.
    void ShowAddScore(const engine::Vector3& worldPos, std::int64_t score, bool isSelf,
                      std::int32_t multiple);
    // Destroys the root with every pop-up and forgets both pools.
    void ClearAll();
    engine::SceneObject* scoreRoot();

    std::int32_t depth() const { return depth_; }
    size_t parked(bool isSelf) const { return (isSelf ? selfQueue_ : otherQueue_).size(); }

private:
    void OnSelfLeaveRoom(const engine::ValueList& args);
    // A new pop-up of the side, or none (logged) when its template is unusable.
    bool MakeItem(bool isSelf, AddScoreItem& out);
    void OnAniEnd(const AddScoreItem& item, bool isSelf);

    std::deque<AddScoreItem> selfQueue_;
    std::deque<AddScoreItem> otherQueue_;
    engine::Ref<engine::SceneObject> scoreRoot_;
    std::int32_t depth_ = 0;
    bool inited_ = false;
    bool warnedNoEvent_ = false;
};

}  // namespace client
