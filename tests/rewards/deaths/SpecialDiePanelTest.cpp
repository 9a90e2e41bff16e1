// The score panels on the sample's templates 85 to 88: where they fly, what
// the scripts' answer does, the ice panel's count-down, and the scripts'
// question whether the award waits for the death animation.
#include <gtest/gtest.h>

#include "DeathFixture.h"
#include "combat/table/MyInfoMgr.h"
#include "engine/ui/UITweener.h"
#include "rewards/deaths/SpecialDieUi.h"

namespace client::deathtest {
namespace {

// Drives score panels through their public calls and reads back what a player would see: the fly
// tween's target, the label text and the callback that marks the end. A test first seats the local
// player or installs script functions, then builds a panel with Panel, and steps frames where the
// result takes time. Seats and the uid live in process-wide singletons, so they are cleared before
// the base fixture goes down.
class SpecialDiePanelTest : public DeathTest {
protected:
    void TearDown() override {
        SeatManager::instance().Reset();
        MyInfoMgr::instance().SetUid(std::nullopt);
        DeathTest::TearDown();
    }
    template <class Ui = SpecialDieUi>
    Ui* Panel(std::int32_t monster, std::int32_t templ, std::int32_t chair) {
        auto* own = engine::SceneObject::Create("fishUiRoot", uiParent);
        auto* ui = own->AddComponent<Ui>();
        ui->Setup(monster, templ, engine::Vector3(0, 0, 0), false, chair);
        return ui;
    }
    // Where the panel flies, in its parent's space.
    static engine::Vector3 Target(SpecialDieUi* ui) {
        // A panel without a tween answers 999 on every axis, so the comparison fails with a plain
        // number instead of a null dereference.
        auto* t = ui->panelObject->GetComponent<engine::TweenPosition>();
        return t ? t->to : engine::Vector3(999, 999, 999);
    }
    static void Seat(int local) {
        MyInfoMgr::instance().SetUid(std::string("me"));
        SeatManager::instance().SetChairId("me", local);
    }
};

TEST_F(SpecialDiePanelTest, ThePanelFliesAboveOrBelowTheKillersCannon) {
    struct Case {
        int killer, local;
        float offset;
    };
    // The rows fit two sides, chairs 0 to 2 and 3 to 5. Killer and viewer on one side give +80, as
    // 3 seen from 4; opposite sides give -80, as 4 seen from 1.
    for (Case c : {Case{4, 1, -80}, Case{2, 0, 80}, Case{1, 1, 80}, Case{3, 4, 80}}) {
        Seat(c.local);
        SpecialDieUi* ui = Panel(1002, 87, c.killer);
        ASSERT_NE(ui->panelObject.Get(), nullptr);
        auto* gun = guns[c.killer];
        // The gun's world position is brought into the space the tween's target uses before the 80
        // units are added.
        const engine::Vector3 gunLocal = ui->transform().InverseTransformPoint(gun->transform().position());
        EXPECT_NEAR(Target(ui).y, gunLocal.y + c.offset, 1e-3) << c.killer << " seen from " << c.local;
        EXPECT_NEAR(Target(ui).x, gunLocal.x, 1e-3);
    }
    // No cannon for the chair: toward the origin (another side: below), with
    // the error line.
    Seat(0);
    lua().DoString("TestGuns.g5 = nil", "=guns");
    SpecialDieUi* none = Panel(1002, 87, 5);
    EXPECT_NEAR(Target(none).y, none->transform().InverseTransformPoint({0, 0, 0}).y - 80, 1e-3);
    EXPECT_TRUE(log.Contains("GetGunPosInUi"));
}

TEST_F(SpecialDiePanelTest, TheScriptsAnswerDecidesWhetherThePanelCounts) {
    struct Case {
        const char* answer;  // the body of ShowSpecialFishBigAward, or none
        bool counts;
    };
    // Only a returned true hands the display to the scripts; false, no value, a raised error and a
    // missing function all leave the counting to the panel.
    for (Case c : {Case{"return true", false}, Case{"return false", true}, Case{"return", true},
                   Case{"error('boom')", true}, Case{nullptr, true}}) {
        lua().DoString(c.answer ? std::string("BigAwardMgr = { ShowSpecialFishBigAward = function() ") +
                                      c.answer + " end }"
                                : std::string("BigAwardMgr = nil"),
                       "=award");
        SpecialDieUi* ui = Panel(1004, 86, 1);
        int ended = 0;
        ui->onShowEnd = [&] { ++ended; };
        ui->ShowValue(10);
        SCOPED_TRACE(c.answer ? c.answer : "no function");
        auto* group = ui->panelObject->Find("getScore_c");
        EXPECT_EQ(group->activeSelf(), c.counts);
        frames.StepSeconds(1.0f);
        EXPECT_EQ(ended, c.counts ? 0 : 1) << "a script-shown award ends the panel at once";
        // Five more seconds let a counting panel finish, and show that a panel already ended by
        // the scripts does not report its end twice.
        frames.StepSeconds(5.0f);
        EXPECT_EQ(ended, 1);
        if (c.counts) {
            EXPECT_EQ(PanelLabel(ui)->text, "10");
        }
    }
    // The sample's phases of 0.3 s reach each target at their ends.
    lua().DoString("BigAwardMgr = nil", "=award");
    SpecialDieUi* ui = Panel(1004, 86, 1);
    ui->phaseTime = 0.3f;
    std::vector<std::string> seen;
    ui->ShowValue(9);
    for (int i = 0; i < 200; ++i) {
        // The state is read before the step, because the label holds a phase's final value in the
        // very frame where the state moves on. With 9 gold those values are 3, 6 and 9.
        const int before = ui->rollState;
        frames.Step();
        if (before >= 1 && before <= 3 && ui->rollState != before) seen.push_back(PanelLabel(ui)->text);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"3", "6", "9"}));
}

