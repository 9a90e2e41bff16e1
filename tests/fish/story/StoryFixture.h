#pragma once

// The story waves on the fish world of the tests: formation paths of the
// tests' own, fish kinds 1 to 3 (and a scattering kind 30), and stories
// written as XML text into the story manager's table.
#include <map>
#include <memory>
#include <string>

#include "../world/FishWorldFixture.h"
#include "engine/assets/XmlDocument.h"
#include "fish/paths/FormationPathLib.h"
#include "fish/story/DefaultStoryPath.h"
#include "fish/story/StoryFishQueue.h"
#include "fish/story/StoryMachine.h"
#include "fish/story/StoryManager.h"

namespace client::fishtest {

// "fs_line": 120 units across the screen (1.5 s at speed 1); "fs_long":
// 400 units (5 s); "fs_ring": a closed ring round the centre.
class TestFormations : public PathAssetSource {
public:
    TestFormations() {
        auto line = [](std::int32_t id, float from, float to) {
            pack::PathRecordSource r;
            r.id = id;
            for (int k = 0; k < 5; ++k)
                r.points.push_back({from + (to - from) * static_cast<float>(k) / 4.0f, 0, 0});
            return r;
        };
        paths_["fs_line"] = std::make_shared<engine::Bytes>(pack::WriteFormationPath(line(1, -60, 60)));
        paths_["fs_long"] = std::make_shared<engine::Bytes>(pack::WriteFormationPath(line(2, -60, 340)));
        pack::PathRecordSource ring;
        ring.id = 3;
        ring.closed = true;
        for (int k = 0; k < 8; ++k) {
            const float a = 6.2831853f * static_cast<float>(k) / 8.0f;
            ring.points.push_back({50 * std::cos(a), 50 * std::sin(a), 0});
        }
        paths_["fs_ring"] = std::make_shared<engine::Bytes>(pack::WriteFormationPath(ring));
    }
    bool HasBundle() const override { return true; }
    std::shared_ptr<const engine::Bytes> Read(const std::string& name) override {
        auto it = paths_.find(name);
        return it == paths_.end() ? nullptr : it->second;
    }

private:
    std::map<std::string, std::shared_ptr<const engine::Bytes>> paths_;
};

class StoryTest : public FishWorldTest {
protected:
    void SetUp() override {
        FishWorldTest::SetUp();
        FormationPathLib::instance().ResetForTests();
        FormationPathLib::instance().SetSource(std::make_unique<TestFormations>());
        for (std::int32_t id : {1, 2, 3}) Row(id, 201, 50);
        Row(30, 201, 50).fish_type = SpecialFishType::Fish_Scattering;
    }
    void TearDown() override {
        StoryManager::instance().ClearAllStory();
        frames.Step();
        FormationPathLib::instance().SetSource(nullptr);
        FormationPathLib::instance().ResetForTests();
        FishWorldTest::TearDown();
    }

    static StoryManager& stories() { return StoryManager::instance(); }

    // An "array" element: every required attribute at 0 (name "S<id>")
    // unless given, then the body.
    static std::string Array(std::int32_t id, std::map<std::string, std::string> attrs,
                             const std::string& body) {
        std::map<std::string, std::string> all = {{"name", "S" + std::to_string(id)},
                                                  {"is_clean_fish", "0"},
                                                  {"clean_delay", "0"},
                                                  {"disable_spawn_delay", "0"},
                                                  {"enable_spawn_delay", "0"},
                                                  {"execute_delay", "0"},
                                                  {"keep_time", "0"},
                                                  {"effect_prefab_id", "0"}};
        for (auto& [k, v] : attrs) all[k] = v;
        std::string text = "<array id=\"" + std::to_string(id) + "\"";
        for (const auto& [k, v] : all) text += " " + k + "=\"" + v + "\"";
        return text + ">" + body + "</array>";
    }
    // Stories into the manager's table.
    static void Load(const std::string& arrays) {
        auto doc = engine::XmlDocument::Parse("<root>" + arrays + "</root>");
        stories().LoadStories(doc->Doc());
    }
    MonsterUnit* Fish(std::int32_t guid) const {
        return dynamic_cast<MonsterUnit*>(mgr().GetMonsterUnitByGuid(guid));
    }
    // The machine's "Path" objects at the top (none before the paths start).
    static int PathObjects(const StoryMachine* m) {
        const StoryObject* o = m ? m->storyObject() : nullptr;
        return o ? static_cast<int>(o->pathObjList.size()) : 0;
    }
    // The errors and warnings logged so far, one a line.
    std::string Failures() const {
        std::string out;
        for (const auto& e : log.Entries())
            if (e.type != engine::LogType::Log) out += e.text + "\n";
        return out;
    }
    // Frames until the condition holds (at most `limit`); the frames taken.
    template <class F>
    int FramesUntil(F done, int limit = 2000) {
        int n = 0;
        while (!done() && n < limit) {
            Frame();
            ++n;
        }
        return n;
    }
};

}  // namespace client::fishtest
