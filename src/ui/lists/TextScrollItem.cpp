/*
 * Builds a text row's label once in initUI and rewrites its text from the row's data on each
 * OnUpdateExc.
 */
#include "ui/lists/TextScrollItem.h"

#include "engine/assets/ComponentFields.h"
#include "engine/ui/UILabel.h"

namespace client {

void TextScrollItem::initUI() {
    engine::SceneObject* obj = engine::SceneObject::Create("label", sceneObject());
    obj->SetLayer(sceneObject()->layer());
    obj->AddComponent<engine::UILabel>()->SetDimensions(static_cast<int>(kWidth), static_cast<int>(kHeight));
}

void TextScrollItem::OnUpdateExc() {
    // The name must match the one initUI gives the child; when the object or its label is missing,
    // the update does nothing.
    if (engine::SceneObject* obj = sceneObject()->Find("label"))
        if (auto* label = obj->GetComponent<engine::UILabel>()) label->text = Data().ToString();
}

void TextScrollItem::RegisterType() {
    engine::ComponentRegistry::Register<TextScrollItem>("TextScrollItem");
}

}  // namespace client
