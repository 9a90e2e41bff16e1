#pragma once

namespace engine {

// Registers every component of the UI toolkit, with its fields and enum
// names, for templates (done with UIRoot's registration, on the registry's
// first use; safe to call again).
void RegisterUIToolkitTypes();

}  // namespace engine
