/*
 * Steps a PathCtrler along a formation path and reports its state through the flags of the path
 * object and a call to the story machine. Init comes before SetPath, which needs the path object
 * for those flags and binds OnFinished to the controller. The end of the path or Detach sets
 * m_isFinish, which stops both further steps and further notices.
 */
#include "fish/story/DefaultStoryPath.h"

#include "fish/paths/FormationPathLib.h"
#include "fish/story/FishStoryPathInfo.h"
#include "fish/story/StoryMachine.h"
#include "fish/story/StoryObject.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/GameEventNames.h"

namespace client {

void DefaultStoryPath::Init(engine::Transform* transform, StoryMachine* machine,
                            const FishStoryPathInfo* pathInfo, StoryPathObject* pathObj) {
    m_pathCtrler.SetTransform(transform);
    if (pathInfo) m_pathCtrler.SetSpeed(pathInfo->initSpeed);
    m_storyMachine = machine;
    m_pathInfo = pathInfo;
    m_pathObj = pathObj;
    m_tans = transform;
}

bool DefaultStoryPath::SetPath(const std::string& pathID) {
    CPathPtr path = FormationPathLib::instance().GetPath(pathID);
    if (!path) {
        if (m_pathObj) {
            m_pathObj->isAllQueueFinish = true;
            m_pathObj->isFinish = true;
        }
        return false;
    }
    // The path's own speed replaces the record's starting speed.
    if (!m_pathCtrler.InitWithPath(path)) return false;
    m_pathCtrler.onPointReached = [](std::int32_t, const PathEventList*) {};
    m_pathCtrler.onFinished = [this] { OnFinished(); };
    if (m_pathObj) {
        m_pathObj->isFinish = false;
        if (path->closed) {
            m_pathObj->isAllQueueFinish = true;
            m_pathObj->isFinish = true;
        }
    }
    return true;
}

void DefaultStoryPath::Detach() {
    m_isFinish = true;
    m_storyMachine = nullptr;
    m_pathObj = nullptr;
}

void DefaultStoryPath::Start() {
    EventDispatcher::instance().Regist(std::string(GameEventNames::ICE_BUFF_FROZEN_STATE),
                                       MyEventHandler::Bind(this, &DefaultStoryPath::OnIceBuffFrozenState));
    listening_ = true;
}

void DefaultStoryPath::OnDestroy() {
    // The object can be destroyed before Start has run, and then there is nothing to unregister.
    if (!listening_) return;
    EventDispatcher::instance().UnRegist(std::string(GameEventNames::ICE_BUFF_FROZEN_STATE),
                                         MyEventHandler::Bind(this, &DefaultStoryPath::OnIceBuffFrozenState));
    listening_ = false;
}

void DefaultStoryPath::OnUpdate() {
    if (m_isFinish) return;
    m_pathCtrler.Update();
    // Done after the controller's step, so that a rotation set during the step is undone within
    // the same frame.
    if (engine::Transform* t = m_tans.Get()) t->SetLocalRotation(engine::Quaternion::identity);
}

void DefaultStoryPath::OnFinished() {
    if (m_isFinish) return;
    if (m_pathObj) {
        // With objects still in the queue isAllQueueFinish is left as it is, and only the path
        // itself counts as finished.
        if (m_pathObj->queueObjList.empty()) m_pathObj->isAllQueueFinish = true;
        m_pathObj->isFinish = true;
    }
    // Set before the machine is told, so a repeated end notice during that call returns at once.
    m_isFinish = true;
    if (m_storyMachine) m_storyMachine->OnPathMoverFinished(m_pathObj);
}

void DefaultStoryPath::OnIceBuffFrozenState(const engine::ValueList& args) {
    // An empty argument list counts as not frozen, which restores the factor to 1.
    const bool frozen = !args.empty() && args[0].AsBool();
    m_pathCtrler.SetSpeedFactor(frozen ? kFrozenSpeedFactor : 1.0f, 0);
}

}  // namespace client
