// The special deaths as frame-stepped timelines on the real fish manager,
// with fish on the table: what each death shows, reports, kills and counts.
#include <gtest/gtest.h>

#include "DeathFixture.h"
#include "rewards/deaths/IceFisDieLogic.h"
#include "rewards/deaths/LightningFishDieLogic.h"

namespace client::deathtest {
namespace {

// Follows the lightning and ice deaths through their score panels until the death objects are
// gone. Deaths lists what is still live under the logic's root, and an empty list is how the tests
// see that a death has ended. Only returns a component when exactly one death is there, so a null
// can mean none, several or another kind.
class DeathsTest : public DeathTest {
protected:
    void SetUp() override {
        DeathTest::SetUp();
        logic().RegisterLogicFun(uiParent);
    }
    // The death objects under "SpFishDieMg" still alive.
    std::vector<engine::SceneObject*> Deaths() const {
        std::vector<engine::SceneObject*> out;
        for (auto* c : logic().uiRoot()->children())
            if (c->IsAlive() && !c->isDestroyPending()) out.push_back(c);
        return out;
    }
    template <class D>
    D* Only() const {
        auto d = Deaths();
        return d.size() == 1 ? d[0]->GetComponent<D>() : nullptr;
    }
};

TEST_F(DeathsTest, TheLightningPanelCountsTheSumAndTheDeathEndsWithIt) {
    Put(100, 1002, 0.5f, 0.5f);
    Put(101, 1, 0.3f, 0.5f);
    logic().ActSpecialFishDie(1, SpecialFishType::Fish_Lightning, {Of(100, 1002, 400), Of(101, 1, 20)}, false,
                              0);
    auto* death = Only<LightningFishDieLogic>();
    ASSERT_NE(death, nullptr);
    SpecialDieUi* ui = death->scoreUi.Get();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->sceneObject()->name(), "fishUiRoot");
    ASSERT_TRUE(frames.StepUntil([&] { return Deaths().empty(); }, 60 * 10));
    // 400 + 20, the bonuses of both victims.
    EXPECT_EQ(ui->totalGold, 420);
    EXPECT_EQ(Kills(100), 1u);
    EXPECT_EQ(Kills(101), 1u);
}

TEST_F(DeathsTest, TheIcePanelRestartsAndAnOpponentsIceCountsOnItsOwn) {
    logic().ActSpecialFishDie(1, SpecialFishType::Fish_Ice, {Of(200, 1001, 20)}, false, 0);
    auto* ice = Only<IceFisDieLogic>();
    ASSERT_NE(ice, nullptr);
    engine::Ref<SpecialDieUi> own = ice->scoreUi;
    ASSERT_NE(own.Get(), nullptr);
    frames.StepSeconds(4.1f);
    // The count runs down from 10 and drops the fraction: 10 - 4.1 = 5.9 shows as 5, and one frame
    // after a restart it shows 9.
    EXPECT_EQ(PanelLabel(own.Get())->text, "5");
    logic().ActSpecialFishDie(2, SpecialFishType::Fish_Ice, {Of(201, 1001, 20, 2)}, true, 0);
    ASSERT_NE(ice->opponentUi.Get(), nullptr);
    EXPECT_NE(ice->opponentUi.Get(), own.Get());
    logic().ActSpecialFishDie(1, SpecialFishType::Fish_Ice, {Of(202, 1001, 20)}, false, 0);
    EXPECT_EQ(ice->scoreUi.Get(), own.Get()) << "the same panel starts over";
    frames.Step();
    EXPECT_EQ(PanelLabel(own.Get())->text, "9");
    // Just past the 10.5 s that an ice death lasts after its latest start.
    frames.StepSeconds(10.6f);
    EXPECT_TRUE(Deaths().empty());
}

}  // namespace
}  // namespace client::deathtest
