#include "sdk/bridge/Util.h"

#include "foundation/Error.h"
#include "sdk/bridge/UrlQueryBuilder.h"

namespace client::OrbSdk {

std::string Util::BuildUrl(const std::string& baseUrl, const std::vector<std::string>& pairs) {
    if (baseUrl.empty()) throw Error("BuildUrl:baseUrl is Empty");
    if (pairs.empty()) return baseUrl;
    if (pairs.size() % 2 != 0) throw Error("BuildUrl: kvpairs.Length%2 != 2");
    UrlQueryBuilder builder(baseUrl);
    for (size_t i = 0; i < pairs.size(); i += 2) builder.AddParamIfSet(pairs[i], pairs[i + 1]);
    return builder.ToString();
}

std::string Util::UrlEncodeAll(const std::string& text) {
    static const char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size() * 3);
    for (unsigned char c : text) {
        out += '%';
        out += kHex[c >> 4];
        out += kHex[c & 15];
    }
    return out;
}

}  // namespace client::OrbSdk
