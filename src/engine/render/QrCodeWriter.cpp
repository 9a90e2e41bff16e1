/*
 * Encodes the text with libqrencode, picks the largest whole-pixel scale at which code and margin
 * fit the shorter side, then paints the dark modules onto a white picture. A failure returns an
 * error text and a null picture.
 */
#include "engine/render/QrCodeWriter.h"

#include <qrencode.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/render/Texture2D.h"

namespace engine {

QrCodeWriter::Result QrCodeWriter::Write(std::string_view text, int width, int height, int margin) {
    Result out;
    if (width <= 0 || height <= 0 || margin < 0) {
        out.error = "a QR code needs a positive size and margin";
        return out;
    }
    std::string bytes(text);
    // Cleared first so that an ERANGE left by some earlier call is not taken for this one's.
    errno = 0;
    // Version 0 lets the library choose the smallest version that fits the text.
    QRcode* code = QRcode_encodeData(static_cast<int>(bytes.size()),
                                     reinterpret_cast<const unsigned char*>(bytes.data()), 0, QR_ECLEVEL_L);
    if (!code) {
        out.error = errno == ERANGE
                        ? "the text is too long for a QR code"
                        : std::string("the QR code writer refused the text: ") + std::strerror(errno);
        return out;
    }
    // For example, a 21-module code with margin 1 needs 23 modules; in 100 x 100 pixels the scale
    // is 4, the code covers 84 pixels and starts at 8.
    const int modules = code->width + 2 * margin;
    const int scale = std::min(width, height) / modules;
    if (scale < 1) {
        QRcode_free(code);
        out.error = "a " + std::to_string(width) + " x " + std::to_string(height) +
                    " picture cannot hold a QR code of " + std::to_string(modules) + " modules";
        return out;
    }
    auto picture = std::make_shared<Texture2D>(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) picture->SetPixel(x, y, 255, 255, 255, 255);
    const int left = (width - code->width * scale) / 2;
    const int top = (height - code->width * scale) / 2;
    for (int my = 0; my < code->width; ++my)
        for (int mx = 0; mx < code->width; ++mx) {
            // The lowest bit of a module's byte is its colour, 1 for black; the other bits must be
            // masked off.
            if (!(code->data[my * code->width + mx] & 1)) continue;
            for (int py = 0; py < scale; ++py)
                for (int px = 0; px < scale; ++px)
                    picture->SetPixel(left + mx * scale + px, top + my * scale + py, 0, 0, 0, 255);
        }
    QRcode_free(code);
    out.picture = std::move(picture);
    return out;
}

}  // namespace engine
