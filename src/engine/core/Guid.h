#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

// A globally unique identifier (random, version 4). The maker can be
// replaced, so that code seeding from new identifiers can be repeated in
// tests.
struct Guid {
    std::array<std::uint8_t, 16> bytes{};

    // A new identifier from the current maker.
    static Guid NewGuid();
    // Replaces the maker; an empty one brings back the random one.
    static void SetMaker(std::function<Guid()> maker);

    // "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx", lower-case hexadecimal.
    std::string ToString() const;
    // A 32-bit hash of the bytes (FNV-1a), the same on every run.
    std::int32_t GetHashCode() const;

    bool operator==(const Guid&) const = default;
};

}  // namespace engine
