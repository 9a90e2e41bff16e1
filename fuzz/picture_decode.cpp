// Pictures as they come from the network (notice pictures, player heads,
// Base64 pictures from the scripts): PNG and JPEG through the decoders,
// and what decodes encodes as PNG and decodes to the same pixels.
#include <cstdint>
#include <cstdlib>

#include "engine/render/Texture2D.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Texture2D t;
    if (!t.LoadImage(engine::ByteSpan(data, size), "fuzz")) {
        if (t.width() != 0 || !t.pixels().empty()) std::abort();
        return 0;
    }
    if (t.width() <= 0 || t.height() <= 0 || t.width() > engine::Texture2D::kMaxSide ||
        t.height() > engine::Texture2D::kMaxSide ||
        t.pixels().size() != static_cast<size_t>(t.width()) * t.height() * 4)
        std::abort();
    if (static_cast<std::int64_t>(t.width()) * t.height() > 256 * 256) return 0;
    engine::Texture2D back;
    if (!back.LoadImage(t.EncodeToPNG()) || back.pixels() != t.pixels()) std::abort();
    return 0;
}
