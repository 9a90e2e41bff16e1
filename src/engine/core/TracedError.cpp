/*
 * Captures up to 32 frames of the calling thread's stack and joins their symbol texts, or returns
 * empty text if there are none.
 */
#include "engine/core/TracedError.h"

#include <execinfo.h>

#include <cstdlib>

namespace engine {

std::string CurrentStackTrace() {
    void* frames[32];
    const int n = backtrace(frames, 32);
    std::string out;
    if (char** names = backtrace_symbols(frames, n)) {
        for (int i = 0; i < n; ++i) out += std::string(names[i]) + "\n";
        // The names share one allocated block, so a single free releases them all.
        std::free(names);
    }
    return out;
}

}  // namespace engine
