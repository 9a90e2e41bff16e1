#pragma once

#include <string>

#include "net/sproto/SpObject.h"
#include "update/UpdatePage.h"

namespace client {

// The popup notices before the login, newest last in the list, shown first.
class NoticePage : public UpdatePage {
public:
    explicit NoticePage(IUpdateScreen& s) : UpdatePage(s, "notice") {}
    void Show(const SpObjectPtr& notices, Action after);
    const std::string& text() const { return text_; }

private:
    void BindWidgets(WidgetSlot& slots) override;
    engine::Ref<engine::UILabel> contentLbl_;
    Action ok_;
    Action after_;
    std::string text_;
};

}  // namespace client
