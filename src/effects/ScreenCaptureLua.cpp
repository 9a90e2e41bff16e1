#include <memory>

#include "effects/ScreenCapture.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"

namespace client {

namespace {
// The scripts hold handles, which own nothing: the last capture is kept
// for them until the next one, whose handle replaces it.
std::shared_ptr<engine::Texture2D>& LastCapture() {
    static std::shared_ptr<engine::Texture2D> last;
    return last;
}
}  // namespace

void RegisterScreenCaptureLua(engine::LuaState& state) {
    engine::LuaClass<ScreenCapture>(state, "ScreenCapture")
        .Static("Init", &ScreenCapture::Init)
        .Static("StartScreenCapture",
                []() -> engine::Texture2D* {
                    auto picture = ScreenCapture::StartScreenCapture();
                    if (LastCapture()) LastCapture()->Destroy();
                    LastCapture() = picture;
                    return picture.get();
                })
        .StaticProperty("showHorseLamp", [] { return ScreenCapture::showHorseLamp; },
                        [](bool on) { ScreenCapture::showHorseLamp = on; })
        .StaticProperty("s_camList", [] {
            std::vector<engine::Camera*> cams;
            for (const auto& r : ScreenCapture::cameras())
                if (r) cams.push_back(r.Get());
            return cams;
        });
}

}  // namespace client
