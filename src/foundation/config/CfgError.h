#pragma once

#include <string>

#include "foundation/Error.h"

namespace client {

// A configuration value that could not be converted: a malformed text, or a
// well-formed number outside the range of its field. Carries the field
// (attribute) name and the text when they are known, so that the table that
// meets it can say where the fault is.
class CfgValueError : public Error {
public:
    enum class Reason { Malformed, OutOfRange };

    CfgValueError(Reason reason, std::string description, std::string field = {}, std::string value = {})
        : Error(Compose(description, field, value)),
          reason_(reason),
          description_(std::move(description)),
          field_(std::move(field)),
          value_(std::move(value)) {}

    Reason reason() const { return reason_; }
    // What is wrong with the text, without field or value ("not a decimal integer").
    const std::string& description() const { return description_; }
    const std::string& field() const { return field_; }
    const std::string& value() const { return value_; }

    // The same fault, now naming its field and text.
    CfgValueError WithField(std::string field, std::string value) const {
        return CfgValueError(reason_, description_, std::move(field), std::move(value));
    }

private:
    static std::string Compose(const std::string& description, const std::string& field,
                               const std::string& value) {
        if (field.empty()) return description;
        return "field " + field + ", value is \"" + value + "\": " + description;
    }

    Reason reason_;
    std::string description_;
    std::string field_;
    std::string value_;
};

}  // namespace client
