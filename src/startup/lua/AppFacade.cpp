/*
 * Creates the single facade on first use and destroys it on Shutdown, after which Instance makes a
 * new, unstarted one.
 */
#include "startup/lua/AppFacade.h"

#include <memory>

namespace client {

namespace {
std::unique_ptr<AppFacade>& Holder() {
    static std::unique_ptr<AppFacade> s;
    return s;
}
}  // namespace

AppFacade& AppFacade::Instance() {
    auto& h = Holder();
    if (!h) h.reset(new AppFacade());
    return *h;
}

void AppFacade::StartUp(std::function<void()> done) {
    if (started_) return;
    // Set before done runs, so a StartUp call made from inside done returns at once.
    started_ = true;
    if (done) done();
}

void AppFacade::Shutdown() {
    Holder().reset();
}

}  // namespace client
