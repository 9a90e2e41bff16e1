/*
 * Makes identifiers from a replaceable maker or, when none is set, from a random generator, and
 * turns them into text or a hash. One mutex guards both the maker and the generator.
 */
#include "engine/core/Guid.h"

#include <mutex>
#include <random>

namespace engine {

namespace {
std::mutex g_mutex;
std::function<Guid()> g_maker;

Guid RandomGuid() {
    static std::mt19937_64 gen{std::random_device{}()};
    Guid g;
    for (int i = 0; i < 16; i += 8) {
        std::uint64_t r = gen();
        // Each 64-bit draw fills eight bytes, lowest byte first.
        for (int k = 0; k < 8; ++k) g.bytes[i + k] = static_cast<std::uint8_t>(r >> (8 * k));
    }
    // Keeps the low four random bits: 0xAB becomes 0x4B.
    g.bytes[6] = static_cast<std::uint8_t>((g.bytes[6] & 0x0F) | 0x40);  // version 4
    g.bytes[8] = static_cast<std::uint8_t>((g.bytes[8] & 0x3F) | 0x80);  // variant 1
    return g;
}
}  // namespace

Guid Guid::NewGuid() {
    std::function<Guid()> maker;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        // Runs under the lock because the static generator is shared between threads.
        if (!g_maker) return RandomGuid();
        maker = g_maker;
    }
    // Called on a copy after unlocking, so a maker may itself call SetMaker or NewGuid.
    return maker();
}

void Guid::SetMaker(std::function<Guid()> maker) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_maker = std::move(maker);
}

std::string Guid::ToString() const {
    static const char* kHex = "0123456789abcdef";
    std::string out;
    out.reserve(36);
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
        out += kHex[bytes[i] >> 4];
        out += kHex[bytes[i] & 0x0F];
    }
    return out;
}

std::int32_t Guid::GetHashCode() const {
    std::uint32_t h = 2166136261u;
    for (std::uint8_t b : bytes) {
        h ^= b;
        // Unsigned arithmetic, so overflow wraps as the hash requires.
        h *= 16777619u;
    }
    return static_cast<std::int32_t>(h);
}

}  // namespace engine
