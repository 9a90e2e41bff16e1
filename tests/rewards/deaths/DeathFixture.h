#pragma once

// The special deaths on the real fish manager: the sample packed, the
// special fish's rows, a UI root with the game panel, the dispatcher's roots
// and a script gun per chair, on the stepped clock at 1/60 s.
#include <string>
#include <vector>

#include "combat/hit/ColliderManager.h"
#include "combat/hit/FireNetCache.h"
#include "combat/table/SeatManager.h"
#include "effects/audio/ZQAudioMgr.h"
#include "effects/scene/ShakeCamera.h"
#include "engine/audio/null/NullAudioBackend.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "fish/world/FishWorldFixture.h"
#include "foundation/config/GlobalCfg.h"
#include "foundation/config/XmlCfgUtil.h"
#include "foundation/util/GlobalObjs.h"
#include "rewards/FishScatteringCfg.h"
#include "rewards/deaths/SpecialDieUi.h"
#include "rewards/deaths/SpecialMonsterDieLogic.h"
#include "startup/lua/LuaManager.h"
#include "support/SampleContent.h"

namespace client::deathtest {

class DeathTest : public fishtest::FishWorldTest {
protected:
    void SetUp() override {
        FishWorldTest::SetUp();
        frames.SetDt(1.0f / 60);
        // Far back, so that a fish's circle on the screen is a pixel or so
        // and the nets' own radii decide what they catch; the pool is the
        // plane z = 0, and fish right of x = 30 count as parked.
        cam->transform().SetPosition({0, 0, -10000});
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
        special(20, 220, SpecialFishType::Fish_King, 50);
        special(30, 230, SpecialFishType::Fish_Scattering, 30);
        engine::Screen::SetResolution(1280, 720);
        GlobalCfg::instance() = GlobalCfg();
        GlobalCfg::instance().InitCfg();
        ShakeCamera::instance()->InitCfg();
        ZQSystem::ZQAudioMgr::instance().ResetForTests();
        ZQSystem::ZQAudioMgr::instance().Init();
        engine::NullAudioBackend::Active()->ClearRecords();
        ColliderManager::Init();
        FireNetCache::instance().Clear();
        FishScatteringCfg::instance().Clear();
        auto scatter = XmlCfgUtil::CreateReader(testsupport::ReadText(
            testsupport::SourceDir() / "resources/sample/config/essentialconfig/scatteringFishCfg.xml"));
        FishScatteringCfg::instance().Initialize(scatter.get());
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
        FireNetCache::instance().Clear();
        FishScatteringCfg::instance().Clear();
        GlobalCfg::instance() = GlobalCfg();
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
    // A fish of that kind held still on the table at a viewport point.
    MonsterUnit* Put(std::int32_t guid, std::int32_t id, float vx, float vy) {
        MonsterUnit* u = Create(guid, id, 53);
        if (!u) return nullptr;
        u->DispatchCtrlerEvent("CHANGE_SPEED_FACTOR", {engine::Value(0)});
        u->selfTrans()->SetPosition(At(vx, vy));
        return u;
    }
    // The pool's point seen at a viewport point.
    engine::Vector3 At(float vx, float vy) const {
        engine::Vector3 p = WorldAt(vx, vy);
        p.z = 0;
        return p;
    }
    // The nets reported for a net type: their count and the guids in them.
    static std::pair<std::int32_t, std::vector<std::int64_t>> Reports(std::int32_t netType) {
        for (const auto& [key, data] : FireNetCache::instance().buckets())
            if (key.netType == netType) {
                std::vector<std::int64_t> guids;
                for (const auto& v : data.victims) guids.push_back(v.tagId());
                return {data.count, guids};
            }
        return {0, {}};
    }
    // Sounds played whose clip name holds the text.
    static size_t Sounds(const std::string& part) {
        size_t n = 0;
        for (const auto& r :
             engine::NullAudioBackend::Active()->Records(engine::NullAudioBackend::Kind::Play))
            n += r.clip.find(part) != std::string::npos;
        return n;
    }
    // The names of the live objects under an object.
    static std::vector<std::string> Under(engine::SceneObject* o) {
        std::vector<std::string> out;
        if (o)
            for (auto* c : o->children())
                if (c->IsAlive() && !c->isDestroyPending()) out.push_back(c->name());
        return out;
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
