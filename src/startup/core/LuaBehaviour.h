#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/script/ScriptValue.h"
#include "engine/ui/IPointerHandler.h"
#include "startup/core/Base.h"

namespace engine {
class AssetBundle;
class SceneObject;
class Template;
}  // namespace engine

namespace client {

// A scene component driven by the Lua table named after its scene object
// (N): N.Awake(object) when it is added, N.Start() in its first frame,
// N.OnClick() when its object is clicked. It also keeps a click map of Lua
// functions by object name, and an asset bundle handed over by the scripts,
// unloaded when the component goes. The table's name is read at each call,
// so renaming the object changes the table used from then on.
class LuaBehaviour : public Base, public engine::IPointerHandler {
public:
    // Registers "LuaFramework.LuaBehaviour" for templates.
    static void RegisterType();

    LuaBehaviour() = default;
    // A copy keeps the data text only: the bundle and the click functions
    // belong to the original.
    LuaBehaviour(const LuaBehaviour& other) : Base(other), data(other.data) {}

    std::string data;

    // Stores the bundle (its owner keeps it alive) and the text; logs
    // "OnInit---->>>N text:>text".
    void OnInit(engine::AssetBundle* bundle, const std::string& text);
    engine::AssetBundle* bundle() const { return bundle_.Get(); }
    // The object template of that name from the stored bundle; nothing
    // without a bundle or when the asset is no template.
    std::shared_ptr<const engine::Template> LoadAsset(const std::string& name);

    // Records fn under the object's name and makes the object's click call
    // fn(object), replacing its click handler. Nothing without both; a
    // second object of a recorded name throws.
    void AddClick(engine::SceneObject* obj, const engine::ScriptValue& fn);
    // Forgets the object's entry and releases its function; the object's
    // click handler stays.
    void RemoveClick(engine::SceneObject* obj);
    // Releases every recorded function.
    void ClearClick();
    size_t clickCount() const { return clicks_.size(); }
    bool HasClick(const std::string& name) const { return clicks_.count(name) > 0; }

    // N.OnClick(), also when the UI camera clicks the object.
    void OnClick() override;
    // N.OnClick(clicked object).
    void OnClick(engine::SceneObject* clicked);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::string TableName() const;
    void CallLua(const std::string& fn, const engine::ValueList& args);

    engine::Ref<engine::AssetBundle> bundle_;
    std::map<std::string, engine::ScriptValue> clicks_;
};

}  // namespace client
