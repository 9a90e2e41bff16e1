/*
 * Turns the UI camera's pointer events on one object into calls of stored callbacks. The static
 * setters find or add the component on an object, or on a child looked up by name, and store the
 * callback there; the On... handlers later pass the component's own object to whichever callback
 * is set. Setting a callback replaces the earlier one in the same slot and leaves the other slots
 * alone.
 */
#include "ui/panels/ButtonBaseBehaviour_mono.h"

#include "engine/assets/ComponentFields.h"
#include "engine/ui/UICamera.h"
#include "foundation/config/SceneObjectExt.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/FindUtil.h"

namespace client {

namespace {
void Call(const ButtonObjectCallback& cb, engine::SceneObject* o) {
    if (cb) cb(o);
}
}  // namespace

void ButtonBaseBehaviour_mono::RegisterType() {
    using B = BtnAudioType;
    // Gives the registry the enumerators by name; one added to BtnAudioType needs a row here to be
    // known by name.
    engine::ComponentRegistry::RegisterEnum<BtnAudioType>({{"Btn_Audio_None", B::Btn_Audio_None},
                                                           {"Btn_Audio_Normal", B::Btn_Audio_Normal},
                                                           {"Btn_Audio_In", B::Btn_Audio_In},
                                                           {"Btn_Audio_PopupWnd", B::Btn_Audio_PopupWnd},
                                                           {"Btn_Audio_Out", B::Btn_Audio_Out},
                                                           {"Btn_Audio_Award", B::Btn_Audio_Award},
                                                           {"Btn_Audio_Tab", B::Btn_Audio_Tab},
                                                           {"Btn_Audio_SuccessTip", B::Btn_Audio_SuccessTip},
                                                           {"Btn_Audio_ErrorTip", B::Btn_Audio_ErrorTip}});
    engine::ComponentRegistry::Register<ButtonBaseBehaviour_mono>(
        "ButtonBaseBehaviour_mono", [](engine::FieldList<ButtonBaseBehaviour_mono>& f) {
            // The sound kind is the only registered field; the callbacks and clickParam are set
            // from code.
            f.Field("btnAudioType", &ButtonBaseBehaviour_mono::btnAudioType);
        });
}

ButtonBaseBehaviour_mono* ButtonBaseBehaviour_mono::GetOrAdd(engine::SceneObject* object) {
    return SceneObjectExt::GetOrAddComponent<ButtonBaseBehaviour_mono>(object);
}

// Leaves onClickWithParam as it was, so a button given both kinds of callback runs both on a
// click.
void ButtonBaseBehaviour_mono::SetClick(engine::SceneObject* object, ButtonObjectCallback callback) {
    if (auto* b = GetOrAdd(object)) b->onClick = std::move(callback);
}

void ButtonBaseBehaviour_mono::SetClickWithParam(engine::SceneObject* object, ButtonParamCallback callback,
                                                 engine::Value param) {
    if (auto* b = GetOrAdd(object)) {
        // Callback and parameter are replaced together, so the new callback does not receive the
        // value meant for the old one.
        b->onClickWithParam = std::move(callback);
        b->clickParam = std::move(param);
    }
}

engine::SceneObject* ButtonBaseBehaviour_mono::FindChild(engine::SceneObject* parent,
                                                         const std::string& childName) {
    // A missing parent and a missing child log different messages, but callers get null for both.
    if (!parent) {
        GameLogger::LogFormatError("parent == null, may not find {0}", {engine::Value(childName)});
        return nullptr;
    }
    engine::SceneObject* child = FindUtil::FindNamedObject(parent, childName);
    if (!child) GameLogger::LogFormatError("can not find {0} button ", {engine::Value(childName)});
    return child;
}

engine::Transform* ButtonBaseBehaviour_mono::SetChildClick(engine::SceneObject* parent,
                                                           const std::string& childName,
                                                           ButtonObjectCallback callback,
                                                           BtnAudioType audioType) {
    engine::SceneObject* child = FindChild(parent, childName);
    if (!child) return nullptr;
    auto* b = GetOrAdd(child);
    b->onClick = std::move(callback);
    // The sound kind is overwritten even when the argument is left out: a button marked
    // Btn_Audio_Tab then becomes Btn_Audio_PopupWnd.
    b->btnAudioType = audioType;
    return &child->transform();
}

engine::Transform* ButtonBaseBehaviour_mono::SetChildClickWithParam(engine::SceneObject* parent,
                                                                    const std::string& childName,
                                                                    ButtonParamCallback callback,
                                                                    engine::Value param) {
    engine::SceneObject* child = FindChild(parent, childName);
    if (!child) return nullptr;
    // Unlike SetChildClick, this keeps the button's btnAudioType.
    SetClickWithParam(child, std::move(callback), std::move(param));
    return &child->transform();
}

void ButtonBaseBehaviour_mono::OnClick() {
    // The plain callback runs first. onClickWithParam is tested only after it returns, so a
    // handler that onClick sets or clears already counts for this same click.
    Call(onClick, sceneObject());
    if (onClickWithParam) onClickWithParam(sceneObject(), clickParam);
}
void ButtonBaseBehaviour_mono::OnHover(bool isOver) {
    Call(isOver ? onHoverOver : onHoverOut, sceneObject());
}
void ButtonBaseBehaviour_mono::OnPress(bool isPressed) {
    // Both members have the same std::function type, so the conditional yields a reference to the
    // member itself and copies nothing. Giving one of the two aliases another signature would
    // break this line.
    auto& cb = isPressed ? onPressDown : onPressUp;
    // The event brings no position of its own, so the UI camera's last one is read at the moment
    // of the call.
    if (cb) cb(sceneObject(), engine::UICamera::lastEventPosition());
}
void ButtonBaseBehaviour_mono::OnDragStart() {
    Call(onDragStart, sceneObject());
}
void ButtonBaseBehaviour_mono::OnDragEnd() {
    Call(onDragEnd, sceneObject());
}
void ButtonBaseBehaviour_mono::OnDragOver() {
    Call(onDragOver, sceneObject());
}
void ButtonBaseBehaviour_mono::OnDragOut() {
    Call(onDragOut, sceneObject());
}
void ButtonBaseBehaviour_mono::OnDrag(engine::Vector2 delta) {
    if (onDrag) onDrag(sceneObject(), delta);
}

}  // namespace client
