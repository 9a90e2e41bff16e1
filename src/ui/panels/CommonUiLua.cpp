/*
 * Binds the static functions of CommonUi into a Lua state, so a script call lands in the same
 * native code that C++ callers use. Functions whose parameters need no change are bound by
 * address; the rest go through a small lambda, for instance to unpack a vector, to wrap a script
 * function as a native callback or to pick one C++ overload. The binding keeps no state of its
 * own: the blocker and the wait-loading panel stay in CommonUi's static fields, shared by both
 * sides.
 */
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaDelegate.h"
#include "engine/script/LuaState.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "foundation/util/LuaVector3.h"
#include "ui/panels/CommonUi.h"

namespace client {

// The scripts make the same small pieces of interface, under the same names.
void RegisterCommonUiLua(engine::LuaState& state) {
    using engine::SceneObject;
    using engine::ScriptValue;
    using engine::Value;
    // LoadPlayerHead and CreateWaitLoadingPanel are bound once for each C++ overload. The bare
    // address of an overloaded function is ambiguous, so these entries are lambdas whose parameter
    // lists settle which one is called; a new overload needs its own entry to reach the scripts.
    engine::LuaClass<CommonUi>(state, "CommonUi")
        .Static("CreatePanel", &CommonUi::CreatePanel)
        .Static("CreateWidget",
                [](SceneObject* parent, const std::string& name, LuaVector3 position) {
                    return CommonUi::CreateWidget(parent, name, position.v);
                })
        .Static("CreateFlyTips", &CommonUi::CreateFlyTips)
        .Static("CreateFlyTipsWithTime", &CommonUi::CreateFlyTipsWithTime)
        .Static("CreatePlayerHead",
                [](SceneObject* parent, const std::string& url, ScriptValue onClick) {
                    return CommonUi::CreatePlayerHead(parent, url,
                                                      engine::LuaCallback<SceneObject*>(onClick));
                })
        .Static("LoadPlayerHead",
                [](SceneObject* target, engine::UITexture* texture, engine::UISprite* sprite,
                   const std::string& url) { CommonUi::LoadPlayerHead(target, texture, sprite, url); })
        .Static("LoadPlayerHead",
                [](engine::UITexture* texture, const std::string& url, ScriptValue completion) {
                    // This overload takes no default sprite; the flag passed to the completion is
                    // how the script learns whether the picture loaded.
                    CommonUi::LoadPlayerHead(texture, url, engine::LuaCallback<bool>(completion));
                })
        .Static("LoadPlayerHeadRound", &CommonUi::LoadPlayerHeadRound)
        .Static("CreateFullScreenCollider", &CommonUi::CreateFullScreenCollider)
        .Static("DestroyFullScreenCollider", &CommonUi::DestroyFullScreenCollider)
        .Static("SetFishModeBlack", &CommonUi::SetFishModeBlack)
        .Static("CreateWaitLoadingPanel", [] { return CommonUi::CreateWaitLoadingPanel(); })
        .Static("CreateWaitLoadingPanel",
                [](const std::string& text) { return CommonUi::CreateWaitLoadingPanel(text); })
        .Static("CreateWaitLoadingPanel",
                [](SceneObject* parent, const std::string& text) {
                    return CommonUi::CreateWaitLoadingPanel(parent, text);
                })
        .Static("DestroyWaitLoadingPanel", &CommonUi::DestroyWaitLoadingPanel)
        .Static("CreateNoticeTipsDlg",
                [](Value obj, const std::string& text, Value callback1, const std::string& text1,
                   Value callback2, const std::string& text2) {
                    // Both callbacks stay plain script values instead of being wrapped as native
                    // ones, because they are handed on as arguments to a script function.
                    CommonUi::CreateNoticeTipsDlg(obj, text, callback1, text1, callback2, text2);
                })
        .Static("ShowPlayerInfoPanel",
                [](Value obj, const std::string& text) { CommonUi::ShowPlayerInfoPanel(obj, text); })
        .Static("LoadBoardBigImage", &CommonUi::LoadBoardBigImage)
        .Static("PreLoadBoardBigImage",
                [](int id, const std::string& url, ScriptValue callback) {
                    // The native side delivers a shared_ptr, the script side takes a raw pointer,
                    // so the wrapper is made for the pointer and a second lambda converts. It
                    // captures the wrapper by copy, since the picture may arrive after this call
                    // has returned.
                    auto call = engine::LuaCallback<engine::Texture2D*>(callback);
                    CommonUi::PreLoadBoardBigImage(id, url,
                                                   [call](std::shared_ptr<engine::Texture2D> texture) {
                                                       // The shared_ptr parameter keeps the texture alive
                                                       // while the script function runs; the raw pointer
                                                       // itself carries no ownership.
                                                       if (call) call(texture.get());
                                                   });
                })
        .Static("ResetLabelHorizontalField",
                [](engine::UILabel* label, int width, int unused) {
                    CommonUi::ResetLabelHorizontalField(label, width, unused);
                })
        .Static("SetCullCameraViewPort", &CommonUi::SetCullCameraViewPort)
        .Static("SetViewport", &CommonUi::SetViewport);
}

}  // namespace client
