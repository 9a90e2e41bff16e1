#pragma once

namespace client {

// Connects every call that a lower layer makes upwards to the layer that
// answers it: the hooks and observer lists the lower layers declare, filled
// in here, in one place, from the top of the program.
void WireLayers();

}  // namespace client
