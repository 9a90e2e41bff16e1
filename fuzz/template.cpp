// Templates (prefabs, panels, scenes) on their own, as a bundle's template
// entry or a scene file is read: parsed and checked against every
// registered component (the check builds the tree once, on the side).
#include "engine/assets/Template.h"

#include <cstdint>
#include <string>

#include "foundation/log/GameLogger.h"
#include "startup/core/Registrations.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    client::GameLogger::s_logToggleArr.fill(false);
    // Every component the client knows, as the program registers them.
    client::RegisterAllComponents();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        engine::Template::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
    } catch (const engine::TemplateError&) {
    }
    return 0;
}
