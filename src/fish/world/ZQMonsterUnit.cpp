#include "fish/world/ZQMonsterUnit.h"

#include "fish/world/MonsterRunner.h"

namespace client::ZQSystem {

void ZQMonsterUnit::SetMonsterGo(engine::SceneObject* go) {
    go_ = engine::Ref<engine::SceneObject>(go);
    if (!go) return;
    auto* runner = go->GetComponent<MonsterRunner>();
    if (!runner) runner = go->AddComponent<MonsterRunner>();
    if (runner) runner->monster = this;
}

}  // namespace client::ZQSystem
