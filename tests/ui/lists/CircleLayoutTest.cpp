// The carousel's placement and scale, its turn with the passing reports, and
// the table's two placements (the ellipse at its degenerate ends too).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "support/FrameDriver.h"
#include "ui/lists/CircleScrollContent.h"
#include "ui/lists/UICircleTable.h"

namespace client {
namespace {

using engine::SceneObject;

class CircleLayoutTest : public ::testing::Test {
protected:
    // The children exist before a test adds the layout component, which places the children it
    // finds.
    SceneObject* Ring(int n, const std::string& prefix = "item") {
        SceneObject* root = SceneObject::Create("Ring");
        for (int i = 0; i < n; ++i) SceneObject::Create(prefix + std::to_string(i), root);
        return root;
    }
    static engine::Vector3 Pos(SceneObject* root, int i) {
        return root->children()[i]->transform().localPosition();
    }
    testsupport::FrameDriver frames{1.0f / 60};
};

TEST_F(CircleLayoutTest, CarouselPlacesFrontToBackWithItsCurve) {
    SceneObject* root = Ring(4);
    auto* ring = root->AddComponent<CircleScrollContent>();
    // Rises from 0.5 at time 0 to 1.5 at time 1, so a scale shows directly at which time the curve
    // was read. It is set before the first frame, which does the placing.
    ring->scaleCurve = engine::AnimationCurve::Linear(0, 0.5f, 1, 1.5f);
    frames.Step();
    // The spacing is 360 / 4 = 90 degrees, which puts item 2 directly opposite item 0, at the
    // back.
    EXPECT_FLOAT_EQ(ring->offsetAngle(), 90);
    EXPECT_NEAR(Pos(root, 0).x, 0, 1e-3);
    EXPECT_NEAR(Pos(root, 0).y, -116.47f, 0.01f);
    EXPECT_NEAR(root->children()[0]->transform().localScale().x, 1.5f, 1e-4);  // front: curve at 1
    EXPECT_NEAR(root->children()[2]->transform().localScale().x, 0.5f, 1e-4);  // back: curve at 0
    // Without a curve the scale stays 1; an inactive child is left out.
    SceneObject* plain = Ring(3);
    // Switched off before the component is added, so the ring collects two of the three children.
    plain->children()[1]->SetActive(false);
    auto* c = plain->AddComponent<CircleScrollContent>();
    frames.Step();
    EXPECT_EQ(c->items().size(), 2u);
    EXPECT_FLOAT_EQ(plain->children()[2]->transform().localScale().y, 1);
    // No items: nothing to place, no crash.
    SceneObject* empty = Ring(0);
    empty->AddComponent<CircleScrollContent>();
    frames.Step();
}

TEST_F(CircleLayoutTest, ScrollToReportsEachPassedSpacingAndFinishesLast) {
    // Eight items lie 45 degrees apart, so a turn of 90 passes one spacing on the way and ends on
    // the second.
    SceneObject* root = Ring(8);
    auto* ring = root->AddComponent<CircleScrollContent>();
    std::vector<int> reported;
    std::vector<std::string> order;
    ring->onScrollAngleChanged = [&](std::int32_t a) { reported.push_back(a); };
    frames.Step();
    // Each callback writes down the angle it sees, so the one list records both the order of the
    // calls and how far the turn had come.
    ring->ScrollTo(
        1.0f, 90, [&] { order.push_back("done@" + std::to_string(ring->scrollAngle)); },
        [&] { order.push_back("pass@" + std::to_string(ring->scrollAngle)); });
    // 70 frames at 1/60 s are about 1.17 s, longer than the one-second turn, so the end callback
    // must have run.
    frames.Step(70);
    EXPECT_EQ(ring->scrollAngle, 90);
    ASSERT_GE(order.size(), 3u);
    EXPECT_EQ(order.front(), "pass@0");
    EXPECT_EQ(order.back(), "done@90");
    int passedSpacing = 0;
    // Leaves out the first and last entries, which are checked above. The prefix "pass@" has five
    // characters, so substr(5) is the angle; zeros are reports from before the turn shows in whole
    // degrees.
    for (std::size_t i = 1; i + 1 < order.size(); ++i) {
        const int at = std::stoi(order[i].substr(5));
        if (at != 0) {
            ++passedSpacing;
            EXPECT_LT(at, 45);  // reported by the step that crosses 45
        }
    }
    EXPECT_EQ(passedSpacing, 1);
    EXPECT_EQ(reported.back(), 90);
    // The ring follows: item 0 is a quarter turn on.
    const float theta = (270 + 90) * 0.017453292f;
    // Item 0 starts at 270 degrees, the front. A turn of 90 takes it to 360, where the cosine is 1
    // and x is the full 450.
    EXPECT_NEAR(Pos(root, 0).x, 450 * std::cos(theta), 1e-2);
}

TEST_F(CircleLayoutTest, TablePlacesClockwiseFromTheTop) {
    struct Case {
        int n;
        float start;
        std::vector<float> degrees;
    };
    // The step is 360 / n. Three items start half a step in, at 60, while four start at 0; two
    // with a start angle of 30 stand at 30 and 210.
    for (const Case& k :
         {Case{3, 0, {60, 180, 300}}, Case{4, 0, {0, 90, 180, 270}}, Case{2, 30, {30, 210}}}) {
        SceneObject* root = Ring(k.n, "dot");
        // Does not match childName, so the table must pass over it; counted in, it would change
        // the step of all the others.
        SceneObject::Create("other", root);
        auto* t = root->AddComponent<UICircleTable>();
        t->childName = "dot";
        t->startAngle = k.start;
        t->ExecuteSetPos();
        ASSERT_EQ(t->items().size(), static_cast<std::size_t>(k.n));
        for (int i = 0; i < k.n; ++i) {
            // The angle runs clockwise from the top, so x takes the sine and y the cosine: 90
            // degrees is at (100, 0).
            const float th = k.degrees[i] * 0.017453292f;
            EXPECT_NEAR(Pos(root, i).x, 100 * std::sin(th), 1e-3) << k.n << " item " << i;
            EXPECT_NEAR(Pos(root, i).y, 100 * std::cos(th), 1e-3) << k.n << " item " << i;
        }
    }
    // Refresh with a zero step stacks every item at the top; syncAngle turns them.
    SceneObject* root = Ring(3);
    auto* t = root->AddComponent<UICircleTable>();
    t->Refresh();
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(Pos(root, i).y, 100, 1e-4);
    // The step now comes from the child count, 360 / 3 = 120. Refresh puts item 1 at 120, without
    // the half step that ExecuteSetPos adds for three items.
    t->baseOnChildCnt = true;
    t->syncAngle = true;
    t->Refresh();
    EXPECT_NEAR(Pos(root, 1).x, 100 * std::sin(120 * 3.14159265f / 180), 1e-3);
    EXPECT_NEAR(root->children()[1]->transform().localEulerAngles().z, 240, 1e-2);  // -120
}

TEST_F(CircleLayoutTest, EllipseKeepsItsSideAndSurvivesDegenerateRadii) {
    SceneObject* root = Ring(4);
    auto* t = root->AddComponent<UICircleTable>();
    t->radius_B = 50;
    t->ExecuteSetPos();
    EXPECT_NEAR(Pos(root, 0).y, 50, 1e-4);
    EXPECT_NEAR(Pos(root, 1).x, 100, 1e-4);
    EXPECT_NEAR(Pos(root, 1).y, 0, 1e-2);  // 1 - x²/r² rounds near 0, never NaN
    // A square root gives no sign, so the lower half has to take it from the angle: item 2, at 180
    // degrees, belongs at -50, not 50.
    EXPECT_NEAR(Pos(root, 2).y, -50, 1e-4);
    // With a zero radius x²/r² becomes 0 / 0, which is NaN in floating point. Positions must still
    // come out as numbers, with x at 0.
    t->radius = 0;
    t->ExecuteSetPos();
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(std::isnan(Pos(root, i).y));
        EXPECT_FLOAT_EQ(Pos(root, i).x, 0);
    }
}

}  // namespace
}  // namespace client
