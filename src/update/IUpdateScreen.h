#pragma once

#include <cstdint>

namespace client {

// What an update page asks of the screen it belongs to.
class IUpdateScreen {
public:
    virtual ~IUpdateScreen() = default;
    // Hides every other page.
    virtual void HideOtherUi() = 0;
    // The extension id shown in progress events; 0 for the start-up screen.
    virtual std::int32_t GetExtId() = 0;
};

}  // namespace client
