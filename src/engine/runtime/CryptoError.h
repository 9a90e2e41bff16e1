#pragma once

#include <stdexcept>

namespace engine {

// A failure of a cipher, a key or the random source: wrong key or block
// sizes, bad padding, a key that does not parse. The text says which.
class CryptoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
