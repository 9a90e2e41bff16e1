// The jump game at 60 frames a second on a seeded random: the piece's
// charge, flight, landings and death, the combo, and the restart.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/render/BoxCollider2D.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "startup/res/WidgetSlot.h"
#include "support/FrameDriver.h"
#include "ui/panels/UIButtonEx.h"
#include "ui/screens/QJumpGameRunner.h"

namespace client {
namespace {

using engine::SceneObject;
using engine::Vector3;

// Puts the whole game together in code and runs it at a fixed 1/60 s a frame, so hold times can be
// counted in frames. Build makes a fresh game and can be called several times in a test; the
// fixture's raw pointers then refer to the latest one. Tests play either through the mouse button,
// with Jump and Settle, or by LandOnNext, which hands a landing straight to the runner and skips
// the flight. The seed fixes the random draws, so a game with the same seed and the same input can
// be repeated.
class JumpGameTest : public ::testing::Test {
protected:
    // The screen: a clipping view holding the piece and the block template,
    // the labels, the light and the game-over panel with its button.
    void Build(std::uint32_t seed, float pieceX = 0) {
        // The old driver has to go first: a plain assignment would create the new one while the
        // old is still alive.
        driver.reset();  // each game on a scene of its own
        driver = std::make_unique<testsupport::FrameDriver>(1.0f / 60);
        // Seeded before any game object exists, so nothing draws from the random numbers of an
        // earlier game.
        engine::Random::InitState(seed);
        engine::Input::Reset();
        SceneObject* root = SceneObject::Create("JumpGame");
        SceneObject* atlasObj = SceneObject::Create("Atlas", root);
        auto* atlas = atlasObj->AddComponent<engine::UIAtlas>();
        // The fishb_back entry is there to be left out: the first test expects two icon names from
        // these three sprites.
        atlas->sprites = {{"fish1", 0, 0, 10, 10}, {"fishb_back", 0, 0, 10, 10}, {"fish2", 0, 0, 10, 10}};
        SceneObject* view = SceneObject::Create("View", root);
        panel = view->AddComponent<engine::UIPanel>();

        SceneObject* tpl = SceneObject::Create("Block", view);
        tpl->transform().SetLocalPosition(Vector3(0, -48, 0));
        auto* top = tpl->AddComponent<engine::BoxCollider2D>();
        top->isTrigger = true;
        // The landing strip is 4 high around y -2 of the block. With the block at -48 it covers
        // -52 to -48 in the view, and the piece comes to stand at -50.
        top->offset = engine::Vector2(0, -2);
        top->size = engine::Vector2(400, 4);
        auto* slot = tpl->AddComponent<WidgetSlot>();
        // The part names are the keys in the widget slot as well as the names of the child
        // objects, and the first test looks up fishIcon by its object name.
        for (const char* part : {"blockSpr", "center", "fishIcon", "fishIcon2"}) {
            SceneObject* o = SceneObject::Create(part, tpl);
            if (std::string(part) != "center")
                o->AddComponent<engine::UISprite>()->atlas = engine::Ref<engine::UIAtlas>(atlas);
            else
                o->SetActive(false);
            slot->items.push_back({part, engine::Ref<SceneObject>(o)});
        }
        tpl->AddComponent<QJumpBlockCtrler>();

        SceneObject* pieceObj = SceneObject::Create("Piece", view);
        pieceObj->transform().SetLocalPosition(Vector3(pieceX, 0, 0));
        pieceObj->AddComponent<engine::UIWidget>()->SetDimensions(40, 40);
        pieceObj->AddComponent<engine::BoxCollider2D>()->size = engine::Vector2(40, 40);
        piece = pieceObj->AddComponent<QJumpPlayerCtrler>();
        dot = SceneObject::Create("Dot", pieceObj);
        dot->SetActive(false);
        piece->m_dot = engine::Ref<SceneObject>(dot);

        // Makes an object with a label under the root and returns the reference to store in the
        // runner.
        auto label = [&](const char* name) {
            return engine::Ref<engine::UILabel>(
                SceneObject::Create(name, root)->AddComponent<engine::UILabel>());
        };
        // The runner is added first and wired afterwards. All of its references have to be set
        // before the Step at the end of Build gives it its first frame.
        runner = root->AddComponent<QJumpGameRunner>();
        runner->uiPanel = engine::Ref<engine::UIPanel>(panel);
        runner->scoreLbl = label("score");
        runner->gameOverScoreLbl = label("overScore");
        runner->historyMaxScoreLbl = label("best");
        runner->addScoreLbl = label("add");
        SceneObject* light = SceneObject::Create("perfect", root);
        light->AddComponent<engine::UIWidget>();
        light->SetActive(false);
        runner->perfectLight = engine::Ref<SceneObject>(light);
        gameOver = SceneObject::Create("gameOver", root);
        gameOver->SetActive(false);
        runner->gameOverPanel = engine::Ref<SceneObject>(gameOver);
        SceneObject* btnObj = SceneObject::Create("restart", root);
        btnObj->AddComponent<engine::UIWidget>();
        button = btnObj->AddComponent<UIButtonEx>();
        runner->btnEx = engine::Ref<UIButtonEx>(button);
        runner->player = engine::Ref<QJumpPlayerCtrler>(piece);
        runner->block = engine::Ref<SceneObject>(tpl);
        // After this frame the first two blocks exist and the piece is still falling; tests call
        // Settle to wait for the landing.
        driver->Step();
    }
    void TearDown() override {
        engine::Input::Reset();
        driver.reset();
    }

