#include <functional>
#include <optional>
#include <string>

#include "engine/core/TracedError.h"
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "foundation/util/EngineUtils.h"
#include "net/http/HttpRequest.h"

namespace client {

// The scripts reach HttpRequest through EngineUtils.WWWRequest(url, body,
// callback): an empty or missing body makes a GET, any other a JSON POST, and
// the callback gets (error text, response text) when the request ends.
void RegisterHttpRequestLua(engine::LuaState& state) {
    using Callback = std::function<void(std::string, std::string)>;
    engine::LuaClass<EngineUtils>(state, "EngineUtils")
        .Static("WWWRequest", [](std::optional<std::string> url, std::optional<std::string> body,
                                 Callback callback) {
            HttpRequest::Callback native;
            if (callback) {
                native = [callback = std::move(callback)](const std::string& error, const std::string& text) {
                    try {
                        callback(error, text);
                    } catch (const engine::TracedError&) {
                        throw;  // a script error: HttpRequest logs it and still ends
                    } catch (const std::runtime_error&) {
                        // The state that owned the callback has closed meanwhile.
                    }
                };
            }
            HttpRequest::StartRequest(url.value_or(""), body.value_or(""), std::move(native));
        });
}

}  // namespace client
