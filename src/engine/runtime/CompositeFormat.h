#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Value.h"

namespace engine {

class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Composite formatting: "{index[,alignment][:format]}" items filled from the
// argument list, "{{" and "}}" for literal braces. Numeric formats: D<n>,
// X<n>/x<n>, F<n>, N<n>, and custom patterns of '0', '#', ',' and '.'.
// Throws FormatError for a malformed format or an index past the arguments.
std::string FormatComposite(std::string_view format, const ValueList& args);

template <class... A>
std::string Format(std::string_view format, A&&... args) {
    return FormatComposite(format, ValueList{Value(std::forward<A>(args))...});
}

// One value with one format specifier, as inside a composite item.
std::string FormatValue(const Value& v, std::string_view format);

}  // namespace engine
