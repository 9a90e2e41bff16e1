/*
 * Declares the update page that passes the name "checking" to its base and holds one label.
 */
#pragma once

#include "update/UpdatePage.h"

namespace client {

class CheckingPage : public UpdatePage {
public:
    explicit CheckingPage(IUpdateScreen& s) : UpdatePage(s, "checking") {}
    void Show();

private:
    void BindWidgets(WidgetSlot& slots) override;
    engine::Ref<engine::UILabel> lbl_;
};

}  // namespace client
