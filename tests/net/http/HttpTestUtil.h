#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "support/FrameDriver.h"

namespace httptest {

// Steps frames until the condition holds. The transfers run on worker
// threads, so between frames this yields a little real time to them;
// bounded at about five seconds of wall time.
inline bool StepUntilAnswered(testsupport::FrameDriver& frames, const std::function<bool()>& done) {
    return frames.StepUntilAnswered(done);
}

// The texts of the floating tips on screen now, oldest first.
inline std::vector<std::string> FlyTipTexts() {
    std::vector<std::string> out;
    for (auto* root : engine::Scene::Active().roots())
        if (root->name() == "FlyTips" && root->IsAlive())
            if (auto* l = root->GetComponent<engine::UILabel>()) out.push_back(l->text);
    return out;
}

}  // namespace httptest
