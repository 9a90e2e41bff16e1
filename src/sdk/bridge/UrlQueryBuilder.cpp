#include "sdk/bridge/UrlQueryBuilder.h"

#include "engine/assets/WebRequest.h"

namespace client::OrbSdk {

UrlQueryBuilder::UrlQueryBuilder(std::string base) : text_(std::move(base)) {}

UrlQueryBuilder& UrlQueryBuilder::Append(const std::string& text) {
    text_ += text;
    return *this;
}

UrlQueryBuilder& UrlQueryBuilder::AddParam(const std::string& key, const std::string& value) {
    // A second "?" would make the rest of the query part of the last value.
    const bool hasQuery = text_.find('?') != std::string::npos;
    text_ += first_ && !hasQuery ? "?" : "&";
    first_ = false;
    text_ += engine::WebForm::UrlEscape(key) + "=" + engine::WebForm::UrlEscape(value);
    return *this;
}

UrlQueryBuilder& UrlQueryBuilder::AddParamIfSet(const std::string& key, const std::string& value) {
    return value.empty() ? *this : AddParam(key, value);
}

}  // namespace client::OrbSdk
