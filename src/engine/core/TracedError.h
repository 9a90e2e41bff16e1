#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// An error that carries the stack trace of where it was raised (a script
// error carries its traceback); handlers that log errors print it.
class TracedError : public std::runtime_error {
public:
    TracedError(const std::string& message, std::string stackTrace)
        : std::runtime_error(message), stackTrace_(std::move(stackTrace)) {}
    const std::string& StackTrace() const { return stackTrace_; }

private:
    std::string stackTrace_;
};

// The calling thread's stack, one frame a line, for logs.
std::string CurrentStackTrace();

}  // namespace engine
