#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "net/sproto/SpType.h"

namespace client {

// One remote call: name, tag and its request and response structures.
class SpProtocol {
public:
    SpProtocol(std::string name, int32_t tag) : Name(std::move(name)), Tag(tag) {}

    std::string Name;
    int32_t Tag;
    SpTypePtr Request;
    SpTypePtr Response;

    // Takes "<name>.request" as the request and "<name>.response" as the
    // response; any other type is ignored.
    void SetPart(const SpTypePtr& type);
};

using SpProtocolPtr = std::shared_ptr<SpProtocol>;

}  // namespace client
