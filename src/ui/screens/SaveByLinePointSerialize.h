#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"

namespace engine {
class Animation;
class LineRenderer;
template <class T>
class FieldList;
}  // namespace engine

namespace client {

// One marked point of the puzzle: how it looks before and after it is
// visited. Its animation player sits on the parent of `lockObject`.
struct LockMsg {
    engine::Ref<engine::SceneObject> lockObject;
    engine::Ref<engine::SceneObject> unlockObject;

    static void DescribeFields(engine::FieldList<LockMsg>& f);
};

// The connect-the-dots unlock: press one marked point and drag across the
// others; releasing with every point visited, in any order, solves it,
// otherwise everything goes back to idle. A line is drawn from point to
// point and a loose one follows the finger.
class SaveByLinePointSerialize : public engine::Behaviour {
public:
    static constexpr const char* kSuccessEvent = "ON_LINE_POINT_SUCCESS";
    static constexpr const char* kSuccessAnimDoneEvent = "ON_LINE_POINT_SUCCESS_ANIM_DONE";

    engine::Ref<engine::SceneObject> hand;
    engine::Ref<engine::SceneObject> tip_txt;
    engine::Ref<engine::SceneObject> m_unlockLine;
    std::vector<LockMsg> m_lockMsg;
    engine::Ref<engine::Animation> m_sucessAnimation;
    std::function<void()> onSaveSuccess;
    std::function<void()> onSaveSuccessAniEnd;

    std::string m_pointAni_1 = "quan_tingliu";
    std::string m_pointAni_2 = "quan_lv";
    std::string m_pointAni_3 = "quan_in";

    bool solved() const { return m_isSaveSuccess; }
    bool gestureInProgress() const { return m_isSelectObject; }
    const std::vector<engine::Ref<engine::SceneObject>>& visited() const { return m_inputPoints; }
    // The segments of the current gesture, the loose one included.
    size_t segmentCount() const { return m_cloneLineRenderers.size(); }

    // The component of the object, added when there is none.
    static SaveByLinePointSerialize* Get(engine::SceneObject* object);

    static void RegisterType();

protected:
    void Start() override;
    void Update() override;

private:
    void OnPointPress(engine::SceneObject* point, bool pressed);
    void OnPointDragOver(engine::SceneObject* point);
    bool IsVisited(const engine::SceneObject* point) const;
    void Visit(engine::SceneObject* point);
    void FinishGesture();
    void PlaySuccessAnimation();
    void SetPointLook(const LockMsg& msg, bool visited);
    const LockMsg* MsgOf(const engine::SceneObject* point) const;
    engine::Vector3 LocalOfCamera(const engine::Vector3& world) const;
    engine::Vector3 FingerPos() const;

    std::vector<engine::Ref<engine::SceneObject>> m_secretPoints;
    std::vector<engine::Ref<engine::SceneObject>> m_inputPoints;
    std::vector<engine::Ref<engine::LineRenderer>> m_cloneLineRenderers;
    engine::Ref<engine::LineRenderer> m_curLineRenderer;
    bool m_isSaveSuccess = false;
    bool m_isSelectObject = false;
    bool m_doneSent = false;
    float m_delayTime = 0;
};

}  // namespace client
