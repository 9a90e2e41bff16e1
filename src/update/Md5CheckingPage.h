#pragma once

#include <atomic>
#include <memory>

#include "update/UpdatePage.h"

namespace client {

// Shown while a finished file's md5 is computed; the flag is set from the
// download worker's thread.
class Md5CheckingPage : public UpdatePage {
public:
    explicit Md5CheckingPage(IUpdateScreen& s)
        : UpdatePage(s, "md5Checking"), pending_(std::make_shared<std::atomic<bool>>(false)) {}
    void Show();
    void Hide() override;
    // Shows the page when the flag is set (main thread, each frame).
    void Step();
    const std::shared_ptr<std::atomic<bool>>& pending() const { return pending_; }

private:
    std::shared_ptr<std::atomic<bool>> pending_;
};

}  // namespace client
