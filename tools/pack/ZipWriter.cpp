/*
 * Builds a zip archive in memory with libzip and returns its bytes. The archive is written into a
 * growing buffer source, closed, and then read back from that source. libzip reports errors by
 * return value, and these become exceptions here after the handles are released.
 */
#include "pack/ZipWriter.h"

#include <zip.h>

#include <stdexcept>

namespace client::pack {

namespace {
std::runtime_error ZipFailure(const std::string& what, zip_error_t* err) {
    std::string text = what + ": " + zip_error_strerror(err);
    return std::runtime_error(text);
}
}  // namespace

engine::Bytes WriteZip(const ZipEntries& entries) {
    // libzip writes nothing for an archive without entries; an empty bundle
    // is the end-of-central-directory record alone.
    if (entries.empty()) {
        engine::Bytes empty(22, 0);
        empty[0] = 'P';
        empty[1] = 'K';
        empty[2] = 5;
        empty[3] = 6;
        return empty;
    }
    zip_error_t err;
    zip_error_init(&err);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &err);
    if (!buffer) throw ZipFailure("zip buffer", &err);
    zip_source_keep(buffer);  // read back after the archive is closed
    zip_t* za = zip_open_from_source(buffer, ZIP_TRUNCATE, &err);
    if (!za) {
        zip_source_free(buffer);
        throw ZipFailure("zip open", &err);
    }
    for (const auto& [name, data] : entries) {
        // The final 0 leaves the data owned by the caller. libzip reads it during zip_close, so
        // the entries must stay unchanged until then.
        zip_source_t* s = zip_source_buffer(za, data.data(), data.size(), 0);
        zip_int64_t idx = s ? zip_file_add(za, name.c_str(), s, ZIP_FL_ENC_UTF_8) : -1;
        if (idx < 0) {
            // A successful add hands the source to the archive; after a failed one it still
            // belongs to this function.
            if (s) zip_source_free(s);
            // The message belongs to the archive, so it is copied before zip_discard.
            std::string why = zip_strerror(za);
            zip_discard(za);
            zip_source_free(buffer);
            throw std::runtime_error("zip add " + name + ": " + why);
        }
        // Without a set time libzip would stamp the current one, and equal input would give
        // different bytes.
        zip_file_set_mtime(za, static_cast<zip_uint64_t>(idx), 315532800 + 86400, 0);
    }
    if (zip_close(za) != 0) {
        std::string why = zip_strerror(za);
        zip_discard(za);
        zip_source_free(buffer);
        throw std::runtime_error("zip close: " + why);
    }
    engine::Bytes out;
    if (zip_source_open(buffer) != 0) {
        zip_source_free(buffer);
        throw std::runtime_error("zip read back");
    }
    std::uint8_t chunk[16384];
    for (zip_int64_t n; (n = zip_source_read(buffer, chunk, sizeof chunk)) > 0;)
        out.insert(out.end(), chunk, chunk + n);
    zip_source_close(buffer);
    zip_source_free(buffer);
    return out;
}

}  // namespace client::pack
