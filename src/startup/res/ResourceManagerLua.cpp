/*
 * Binds resource rows and the resource manager for scripts. Rows are exposed through getters, and
 * the manager through its singleton and small lambdas that pick one C++ overload each. Script
 * functions passed in are first turned into typed callbacks, then either run at once, as in the
 * table walk, or stored in the manager's handler list.
 */
#include "engine/core/SceneObject.h"
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaDelegate.h"
#include "engine/script/LuaState.h"
#include "startup/res/ResourceManager.h"

namespace client {

// Scripts see resType as its number, so UIPrefab reads as 2; renumbering the enum would change
// what they compare against.
void RegisterResourceManagerLua(engine::LuaState& state) {
    // Rows are read, never written, by the scripts.
    engine::LuaClass<ResourceConfigItem>(state, "ResourceConfigItem")
        .Property("id", [](const ResourceConfigItem& r) { return r.id; })
        .Property("isInternal", [](const ResourceConfigItem& r) { return r.isInternal; })
        .Property("editorPath", [](const ResourceConfigItem& r) { return r.editorPath; })
        .Property("abName", [](const ResourceConfigItem& r) { return r.abName; })
        .Property("unload", [](const ResourceConfigItem& r) { return r.unload; })
        .Property("description", [](const ResourceConfigItem& r) { return r.description; })
        .Property("resType", [](const ResourceConfigItem& r) { return static_cast<int>(r.resType); })
        .Property("name", [](const ResourceConfigItem& r) { return r.name; })
        .Property("isCache", [](const ResourceConfigItem& r) { return r.isCache; })
        .Property("scene", [](const ResourceConfigItem& r) { return r.scene; })
        .Property("inScene", [](const ResourceConfigItem& r) { return r.inScene; })
        .Property("low", [](const ResourceConfigItem& r) { return r.low; })
        .Method("ToString", [](const ResourceConfigItem& r) { return r.ToString(); });

    // Drops const so that the pointer matches the bound class type. Rows still cannot be changed
    // by scripts, because the properties above have no setters.
    auto row = [](const ResourceConfigItem* r) { return const_cast<ResourceConfigItem*>(r); };
    engine::LuaClass<ResourceManager>(state, "ResourceManager")
        .StaticProperty("instance", [] { return &ResourceManager::instance(); })
        .Method("GetResourceItem",
                [row](ResourceManager& m, std::int32_t id) { return row(m.GetResourceItem(id)); })
        .Method("WalkResourceItem",
                [](ResourceManager& m, engine::ScriptValue fn) {
                    // A value that yields no callback ends the call quietly, before the table is
                    // walked.
                    auto call = engine::LuaCallback<ResourceConfigItem*>(fn);
                    if (!call) return;
                    // Capturing by reference is enough here, since the walk calls the function
                    // before it returns and stores nothing.
                    m.WalkResourceItem(
                        [&](const ResourceConfigItem& r) { call(const_cast<ResourceConfigItem*>(&r)); });
                })
        .Method("GetTotalCnt", [](ResourceManager& m) { return m.GetTotalCnt(); })
        .Method("id2uri", [](ResourceManager& m, std::int32_t id) { return m.id2uri(id); })
        .Method("IsLoad", [](ResourceManager& m, std::int32_t id) { return m.IsLoad(id); })
        .Method("InstantiateSceneObject",
                [](ResourceManager& m, std::int32_t id) { return m.InstantiateSceneObject(id); })
        .Method("FreeResource", [](ResourceManager& m, const std::string& path) { m.FreeResource(path); })
        // Scripts subscribe; the handler receives the new object, or nil.
        .Method("AddInstanceObjHandler", [](ResourceManager& m, engine::ScriptValue fn) {
            // The callback is captured by value because the stored handler outlives this call. It
            // passes on the object alone, so a result that holds a shared asset reaches the script
            // as nil. No method here removes a handler; the list is emptied by the manager's
            // Reset.
            auto call = engine::LuaCallback<engine::SceneObject*>(fn);
            if (call) m.oninstanceObjEvent.push_back([call](const ResInstance& r) { call(r.object); });
        });
}

}  // namespace client
