/*
 * Publishes the CommonTransfer helpers to Lua as static functions. Those whose parameters the
 * binder can convert are bound by address; the rest go through small lambdas that unwrap script
 * vectors or turn a Lua function into a native callback. FansGroupAppLink is not bound, so scripts
 * reach it only through OpenFansGroupWeb.
 */
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaDelegate.h"
#include "engine/script/LuaState.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIToggle.h"
#include "foundation/util/ScriptVectors.h"
#include "startup/core/CommonTransfer.h"

namespace client {

void RegisterCommonTransferLua(engine::LuaState& state) {
    engine::LuaClass<CommonTransfer>(state, "CommonTransfer")
        .Static("CheckBitSiteValue", &CommonTransfer::CheckBitSiteValue)
        .Static("UpdateBitSiteValue", &CommonTransfer::UpdateBitSiteValue)
        .Static("GetArcadeMonsterTemplateId", &CommonTransfer::GetArcadeMonsterTemplateId)
        .Static("ShowAddScore",
                [](ScriptVec3 pos, std::int32_t score, bool isSelf, std::int32_t number) {
                    // The script vector is a wrapper, and its v member is the engine vector that
                    // the native call takes.
                    CommonTransfer::ShowAddScore(pos.v, score, isSelf, number);
                })
        .Static("IsEnableTestIPhoneX", &CommonTransfer::IsEnableTestIPhoneX)
        .Static("OpenFansGroupWeb", &CommonTransfer::OpenFansGroupWeb)
        .Static("AddInputOnChangeEvent",
                [](engine::UIInput* input, engine::ScriptValue fn) {
                    // LuaCallback<> has no argument types, matching the std::function<void()> that
                    // the widget lists hold.
                    CommonTransfer::AddInputOnChangeEvent(input, engine::LuaCallback<>(fn));
                })
        .Static("SetToggleOnChangeEvent",
                [](engine::UIToggle* toggle, engine::ScriptValue fn) {
                    CommonTransfer::SetToggleOnChangeEvent(toggle, engine::LuaCallback<>(fn));
                })
        .Static("GetLabelSize",
                [](std::string text, const engine::UILabel* label) {
                    // Wrapped again on the way out, so the size reaches the script as a
                    // ScriptVec2.
                    return ScriptVec2{CommonTransfer::GetLabelSize(text, label)};
                })
        .Static("SetUIScrollViewLast", &CommonTransfer::SetUIScrollViewLast);
}

}  // namespace client
