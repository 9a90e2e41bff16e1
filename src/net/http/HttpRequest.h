#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace client {

// One HTTP request on a scene object of its own: a GET, or a POST of a JSON
// text, whose outcome reaches the callback on the main thread as
// (error text, response text): ("", body) on success, (error, "") on failure.
// The object is destroyed when the request ends.
class HttpRequest : public engine::Behaviour {
public:
    using Callback = std::function<void(const std::string& error, const std::string& text)>;

    // Nothing (and no callback) for an empty url; otherwise a new object
    // "HttpRequestObj" runs the request. A non-empty body is POSTed as
    // "application/json", an empty one makes a GET. Returns the component.
    static HttpRequest* StartRequest(const std::string& url, const std::string& body, Callback callback);
    // Runs the request on this component (its object is destroyed at the end).
    void Run(const std::string& url, const std::string& body, Callback callback);

private:
    engine::Routine RequestRoutine(std::string url, std::string body, Callback callback);
};

}  // namespace client
