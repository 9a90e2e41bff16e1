#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"

namespace client {

// Places the children of its object on a circle on demand: Refresh
// clockwise from the top at a fixed (or even) step, ExecuteSetPos the
// children named with a prefix evenly on a circle or an ellipse. Template
// type name "UICircleTable".
class UICircleTable : public engine::Behaviour {
public:
    static void RegisterType();

    float angle = 0;
    float radius = 100;
    bool syncAngle = false;
    bool baseOnChildCnt = false;
    bool hideInactive = true;
    std::string childName;
    float startAngle = 0;
    // The vertical semi-axis of ExecuteSetPos's ellipse; 0 or less: a circle.
    float radius_B = 0;

    void Refresh();
    void ExecuteSetPos();

    const std::vector<engine::Ref<engine::SceneObject>>& items() const { return items_; }

private:
    std::vector<engine::Ref<engine::SceneObject>> items_;
};

}  // namespace client
