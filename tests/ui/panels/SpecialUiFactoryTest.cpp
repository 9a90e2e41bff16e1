// Panels, widgets, labels and sprites built in code from hidden templates.
#include <gtest/gtest.h>

#include "PanelFixture.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIFont.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/panels/SpecialUiFactory.h"

namespace client::paneltest {
namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using F = SpecialUiFactory;
using Pivot = engine::UIWidget::Pivot;

// Builds UI objects through the factory and reads back depth, size, colour and name from the
// components it made. SetUp gives the tests a panel under the fixture's game panel, one sprite
// that occupies depth 4, an atlas holding a single 30x20 sprite, and a font. The tests make their
// objects under that panel, so depths chosen automatically depend on what was created earlier in
// the same test. The order of the calls therefore matters wherever a next free depth is expected.
class FactoryTest : public PanelTest {
protected:
    void SetUp() override {
        // The base SetUp must run first, since the factory call after it needs gamePanel as
        // parent.
        PanelTest::SetUp();
        root = F::MakePanel(gamePanel, "fishUiRoot", Vector3(0, 0, 5), true);
        // Sets the highest widget depth to 4, so the next free one is 5.
        SceneObject::Create("Taken", root)->AddComponent<engine::UISprite>()->depth = 4;
        auto* atlasObj = SceneObject::Create("Atlas");
        atlas = atlasObj->AddComponent<engine::UIAtlas>();
        atlas->sprites = {{"gold", 0, 0, 30, 20}};
        font = atlasObj->AddComponent<engine::UIFont>();
    }
    SceneObject* root = nullptr;
    engine::UIAtlas* atlas = nullptr;
    engine::UIFont* font = nullptr;
};

TEST_F(FactoryTest, DepthsOfWidgetsLabelsAndPanels) {
    EXPECT_EQ(root->parent(), gamePanel);
    // The last argument, true, takes the depth from the parent panel: one above it.
    EXPECT_EQ(root->GetComponent<engine::UIPanel>()->depth,
              gamePanel->GetComponent<engine::UIPanel>()->depth + 1);
    EXPECT_TRUE(root->GetComponent<engine::UIPanel>()->enabled());
    EXPECT_EQ(root->transform().localPosition(), Vector3(0, 0, 5));
    EXPECT_EQ(root->layer(), 5);

    // Depth 0: the next free one for a widget, 0 itself for a label.
    SceneObject* w = F::MakeWidget(root, "score", Vector3::zero, Pivot::Center, 0);
    EXPECT_EQ(w->GetComponent<engine::UIWidget>()->depth, 5);
    EXPECT_EQ(w->GetComponent<engine::UIWidget>()->width, 1);
    EXPECT_EQ(F::MakeLabel(root, "num", font, Vector2(100, 30), Vector3::zero, 24, 0)->depth, 0);
    // For a label -1 asks for the next free depth. The widget "score" has taken 5, so this one
    // gets 6.
    EXPECT_EQ(F::MakeLabel(root, "num2", font, Vector2(100, 30), Vector3::zero, 24, -1)->depth, 6);
    // A positive depth is used as given, even below the depth 4 already in use.
    EXPECT_EQ(F::MakeWidget(root, "explicit", Vector3::zero, Pivot::Left, 3)
                  ->GetComponent<engine::UIWidget>()
                  ->depth,
              3);

    // Without depth from the parent two panels share the counter's value.
    UIDepthMgr::ResetForTests();
    // Leaves the counter at 21, one past the value given.
    UIDepthMgr::SetDepth(20);
    SceneObject* a = F::MakePanel(root, "a", Vector3::zero, false);
    SceneObject* b = F::MakePanel(root, "b", Vector3::zero, 0, false, DepthLevel::WindowUI);
    // Creating a panel reads the counter without advancing it, so both get 21. Code that needs
    // distinct depths has to place its panels through the depth manager afterwards.
    EXPECT_EQ(a->GetComponent<engine::UIPanel>()->depth, 21);
    EXPECT_EQ(b->GetComponent<engine::UIPanel>()->depth, 21);
    UIDepthMgr::s_useUiDepthMgr = false;
    EXPECT_EQ(F::MakePanel(root, "c", Vector3::zero, false)->GetComponent<engine::UIPanel>()->depth,
              engine::UIPanel::nextUnusedDepth());
    // The switch is static and would stay off for later tests.
    UIDepthMgr::s_useUiDepthMgr = true;
    // A null parent yields nullptr instead of an object at the top of the scene; for a widget the
    // log also names the object that was asked for.
    EXPECT_EQ(F::MakePanel(nullptr, "none", Vector3::zero, true), nullptr);
    EXPECT_EQ(F::MakeWidget(nullptr, "none", Vector3::zero, Pivot::Center, 0), nullptr);
    EXPECT_TRUE(log.Contains("SpecialUiFactory MakeWidget: no parent for none"));
}

TEST_F(FactoryTest, LabelsTakeTheirDefaultsAndSettings) {
    // The short form takes only size, position, font size and depth; the colours, effect, pivot
    // and line settings checked below are the factory's defaults. Fractions of the size are cut,
    // not rounded: 120.7 becomes 120.
    engine::UILabel* shortForm =
        F::MakeLabel(root, "gold", font, Vector2(120.7f, 30.2f), Vector3(1, 2, 0), 22, 2);
    EXPECT_EQ(shortForm->sceneObject()->name(), "gold");
    EXPECT_EQ(shortForm->bitmapFont.Get(), font);
    EXPECT_EQ(shortForm->color, engine::Color(247 / 255.0f, 253 / 255.0f, 184 / 255.0f, 1));
    EXPECT_EQ(shortForm->effectStyle, engine::UILabel::Effect::None);
    EXPECT_EQ(shortForm->effectColor, engine::Color(0x48 / 255.0f, 0x48 / 255.0f, 0x48 / 255.0f, 1));
    EXPECT_TRUE(shortForm->multiLine);
    EXPECT_TRUE(shortForm->supportEncoding);
    EXPECT_EQ(shortForm->pivot, Pivot::Center);
    EXPECT_EQ(shortForm->width, 120);
    EXPECT_EQ(shortForm->height, 30);
    EXPECT_EQ(shortForm->fontSize, 22);
    EXPECT_EQ(shortForm->sceneObject()->transform().localScale(), Vector3::one);

    engine::UILabel* full =
        F::MakeLabel(root, "title", font, Pivot::Left, 0x80FF0000, engine::UILabel::Effect::Outline,
                     0xFF00FF00, Vector2(50, 10), Vector3::zero, false, 18, 1);
    // Colours are packed with alpha in the top byte: 0x80FF0000 is alpha 0x80, or 128 / 255, with
    // full red and no green or blue.
    EXPECT_EQ(full->color, engine::Color(1, 0, 0, 128 / 255.0f));
    EXPECT_EQ(full->effectStyle, engine::UILabel::Effect::Outline);
    EXPECT_FALSE(full->multiLine);
    EXPECT_EQ(full->pivot, Pivot::Left);

    engine::UILabel* fitted =
        F::MakeFittedLabel(root, "fit", font, Vector3::zero, 20, 0xFFFFFFFF, Pivot::Right, 1);
    // Without further arguments the label grows freely and has no line limit, which 0 stands for.
    EXPECT_EQ(fitted->overflowMethod, engine::UILabel::Overflow::ResizeFreely);
    EXPECT_EQ(fitted->maxLineCount, 0);
    // This overload orders its arguments differently: the font size follows the font directly, and
    // the position comes after the line limit.
    engine::UILabel* capped = F::MakeFittedLabel(root, "cap", font, 20, 0xFFFFFFFF, Pivot::Center, 2,
                                                 Vector3::zero, engine::UILabel::Overflow::ResizeHeight, 1);
    EXPECT_EQ(capped->maxLineCount, 2);
    EXPECT_EQ(capped->overflowMethod, engine::UILabel::Overflow::ResizeHeight);
}

TEST_F(FactoryTest, SpritesAreSizedScaledOrNamedForAMissingAtlas) {
    SceneObject* scaled = F::MakeScaledSprite(root, "coin", atlas, "gold", Vector3::zero, 2, 1);
    auto* s = scaled->GetComponent<engine::UISprite>();
    // The atlas size times the scale: 30 * 2 by 20 * 2.
    EXPECT_EQ(s->width, 60);
    EXPECT_EQ(s->height, 40);
    EXPECT_EQ(s->pivot, Pivot::Center);
    EXPECT_EQ(scaled->name(), "coin");

    // With a pivot in sixth place the sprite keeps its atlas width of 30, and the vector does not
    // size it. With a second vector there, the first one is the size, and 12.9 is cut to 12.
    SceneObject* perfect = F::MakeSprite(root, "p", atlas, "gold", Vector3(5, 5, 0), Pivot::Bottom, 1);
    EXPECT_EQ(perfect->GetComponent<engine::UISprite>()->width, 30);
    SceneObject* sized = F::MakeSprite(root, "s", atlas, "gold", Vector3(12.9f, 8, 1), Vector3::zero, 1);
    EXPECT_EQ(sized->GetComponent<engine::UISprite>()->width, 12);
    EXPECT_EQ(sized->GetComponent<engine::UISprite>()->type, engine::UISprite::Type::Simple);

    SceneObject* lost = F::MakeSprite(root, "coin", nullptr, "gold", Vector3(10, 10, 1), Vector3::zero, 1);
    // Without an atlas the object is still made at the requested size, and its name carries the
    // wanted sprite after "_@", so the gap can be found in the scene.
    EXPECT_EQ(lost->name(), "coin_@gold");
    EXPECT_EQ(lost->GetComponent<engine::UISprite>()->width, 10);
    // Looked up: no atlas holds it here, so the sprite is made and named so.
    SceneObject* looked = F::MakeSprite(root, "gem", "ruby", Vector3(8, 8, 1), Vector3::zero, -1);
    EXPECT_EQ(looked->name(), "gem_@ruby");
    // Depth -1 takes the next free one. The sprites made above use depth 1, so the one at 4 is
    // still the highest.
    EXPECT_EQ(looked->GetComponent<engine::UISprite>()->depth, 5);
}

}  // namespace
}  // namespace client::paneltest
