/*
 * Turns value trees, exceptions and raw bytes into text for the game log. Dump walks a tree
 * recursively and appends to one string, and the logging methods pass such strings to GameLogger.
 * Every table key goes through IsSecretKey before its value is visited, so a masked subtree is
 * never rendered. DumpStream takes a separate path and prints bytes as they are, without masking.
 */
#include "net/sproto/SpDebugDump.h"

#include <cctype>

#include "foundation/Error.h"
#include "foundation/log/GameLogger.h"
#include "net/sproto/SpStream.h"

namespace client {
namespace {

void Indent(int n, std::string& out) {
    if (n > 0) out.append(static_cast<size_t>(n), '\t');
}

// The case numbers are positions in the SpObject::Raw variant, so reordering its alternatives
// means changing them here. Byte arrays and lists show only their size.
void RawText(const SpObject::Raw& raw, std::string& out) {
    switch (raw.index()) {
        case 1:
            out += std::get<bool>(raw) ? "True" : "False";
            break;
        case 2:
            out += std::to_string(std::get<int32_t>(raw));
            break;
        case 3:
            out += std::to_string(std::get<int64_t>(raw));
            break;
        case 4:
            out += std::get<SpObject::String>(raw);
            break;
        case 5:
            out += "bytes[" + std::to_string(std::get<SpObject::Bytes>(raw).size()) + "]";
            break;
        case 6:
            out += "list[" + std::to_string(std::get<SpObject::List>(raw).size()) + "]";
            break;
        default:
            out += "table";
            break;
    }
}

constexpr const char* kMask = "******";

}  // namespace

// Compares in lower case, so "accessToken" matches by "token". The suffix tests are broad:
// "hotkey" is masked too. The word "pass" counts only as the whole key, which leaves "compass"
// readable.
bool SpDebugDump::IsSecretKey(std::string_view key) {
    std::string k(key);
    // The cast to unsigned char is needed because tolower is undefined for negative char values.
    for (auto& ch : k) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    auto has = [&](std::string_view part) { return k.find(part) != std::string::npos; };
    auto endsWith = [&](std::string_view part) {
        return k.size() >= part.size() && k.compare(k.size() - part.size(), part.size(), part) == 0;
    };
    return has("token") || has("password") || has("passwd") || has("secret") || has("ticket") ||
           endsWith("key") || endsWith("pwd") || endsWith("sign") || k == "pass";
}

// The output buffer is shared by the whole recursion, and a key and its value both sit one level
// below their table. A new table representation needs its own branch with the same secret check
// before it recurses.
void SpDebugDump::Dump(const SpObject* node, int depth, std::string& out) {
    if (!node) {
        out += "SpObject obj == null";
        return;
    }
    switch (node->Kind()) {
        case SpObjectKind::Table:
            Indent(depth, out);
            out += "<table>\n";
            if (auto* t = node->AsOrderedTable()) {
                const auto& keys = t->Keys();
                for (size_t i = 0; i < keys.size(); ++i) {
                    // Absent fields print nothing, not even their key.
                    if (!t->Values()[i]) continue;
                    Indent(depth + 1, out);
                    out += "<key : " + keys[i] + ">\n";
                    if (IsSecretKey(keys[i])) {
                        Indent(depth + 1, out);
                        out += std::string(kMask) + "\n";
                        continue;
                    }
                    Dump(t->Values()[i].get(), depth + 1, out);
                }
            } else if (auto* d = node->AsDictionary()) {
                for (auto& [k, v] : *d) {
                    Indent(depth + 1, out);
                    out += "<key : " + k + ">\n";
                    if (IsSecretKey(k)) {
                        Indent(depth + 1, out);
                        out += std::string(kMask) + "\n";
                        continue;
                    }
                    Dump(v.get(), depth + 1, out);
                }
            }
            return;
        case SpObjectKind::Array:
            Indent(depth, out);
            out += "<array>\n";
            if (auto* l = node->AsList())
                for (auto& e : *l) Dump(e.get(), depth + 1, out);
            return;
        default:
            Indent(depth, out);
            if (node->Value().index() == 0) {
                out += "<null>\n";
            } else {
                RawText(node->Value(), out);
                out += "\n";
            }
            return;
    }
}

void SpDebugDump::LogDump(const SpObject* node) {
    // Checked before the dump is built, so a disabled log costs no tree walk.
    if (!GameLogger::IsEnabled(engine::LogType::Log)) return;
    GameLogger::Log(Dump(node, 0));
}

void SpDebugDump::LogDump(std::string_view title, const SpObject* node) {
    if (!GameLogger::IsEnabled(engine::LogType::Log)) return;
    std::string text(title);
    Dump(node, 0, text);
    GameLogger::Log(text);
}

void SpDebugDump::LogException(std::string_view text, const std::exception& failure, const SpObject* node) {
    if (!GameLogger::IsEnabled(engine::LogType::Log)) return;
    std::string s(text);
    s += "\n" + GameLogger::ExceptionText(failure) + "\n";
    Dump(node, 0, s);
    GameLogger::LogError(s);
}

void SpDebugDump::DumpStream(SpStream& stream) {
    std::string text;
    uint8_t chunk[16];
    int n;
    while ((n = stream.Read(chunk, 16)) > 0) text += HexLine(chunk, n);
    GameLogger::Log(text);
}

// Each byte takes two digits and a separator. With 16 bytes the eighth is followed by " - " and
// the last by a space, giving 51 characters with the newline, within the 52 reserved. With 8 bytes
// the eighth is also the last, so it gets only a space.
std::string SpDebugDump::HexLine(const uint8_t* bytes, int n) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(static_cast<size_t>(n) * 3 + 4);
    for (int i = 0; i < n; ++i) {
        out += kHex[bytes[i] >> 4];
        out += kHex[bytes[i] & 15];
        out += (i >= 1 && i < n - 1 && (i + 1) % 8 == 0) ? " - " : " ";
    }
    out += "\n";
    return out;
}

void SpDebugDump::Log(const std::string& text) {
    GameLogger::Log(text);
}

void SpDebugDump::Assert(bool condition) {
    if (!condition) throw Error("SpDebugDump Assert failed");
}

}  // namespace client
