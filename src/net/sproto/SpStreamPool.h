#pragma once

#include <memory>

#include "net/sproto/SpStream.h"

namespace client {

// Process-wide stack of up to ten reusable unpacking streams, so that steady
// traffic stops allocating receive buffers. A pooled stream keeps the size it
// grew to.
class SpStreamPool {
public:
    static constexpr int kMaxStreams = 10;

    static std::shared_ptr<SpStream> Get();
    // Gives a stream back. A stream somebody else still holds is not pooled
    // (it would be handed out again while in use); it is simply released.
    static void Collect(std::shared_ptr<SpStream> stream);
    static int Count();
};

}  // namespace client
