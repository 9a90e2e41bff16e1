/*
 * Gives Lua the static side of the publishing notice; the text getter reads whatever has been
 * parsed so far and does not load anything itself.
 */
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "ui/screens/PublishInfoHelper.h"

namespace client {

void RegisterPublishInfoHelperLua(engine::LuaState& state) {
    engine::LuaClass<PublishInfoHelper>(state, "PublishInfoHelper")
        .Static("ReadInfoJson", &PublishInfoHelper::ReadInfoJson)
        .Static("GetPublishText", &PublishInfoHelper::GetPublishText)
        // The parsed resource as its JSON text, or nil.
        .StaticProperty("s_infoJd", []() -> engine::Value {
            // Stays nil until ReadInfoJson or a component's Start has succeeded.
            return PublishInfoHelper::s_infoJd ? engine::Value(PublishInfoHelper::s_infoJd->dump())
                                               : engine::Value();
        });
}

}  // namespace client
