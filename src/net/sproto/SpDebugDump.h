#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "net/sproto/SpObject.h"

namespace client {

class SpStream;

// Log text for sproto values and raw package bytes.
class SpDebugDump {
public:
    // Appends the value's tree: one line per node, indented by depth with tabs.
    // The value under a key that names a secret (tokens, passwords, keys,
    // secrets, tickets, signatures) is written as "******", never in clear.
    static void Dump(const SpObject* node, int depth, std::string& out);
    static std::string Dump(const SpObject* node, int depth = 0) {
        std::string s;
        Dump(node, depth, s);
        return s;
    }
    static bool IsSecretKey(std::string_view key);
    // Logs the dump when plain logging is on.
    static void LogDump(const SpObject* node);
    static void LogDump(std::string_view title, const SpObject* node);
    static void LogException(std::string_view text, const std::exception& failure, const SpObject* node);
    // Logs the stream's bytes from its position to its end as hex lines of 16
    // (the position ends at the end).
    static void DumpStream(SpStream& stream);
    // The first n bytes as upper-case hex pairs with a " - " after the eighth.
    static std::string HexLine(const uint8_t* bytes, int n);
    static void Log(const std::string& text);
    // Throws client::Error when the condition is false.
    static void Assert(bool condition);
};

}  // namespace client
