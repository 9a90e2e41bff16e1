#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"

namespace engine {
class SceneObject;
class UILabel;
}  // namespace engine

namespace client {

class IUpdateScreen;
class WidgetSlot;

// One page of an update screen: a root object taken from the panel's slot
// list by the page's slot name, with the page's widgets taken from the
// root's own slot list. Shown and hidden by activating the root; a page
// whose root is missing does nothing.
class UpdatePage {
public:
    using Action = std::function<void()>;

    UpdatePage(IUpdateScreen& screen, const char* slot) : screen_(screen), slot_(slot) {}
    virtual ~UpdatePage() = default;

    // Takes the root from the panel's slots, then the page's widgets.
    void Bind(WidgetSlot* panelSlots);
    virtual void Hide();
    bool visible() const;
    engine::SceneObject* root() const { return root_.Get(); }

protected:
    void ShowRoot();
    virtual void BindWidgets(WidgetSlot&) {}
    // A button of the page runs the action (replacing the earlier one).
    void BindButton(WidgetSlot& slots, const char* name, Action* action);
    static void SetText(const engine::Ref<engine::UILabel>& label, const std::string& text);
    // Runs a copy of the action, so that an action may replace itself.
    static void RunAction(const Action& action);

    IUpdateScreen& screen_;
    const char* slot_;
    engine::Ref<engine::SceneObject> root_;
};

// A page whose one button, "okBtn", runs the action it was shown with,
// over the other pages.
class OkButtonPage : public UpdatePage {
public:
    using UpdatePage::UpdatePage;
    virtual void Show(Action ok);

protected:
    void BindWidgets(WidgetSlot& slots) override;
    Action ok_;
};

}  // namespace client