    // Frames until the piece stands (or dies); false when it never does.
    bool Settle(int maxFrames = 400) {
        // True covers death as well as a landing, so a test that cares has to check the state
        // afterwards. 400 frames are a little under 7 seconds of play.
        return driver->StepUntil([&] { return piece->state() != QJumpPlayerState::Jumping; }, maxFrames);
    }
    // Holds the button for n frames and lets go.
    void Jump(int holdFrames) {
        engine::Input::PressMouseButton(0);
        // The hold is the charge: 30 frames make half a second.
        driver->Step(holdFrames);
        engine::Input::ReleaseMouseButton(0);
        // The game sees the release in this frame. Without it a Settle right after could find the
        // piece still standing and return at once.
        driver->Step();
    }
    engine::BoxCollider2D* NextBox() const {
        return runner->NextBlock()->sceneObject()->GetComponent<engine::BoxCollider2D>();
    }
    // The piece placed d units right of the next block's centre, landing there.
    void LandOnNext(float d) {
        Vector3 p = piece->transform().localPosition();
        p.x = runner->NextBlock()->transform().localPosition().x + d;
        piece->transform().SetLocalPosition(p);
        // Reports the landing directly, so a test can choose the exact distance from the centre
        // without finding a hold time for it.
        runner->OnJumpFinish(NextBox());
    }

