#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/config/CfgFieldParser.h"
#include "foundation/config/JsonPathHelper.h"

namespace client {

// Where an event goes when a fish passes its point: the fish's controllers
// (Default) or its behaviour tree (AI).
enum class PathEventKind : std::int32_t { Default = 0, AI = 1 };
CFG_ENUM(PathEventKind, Default, AI)

class PathEventData;
using PathEventPtr = std::shared_ptr<PathEventData>;
using PathEventList = std::vector<PathEventPtr>;

// Declares the public fields of an event class (the base's included), by
// which the JSON form names them.
#define PATH_EVENT_FIELDS(T, ...)                            \
    CFG_FIELDS(T, eventName, kind, __VA_ARGS__)              \
    const ::client::CfgFieldTable& Fields() const override { \
        return FieldTable();                                 \
    }                                                        \
                                                             \
protected:                                                   \
    void* FieldObject() override {                           \
        return this;                                         \
    }                                                        \
    const void* FieldObject() const override {               \
        return this;                                         \
    }                                                        \
                                                             \
public:

// A small typed record attached to a point of a fish path. Path files carry
// events as JSON arrays of objects whose members name the fields; the class
// is picked by "eventName" (or "eventname").
class PathEventData {
public:
    using Json = JsonPathHelper::Json;

    PathEventData() = default;
    virtual ~PathEventData() = default;

    std::string eventName = "None";
    PathEventKind kind = PathEventKind::Default;

    // The class of a known name (exact case), else a plain event; either way
    // carrying the name.
    static PathEventPtr Create(std::string_view name);
    // None (logged) when the object has no usable name.
    static PathEventPtr ParseFromJson(const Json& obj);
    // The events of a JSON array text, in order; empty for an empty text. A
    // text that is not a JSON array of objects is logged, and the events
    // before the fault are kept.
    static PathEventList ParseFromStr(std::string_view text);
    // "" for an empty list, else a JSON array of ToJson objects.
    static std::string ListToJson(const PathEventList& list);

    // Every field from the member of its name, read as text; an absent
    // member reads as "0". Enumerations take a member name (case ignored) or
    // a defined number; a text that fits neither leaves the field as it is,
    // as does a number that does not parse (logged).
    void FillFromJson(const Json& obj);
    // One member per field, each value in its text form.
    Json ToJson() const;

    template <class T>
    T* As() {
        return dynamic_cast<T*>(this);
    }
    template <class T>
    const T* As() const {
        return dynamic_cast<const T*>(this);
    }

    CFG_FIELDS(PathEventData, eventName, kind)
    virtual const CfgFieldTable& Fields() const { return FieldTable(); }

protected:
    virtual void* FieldObject() { return this; }
    virtual const void* FieldObject() const { return this; }
};

class PlayAniEvent : public PathEventData {
public:
    std::string animName;
    PATH_EVENT_FIELDS(PlayAniEvent, animName)
};

class ChangeSpeedEvent : public PathEventData {
public:
    // The new speed factor.
    float speed = 0;
    PATH_EVENT_FIELDS(ChangeSpeedEvent, speed)
};

class PlayAudioEvent : public PathEventData {
public:
    std::string audioName;
    PATH_EVENT_FIELDS(PlayAudioEvent, audioName)
};

class SendEventEvent : public PathEventData {
public:
    SendEventEvent() { kind = PathEventKind::AI; }
    std::string targetEvent;
    PATH_EVENT_FIELDS(SendEventEvent, targetEvent)
};

class ReachPointEvent : public PathEventData {
public:
    ReachPointEvent() { kind = PathEventKind::AI; }
    std::int32_t pointValue = 0;
    PATH_EVENT_FIELDS(ReachPointEvent, pointValue)
};

class StopAndPlayAniEvent : public PathEventData {
public:
    std::string animName;
    float resumeRate = 0;
    PATH_EVENT_FIELDS(StopAndPlayAniEvent, animName, resumeRate)
};

class StandForSomeTimeEvent : public PathEventData {
public:
    std::string animName;
    float resumeRate = 0;
    float standTime = 0;
    PATH_EVENT_FIELDS(StandForSomeTimeEvent, animName, resumeRate, standTime)
};

class ReachOverturnPointEvent : public PathEventData {
public:
    std::int32_t overturnValue = 0;
    PATH_EVENT_FIELDS(ReachOverturnPointEvent, overturnValue)
};

}  // namespace client
