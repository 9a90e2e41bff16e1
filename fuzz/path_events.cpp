// Feeds arbitrary text to the path event readers: the JSON array of a path
// point (whatever it holds, the events before a fault are kept and each
// writes itself back under its name) and the descriptor form (what it
// writes it reads back).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fish/paths/PathEventData.h"
#include "fish/paths/PathEventJson.h"

using client::PathEventData;
using client::PathEventJson;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto events = PathEventData::ParseFromStr(text);
    for (const auto& e : events) {
        if (!e || e->eventName.empty()) std::abort();
        auto back = PathEventData::ParseFromJson(e->ToJson());
        if (!back || back->eventName != e->eventName) std::abort();
    }
    const std::string list = PathEventData::ListToJson(events);
    if (events.empty() != list.empty()) std::abort();
    if (PathEventData::ParseFromStr(list).size() != events.size()) std::abort();

    std::string error;
    if (auto descs = PathEventJson::ReadDescList(text, &error)) {
        auto again = PathEventJson::ReadDescList(PathEventJson::WriteDescList(*descs), &error);
        if (!again || again->size() != descs->size()) std::abort();
    }
    return 0;
}
