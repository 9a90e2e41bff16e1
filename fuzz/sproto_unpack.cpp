// Zero-packing of untrusted frames: unpacking any input never crashes, and
// what unpacks packs back to the same unpacked bytes.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "foundation/log/GameLogger.h"
#include "net/sproto/SpPacker.h"
#include "net/sproto/SpStreamPool.h"

using namespace client;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = [] {
        GameLogger::s_logToggleArr.fill(false);
        return true;
    }();
    (void)quiet;
    SpStream frame = SpStream::FromBytes(std::span<const uint8_t>(data, size));
    auto unpacked = SpPacker::Unpack(frame);
    if (!unpacked) return 0;
    if (unpacked->Length() % 8 != 0 || static_cast<size_t>(unpacked->Length()) > size * 8) std::abort();
    auto repacked = SpPacker::Pack(*unpacked);
    SpStream again;
    if (!SpPacker::Unpack(*repacked, again)) std::abort();
    if (again.ToBytes() != unpacked->ToBytes()) std::abort();
    SpStreamPool::Collect(std::move(unpacked));
    return 0;
}
