/*
 * Registers a Lua class named VersionMgr whose functions and read-only values forward to the
 * static C++ members. The values go through getter lambdas, so the binding itself holds no version
 * state.
 */
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "update/VersionMgr.h"

namespace client {

// The versions in force and the numbering helpers, for the scripts that show
// versions, compare them with the server's and build packages.
void RegisterVersionMgrLua(engine::LuaState& state) {
    // Initialize, Compare, data and the path helpers stay on the C++ side. The wrapped Incr calls
    // own their callback and move it on. SaveToFile keeps its optional path, where an empty one
    // means the packaged file.
    engine::LuaClass<VersionMgr>(state, "VersionMgr")
        .Static("DeleteExternalFiles", &VersionMgr::DeleteExternalFiles)
        .Static("iCompare", &VersionMgr::iCompare)
        .Static("iCompareBigVersion", &VersionMgr::iCompareBigVersion)
        .Static("IncrVerByIndex", &VersionMgr::IncrVerByIndex)
        .Static("IncrResVer", [](std::function<void()> cb) { VersionMgr::IncrResVer(std::move(cb)); })
        .Static("IncrAppVer", [](std::function<void()> cb) { VersionMgr::IncrAppVer(std::move(cb)); })
        .Static("SaveToFile", [](std::optional<std::string> path) { VersionMgr::SaveToFile(path); })
        .StaticProperty("packTime", [] { return VersionMgr::packTime(); })
        .StaticProperty("isInExternal", [] { return VersionMgr::isInExternal(); })
        .StaticProperty("appIdentifer", [] { return VersionMgr::appIdentifer(); })
        .StaticProperty("resIdentifer", [] { return VersionMgr::resIdentifer(); })
        .StaticProperty("bundleVersion", [] { return VersionMgr::bundleVersion(); });
}

}  // namespace client
