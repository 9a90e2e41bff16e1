#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "foundation/log/Logger.h"

namespace client {

void RegisterLoggerLua(engine::LuaState& state) {
    engine::LuaClass<Logger>(state, "Logger")
        .StaticProperty("instance", [] { return &Logger::instance(); })
        .Property(
            "enable", [](const Logger& l) { return l.enable.load(); },
            [](Logger& l, bool on) { l.enable.store(on); })
        .Property("needUpload", [](const Logger& l) { return l.needUpload(); })
        .Method("UploadLog2HttpServer",
                [](Logger& l, const std::string& url, std::function<void(std::string)> cb) {
                    l.UploadLog2HttpServer(url, [cb](const std::string& text) {
                        if (cb) cb(text);
                    });
                });
}

}  // namespace client
