#include "update/Downloader.h"

#include <fmt/format.h>

namespace client {

std::string Downloader::SizeText(std::int64_t bytes) {
    if (bytes > 1048575) return fmt::format("{:.2f}MB", static_cast<double>(bytes) / 1048576.0);
    if (bytes >= 1024) return fmt::format("{:.2f}KB", static_cast<double>(bytes) / 1024.0);
    return std::to_string(bytes) + "B";
}

}  // namespace client
