#include "update/NoticePage.h"

#include "engine/ui/UILabel.h"
#include "foundation/log/GameLogger.h"
#include "startup/res/WidgetSlot.h"
#include "update/IUpdateScreen.h"

namespace client {

void NoticePage::BindWidgets(WidgetSlot& slots) {
    contentLbl_ = slots.GetObj<engine::UILabel>("contentLbl");
    BindButton(slots, "okBtn", &ok_);
}

void NoticePage::Show(const SpObjectPtr& notices, Action after) {
    screen_.HideOtherUi();
    ShowRoot();
    after_ = std::move(after);
    const SpObject::List* list = notices ? notices->AsList() : nullptr;
    const size_t count = list ? list->size() : 0;
    GameLogger::Log("notices count:" + std::to_string(count));
    text_.clear();
    for (size_t i = count; i-- > 0;) {
        const SpObject* notice = (*list)[i].get();
        const std::string title = SpObject::GetString(notice, "title", "");
        const std::string content = SpObject::GetString(notice, "content", "");
        GameLogger::Log("title:" + title + " content:" + content);
        if (!title.empty() && !content.empty()) text_ += title + "\n " + content + "\n\n";
    }
    if (!text_.empty()) {
        SetText(contentLbl_, text_);
        ok_ = [this] {
            Hide();
            RunAction(after_);
        };
        return;
    }
    GameLogger::Log("登录前公告为空，不展示");
    Hide();
    RunAction(after_);
}

}  // namespace client
