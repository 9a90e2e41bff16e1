#pragma once

#include <string>

#include "engine/bt/TreeEventHandler.h"
#include "engine/core/Value.h"
#include "foundation/events/MyEventHandler.h"

namespace client::ZQSystem {

// How a fish's controllers reach their unit: the behaviour-tree events of
// the fish's tree and the unit's private controller bus.
class IMonsterEventOwner {
public:
    virtual ~IMonsterEventOwner() = default;

    // A behaviour-tree event with 0 to 3 values.
    virtual void SendEvent(const std::string& name) = 0;
    virtual void SendEvent(const std::string& name, const engine::Value& a) = 0;
    virtual void SendEvent(const std::string& name, const engine::Value& a, const engine::Value& b) = 0;
    virtual void SendEvent(const std::string& name, const engine::Value& a, const engine::Value& b,
                           const engine::Value& c) = 0;
    // A handler of a behaviour-tree event; its number of values picks the
    // events it hears.
    virtual void RegisterEvent(const std::string& name, engine::TreeEventHandler handler) = 0;
    virtual void UnregisterEvent(const std::string& name, const engine::TreeEventHandler& handler) = 0;

    // The controller bus: handlers take the list of values, run
    // synchronously in registration order.
    virtual void RegistCtrlerEvent(const std::string& name, const MyEventHandler& handler) = 0;
    virtual void UnRegistCtrlerEvent(const std::string& name, const MyEventHandler& handler) = 0;
    virtual void DispatchCtrlerEvent(const std::string& name, const engine::ValueList& values) = 0;
};

}  // namespace client::ZQSystem
