#pragma once

#include "update/UpdatePage.h"

namespace client {

// The download is in: its OK installs. Without its root the action runs by
// itself a second later.
class UpdateFinishPage : public OkButtonPage {
public:
    static constexpr float kMissingRootDelay = 1.0f;
    explicit UpdateFinishPage(IUpdateScreen& s) : OkButtonPage(s, "updateFinish") {}
    void Show(Action ok) override;
};

}  // namespace client
