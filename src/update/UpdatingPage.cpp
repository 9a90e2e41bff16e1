/*
 * Carries download progress from the worker thread to the main thread and writes it to a bar and
 * labels. The worker calls Queue::Offer, and Step takes at most one record per call and formats it
 * with Ratio and SizeText. The queue is shared by pointer, so a callback holding it can outlive
 * the page.
 */
#include "update/UpdatingPage.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/ui/UILabel.h"
#include "engine/ui/UISlider.h"
#include "foundation/events/EventDispatcher.h"
#include "startup/res/WidgetSlot.h"
#include "update/IUpdateScreen.h"

namespace client {

namespace {
// The shortest plain decimal form: 1.5, 1, 10.2.
std::string Shortest(double v) {
    return fmt::format("{}", v);
}
}  // namespace

void UpdatingPage::Queue::Offer(const DownloadProgress& p) {
    std::lock_guard lock(mutex);
    if (!waiting) waiting = p;
}

std::optional<DownloadProgress> UpdatingPage::Queue::Take() {
    std::lock_guard lock(mutex);
    std::optional<DownloadProgress> p = waiting;
    // Emptied under the same lock as the copy, which frees the slot for the next Offer.
    waiting.reset();
    return p;
}

void UpdatingPage::BindWidgets(WidgetSlot& slots) {
    slider_ = slots.GetObj<engine::UISlider>("slider");
    percentLbl_ = slots.GetObj<engine::UILabel>("percentLbl");
    fileLbl_ = slots.GetObj<engine::UILabel>("fileLbl");
    downSizeLbl_ = slots.GetObj<engine::UILabel>("downSizeLbl");
    speedLbl_ = slots.GetObj<engine::UILabel>("speedLbl");
    contentLbl_ = slots.GetObj<engine::UILabel>("contentLbl");
}

void UpdatingPage::Show(const std::optional<std::string>& content) {
    ShowRoot();
    if (content) SetText(contentLbl_, *content);
}

float UpdatingPage::Ratio(const DownloadProgress& p) {
    // A package listed without a size has no ratio to show.
    if (p.targetSize <= 0) return 0.0f;
    return static_cast<float>(p.currentSize) / static_cast<float>(p.targetSize);
}

std::string UpdatingPage::SizeText(std::int64_t n) {
    // Rounds down to one decimal: 1536 gives "1.5KB", and 1048575 gives "1023.9KB", not "1024KB".
    if (n >= 1048576) return Shortest(std::floor(static_cast<double>(n) / 1048576.0 * 10.0) / 10.0) + "MB";
    if (n < 1024) return std::to_string(n) + "B";
    return Shortest(std::floor(static_cast<double>(n) / 1024.0 * 10.0) / 10.0) + "KB";
}

void UpdatingPage::Step() {
    std::optional<DownloadProgress> p = queue_->Take();
    if (!p) return;
    // No content is passed, so the text set when the download began stays.
    Show(std::nullopt);
    const float ratio = Ratio(*p);
    EventDispatcher::instance().DispatchEvent("MODULE_EXT_DOWNLOAD_ING",
                                              {engine::Value(screen_.GetExtId()), engine::Value(ratio)});
    if (engine::UISlider* s = slider_.Get()) s->SetValue(ratio);
    // Rounding down keeps 100% for a ratio that has reached 1: 0.9999 becomes 999, then "99.9%".
    SetText(percentLbl_, Shortest(std::floor(static_cast<double>(ratio) * 1000.0) / 10.0) + "%");
    // fileIndex counts from zero: index 0 of 3 files shows "1/3".
    SetText(fileLbl_, std::to_string(p->fileIndex + 1) + "/" + std::to_string(p->fileCount));
    SetText(downSizeLbl_, SizeText(p->currentSize) + "/" + SizeText(p->targetSize));
}

}  // namespace client
