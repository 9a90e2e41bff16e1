#pragma once

#include <string>

namespace client::OrbSdk {

// Builds a url with query parameters: "?" before the first parameter and
// "&" before every later one. A base that already holds a query goes on
// with "&". Keys and values are escaped as forms escape them.
class UrlQueryBuilder {
public:
    explicit UrlQueryBuilder(std::string base);

    UrlQueryBuilder& Append(const std::string& text);
    UrlQueryBuilder& AddParam(const std::string& key, const std::string& value);
    // AddParam only for a non-empty value.
    UrlQueryBuilder& AddParamIfSet(const std::string& key, const std::string& value);
    const std::string& ToString() const { return text_; }

private:
    std::string text_;
    bool first_ = true;
};

}  // namespace client::OrbSdk
