#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "update/UpdateUiMain.h"

namespace client {

// The update screen as the scripts drive it: running it again, and the two
// questions its pages ask.
void RegisterUpdateUiMainLua(engine::LuaState& state) {
    engine::LuaClass<UpdateUiMain>(state, "UpdateUiMain")
        .Method("Run", [](UpdateUiMain& s, std::function<void()> done,
                          bool startupMode) { s.Run(std::move(done), startupMode); })
        .Method("GetExtId", [](UpdateUiMain& s) { return s.GetExtId(); })
        .Method("HideOtherUi", [](UpdateUiMain& s) { s.HideOtherUi(); });
}

}  // namespace client
