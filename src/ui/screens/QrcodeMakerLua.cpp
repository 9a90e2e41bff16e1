/*
 * Exposes the two widget-level calls of QrcodeMaker to Lua as static functions; MakePicture is not
 * bound, so scripts never handle the bare picture.
 */
#include "engine/core/SceneObject.h"
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "engine/ui/UITexture.h"
#include "ui/screens/QrcodeMaker.h"

namespace client {

void RegisterQrcodeMakerLua(engine::LuaState& state) {
    engine::LuaClass<QrcodeMaker>(state, "QrcodeMaker")
        .Static("CreateQrcode", &QrcodeMaker::CreateQrcode)
        .Static("SetQrcode", &QrcodeMaker::SetQrcode);
}

}  // namespace client
