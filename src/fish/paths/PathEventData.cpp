/*
 * Builds typed path events from JSON and writes them back. ParseFromStr cuts an array into
 * objects, ParseFromJson settles the name of each, Create picks the class for it and FillFromJson
 * sets the fields. Reading and writing both walk the table from Fields(), so a field missing from
 * a class's table is neither read nor saved. A new event class needs an EventClass value, an entry
 * in ClassByName and a case in Create.
 */
#include "fish/paths/PathEventData.h"

#include <fmt/format.h>

#include <cctype>
#include <map>

#include "foundation/config/CfgError.h"
#include "foundation/log/GameLogger.h"

namespace client {

namespace {

// Gives Create something to switch on, as a switch cannot take strings.
enum class EventClass {
    PlayAni,
    ChangeSpeed,
    PlayAudio,
    SendEvent,
    OnReachPoint,
    StopAndPlayAni,
    StandForSomeTime,
    OnReachOverturnPoint
};

// The transparent comparison lets a string_view be looked up without building a string. The table
// is built on the first call and shared after that.
const std::map<std::string, EventClass, std::less<>>& ClassByName() {
    static const std::map<std::string, EventClass, std::less<>> names = {
        {"PlayAni", EventClass::PlayAni},
        {"ChangeSpeed", EventClass::ChangeSpeed},
        {"PlayAudio", EventClass::PlayAudio},
        {"SendEvent", EventClass::SendEvent},
        {"OnReachPoint", EventClass::OnReachPoint},
        {"StopAndPlayAni", EventClass::StopAndPlayAni},
        {"StandForSomeTime", EventClass::StandForSomeTime},
        {"OnReachOverturnPoint", EventClass::OnReachOverturnPoint},
    };
    return names;
}

// The casts matter: std::tolower is undefined for negative values other than EOF, which a plain
// char can hold.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Caps the text put in a log line at 200 bytes; shorter text is kept whole.
std::string Snippet(std::string_view text) {
    return std::string(text.substr(0, 200));
}

}  // namespace

PathEventPtr PathEventData::Create(std::string_view name) {
    PathEventPtr e;
    auto it = ClassByName().find(name);
    if (it == ClassByName().end()) {
        // An unknown name is no error: it yields a plain event that has only the base fields.
        e = std::make_shared<PathEventData>();
    } else {
        switch (it->second) {
            case EventClass::PlayAni:
                e = std::make_shared<PlayAniEvent>();
                break;
            case EventClass::ChangeSpeed:
                e = std::make_shared<ChangeSpeedEvent>();
                break;
            case EventClass::PlayAudio:
                e = std::make_shared<PlayAudioEvent>();
                break;
            case EventClass::SendEvent:
                e = std::make_shared<SendEventEvent>();
                break;
            case EventClass::OnReachPoint:
                e = std::make_shared<ReachPointEvent>();
                break;
            case EventClass::StopAndPlayAni:
                e = std::make_shared<StopAndPlayAniEvent>();
                break;
            case EventClass::StandForSomeTime:
                e = std::make_shared<StandForSomeTimeEvent>();
                break;
            case EventClass::OnReachOverturnPoint:
                e = std::make_shared<ReachOverturnPointEvent>();
                break;
        }
    }
    // Replaces the default "None", for known and unknown names alike.
    e->eventName = std::string(name);
    return e;
}

PathEventPtr PathEventData::ParseFromJson(const Json& obj) {
    if (!obj.is_object()) return nullptr;
    std::string name;
    bool named = false;
    if (auto it = obj.find("eventName"); it != obj.end()) {
        // Checked first, so an empty "eventName" rejects the object even when a usable "eventname"
        // is there.
        name = JsonPathHelper::TextForm(*it);
        if (name.empty()) {
            GameLogger::LogError("PathEventData ParseFromStr eventName == empty or null");
            return nullptr;
        }
        named = true;
    }
    // The lower-case key wins, and fills the field as the other would.
    const Json* source = &obj;
    Json renamed;
    if (auto it = obj.find("eventname"); it != obj.end()) {
        name = JsonPathHelper::TextForm(*it);
        if (name.empty()) {
            GameLogger::LogError("PathEventData ParseFromStr eventname == empty or null");
            return nullptr;
        }
        // A copy, because obj is const and FillFromJson looks only for "eventName". With
        // "eventName" PlayAni and "eventname" PlayAudio, the result is a PlayAudioEvent named
        // PlayAudio.
        renamed = obj;
        renamed["eventName"] = name;
        source = &renamed;
        named = true;
    }
    if (!named) {
        GameLogger::LogError("PathEventData ParseFromJson eventName is null");
        return nullptr;
    }
    PathEventPtr e = Create(name);
    e->FillFromJson(*source);
    return e;
}

void PathEventData::FillFromJson(const Json& obj) {
    // Field addresses are worked out from this pointer, so each event class returns its own object
    // to match its own table.
    void* self = FieldObject();
    for (const CfgFieldInfo& field : Fields().fields()) {
        // An absent member is not skipped: this text is parsed into the field like any other.
        std::string text = "0";
        if (obj.is_object())
            if (auto it = obj.find(std::string(field.name)); it != obj.end())
                text = JsonPathHelper::TextForm(*it);
        // Rewrites a name to its declared spelling, so "ai" goes to the parser as "AI". A text
        // that matches no name, such as a number, passes unchanged.
        if (field.type == CfgFieldType::Enum) {
            for (const auto& entry : field.enumEntries)
                if (EqualsIgnoreCase(entry.name, text)) {
                    text = std::string(entry.name);
                    break;
                }
        }
        // Caught per field, so one bad value does not stop the fields after it.
        try {
            CfgFieldParser::ParseField(field, self, text);
        } catch (const CfgValueError& e) {
            GameLogger::LogError("PathEventData FillFromJson: event " + eventName + ": " + e.what() +
                                 "; the field keeps its value");
        }
    }
}

// Writes every value as a string, numbers included: a speed of 2.5 becomes "2.5". A field type
// without a case below is written as the text "null".
PathEventData::Json PathEventData::ToJson() const {
    Json j = Json::object();
    const void* self = FieldObject();
    for (const CfgFieldInfo& field : Fields().fields()) {
        // The cast only satisfies address(); the value is just read.
        const void* p = field.address(const_cast<void*>(self));
        std::string text = "null";
        switch (field.type) {
            case CfgFieldType::String:
                text = *static_cast<const std::string*>(p);
                break;
            case CfgFieldType::Float:
                text = fmt::format("{}", *static_cast<const float*>(p));
                break;
            case CfgFieldType::Int32:
                text = std::to_string(*static_cast<const std::int32_t*>(p));
                break;
            case CfgFieldType::Enum: {
                // Every event enumeration is 32-bit.
                std::int64_t v = *static_cast<const std::int32_t*>(p);
                // The number stands when no entry has this value; otherwise the name replaces it,
                // so kind 1 ends as "AI".
                text = std::to_string(v);
                for (const auto& entry : field.enumEntries)
                    if (entry.value == v) text = std::string(entry.name);
                break;
            }
            default:
                break;
        }
        j[std::string(field.name)] = text;
    }
    return j;
}

std::string PathEventData::ListToJson(const PathEventList& list) {
    if (list.empty()) return "";
    Json j = Json::array();
    // A null entry becomes a JSON null, so the other elements keep their positions.
    for (const auto& e : list) j.push_back(e ? e->ToJson() : Json());
    return j.dump();
}

PathEventList PathEventData::ParseFromStr(std::string_view text) {
    PathEventList out;
    if (text.empty()) return out;
    // Elements are taken as each one closes, so a fault later in the text
    // keeps the events before it.
    std::string fault;
    size_t index = 0;
    // The parser calls this as it goes: depth 0 is the outer array, depth 1 its elements, and
    // anything deeper belongs to an element and is kept until that element closes.
    auto take = [&](int depth, Json::parse_event_t event, Json& parsed) -> bool {
        // After the first fault nothing more is taken. For a PlayAni object, the number 5 and a
        // PlayAudio object, only PlayAni is kept and the fault names element 1.
        if (!fault.empty()) return false;
        if (depth == 0) {
            if (event == Json::parse_event_t::object_start || event == Json::parse_event_t::value)
                fault = "the text is not a JSON array";
            return event == Json::parse_event_t::array_start || event == Json::parse_event_t::array_end;
        }
        if (depth != 1) return true;
        switch (event) {
            case Json::parse_event_t::object_end:
                if (PathEventPtr e = ParseFromJson(parsed)) out.push_back(std::move(e));
                // Counts rejected objects too, so a fault names the element's place in the text
                // and not in out.
                ++index;
                return false;  // taken: not kept in the array
            case Json::parse_event_t::value:
            case Json::parse_event_t::array_end:
                fault = "element " + std::to_string(index) + " is not an object";
                return false;
            default:
                return true;
        }
    };
    try {
        // Run for its callback, which fills out; the value returned holds no events.
        Json rest = Json::parse(text.begin(), text.end(), take);
        (void)rest;
    } catch (const std::exception& e) {
        // A fault found by the callback comes earlier in the text, so it is not overwritten by a
        // later syntax error.
        if (fault.empty()) fault = e.what();
    }
    if (!fault.empty())
        GameLogger::LogError("PathEventData ParseFromStr error: " + fault + "; " +
                             std::to_string(out.size()) + " event(s) before it kept, text: " + Snippet(text));
    return out;
}

}  // namespace client
