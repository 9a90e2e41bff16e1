#include "update/ModuleDownloadingPage.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISlider.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/l10n/I18NS.h"
#include "startup/res/WidgetSlot.h"
#include "update/IUpdateScreen.h"

namespace client {

double ModuleDownloadingPage::SpeedEstimate::Add(double bytes, float seconds) {
    elapsed += seconds;
    if (!windowFull && elapsed > kWindow) windowFull = true;
    size += bytes;
    speed = elapsed > 0 ? size / elapsed : 0;
    if (windowFull) {
        size = speed * kWindow;
        elapsed = kWindow;
    }
    return speed;
}

std::string ModuleDownloadingPage::SpeedText(double s, std::uint32_t* unitText) {
    std::uint32_t unit = kBText;
    std::string text;
    if (s >= 1048576) {
        unit = kMbText;
        text = fmt::format("{:.2f}MB/S", std::floor(s / 1048576 * 100) / 100);
    } else if (s >= 1024) {
        unit = kKbText;
        text = fmt::format("{:.2f}KB/S", std::floor(s / 1024 * 100) / 100);
    } else {
        text = fmt::format("{}B/S", static_cast<std::int64_t>(std::floor(std::max(0.0, s))));
    }
    if (unitText) *unitText = unit;
    return text;
}

void ModuleDownloadingPage::BindWidgets(WidgetSlot& slots) {
    slider_ = slots.GetObj<engine::UISlider>("slider");
    percentLbl_ = slots.GetObj<engine::UILabel>("percentLbl");
    fileLbl_ = slots.GetObj<engine::UILabel>("fileLbl");
    downSizeLbl_ = slots.GetObj<engine::UILabel>("downSizeLbl");
    speedLbl_ = slots.GetObj<engine::UILabel>("speedLbl");
}

void ModuleDownloadingPage::Show() {
    engine::SceneObject* r = root();
    if (r && r->activeSelf()) return;
    screen_.HideOtherUi();
    ShowRoot();
}

void ModuleDownloadingPage::Step(float frameSeconds) {
    std::optional<DownloadProgress> p = queue_->Take();
    if (!p) return;
    const float ratio = UpdatingPage::Ratio(*p);
    // The next package starts from 0: a new start, not a fall in speed.
    std::int64_t diff = lastSize_ == 0 ? 0 : p->currentSize - lastSize_;
    if (diff < 0) diff = 0;
    lastSize_ = p->currentSize;
    const double s = speed_.Add(static_cast<double>(diff), frameSeconds);
    std::uint32_t unit = kBText;
    const std::string text = SpeedText(s, &unit);
    // The number with the table's unit text.
    SetText(speedLbl_, text.substr(0, text.find_first_not_of("0123456789.")) + I18NS::GetStr(unit));
    const std::int32_t extId = screen_.GetExtId();
    nlohmann::ordered_json j = {{"ext_id", extId},
                                {"file_count", p->fileCount},
                                {"file_index", p->fileIndex},
                                {"total_size", p->targetSize},
                                {"cur_size", p->currentSize},
                                {"str_speed", text}};
    EventDispatcher::instance().DispatchEvent(
        "MODULE_EXT_DOWNLOAD_ING", {engine::Value(extId), engine::Value(ratio), engine::Value(j.dump())});
    if (engine::UISlider* sl = slider_.Get()) sl->SetValue(ratio);
    SetText(percentLbl_, fmt::format("{}%", std::floor(static_cast<double>(ratio) * 1000.0) / 10.0));
    SetText(fileLbl_, std::to_string(p->fileIndex + 1) + "/" + std::to_string(p->fileCount));
    SetText(downSizeLbl_, UpdatingPage::SizeText(p->targetSize));
}

}  // namespace client
