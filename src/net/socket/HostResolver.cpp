/*
 * Looks up hosts one after another with the system resolver until one yields an IPv4 address. The
 * lookup blocks the calling thread.
 */
#include "net/socket/HostResolver.h"

#include <arpa/inet.h>
#include <netdb.h>

#include "foundation/log/GameLogger.h"

namespace client {
namespace {

bool Lookup(const std::string& host, std::string& address) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    // Naming one socket type keeps the resolver from listing the same address once per type.
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* result = nullptr;
    // An empty host counts as an unknown name without asking the resolver, and is logged as
    // "<null>".
    int rc = host.empty() ? EAI_NONAME : ::getaddrinfo(host.c_str(), nullptr, &hints, &result);
    if (rc != 0 || !result) {
        GameLogger::Log("getHostAddress: host" + (host.empty() ? std::string("<null>") : host) +
                        " ex:" + (rc != 0 ? std::string(gai_strerror(rc)) : std::string("no address")));
        if (result) ::freeaddrinfo(result);
        return false;
    }
    char text[INET_ADDRSTRLEN] = {};
    auto* in = reinterpret_cast<sockaddr_in*>(result->ai_addr);
    ::inet_ntop(AF_INET, &in->sin_addr, text, sizeof text);
    ::freeaddrinfo(result);
    // Written on success only, so a failed host leaves the caller's text untouched for the next
    // fall-back.
    address = text;
    return true;
}

}  // namespace

std::string HostResolver::Resolve(const std::string& host, const std::vector<std::string>* fallbacks) {
    std::string address;
    if (Lookup(host, address)) return address;
    if (fallbacks)
        for (auto& h : *fallbacks)
            if (Lookup(h, address)) return address;
    return {};
}

}  // namespace client
