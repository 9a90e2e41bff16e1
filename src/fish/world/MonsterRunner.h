#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "foundation/config/SceneObjectExt.h"

namespace client {

// Carried by a live fish's scene object; points back to its unit (null when
// never bound). The manager hands it the unit it built: the unit then lives
// as long as the object, and reads as gone once the object is destroyed.
// A copy of the object carries a runner bound to no unit.
class MonsterRunner : public engine::Behaviour, public IMonsterUnitHolder {
public:
    MonsterRunner();
    MonsterRunner(const MonsterRunner& other);
    ~MonsterRunner() override;
    // Registers "MonsterRunner" for templates (once).
    static void RegisterType();

    ZQSystem::ZQMonsterUnit* monster = nullptr;
    ZQSystem::ZQMonsterUnit* monsterUnit() const override { return monster; }

    // Takes the unit (bound to it) for the life of the object.
    void Own(std::unique_ptr<ZQSystem::ZQMonsterUnit> unit);
    bool ownsUnit() const { return static_cast<bool>(owned_); }

protected:
    void OnDestroy() override;

private:
    std::unique_ptr<ZQSystem::ZQMonsterUnit> owned_;
};

}  // namespace client
