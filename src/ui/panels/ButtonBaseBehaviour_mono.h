/*
 * Declares a button component that keeps one callback slot per pointer event, together with the
 * sound kind a button can be marked with. Code normally goes through the static setters, which
 * create the component when needed; the IPointerHandler overrides then run the stored callbacks.
 * The callbacks live as long as the component, so whatever they capture has to stay usable for
 * that time.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Value.h"
#include "engine/math/Vector2.h"
#include "engine/ui/IPointerHandler.h"

namespace client {

// The sound kind a button is marked with; it plays nothing.
enum class BtnAudioType : std::int32_t {
    Btn_Audio_None = 0,
    Btn_Audio_Normal = 1,
    Btn_Audio_In = 2,
    Btn_Audio_PopupWnd = 3,
    Btn_Audio_Out = 4,
    Btn_Audio_Award = 5,
    Btn_Audio_Tab = 6,
    Btn_Audio_SuccessTip = 7,
    Btn_Audio_ErrorTip = 8
};

using ButtonObjectCallback = std::function<void(engine::SceneObject*)>;
using ButtonParamCallback = std::function<void(engine::SceneObject*, const engine::Value&)>;
using ButtonDragCallback = std::function<void(engine::SceneObject*, engine::Vector2)>;
using ButtonPressCallback = std::function<void(engine::SceneObject*, engine::Vector2)>;
using ButtonReleaseCallback = std::function<void(engine::SceneObject*, engine::Vector2)>;

// Passes the UI camera's click, hover, press and drag events of its object
// on to callbacks (unset ones are skipped).
class ButtonBaseBehaviour_mono : public engine::Behaviour, public engine::IPointerHandler {
public:
    // Starting value for a component added from code; no method of this class acts on it.
    BtnAudioType btnAudioType = BtnAudioType::Btn_Audio_PopupWnd;
    // Passed by const reference to onClickWithParam and kept afterwards, so repeated clicks see
    // the same value until it is replaced.
    engine::Value clickParam;
    ButtonObjectCallback onClick;
    ButtonParamCallback onClickWithParam;
    // Each slot holds a single listener; assigning a second one drops the first instead of adding
    // to it.
    ButtonObjectCallback onHoverOver, onHoverOut, onDragStart, onDragEnd, onDragOver, onDragOut;
    // Gets the movement delta, while the two press callbacks below get a position, although all
    // three share one signature.
    ButtonDragCallback onDrag;
    ButtonPressCallback onPressDown;
    ButtonReleaseCallback onPressUp;

    // Registers "ButtonBaseBehaviour_mono" with "btnAudioType".
    static void RegisterType();
    // Reuses a component already on the object, so callbacks set earlier for other events survive.
    static ButtonBaseBehaviour_mono* GetOrAdd(engine::SceneObject* object);
    static void SetClick(engine::SceneObject* object, ButtonObjectCallback callback);
    static void SetClickWithParam(engine::SceneObject* object, ButtonParamCallback callback,
                                  engine::Value param);
    // The child's transform, or none (logged) without a parent or such a child.
    static engine::Transform* SetChildClick(engine::SceneObject* parent, const std::string& childName,
                                            ButtonObjectCallback callback,
                                            BtnAudioType audioType = BtnAudioType::Btn_Audio_PopupWnd);
    static engine::Transform* SetChildClickWithParam(engine::SceneObject* parent,
                                                     const std::string& childName,
                                                     ButtonParamCallback callback, engine::Value param);
    // The body is empty, so a call has no effect for any kind.
    static void PlayButtonAudio(BtnAudioType) {}

    void OnClick() override;
    void OnHover(bool isOver) override;
    void OnPress(bool isPressed) override;
    void OnDragStart() override;
    void OnDragEnd() override;
    void OnDragOver() override;
    void OnDragOut() override;
    void OnDrag(engine::Vector2 delta) override;

private:
    // On null, both SetChildClick functions return null without adding a component.
    static engine::SceneObject* FindChild(engine::SceneObject* parent, const std::string& childName);
};

}  // namespace client
