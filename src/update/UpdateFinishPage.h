#pragma once

#include "update/UpdatePage.h"

namespace client {

class UpdateFinishPage : public UpdatePage {
public:
    static constexpr float kMissingRootDelay = 1.0f;
    explicit UpdateFinishPage(IUpdateScreen& s) : UpdatePage(s, "updateFinish") {}
    void Show(Action ok);

private:
    void BindWidgets(WidgetSlot& slots) override;
    Action ok_;
};

}  // namespace client
