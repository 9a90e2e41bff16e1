#pragma once

#include <string>
#include <vector>

namespace client {

// Turns a host name into an IPv4 address text, with fall-back hosts.
class HostResolver {
public:
    // The first address of the first host that resolves (the host, then each
    // fall-back in order); the empty text when none does. Failed lookups are
    // logged.
    static std::string Resolve(const std::string& host, const std::vector<std::string>* fallbacks = nullptr);
};

}  // namespace client
