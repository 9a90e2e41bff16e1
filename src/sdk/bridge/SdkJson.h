#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace client::OrbSdk {

class SdkJsonValue;
// A decoded JSON object: the key/value table the SDK's callbacks read.
using SdkJsonTable = std::map<std::string, SdkJsonValue>;
using SdkJsonList = std::vector<SdkJsonValue>;

// One value of a Java message. Numbers with a decimal point (or exponent)
// are doubles, others integers (kept in 64 bits so that a reader can tell
// one beyond 32 bits); null is none.
class SdkJsonValue {
public:
    enum class Kind { None, Bool, Int, Double, String, List, Table };

    SdkJsonValue() = default;
    SdkJsonValue(bool b) : v_(b) {}
    SdkJsonValue(std::int64_t n) : v_(n) {}
    SdkJsonValue(double d) : v_(d) {}
    SdkJsonValue(std::string s) : v_(std::move(s)) {}
    SdkJsonValue(SdkJsonList l) : v_(std::make_shared<SdkJsonList>(std::move(l))) {}
    SdkJsonValue(SdkJsonTable t) : v_(std::make_shared<SdkJsonTable>(std::move(t))) {}

    Kind kind() const { return static_cast<Kind>(v_.index()); }
    bool IsInt32() const;
    bool AsBool() const { return kind() == Kind::Bool && std::get<bool>(v_); }
    std::int64_t AsLong() const;
    double AsDouble() const;
    // Texts as they are; numbers and booleans as their JSON text; none as "".
    std::string AsText() const;
    const SdkJsonTable* AsTable() const;
    const SdkJsonList* AsList() const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, std::shared_ptr<SdkJsonList>,
                 std::shared_ptr<SdkJsonTable>>
        v_;
};

// Decodes a Java message. The escapes of the quote, backslash, slash, b, f,
// n, r and t are decoded; a \u escape is not: it becomes the text "&#x",
// its four hex digits and ";" (the payload readers rely on that form).
// None when the text is not JSON.
std::optional<SdkJsonValue> DecodeSdkJson(std::string_view text);

// The text with the values of secret-named keys (token, sign, password, in
// any case, anywhere in the key) replaced by "***", for the log. Works on
// any text: what does not look like "key": value is kept.
std::string MaskSecrets(std::string_view text);
// Whether a key names a secret.
bool IsSecretKey(std::string_view key);

}  // namespace client::OrbSdk
