#include "startup/core/Base.h"

#include "engine/assets/ComponentFields.h"
#include "foundation/events/EventDispatcher.h"
#include "startup/core/AppFacade.h"

namespace client {

void Base::RegisterEvent(const std::string& name, const MyEventHandler& handler) {
    EventDispatcher::instance().Regist(name, handler);
}

void Base::UnregisterEvent(const std::string& name, const MyEventHandler& handler) {
    EventDispatcher::instance().UnRegist(name, handler);
}

void Base::DispatchEvent(const std::string& name, const engine::ValueList& args) {
    EventDispatcher::instance().DispatchEvent(name, args);
}

AppFacade& Base::GetFacade() {
    // The cached instance is dropped once the facade has been shut down, so a
    // component that outlives a shutdown never reaches a freed facade.
    if (!facade_ || facade_ != AppFacade::Current()) facade_ = &AppFacade::Instance();
    return *facade_;
}

void Base::RegisterType() {
    engine::ComponentRegistry::Register<Base>("Base");
}

}  // namespace client
