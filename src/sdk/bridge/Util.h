#pragma once

#include <string>
#include <vector>

#include "sdk/bridge/HttpReqObj.h"

namespace client::OrbSdk {

// Web helpers of the SDK.
class Util {
public:
    static HttpReqObj* Request(HttpMethod method, const std::string& url, const engine::WebForm* form,
                               HttpReqObj::Callback callback) {
        return HttpReqObj::Request(method, url, form, std::move(callback));
    }
    // The base url with the pairs (key, value, key, value, ...) whose value is
    // set as its query. Throws client::Error for an empty base or an odd
    // count of entries.
    static std::string BuildUrl(const std::string& baseUrl, const std::vector<std::string>& pairs);
    // Every UTF-8 byte as "%" and two lower-case hex digits.
    static std::string UrlEncodeAll(const std::string& text);
};

}  // namespace client::OrbSdk
