/*
 * Decodes PNG and JPEG bytes into 8-bit RGBA pixels, copies rectangles out of render textures and
 * encodes pixels as PNG. LoadImage picks a decoder by the leading bytes; the decoder fills a
 * Decoded, and only a full success moves its size and pixels into the texture. Both C libraries
 * report errors by a long jump back into the decoder function, which then frees the library's
 * state and returns false. The pixel buffer holds width * height * 4 bytes with the top row first,
 * and the index arithmetic of the methods rests on that.
 */
#include "engine/render/Texture2D.h"

#include <jpeglib.h>
#include <png.h>
// After jpeglib.h, which it builds on.
#include <jerror.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/Console.h"
#include "engine/render/RenderTexture.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

namespace engine {

namespace {

// Memory the decoders may use beyond the picture itself (chunk buffers,
// progressive JPEG coefficients).
constexpr long kDecoderMemory = 256L << 20;
// Progressive JPEGs can hold any number of scans, each a pass over the
// whole picture; real pictures have a dozen at most.
constexpr int kMaxJpegScans = 500;

// A decoder's result, kept apart from the texture until it is complete. After a failure `pixels`
// may be partly filled, so it counts only when the decoder returned true.
struct Decoded {
    int width = 0;
    int height = 0;
    Bytes pixels;
    std::string error;
    bool tooLarge = false;
};

// False (with the reason) for a size beyond the limits.
bool CheckSize(std::uint64_t w, std::uint64_t h, Decoded& out) {
    // An empty picture is a plain error: `tooLarge` stays false, so LoadImage reports it without
    // logging.
    if (w == 0 || h == 0) {
        out.error = "the picture has no pixels";
        return false;
    }
    // The sides are tested before the product. With both sides in range the pixel count still
    // decides: 8192 x 2048 is exactly 16,777,216 and passes, 8192 x 2049 does not.
    if (w > static_cast<std::uint64_t>(Texture2D::kMaxSide) ||
        h > static_cast<std::uint64_t>(Texture2D::kMaxSide) ||
        w * h > static_cast<std::uint64_t>(Texture2D::kMaxPixels)) {
        out.error = "the picture is " + std::to_string(w) + " x " + std::to_string(h) +
                    " pixels, more than the limit of " + std::to_string(Texture2D::kMaxSide) +
                    " pixels a side and " + std::to_string(Texture2D::kMaxPixels) + " pixels in all";
        out.tooLarge = true;
        return false;
    }
    return true;
}

// ---- PNG (libpng) ----

struct PngContext {
    ByteSpan data;
    size_t at = 0;
    std::string error;
    // Row pointers for png_read_image. They live here, in an object made before setjmp, so that a
    // jump out of libpng skips no destructor.
    std::vector<png_bytep> rows;
};

void PngRead(png_structp png, png_bytep out, png_size_t n) {
    auto* c = static_cast<PngContext*>(png_get_io_ptr(png));
    // `at` never passes the end, so the subtraction cannot wrap. png_error does not return, which
    // keeps the copy below within the data.
    if (n > c->data.size() - c->at) png_error(png, "the file ends early");
    std::memcpy(out, c->data.data() + c->at, n);
    c->at += n;
}

// libpng requires that its error handler does not return; the jump lands at the setjmp in
// DecodePng. The message is copied into the context first, to outlive the jump.
void PngError(png_structp png, png_const_charp message) {
    auto* c = static_cast<PngContext*>(png_get_error_ptr(png));
    if (c->error.empty()) c->error = message;
    png_longjmp(png, 1);
}

// Replaces libpng's default handler, which prints to stderr. A warning alone does not fail the
// decode.
void PngWarning(png_structp, png_const_charp) {}

bool IsPng(ByteSpan data) {
    return data.size() >= 8 && png_sig_cmp(data.data(), 0, 8) == 0;
}

// The casts come before the shifts because a byte of 128 or more shifted by 24 would not fit a
// signed int. The bytes 00 00 04 00 give 1024.
std::uint32_t BigEndian32(const std::uint8_t* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

// The early size check needs 24 bytes: 8 of signature, 4 of chunk length, 4 of chunk type, then
// width at 16 and height at 20. Shorter input goes on to libpng, which fails it through PngRead.
bool DecodePng(ByteSpan data, Decoded& out) {
    // The first chunk is the header: its size is checked here, so that the
    // refusal says what was asked for.
    if (data.size() >= 24 && std::memcmp(data.data() + 12, "IHDR", 4) == 0 &&
        !CheckSize(BigEndian32(data.data() + 16), BigEndian32(data.data() + 20), out))
        return false;
    PngContext context;
    context.data = data;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &context, PngError, PngWarning);
    if (!png) {
        out.error = "out of memory";
        return false;
    }
    png_infop info = png_create_info_struct(png);
    // Errors raised by libpng from here on come back to this line with setjmp returning non-zero.
    // `png` and `info` are set before it and not changed later, so both are still valid for the
    // cleanup.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        if (out.error.empty()) out.error = "not a valid PNG file: " + context.error;
        return false;
    }
    // The header's size is checked below; these limits also bound what
    // libpng itself allocates for other chunks.
    png_set_user_limits(png, Texture2D::kMaxSide, Texture2D::kMaxSide);
    png_set_chunk_malloc_max(png, 8u << 20);
    png_set_chunk_cache_max(png, 1000);
    png_set_read_fn(png, &context, PngRead);
    png_read_info(png, info);
    png_uint_32 w = png_get_image_width(png, info);
    png_uint_32 h = png_get_image_height(png, info);
    if (!CheckSize(w, h, out)) {
        // This refusal returns directly instead of jumping, so it has to free the libpng structs
        // itself.
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    // Any form to 8-bit RGBA.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    // Adds an alpha of 255 only where the picture has none; alpha from the file, or made from its
    // transparency data by the expand step, is kept.
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // The row pointers below are spaced w * 4 bytes apart, so a longer row would overrun its
    // neighbour. The transformations must be settled by png_read_update_info before the size is
    // asked.
    if (png_get_rowbytes(png, info) != static_cast<size_t>(w) * 4) png_error(png, "unexpected row layout");
    out.pixels.assign(static_cast<size_t>(w) * h * 4, 0);
    context.rows.resize(h);
    for (png_uint_32 y = 0; y < h; ++y) context.rows[y] = out.pixels.data() + static_cast<size_t>(y) * w * 4;
    png_read_image(png, context.rows.data());
    // Reads the chunks after the pixels too, so a file cut off behind its image data is still
    // refused.
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    out.width = static_cast<int>(w);
    out.height = static_cast<int>(h);
    return true;
}

// ---- JPEG (libjpeg-turbo) ----

struct JpegError {
    // Must stay the first member: the callbacks cast libjpeg's pointer to `mgr` back to the whole
    // JpegError.
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
    bool tooLarge = false;
    char message[JMSG_LENGTH_MAX];
};

// libjpeg requires that error_exit does not return. The message is formatted before the jump,
// while the error's parameters are still at hand.
void JpegExit(j_common_ptr info) {
    auto* e = reinterpret_cast<JpegError*>(info->err);
    // Sides beyond what the library handles: the header is read by then.
    e->tooLarge = info->err->msg_code == JERR_IMAGE_TOO_BIG;
    (*info->err->format_message)(info, e->message);
    std::longjmp(e->jump, 1);
}

// Receives warnings with level -1 and trace messages with level 0 or more. Nothing is printed for
// either.
void JpegMessage(j_common_ptr info, int level) {
    // A file that ends before its picture does is a truncated download, not
    // a picture; other warnings (stray bytes and the like) are tolerated.
    if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF) JpegExit(info);
}

// libjpeg calls this as it works through the file, so a picture with too many scans is stopped
// during decoding: scan 500 passes, scan 501 jumps out.
void JpegProgress(j_common_ptr info) {
    auto* d = reinterpret_cast<j_decompress_ptr>(info);
    if (d->input_scan_number > kMaxJpegScans) {
        auto* e = reinterpret_cast<JpegError*>(info->err);
        std::snprintf(e->message, sizeof e->message, "more than %d scans", kMaxJpegScans);
        std::longjmp(e->jump, 1);
    }
}

bool IsJpeg(ByteSpan data) {
    return data.size() >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

// Everything libjpeg touches during a decode, in one heap block. Locals changed after setjmp have
// indeterminate values after a jump; these members do not, so the cleanup can rely on them.
struct JpegState {
    jpeg_decompress_struct info;
    JpegError error;
    jpeg_progress_mgr progress;
    std::vector<std::uint8_t> row;
};

bool DecodeJpeg(ByteSpan data, Decoded& out) {
    auto state = std::make_unique<JpegState>();
    jpeg_decompress_struct& info = state->info;
    info.err = jpeg_std_error(&state->error.mgr);
    state->error.mgr.error_exit = JpegExit;
    state->error.mgr.emit_message = JpegMessage;
    state->error.message[0] = 0;
    if (setjmp(state->error.jump)) {
        // The library's own side limit lies above kMaxSide, so CheckSize fails here as well and
        // gives the same message and `tooLarge` mark as for a PNG.
        if (state->error.tooLarge) CheckSize(info.image_width, info.image_height, out);
        jpeg_destroy_decompress(&info);
        if (out.error.empty()) out.error = std::string("not a valid JPEG file: ") + state->error.message;
        return false;
    }
    jpeg_create_decompress(&info);
    // Has to follow jpeg_create_decompress, which sets up `info.mem`.
    info.mem->max_memory_to_use = kDecoderMemory;
    state->progress.progress_monitor = JpegProgress;
    info.progress = &state->progress;
    jpeg_mem_src(&info, data.data(), static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    if (!CheckSize(info.image_width, info.image_height, out)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    // libjpeg turns YCCK into CMYK but not into RGB, so both kinds are taken as CMYK and converted
    // by hand below. Either choice gives four bytes a pixel, which the buffer layout needs.
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    const size_t w = info.output_width, h = info.output_height;
    if (static_cast<size_t>(info.output_components) != 4) {
        jpeg_destroy_decompress(&info);
        out.error = "unexpected JPEG output form";
        return false;
    }
    out.pixels.assign(w * h * 4, 0);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = out.pixels.data() + static_cast<size_t>(info.output_scanline) * w * 4;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    if (cmyk) {
        // Adobe's CMYK JPEGs store the inks inverted.
        for (size_t i = 0; i < out.pixels.size(); i += 4) {
            // With inverted inks 255 means no ink, so each colour is scaled by the black value:
            // 200 with k = 128 gives 200 * 128 / 255 = 100. `k` is read first because its byte
            // then becomes the alpha.
            unsigned k = out.pixels[i + 3];
            for (size_t c = 0; c < 3; ++c)
                out.pixels[i + c] = static_cast<std::uint8_t>(out.pixels[i + c] * k / 255);
            out.pixels[i + 3] = 255;
        }
    }
    out.width = static_cast<int>(w);
    out.height = static_cast<int>(h);
    return true;
}

}  // namespace

Texture2D::Texture2D(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0) {}

Texture2D::Texture2D(int width, int height, TextureFormat format) : Texture2D(width, height) {
    format_ = format;
    // The delegated constructor left all bytes zero; raising bytes 3, 7, 11 and so on makes the
    // picture opaque black.
    if (format_ == TextureFormat::RGB24)
        for (size_t i = 3; i < pixels_.size(); i += 4) pixels_[i] = 255;
}

// Walks the rectangle pixel by pixel and skips each one that falls outside either picture, so
// negative offsets and oversized rectangles are clipped. A width or height that rounds to zero or
// less copies nothing.
void Texture2D::ReadPixels(const Rect& source, int destX, int destY) {
    const std::shared_ptr<RenderTexture>& from = RenderTexture::active ? RenderTexture::active : RenderTexture::screen();
    const int sw = from->width(), sh = from->height();
    const int x0 = static_cast<int>(std::lround(source.x)), y0 = static_cast<int>(std::lround(source.y));
    const int w = static_cast<int>(std::lround(source.width)), h = static_cast<int>(std::lround(source.height));
    // A render texture without pixels reads as transparent black: `in` stays null and zeros are
    // written. Row 0 from the bottom is the last one stored, so in a picture 4 high dy = 0 maps to
    // stored row 3.
    const std::uint8_t* src = from->hasPixels() ? from->pixelData().data() : nullptr;
    for (int row = 0; row < h; ++row) {
        const int sy = y0 + row, dy = destY + row;
        if (sy < 0 || sy >= sh || dy < 0 || dy >= height_) continue;
        // Both pictures keep their rows from the top.
        std::uint8_t* out = &pixels_[static_cast<size_t>(height_ - 1 - dy) * width_ * 4];
        const std::uint8_t* in = src ? src + static_cast<size_t>(sh - 1 - sy) * sw * 4 : nullptr;
        for (int col = 0; col < w; ++col) {
            const int sx = x0 + col, dx = destX + col;
            if (sx < 0 || sx >= sw || dx < 0 || dx >= width_) continue;
            std::uint8_t* o = out + static_cast<size_t>(dx) * 4;
            if (in)
                std::memcpy(o, in + static_cast<size_t>(sx) * 4, 4);
            else
                std::memset(o, 0, 4);
            if (format_ == TextureFormat::RGB24) o[3] = 255;
        }
    }
}

// Built on the first call and shared by all callers, so a SetPixel or Destroy on it shows
// everywhere. RGB24 is what makes it opaque.
const std::shared_ptr<Texture2D>& Texture2D::blackTexture() {
    static const std::shared_ptr<Texture2D> black = [] {
        auto t = std::make_shared<Texture2D>(4, 4, TextureFormat::RGB24);
        t->name = "Black";
        return t;
    }();
    return black;
}

// Red is the highest byte and alpha the lowest, so opaque red reads 0xFF0000FF. A result of 0 can
// mean outside or a transparent black pixel.
std::uint32_t Texture2D::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    size_t i = (static_cast<size_t>(y) * width_ + x) * 4;
    return (std::uint32_t(pixels_[i]) << 24) | (std::uint32_t(pixels_[i + 1]) << 16) |
           (std::uint32_t(pixels_[i + 2]) << 8) | std::uint32_t(pixels_[i + 3]);
}

void Texture2D::SetPixel(int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    size_t i = (static_cast<size_t>(y) * width_ + x) * 4;
    pixels_[i] = r;
    pixels_[i + 1] = g;
    pixels_[i + 2] = b;
    pixels_[i + 3] = a;
}

// The format is told from the bytes alone; `source` serves only the log message. Only a refusal
// for size is logged, other failures are reported through `error` and the return value.
bool Texture2D::LoadImage(ByteSpan data, std::string_view source, std::string* error) {
    Decoded decoded;
    bool ok = false;
    if (IsPng(data))
        ok = DecodePng(data, decoded);
    else if (IsJpeg(data))
        ok = DecodeJpeg(data, decoded);
    else
        decoded.error = data.empty() ? "no data" : "neither a PNG nor a JPEG file";
    if (!ok) {
        if (decoded.tooLarge)
            Console::LogError("Texture2D.LoadImage: " + std::string(source.empty() ? "a picture" : source) +
                              " refused: " + decoded.error);
        if (error) *error = decoded.error;
        return false;
    }
    width_ = decoded.width;
    height_ = decoded.height;
    pixels_ = std::move(decoded.pixels);
    return true;
}

namespace {
// Write callback for stb_image_write: it may be called with the file in pieces, so each piece goes
// at the end.
void AppendTo(void* context, void* data, int size) {
    auto* out = static_cast<Bytes*>(context);
    auto* p = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), p, p + size);
}
}  // namespace

Bytes Texture2D::EncodeToPNG() const {
    Bytes out;
    if (width_ <= 0 || height_ <= 0) return out;
    // On failure the partial output is dropped, so callers see either a whole file or nothing.
    if (!stbi_write_png_to_func(AppendTo, &out, width_, height_, 4, pixels_.data(), width_ * 4)) out.clear();
    return out;
}

// clear() alone would keep the capacity, hence shrink_to_fit. With the sizes at zero GetPixel,
// SetPixel and EncodeToPNG take their early exits instead of indexing the empty buffer.
void Texture2D::Destroy() {
    pixels_.clear();
    pixels_.shrink_to_fit();
    width_ = height_ = 0;
    MarkDead();
}

}  // namespace engine
