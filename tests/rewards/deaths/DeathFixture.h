#pragma once

// The special deaths on the real fish manager: the sample packed, the
// special fish's rows, a UI root with the game panel, the dispatcher's roots
// and a script gun per chair, on the stepped clock at 1/60 s.
#include <string>
#include <vector>

#include "combat/table/SeatManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "fish/world/FishWorldFixture.h"
#include "foundation/util/GlobalObjs.h"
#include "rewards/deaths/SpecialDieUi.h"
#include "rewards/deaths/SpecialMonsterDieLogic.h"
#include "startup/lua/LuaManager.h"

namespace client::deathtest {

class DeathTest : public fishtest::FishWorldTest {
protected:
    void SetUp() override {
        FishWorldTest::SetUp();
        frames.SetDt(1.0f / 60);
        auto special = [&](std::int32_t id, std::int32_t prefab, SpecialFishType type, std::int32_t bonus) {
            auto& r = Row(id, prefab, 53);
            r.fish_type = type;
            r.bonus = bonus;
        };
        special(1001, 301, SpecialFishType::Fish_Ice, 20);
        special(1002, 302, SpecialFishType::Fish_Lightning, 40);
        special(1003, 303, SpecialFishType::Fish_HeiDong, 60);
        special(1004, 304, SpecialFishType::Fish_Bomb, 80);
        special(1, 201, SpecialFishType::Fish_Common, 2);
        special(2, 202, SpecialFishType::Fish_Common, 5);
        auto* root = engine::SceneObject::Create("UI Root");
        root->AddComponent<engine::UIRoot>();
        uiParent = engine::SceneObject::Create("HallPanel", root);
        uiParent->AddComponent<engine::UIPanel>();
        logic().ResetForTests();
        // A gun per chair, left to right along the bottom of the UI.
        auto& lua = this->lua();
        for (int chair = 0; chair < 6; ++chair) {
            auto* gun = engine::SceneObject::Create("gun" + std::to_string(chair), root);
            gun->transform().SetPosition(engine::Vector3(-50.0f + 20.0f * chair, -80, 0));
            guns.push_back(gun);
            lua.SetGlobal("TestGuns.g" + std::to_string(chair),
                          engine::Value(static_cast<engine::Object*>(gun)));
        }
        lua.DoString(R"(
            GunPanel = GunPanel or {}
            function GunPanel.GetGunTrans(chair)
                return TestGuns["g" .. chair]
            end
        )",
                     "=guns");
    }
    void TearDown() override {
        logic().ResetForTests();
        LuaManager::Close();
        FishWorldTest::TearDown();
    }
    static SpecialMonsterDieLogic& logic() { return SpecialMonsterDieLogic::instance(); }
    static engine::LuaState& lua() { return LuaManager::GetInstance().state(); }

    // A victim of a fish on the table (its position and kind), or of a guid
    // without a fish.
    Victim Of(std::int32_t guid, std::int32_t type, std::int64_t bonus, std::int32_t chair = 1) const {
        Victim v;
        v.type = type;
        v.tagId = guid;
        v.bonus = bonus;
        v.factor = 10;
        v.chair_id = chair;
        if (auto* u = mgr().GetMonsterUnitByGuid(guid)) {
            const auto p = u->selfTrans()->position();
            v.x = p.x;
            v.y = p.y;
            v.z = p.z;
        }
        return v;
    }
    // A fish of that kind on the table at a viewport point.
    MonsterUnit* Put(std::int32_t guid, std::int32_t id, float vx, float vy) {
        MonsterUnit* u = Create(guid, id, 53);
        if (u) PlaceAt(u, vx, vy);
        return u;
    }
    size_t Kills(std::int32_t guid) const {
        size_t n = 0;
        for (const Victim& v : rewards) n += v.tagId == guid;
        return n;
    }
    // The label of a death's score panel, or none.
    static engine::UILabel* PanelLabel(SpecialDieUi* ui) {
        if (!ui || !ui->panelObject.Get()) return nullptr;
        auto* score = ui->panelObject->Find("getScore_c");
        score = score ? score->Find("score") : nullptr;
        return score ? score->GetComponent<engine::UILabel>() : nullptr;
    }

    engine::SceneObject* uiParent = nullptr;
    std::vector<engine::SceneObject*> guns;
};

}  // namespace client::deathtest
