#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "fish/controllers/AnimMeshBaker.h"
#include "fish/controllers/MonsterCrossFadeBaker.h"

namespace client {

// A fish's baked-mesh animator for the scripts: they add it to the fish
// object, build its mesh from a template and set it as the unit's
// monsterAnimBaker; the animation controller plays through it from then on.
void RegisterMonsterAnimBakerLua(engine::LuaState& state) {
    engine::LuaClass<MonsterAnimBaker>(state, "MonsterAnimBaker")
        .Static("GetOrAdd", [](engine::SceneObject* fish,
                               bool crossFade) { return MonsterAnimBaker::GetOrAdd(fish, crossFade); })
        .Method("CreateBakerRes", [](MonsterAnimBaker& b, engine::SceneObject* fish,
                                     AnimMeshBaker* templ) { return b.CreateBakerRes(fish, templ); })
        .Method("CrossFade", [](MonsterAnimBaker& b, const std::string& clip,
                                engine::WrapMode wrap) { return b.CrossFade(clip, wrap); })
        .Method("PlayAnim", [](MonsterAnimBaker& b, const std::string& clip,
                               engine::WrapMode wrap) { return b.PlayAnim(clip, wrap); })
        .Method("GetAnimMeshBaker", [](const MonsterAnimBaker& b) { return b.GetAnimMeshBaker(); })
        .Property("playTime", [](const MonsterAnimBaker& b) { return b.playTime(); })
        .Property("hips", [](const MonsterAnimBaker& b) { return b.hips(); });
    engine::LuaClass<MonsterCrossFadeBaker>(state, "MonsterCrossFadeBaker").Base<MonsterAnimBaker>();
}

}  // namespace client
