#include "update/ModuleDownloadSystem.h"

#include "foundation/events/EventDispatcher.h"
#include "foundation/events/GameEventNames.h"

namespace client {

ModuleDownloadSystem& ModuleDownloadSystem::instance() {
    static ModuleDownloadSystem s;
    return s;
}

void ModuleDownloadSystem::Init() {
    if (inited_) return;
    inited_ = true;
    auto& d = EventDispatcher::instance();
    d.Regist(std::string(GameEventNames::MODULE_EXT_DOWNLOAD_FINISH),
             MyEventHandler::Bind(this, &ModuleDownloadSystem::OnDownloadFinish));
    d.Regist(std::string(GameEventNames::RELOGIN),
             MyEventHandler::Bind(this, &ModuleDownloadSystem::OnRelogin));
}

// The module table and the download jobs come with the extension modules.
void ModuleDownloadSystem::OnDownloadFinish(const engine::ValueList&) {}
void ModuleDownloadSystem::OnRelogin(const engine::ValueList&) {}

}  // namespace client
