#pragma once

// The fish world on the stepped clock: the sample's fish models and AI
// trees as the pack tool builds them (packed once per test program), fish
// rows and paths of the tests' own, an orthographic fish camera, the
// combat side caught by recording hooks and a spy on the global events.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Settings.h"
#include "engine/render/Camera.h"
#include "fish/controllers/MonsterAiCache.h"
#include "fish/paths/FishPathLib.h"
#include "fish/paths/MovementCtrler.h"
#include "fish/story/StoryManager.h"
#include "fish/world/FishCombatPort.h"
#include "fish/world/MonsterMgr.h"
#include "fish/world/MonsterSpawnMgr.h"
#include "fish/world/MonsterUnit.h"
#include "foundation/config/ArcadeMonsterCfg.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/util/EngineUtils.h"
#include "foundation/util/GlobalObjs.h"
#include "pack/Pack.h"
#include "pack/PathWriter.h"
#include "startup/res/AssetBundleMgr.h"
#include "startup/res/ResourceManager.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"
#include "support/Paths.h"
#include "support/TempDir.h"

namespace client::fishtest {

using engine::Value;
using engine::ValueList;
using engine::Vector3;

// The tests' paths, all in the asset "0" (ids below 1000):
//   50  on screen, 120 units left to right (1.5 s);
//   51  from the screen to far off its right edge, 4 times as fast;
//   52  on screen with events: ChangeSpeed 0.5 at point 1, a tree event
//       "OnTurn" at 2, a reach-point event at 3;
//   53  a closed ring around the screen centre (never ends);
//   54  as 50, low on the screen (viewport y 0.05).
class TestPaths : public PathAssetSource {
public:
    TestPaths();
    bool HasBundle() const override { return true; }
    std::shared_ptr<const engine::Bytes> Read(const std::string& name) override;

private:
    std::shared_ptr<const engine::Bytes> file_;
};

// Every global event of interest with its values, in order.
class EventSpy {
public:
    explicit EventSpy(std::vector<std::string> names);
    ~EventSpy();
    struct Seen {
        std::string name;
        ValueList values;
    };
    const std::vector<Seen>& seen() const { return seen_; }
    std::vector<std::string> Names() const;
    // The values of the last event of that name, or none.
    std::optional<ValueList> Last(const std::string& name) const;
    size_t Count(const std::string& name) const;
    void Clear() { seen_.clear(); }

private:
    std::vector<std::string> names_;
    std::vector<Seen> seen_;
};

class FishWorldTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // A fish row of the tests' own (added to the table, removed afterwards).
    ArcadeMonsterCfgItem& Row(std::int32_t id, std::int32_t prefabId, std::int32_t path);
    MonsterUnit* Create(std::int32_t guid, std::int32_t id, std::int32_t path = -1) {
        return mgr().CreateMonster(guid, id, path);
    }
    // Places the unit so that the fish camera sees it at that viewport point.
    void PlaceAt(ZQSystem::ZQMonsterUnit* unit, float vx, float vy);
    Vector3 WorldAt(float vx, float vy) const;
    // One frame of the fish world as the game carrier runs it.
    void Frame(int n = 1);

    static MonsterMgr& mgr() { return MonsterMgr::instance(); }

    testsupport::FrameDriver frames{0.02f};
    testsupport::LogCapture log;
    engine::Camera* cam = nullptr;
    // What reached the attack coordinator.
    std::vector<Victim> rewards;
    std::vector<std::int64_t> scores;
    bool topSeat = false;
    EventSpy spy{{"ON_MONSTER_CREATE", "ON_MONSTER_CACHE_POOL", "ON_MONSTER_DIE_ANI_DONE", "MONSTER_SECKILL",
                  "KILL_ADS_FISH", "SPECIAL_FISH_FIRST_SHOW_CHECK", "ON_FISH_NET_EMPTY",
                  "ON_TABLE_FISH_NET_RESULT", "ON_FISH_NET_DROP", "PLAYER_FISH_NET_COMBO",
                  "ON_FISH_NET_RESULT", "ON_SPAWN_FISH_SCRIPT", "ON_OCTOPUS_BONUS",
                  "MONSTER_RANDOM_SAY_WORDS", "MONSTER_RANDOM_AUDIO"}};

private:
    static testsupport::TempDir& Content();
    std::vector<std::int32_t> rows_;
    decltype(FishCombatPort::killMonster) savedKill_;
    decltype(FishCombatPort::showScoreNum) savedScore_;
    decltype(FishCombatPort::isUiTopSeat) savedTop_;
    decltype(FishCombatPort::chairOfUid) savedChair_;
    decltype(EngineUtils::hooks.myChairId) savedMyChair_;
};

// A path event of a class, as path files carry them.
PathEventPtr Event(const std::string& json);

}  // namespace client::fishtest
