#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Value.h"

namespace client {

// Posts a player's feedback, a table of fields prepared by the scripts, to a
// web endpoint as a url-encoded form, and tells the player the outcome with
// one floating tip: app string 843 on success, 844 on a failure.
class FeedBackLogic : public engine::Behaviour {
public:
    // Text values become text fields, integers (whole numbers) integer
    // fields; other values are left out. Order is kept.
    using Fields = std::vector<std::pair<std::string, engine::Value>>;
    static constexpr std::uint32_t kTipOk = 843;
    static constexpr std::uint32_t kTipFailed = 844;

    // Shows the floating tip of the outcome: the user interface, a layer
    // above, sets it at start; unset, the tip is only logged.
    static std::function<void(const std::string&)> showTips;

    // A new object "FeedBackRunner" runs the post and is destroyed at its end.
    static FeedBackLogic* StartSend(const std::string& url, std::optional<Fields> fields);
    void SendPost(const std::string& url, std::optional<Fields> fields);

private:
    engine::Routine PostRoutine(std::string url, std::optional<Fields> fields);
};

}  // namespace client
