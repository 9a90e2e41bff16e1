#pragma once

#include <cstdint>
#include <string>

#include "update/UpdatePage.h"

namespace client {

class UpdateData;

// The offer of an update: OK and, unless the update is a must, cancel.
class UpdateInfoPage : public UpdatePage {
public:
    static constexpr std::uint32_t kDefaultText = 1461;
    explicit UpdateInfoPage(IUpdateScreen& s) : UpdatePage(s, "updateInfo") {}
    void Show(const std::string& content, Action ok, const UpdateData& data, Action cancel);
    const std::string& text() const { return text_; }
    bool cancelVisible() const;

private:
    void BindWidgets(WidgetSlot& slots) override;
    engine::Ref<engine::UILabel> contentLbl_;
    engine::Ref<engine::SceneObject> okBtn_;
    engine::Ref<engine::SceneObject> cancleBtn_;
    Action ok_;
    Action cancel_;
    std::string text_;
};

}  // namespace client
