#include "ui/UIButtonEx.h"

#include "engine/assets/ComponentRegistry.h"

namespace client {

UIButtonEx::~UIButtonEx() = default;

// The callbacks are set from code, not from templates.
void UIButtonEx::RegisterType() {
    static const bool once = (engine::ComponentRegistry::Register<UIButtonEx>("UIButtonEx"), true);
    (void)once;
}

namespace {
const bool s_registered = (UIButtonEx::RegisterType(), true);
}

}  // namespace client
