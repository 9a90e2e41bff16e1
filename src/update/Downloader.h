#pragma once

#include <cstdint>
#include <string>

namespace client {

class Downloader {
public:
    // A byte count as shown to the player: above 1048575 bytes "#0.00MB",
    // from 1024 bytes "#0.00KB", else the number followed by "B".
    static std::string SizeText(std::int64_t bytes);
};

}  // namespace client
