#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "update/UpdatingPage.h"

namespace client {

// The module screen's progress page: the progress page's widgets with a
// download speed, and each record told to the scripts as
// "MODULE_EXT_DOWNLOAD_ING" (extension id, ratio, JSON text).
class ModuleDownloadingPage : public UpdatePage {
public:
    // The speed over the first five seconds, then over a moving window of
    // five seconds; spans every package of one screen.
    struct SpeedEstimate {
        static constexpr float kWindow = 5.0f;
        bool windowFull = false;
        float elapsed = 0;
        double speed = 0;
        double size = 0;
        // Bytes since the last record and this frame's seconds -> bytes per second.
        double Add(double bytes, float seconds);
    };
    // "1.50MB/S" (text 1457), "2.25KB/S" (1458), "512B/S" (1459).
    static std::string SpeedText(double bytesPerSecond, std::uint32_t* unitText = nullptr);
    static constexpr std::uint32_t kMbText = 1457, kKbText = 1458, kBText = 1459;

    explicit ModuleDownloadingPage(IUpdateScreen& s)
        : UpdatePage(s, "updateing"), queue_(std::make_shared<UpdatingPage::Queue>()) {}
    void Show();
    // The waiting record, if any (main thread, each frame).
    void Step(float frameSeconds);
    const std::shared_ptr<UpdatingPage::Queue>& queue() const { return queue_; }
    const SpeedEstimate& speed() const { return speed_; }

private:
    void BindWidgets(WidgetSlot& slots) override;
    engine::Ref<engine::UISlider> slider_;
    engine::Ref<engine::UILabel> percentLbl_, fileLbl_, downSizeLbl_, speedLbl_;
    std::shared_ptr<UpdatingPage::Queue> queue_;
    std::int64_t lastSize_ = 0;
    SpeedEstimate speed_;
};

}  // namespace client
