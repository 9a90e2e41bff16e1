#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Texture2D;

// Renders the QR code of a text (its UTF-8 bytes, error correction level L)
// black on white into an RGBA picture of the given size: whole pixels per
// module, the code centred, a quiet margin of at least `margin` modules.
class QrCodeWriter {
public:
    struct Result {
        std::shared_ptr<Texture2D> picture;  // null on failure
        std::string error;                   // why, on failure
    };
    // Fails for a text the writer refuses (too long for any QR version) or a
    // size too small for the code with its margin.
    static Result Write(std::string_view text, int width, int height, int margin = 1);
};

}  // namespace engine
