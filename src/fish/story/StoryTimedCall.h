#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Value.h"

namespace client {

// One pending call of a story machine or a fish queue: `delay` seconds of
// story time left, then the callback with its arguments (none when absent).
struct StoryTimedCall {
    using Callback = std::function<void(const engine::ValueList* arguments)>;

    StoryTimedCall(float delay, Callback callback) : delay(delay), callback(std::move(callback)) {}
    // Keeps the list itself.
    StoryTimedCall(float delay, Callback callback, std::shared_ptr<engine::ValueList> list)
        : delay(delay), callback(std::move(callback)), arguments(std::move(list)) {}
    // Copies the array's elements into a list of its own; none for no array.
    StoryTimedCall(float delay, Callback callback, const engine::ValueList* array)
        : delay(delay),
          callback(std::move(callback)),
          arguments(array ? std::make_shared<engine::ValueList>(*array) : nullptr) {}

    float delay;
    Callback callback;
    std::shared_ptr<engine::ValueList> arguments;

    // One frame of a timer list: the entries that were in the list when the
    // frame began lose `elapsed` each, in list order; each one that is then
    // due runs and leaves the list. With `firstDueOnly` only the first due
    // entry runs; the others wait, still counting down. Entries added by a
    // callback wait for the next frame; a callback may also empty the list.
    // Returns the number of entries that ran.
    static int Advance(std::vector<StoryTimedCall>& list, float elapsed, bool firstDueOnly);

private:
    bool done_ = false;
};

}  // namespace client
