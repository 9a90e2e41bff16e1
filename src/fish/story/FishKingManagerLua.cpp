/*
 * Exposes the fish king singleton to the scripts, mostly by passing each call straight through to
 * the C++ method of the same name. Scripts reach the object through the static property and should
 * load the table with InitCfg before they ask about kings. For a kill they hand the victims to
 * DieCache_2 and then call Lightning.
 */
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "fish/story/FishKingManager.h"
#include "fish/world/MonsterUnit.h"
#include "foundation/log/GameLogger.h"

namespace client {

// The fish kings for the scripts, on FishKingManager.instance: the table,
// the catch extension of a hit king, the victim cache and the shows.
void RegisterFishKingManagerLua(engine::LuaState& state) {
    using M = FishKingManager;
    engine::LuaClass<M>(state, "FishKingManager")
        .StaticProperty("instance", [] { return &M::instance(); })
        .Method("InitCfg", [](M& m) { m.InitCfg(); })
        .Method("SetRootPanel", [](M& m, engine::SceneObject* panel) { m.SetRootPanel(panel); })
        .Method("IsKingsPeople",
                [](const M& m, std::int32_t king, std::int32_t fish) { return m.IsKingsPeople(king, fish); })
        .Method("GetKingOfPeple", [](const M& m, std::int32_t fish) { return m.GetKingOfPeple(fish); })
        .Method("GetDemes",
                [](const M& m, MonsterUnit* king, std::int32_t kingId) { return m.GetDemes(king, kingId); })
        .Method("Hited", [](M& m, MonsterUnit* king, std::int32_t chair) { return m.Hited(king, chair); })
        .Method("DieCache_2",
                [](M& m, engine::Value victims) {
                    auto list = Victim::ListFromValue(victims);
                    // A value that cannot be read as a victim list is logged and caches nothing.
                    // The script still gets true, the same result as for a good list, so it cannot
                    // tell the two apart.
                    if (!list) {
                        GameLogger::LogError("FishKingManager DieCache_2: not a list of victims");
                        return true;
                    }
                    return m.DieCache_2(*list);
                })
        .Method("Lightning", [](M& m, bool flag, std::int32_t chair) { m.Lightning(flag, chair); })
        .Method("ClearVictims", [](M& m) { m.ClearVictims(); });
}

}  // namespace client
