#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

class SceneObject;
class ComponentType;

// A template that cannot be read or built; the text names the template and
// the object path (and component and field) at fault.
class TemplateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An object tree read from JSON: prefabs, panels and scenes.
//
//   { "name": "Panel", "active": true, "layer": 5, "tag": "Untagged",
//     "position": [0, 0, 0], "rotation": [0, 0, 0], "scale": [1, 1, 1],
//     "components": [ { "type": "Camera", "enabled": true, "fieldOfView": 40 } ],
//     "children": [ { "name": "Bar", ... } ] }
//
// Every key but "name" is optional ("rotation" is Euler degrees). A component
// names its registered type; "enabled" sets a Behaviour's flag; its other keys
// are registered fields, and fields not given keep their defaults. Reference
// fields hold slash paths from the template's root ("Bar/Label"; "" is the
// root itself; null is none). Unknown keys, component types and fields, bad
// values and paths that lead nowhere are errors.
class Template {
public:
    // Objects nest at most this deep (the root is level 1): reading,
    // building and destroying a tree recurse once per level.
    static constexpr size_t kMaxDepth = 100;

    // Reads and checks the whole template (building it once on the side, so
    // that Instantiate cannot fail on content). Throws TemplateError.
    static std::shared_ptr<const Template> Parse(std::string_view jsonText, std::string name);
    // The file's name without extension names the template.
    static std::shared_ptr<const Template> Load(const std::string& filePath);

    const std::string& name() const { return name_; }
    const std::string& rootName() const { return root_.name; }

    // A new object tree under `parent` (a root of the active scene when null)
    // keeping the template's local placement; the root is named
    // "<root name>(Clone)" as any copy is. Awake and OnEnable run once the
    // whole tree and its references are set.
    SceneObject* Instantiate(SceneObject* parent = nullptr) const;

    // Loads the template as the active scene: every root object except the
    // DontDestroyOnLoad ones is destroyed, the scene takes the template's
    // name, and the root's children become the scene's root objects (named
    // as given). The scene template's root holds no components.
    void LoadAsScene() const;
    static void LoadScene(const std::string& filePath);

    struct ComponentNode {
        const ComponentType* type = nullptr;
        bool enabled = true;
        nlohmann::json fields;  // the component's keys but "type" and "enabled"
    };
    struct Node {
        std::string name;
        bool active = true;
        int layer = 0;
        std::string tag = "Untagged";
        Vector3 position, rotation, scale = Vector3::one;
        std::vector<ComponentNode> components;
        std::vector<Node> children;
    };
    const Node& root() const { return root_; }

private:
    Template() = default;
    std::string name_;
    Node root_;
};

}  // namespace engine
