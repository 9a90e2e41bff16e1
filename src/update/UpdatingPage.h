#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "update/PackageDownloadWorker.h"
#include "update/UpdatePage.h"

namespace engine {
class UISlider;
}  // namespace engine

namespace client {

// The download's progress. Records come from the download worker's thread:
// one waits at a time, later ones are dropped until it is taken.
class UpdatingPage : public UpdatePage {
public:
    struct Queue {
        std::mutex mutex;
        std::optional<DownloadProgress> waiting;
        // Keeps the record unless one is already waiting.
        void Offer(const DownloadProgress& p);
        std::optional<DownloadProgress> Take();
    };

    explicit UpdatingPage(IUpdateScreen& s) : UpdatePage(s, "updateing"), queue_(std::make_shared<Queue>()) {}
    // Shows the page; a content replaces the page's text.
    void Show(const std::optional<std::string>& content);
    // Shows the waiting record, if any (main thread, each frame).
    void Step();
    const std::shared_ptr<Queue>& queue() const { return queue_; }

    // A byte count as the page writes it: "1.5KB", "1MB", "1023B".
    static std::string SizeText(std::int64_t bytes);
    // current / target, 0 without a target size.
    static float Ratio(const DownloadProgress& p);

private:
    void BindWidgets(WidgetSlot& slots) override;
    engine::Ref<engine::UISlider> slider_;
    engine::Ref<engine::UILabel> percentLbl_, fileLbl_, downSizeLbl_, speedLbl_, contentLbl_;
    std::shared_ptr<Queue> queue_;
};

}  // namespace client
