#pragma once

#include <stdexcept>

namespace client {

// The one exception type of the game code: thrown where an operation fails
// with a given text, caught at the boundary that logs and goes on.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace client
