#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Value.h"
#include "fish/paths/PathCtrler.h"

namespace client {

class StoryMachine;
struct FishStoryPathInfo;
struct StoryPathObject;

// Moves the "Child_Path" object of a story path that has child paths along
// the path's formation curve, so that the child paths ride along; only its
// position follows the curve, never its rotation. Tells the machine when
// the end is reached, and slows to 0.05 while the ice freeze is on
// ("ICE_BUFF_FROZEN_STATE", heard from its first frame until it is
// destroyed). Main thread only.
class DefaultStoryPath : public engine::Behaviour {
public:
    static constexpr float kFrozenSpeedFactor = 0.05f;

    void Init(engine::Transform* transform, StoryMachine* machine, const FishStoryPathInfo* pathInfo,
              StoryPathObject* pathObj);
    // The formation path on the mover; false when it is missing (the path
    // object counts as done) or cannot be set. A closed path is done at
    // once: it never ends.
    bool SetPath(const std::string& pathID);
    // The story is over: no more movement or notice.
    void Detach();

    PathCtrler& pathCtrler() { return m_pathCtrler; }
    bool isFinish() const { return m_isFinish; }

protected:
    void Start() override;
    void Update() override { OnUpdate(); }
    void OnDestroy() override;

private:
    void OnUpdate();
    void OnFinished();
    void OnIceBuffFrozenState(const engine::ValueList& args);

    PathCtrler m_pathCtrler;
    StoryMachine* m_storyMachine = nullptr;
    const FishStoryPathInfo* m_pathInfo = nullptr;
    StoryPathObject* m_pathObj = nullptr;
    bool m_isFinish = false;
    engine::Ref<engine::Transform> m_tans;
    bool listening_ = false;
};

}  // namespace client
