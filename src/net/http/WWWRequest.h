#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace client {

// A GET limited to 10 s of frame time, reported as (ok, timed out, text):
// (true, false, body) on success; (false, false, error) on a failure;
// (false, true, error) when the limit ran out, the transfer being aborted.
class WWWRequest : public engine::Behaviour {
public:
    using Callback = std::function<void(bool ok, bool timedOut, const std::string& text)>;
    static constexpr float kTimeLimit = 10.0f;

    // Logs "WWWRequest,url: " + url; a new object "WWWRequestGo" runs the
    // request and is destroyed when it ends. Returns the component.
    static WWWRequest* StartRequest(const std::string& url, Callback callback);
    // Runs the request on this component; its object stays.
    void Run(const std::string& url, Callback callback);

private:
    engine::Routine RequestRoutine(std::string url, Callback callback, bool ownObject);
};

}  // namespace client
