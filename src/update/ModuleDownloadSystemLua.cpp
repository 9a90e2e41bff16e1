#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "update/ModuleDownloadSystem.h"

namespace client {

// The scripts ask for a module, or whether it must be downloaded.
void RegisterModuleDownloadSystemLua(engine::LuaState& state) {
    engine::LuaClass<ModuleDownloadSystem>(state, "ModuleDownloadSystem")
        .StaticProperty("instance", [] { return &ModuleDownloadSystem::instance(); })
        .Method("Init", [](ModuleDownloadSystem& s) { s.Init(); })
        .Method("CheckModuleIfHasDown",
                [](ModuleDownloadSystem& s, std::int32_t extId, std::function<void(bool)> cb,
                   bool beforeLogin) { s.CheckModuleIfHasDown(extId, std::move(cb), beforeLogin); })
        .Method("ReqDownloadModule",
                [](ModuleDownloadSystem& s, bool showDlg, std::int32_t extId, std::function<void(bool)> cb,
                   bool beforeLogin) { s.ReqDownloadModule(showDlg, extId, std::move(cb), beforeLogin); })
        .Method("SetDownloadTag", [](ModuleDownloadSystem& s, bool flag) { s.SetDownloadTag(flag); })
        .Property("showDlg", [](const ModuleDownloadSystem& s) { return s.showDlg(); })
        .Property("isdownloading", [](const ModuleDownloadSystem& s) { return s.isdownloading(); });
}

}  // namespace client
