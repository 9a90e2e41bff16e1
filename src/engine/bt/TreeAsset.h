#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/bt/ExternalTree.h"

namespace engine {

// Reads a behaviour-tree asset (JSON):
//   { "variables": { "HIPS": "Object", "FISH_GUID": "String" },
//     "root": { "task": "Repeater", "fields": { "repeatForever": true },
//               "children": [ { "task": "Wait", "fields": { "waitTime": { "var": "DELAY" } } } ] } }
// Tasks are named by their registered type (TaskFactory); a field holds a
// literal of the field's type or { "var": NAME } of a declared variable of
// that type. Variable types: String, Bool, Int, Float, Vector3, Object,
// Action, Any. Trees nest at most kMaxDepth tasks deep.
class TreeAsset {
public:
    static constexpr int kMaxDepth = 64;

    // The tree, or null with *error set to one line naming the asset and
    // the task's path ("root/0/1") when the asset is refused: bad JSON, an
    // unknown task, field or variable, a value of the wrong type, a task
    // with the wrong number of children, nesting too deep.
    static std::shared_ptr<ExternalTree> Read(const std::string& name, std::string_view text, std::string* error);
};

}  // namespace engine
