#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace client {

// Distribution channels; any other number is a valid channel too.
enum class AppChannel : std::int32_t { Official = 1001, Facebook = 30001 };

// The application settings of this build.
struct AppParam {
    AppChannel channel = AppChannel::Official;
    std::string identifier;

    // The channel's short code from the channel table; "wc" while the table
    // has no row for the channel.
    std::string channelName() const;
};

// Reads the application settings once per process.
class ParamMgr {
public:
    // None until the settings have been read.
    static std::shared_ptr<AppParam> param;

    // Reads the settings once; done (may be missing) runs when they are in
    // place. This form starts from the defaults of AppParam.
    static void ReadFile(std::function<void()> done);
};

}  // namespace client
