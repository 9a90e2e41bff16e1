#pragma once

#include "update/UpdatePage.h"

namespace client {

class QuitGamePage : public UpdatePage {
public:
    explicit QuitGamePage(IUpdateScreen& s) : UpdatePage(s, "quitGame") {}
    void Show(Action ok);

private:
    void BindWidgets(WidgetSlot& slots) override;
    Action ok_;
};

}  // namespace client
