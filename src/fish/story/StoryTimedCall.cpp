#include "fish/story/StoryTimedCall.h"

#include <algorithm>

namespace client {

int StoryTimedCall::Advance(std::vector<StoryTimedCall>& list, float elapsed, bool firstDueOnly) {
    const size_t count = list.size();
    int ran = 0;
    for (size_t i = 0; i < count && i < list.size(); ++i) {
        StoryTimedCall& call = list[i];
        if (call.done_) continue;
        call.delay -= elapsed;
        // With one call a frame the later entries still count down, so that
        // their calls keep their spacing; a due one waits for a later frame.
        if (call.delay > 0 || (firstDueOnly && ran > 0)) continue;
        call.done_ = true;
        // The entry may move while its callback adds to the list.
        Callback callback = std::move(call.callback);
        std::shared_ptr<engine::ValueList> arguments = call.arguments;
        ++ran;
        if (callback) callback(arguments.get());
    }
    list.erase(std::remove_if(list.begin(), list.end(), [](const StoryTimedCall& c) { return c.done_; }),
               list.end());
    return ran;
}

}  // namespace client
