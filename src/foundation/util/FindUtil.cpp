/*
 * Walks a subtree by name, or resolves one child by path and writes to it. FindLabel builds on
 * FindNamedObject, which hands a live root to the recursive Preorder. The setters skip that search
 * and do nothing when the root or child is missing; only SetChildSprite throws, for a child
 * without a sprite. Nothing is cached, so each call looks the object up again.
 */
#include "foundation/util/FindUtil.h"

#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "foundation/Error.h"
#include "foundation/log/GameLogger.h"

namespace client {

namespace {

// The root, then each child's subtree in order: this is both the engine's
// order of a subtree's transforms and the depth-first search, so the two
// modes find the same object.
engine::SceneObject* Preorder(const engine::SceneObject* root, std::string_view name) {
    // The test comes before the recursion, so a root that bears the name wins over its
    // descendants. The const_cast is needed because the search takes a const root but hands out a
    // mutable object.
    if (root->name() == name) return const_cast<engine::SceneObject*>(root);
    for (auto* child : root->children())
        if (auto* hit = Preorder(child, name)) return hit;
    return nullptr;
}

}  // namespace

engine::SceneObject* FindUtil::FindNamedObject(const engine::SceneObject* root, std::string_view name,
                                               bool depthFirst) {
    if (!root || !root->IsAlive()) return nullptr;
    (void)depthFirst;
    return Preorder(root, name);
}

engine::UILabel* FindUtil::FindLabel(const engine::SceneObject* root, std::string_view name,
                                     bool logIfMissing) {
    auto* obj = FindNamedObject(root, name, false);
    if (!obj) {
        // Only a missing object is logged; an object found without a label gives null silently.
        if (logIfMissing) GameLogger::LogError("Util.FindLabel Can't find " + std::string(name));
        return nullptr;
    }
    return obj->GetComponent<engine::UILabel>();
}

void FindUtil::SetChildSprite(const engine::SceneObject* root, std::string_view path,
                              const engine::Vector2& size, const engine::Vector3& localPosition) {
    if (!root) return;
    auto* child = root->Find(path);
    if (!child) return;
    // The position is written before the sprite is checked, so a child without a sprite has
    // already moved when the error is thrown.
    child->transform().SetLocalPosition(localPosition);
    auto* sprite = child->GetComponent<engine::UISprite>();
    if (!sprite) throw Error("FindUtil.SetChildSprite: " + child->GetPath() + " has no sprite");
    // The cast drops the fraction: 99.9 becomes 99.
    sprite->width = static_cast<int>(size.x);
    sprite->height = static_cast<int>(size.y);
}

void FindUtil::SetChildLocalPos(const engine::SceneObject* root, std::string_view path,
                                const engine::Vector3& localPosition) {
    if (!root) return;
    if (auto* child = root->Find(path)) child->transform().SetLocalPosition(localPosition);
}

void FindUtil::SetChildLabel(const engine::SceneObject* root, std::string_view path,
                             const std::string& text) {
    if (!root) return;
    if (auto* child = root->Find(path))
        if (auto* label = child->GetComponent<engine::UILabel>()) label->text = text;
}

}  // namespace client
