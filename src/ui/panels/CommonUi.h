#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Value.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class Texture2D;
class Transform;
class UILabel;
class UISprite;
class UITexture;
}  // namespace engine

namespace client {

// The small pieces of interface every screen needs, for native code and the
// scripts alike: empty panels and widgets from hidden templates, fly tips,
// player heads, the full-screen blocker, the wait-loading overlay, the
// hand-offs to two script dialogs, notice-board pictures, camera viewports
// and the dark look of a fish. Object templates come from the resource
// table: 12 the wait-loading panel, 13 the fly tip, 22 the player head, 64
// the blocker; a template that lacks a named slot logs the slot's error and
// nothing of it is left. Main thread.
class CommonUi {
public:
    // Resource ids of the object templates.
    static constexpr std::int32_t kWaitLoadingPanelId = 12;
    static constexpr std::int32_t kFlyTipsId = 13;
    static constexpr std::int32_t kPlayerHeadId = 22;
    static constexpr std::int32_t kFullScreenColliderId = 64;
    // Tips longer than this many characters wrap at kTipsWrapWidth.
    static constexpr int kTipsMaxFreeCharacters = 15;
    static constexpr int kTipsWrapWidth = 317;
    static constexpr float kTipsMinSeconds = 3.0f;
    // A wait-loading panel back within this much real time shows at once.
    static constexpr float kFadeInGap = 0.8f;
    static constexpr float kFadeInDelay = 0.4f;

    // The single blocker and wait-loading panel, when shown.
    static engine::Ref<engine::SceneObject> s_fullScreenCollider;
    static engine::Ref<engine::SceneObject> s_waitLoadingPanel;
    // Real time of the last fade-in of the wait-loading panel; -1 before the first.
    static float s_lastFadeInTime;

    // A copy of the hidden "PanelForClone" template named `name` under the
    // parent, its panel enabled at one above the nearest panel at or above
    // the parent (depthFromParent) or at the depth counter's current value
    // (not advanced), local position 0, scale 1, the parent's layer. None
    // without a parent.
    static engine::SceneObject* CreatePanel(engine::SceneObject* parent, const std::string& name,
                                            bool depthFromParent);
    // An empty 1 x 1 widget at the next widget depth under the parent, pivot
    // centre, at the local position. None (logged) without a parent.
    static engine::SceneObject* CreateWidget(engine::SceneObject* parent, const std::string& name,
                                             const engine::Vector3& position);

    // CreateFlyTipsWithTime(text, 3).
    static engine::SceneObject* CreateFlyTips(const std::string& text);
    // A tip (template 13) under the game panel that destroys itself after
    // the seconds (at least 3); longer than 3 s it stays still (its animator
    // off). Tips do not replace each other. None for an empty text.
    static engine::SceneObject* CreateFlyTipsWithTime(const std::string& text, float seconds);

    // A head (template 22) under the parent, loading the URL; the click
    // callback gets the button's object.
    static engine::SceneObject* CreatePlayerHead(engine::SceneObject* parent, const std::string& url,
                                                 std::function<void(engine::SceneObject*)> onClick);
    // Loads into existing widgets: square, or round.
    static void LoadPlayerHead(engine::SceneObject* target, engine::UITexture* texture,
                               engine::UISprite* defaultSprite, const std::string& url);
    static void LoadPlayerHeadRound(engine::SceneObject* target, engine::UITexture* texture,
                                    engine::UISprite* defaultSprite, const std::string& url);
    // Loads into a texture widget; the completion gets the success flag.
    static void LoadPlayerHead(engine::UITexture* texture, const std::string& url,
                               std::function<void(bool)> completion);

    // The single blocker (template 64) on TopUI, made on the first call.
    static engine::SceneObject* CreateFullScreenCollider();
    static void DestroyFullScreenCollider();

    // The single wait-loading panel (template 12) on TopUI: under the parent
    // (the game panel for the short forms) when made; a non-empty text goes
    // to its label. Made again more than 0.8 s of real time after the last
    // fade-in, it fades in: alpha 0.01, then 1 after 0.4 s.
    static engine::SceneObject* CreateWaitLoadingPanel();
    static engine::SceneObject* CreateWaitLoadingPanel(const std::string& text);
    static engine::SceneObject* CreateWaitLoadingPanel(engine::SceneObject* parent, const std::string& text);
    static void DestroyWaitLoadingPanel();

    // The dark look of a fish model: its skinned meshes' "_bright" 0.07 and
    // "_envcolor"/"_Color" opaque black, its plain meshes' "_envcolor"
    // black, and the particle systems under its first grandchild off. The
    // fish's renderers get materials of their own, so other fish keep
    // theirs. `black` false puts back what the dark look changed.
    static void SetFishModeBlack(engine::SceneObject* fish, bool black);

    // Script dialogs: "NoticeTipsDlg.Create" and "PlayerInfoPanel.ReqShow"
    // with the arguments in the same order (a missing function is logged
    // and skipped; a script error is logged).
    static void CreateNoticeTipsDlg(const engine::Value& obj, const std::string& text,
                                    const engine::Value& callback1, const std::string& text1,
                                    const engine::Value& callback2, const std::string& text2);
    static void ShowPlayerInfoPanel(const engine::Value& obj, const std::string& text);

    // A notice picture into a texture widget, through the object's board
    // loader (added when missing).
    static void LoadBoardBigImage(engine::SceneObject* obj, const std::string& url,
                                  engine::UITexture* texture);
    // A notice picture for a callback, through the loader object
    // "NoticeLoader<id>": found while an earlier request for the id still
    // runs (its callback is replaced then), else made.
    static void PreLoadBoardBigImage(std::int32_t id, const std::string& url,
                                     std::function<void(std::shared_ptr<engine::Texture2D>)> callback);

    // A label that grows freely wider than the width wraps at the width.
    static void ResetLabelHorizontalField(engine::UILabel* label, int width, int unused = 0);
    // The camera to the midpoint of the corners, then SetViewport from the UI camera.
    static void SetCullCameraViewPort(engine::Camera* camera, engine::Transform* topLeft,
                                      engine::Transform* bottomRight, engine::SceneObject* bounds);
    // With both corners: the camera's object gets a viewport, a UI camera
    // and a draggable camera bounded by `bounds`.
    static void SetViewport(engine::Camera* source, engine::Camera* camera, engine::Transform* topLeft,
                            engine::Transform* bottomRight, engine::Transform* bounds);

private:
    static engine::SceneObject* Template(engine::Ref<engine::SceneObject>& slot, const char* name,
                                         bool widget);
};

}  // namespace client