    // Replaced by each Build, along with the scene that the pointers below refer to.
    std::unique_ptr<testsupport::FrameDriver> driver;
    engine::UIPanel* panel = nullptr;
    QJumpPlayerCtrler* piece = nullptr;
    QJumpGameRunner* runner = nullptr;
    SceneObject* dot = nullptr;
    SceneObject* gameOver = nullptr;
    UIButtonEx* button = nullptr;
};

TEST_F(JumpGameTest, ThePieceDropsOntoTheFirstBlockAndTheNextRisesAGapAway) {
    Build(7);
    ASSERT_TRUE(runner->Block(0) && runner->Block(1));
    EXPECT_FALSE(runner->block->activeSelf()) << "the template hides";
    EXPECT_EQ(runner->currentIndex(), 0);
    EXPECT_GE(runner->gap(), 130);
    EXPECT_LE(runner->gap(), 349);
    for (int i = 0; i < 2; ++i) {
        const int w = runner->Block(i)->blockSpr()->width;
        EXPECT_TRUE(w >= 100 && w <= 119) << w;
        const std::string icon =
            runner->Block(i)->sceneObject()->Find("fishIcon")->GetComponent<engine::UISprite>()->spriteName;
        EXPECT_TRUE(icon == "fish1" || icon == "fish2") << icon;
        EXPECT_EQ(runner->Block(i)->iconNames().size(), 2u) << "no fishb icons";
    }
    ASSERT_TRUE(Settle());
    EXPECT_EQ(piece->state(), QJumpPlayerState::Normal);
    EXPECT_FLOAT_EQ(piece->transform().localPosition().y, -50);
    EXPECT_EQ(runner->score(), 0) << "landing on the current block scores nothing";
    // 12 frames are 0.2 s, by which time the next block has risen to its full height.
    driver->Step(12);
    EXPECT_FLOAT_EQ(runner->NextBlock()->transform().localPosition().y, -48);
    // The first block is at x 0, so the x of the second equals the gap.
    EXPECT_FLOAT_EQ(runner->NextBlock()->transform().localPosition().x, static_cast<float>(runner->gap()));
}

TEST_F(JumpGameTest, PerfectLandingsDoubleTheComboUpToEightThenAddTwo) {
    Build(3);
    ASSERT_TRUE(Settle());
    // A landing less than 10 from the centre is perfect on either side: 9.9 and -9.9 count, and 10
    // further down does not.
    const float offsets[] = {0, 9.9f, -9.9f, 3, 0};
    // The step goes 2, 4, 8 by doubling and then 10, 12 by adding two. Each landing adds its step
    // to the score, so the sum is 36.
    const int expected[] = {2, 4, 8, 10, 12};
    int total = 0;
    for (int i = 0; i < 5; ++i) {
        // Gap and view position are read before the landing, because the landing moves the game on
        // to the next block with a gap of its own.
        const float gap = static_cast<float>(runner->gap());
        const float viewX = panel->transform().localPosition().x;
        LandOnNext(offsets[i]);
        total += expected[i];
        EXPECT_EQ(runner->comboStep(), expected[i]) << "landing " << i;
        EXPECT_EQ(runner->score(), total);
        // The view slides rather than jumps, and 15 frames, a quarter of a second, let it arrive.
        driver->Step(15);
        EXPECT_NEAR(panel->transform().localPosition().x, viewX - gap, 1e-3f) << "the view follows";
        // The clip offset runs against the panel's position, which keeps the visible window in
        // place while the content moves.
        EXPECT_NEAR(panel->clipOffset.x, -(viewX - gap), 1e-3f);
    }
    EXPECT_EQ(total, 36);
    EXPECT_EQ(runner->scoreLbl->text, "36");
    EXPECT_EQ(runner->addScoreLbl->text, "+12");
    LandOnNext(10);  // not perfect
    // A landing off the centre sets the step back to 1 and scores that 1, so 36 becomes 37.
    EXPECT_EQ(runner->comboStep(), 1);
    EXPECT_EQ(runner->score(), 37);
    // A landing on the block it stands on changes nothing.
    runner->OnJumpFinish(
        runner->Block(runner->currentIndex())->sceneObject()->GetComponent<engine::BoxCollider2D>());
    EXPECT_EQ(runner->score(), 37);
}

TEST_F(JumpGameTest, TheBlocksEdgesDecideAndEarlyContactsAreIgnored) {
    struct Case {
        float x;  // of the piece, over a first block 100 wide at 0
        bool lands;
    };
    // The block spans -50 to 50 and its edges do not count as on it. The centre of the piece
    // decides: at 50 half of its 40 width is still over the block, yet it falls.
    for (const Case& c : {Case{-50, false}, Case{50, false}, Case{-49, true}, Case{49, true}}) {
        Build(11, c.x);
        // Blocks get a random width, so it is fixed here, while the piece is still in the air.
        runner->Block(0)->SetWidth(100);
        // The result is not needed, as the state below tells a landing from a death.
        Settle();
        EXPECT_EQ(piece->state(), c.lands ? QJumpPlayerState::Normal : QJumpPlayerState::Dead) << "x " << c.x;
        if (!c.lands) {
            EXPECT_FLOAT_EQ(piece->transform().localPosition().x, c.x) << "it fell straight";
        }
    }
    // Standing on its block, a jump is not caught by that block in its
    // first 0.3 of flight time.
    Build(11);
    ASSERT_TRUE(Settle());
    engine::Input::PressMouseButton(0);
    driver->Step(30);
    EXPECT_TRUE(dot->activeSelf());
    // Half a second of holding gives a squash of about 0.5; the tolerance allows for a frame more
    // or less.
    EXPECT_NEAR(piece->squash(), 0.5f, 0.02f);
    engine::Input::ReleaseMouseButton(0);
    // Two frames are far less than the 0.3, so the piece is still in the span where its own block
    // must not catch it.
    driver->Step(2);
    EXPECT_EQ(piece->state(), QJumpPlayerState::Jumping);
    EXPECT_FALSE(dot->activeSelf());
    EXPECT_LE(piece->flightTime(), 0.3f);
}

TEST_F(JumpGameTest, AChargedJumpReachesTheNextBlockAndAnOverlongOneEndsTheGame) {
    // The hold that carries the piece over this seed's gap, found by trying.
    int landedWith = 0;
    // Tries holds of 10, 12 and so on up to 80 frames. Each try is a new game on the same seed and
    // so has the same gap, and the game that succeeds is left running for the rest of the test.
    for (int hold = 10; hold <= 80 && !landedWith; hold += 2) {
        Build(5);
        ASSERT_TRUE(Settle());
        Jump(hold);
        Settle();
        // A score above 0 means the next block was reached, since coming down on the block it left
        // scores nothing.
        if (runner->score() > 0) landedWith = hold;
    }
    ASSERT_GT(landedWith, 0) << "some hold reaches the next block";
    EXPECT_EQ(piece->state(), QJumpPlayerState::Normal);
    // Remembered because the number depends on how close to the centre the piece came down, and
    // the restart clears the current score.
    const int scored = runner->score();

    // 150 frames are 2.5 s, nearly twice the longest hold tried above.
    Jump(150);  // far past the next block
    Settle();
    EXPECT_EQ(piece->state(), QJumpPlayerState::Dead);
    EXPECT_LT(piece->transform().localPosition().y, -250);
    EXPECT_TRUE(gameOver->activeSelf());
    EXPECT_EQ(runner->gameOverScoreLbl->text, std::to_string(scored));

    // Calls the button's handler itself, so no camera or click is needed.
    button->onBtnClick(button->sceneObject());
    driver->Step();
    EXPECT_TRUE(gameOver->activeSelf()) << "two frame times later";
    // The restart is delayed: the panel is still open one frame after the click and closed after
    // three.
    driver->Step(2);
    EXPECT_FALSE(gameOver->activeSelf());
    EXPECT_EQ(runner->score(), 0);
    EXPECT_EQ(runner->bestScore(), scored);
    EXPECT_EQ(runner->historyMaxScoreLbl->text, std::to_string(scored));
    // The restarted piece drops in from above again, just as after Build.
    EXPECT_EQ(piece->state(), QJumpPlayerState::Jumping);
    EXPECT_FLOAT_EQ(panel->clipOffset.x, 0);
}

}  // namespace
}  // namespace client