TEST_F(SpecialDiePanelTest, ATemplateWithoutItsChildrenEndsThePanelWithOneError) {
    SpecialDieUi* ui = Panel(1004, 64, 1);  // any object without "getScore_c"
    int ended = 0;
    ui->onShowEnd = [&] { ++ended; };
    // The end is reported inside ShowValue, before any frame is stepped.
    ui->ShowValue(10);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(log.Count("SpecialDieUi: template 64 lacks getScore_c"), 1u);
    SpecialDieUi* noRow = Panel(4242, 86, 1);
    noRow->onShowEnd = [&] { ++ended; };
    noRow->ShowValue(10);
    EXPECT_EQ(ended, 2) << "a panel without its monster row ends too";
}

TEST_F(SpecialDiePanelTest, TheIcePanelCountsDownFromNineAndGoesAfterTenAndAHalfSeconds) {
    auto* ice = Panel<SpecialDieUiIceFish>(1001, 85, 1);
    ice->ShowValue(10);
    // The Ref turns null once the panel is destroyed, which the raw ice pointer cannot show, so
    // the loop asks it before touching the panel.
    engine::Ref<engine::SceneObject> own = ice->sceneObject();
    std::vector<std::string> shown;
    float t = 0;
    while (own.Get() && t < 12) {
        frames.Step();
        t += frames.dt();
        if (!own.Get() || own->isDestroyPending()) break;
        auto* l = PanelLabel(ice);
        if (l && (shown.empty() || shown.back() != l->text)) shown.push_back(l->text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"9", "8", "7", "6", "5", "4", "3", "2", "1", "0"}));
    EXPECT_NEAR(t, 10.5f, 0.05f);
}

TEST_F(SpecialDiePanelTest, WhetherTheAwardWaitsForTheDeathAnimationComesFromTheScripts) {
    EXPECT_FALSE(BigAwardLuaQuery::WaitsForDieAnimation(1003)) << "no function";
    lua().DoString("BigAwardMgr = { IsPlayOnFinishDieAni = function(id) return id == 1003 end }", "=award");
    EXPECT_TRUE(BigAwardLuaQuery::WaitsForDieAnimation(1003)) << "looked up again after a miss";
    EXPECT_FALSE(BigAwardLuaQuery::WaitsForDieAnimation(1004));
    // The new function returns nothing, yet 1003 still gets true: the function found by the
    // earlier call stays in use.
    lua().DoString("BigAwardMgr.IsPlayOnFinishDieAni = function() end", "=award");
    EXPECT_TRUE(lua().DoString("return BigAwardLuaQuery.WaitsForDieAnimation(1003)", "=award").at(0).AsBool())
        << "the handle is kept";
}

}  // namespace
}  // namespace client::deathtest
