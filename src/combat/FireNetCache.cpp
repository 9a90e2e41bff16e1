#include "combat/FireNetCache.h"

#include "foundation/events/EventDispatcher.h"
#include "foundation/events/GameEventNames.h"

namespace client {

FireNetCache& FireNetCache::instance() {
    static FireNetCache s;
    return s;
}

void FireNetCache::Init() {
    if (inited_) return;
    inited_ = true;
    auto& d = EventDispatcher::instance();
    d.Regist(std::string(GameEventNames::SELF_LEAVE_ROOM),
             MyEventHandler::Bind(this, &FireNetCache::OnClear));
    d.Regist(std::string(GameEventNames::RELOGIN), MyEventHandler::Bind(this, &FireNetCache::OnClear));
}

// The buckets come with the net reports; there is nothing to drop yet.
void FireNetCache::Clear() {}

void FireNetCache::OnClear(const engine::ValueList&) {
    Clear();
}

}  // namespace client
