// The drum: building from more or fewer children, clamped and wrapped drags
// on a vertical and a horizontal drum, the glide to the centre reported once,
// drags ignored while it runs, and its two log texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/UIPanel.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"
#include "ui/lists/LoopRollScrollView.h"

namespace client {
namespace {

using engine::SceneObject;
using engine::Vector2;

class LoopRollScrollViewTest : public ::testing::Test {
protected:
    // A drum of `children` children under a panel; 5 places of 100 from the
    // first at y (or x) 0.
    LoopRollScrollView* Drum(int children, bool horizontal = false) {
        SceneObject* panel = SceneObject::Create("Panel");
        panel->AddComponent<engine::UIPanel>();
        SceneObject* first = SceneObject::Create("First", panel);
        SceneObject* obj = SceneObject::Create("Drum", panel);
        for (int i = 0; i < children; ++i) SceneObject::Create("child" + std::to_string(i), obj);
        auto* drum = obj->AddComponent<LoopRollScrollView>();
        drum->CellWidth = 100;
        drum->CellHeight = 100;
        drum->VisibleItemCnt = 5;
        drum->IsHorizontal = horizontal;
        drum->FirstItemTrans = engine::Ref<SceneObject>(first);
        drum->onItemChangeCb = [this](SceneObject*, std::int32_t n) { changed.push_back(n); };
        drum->onItemSelectedCb = [this](SceneObject*, std::int32_t n) { selected.push_back(n); };
        return drum;
    }
    static std::vector<float> Along(LoopRollScrollView* d) {
        std::vector<float> out;
        for (const auto& r : d->items())
            out.push_back(d->IsHorizontal ? r->transform().localPosition().x
                                          : r->transform().localPosition().y);
        return out;
    }
    testsupport::FrameDriver frames{0.02f};
    testsupport::LogCapture log;
    std::vector<int> changed, selected;
};

TEST_F(LoopRollScrollViewTest, BuildsFromMoreOrFewerChildren) {
    LoopRollScrollView* many = Drum(8);
    many->Init(5);
    EXPECT_EQ(many->sceneObject()->childCount(), 5);
    EXPECT_EQ(changed, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Along(many), (std::vector<float>{0, -100, -200, -300, -400}));
    EXPECT_EQ(many->sceneObject()->GetChild(4)->name(), "5");
    changed.clear();
    LoopRollScrollView* few = Drum(2);
    few->Init(5);
    EXPECT_EQ(few->sceneObject()->childCount(), 5);
    EXPECT_EQ(few->sceneObject()->GetChild(0)->name(), "1");
    EXPECT_EQ(changed.size(), 5u);

    few->Init(0);
    EXPECT_TRUE(log.Contains("itemCnt == 0"));
    Drum(0)->Init(3);
    EXPECT_TRUE(log.Contains("m_cachedTransform.childCount == 0"));
}

TEST_F(LoopRollScrollViewTest, DragsAreClampedAndWrapOnBothAxes) {
    for (bool horizontal : {false, true}) {
        LoopRollScrollView* drum = Drum(5, horizontal);
        drum->Init(5);
        const float sign = horizontal ? -1.0f : 1.0f;  // towards the first place's outside
        // Clamped to 10 a step; 6 steps take the first item more than half a
        // cell past the first place: it comes round behind the last.
        for (int i = 0; i < 6; ++i) drum->OnDrag(horizontal ? Vector2(sign * 50, 0) : Vector2(0, 50));
        std::vector<float> at = Along(drum);
        EXPECT_FLOAT_EQ(at[1], sign * -40) << horizontal;
        EXPECT_FLOAT_EQ(at[0], sign * -440) << horizontal;
        // Twenty more steps: every item stays inside the run, none twice at a place.
        for (int i = 0; i < 20; ++i) drum->OnDrag(horizontal ? Vector2(sign * 10, 0) : Vector2(0, 10));
        at = Along(drum);
        std::sort(at.begin(), at.end());
        for (std::size_t k = 1; k < at.size(); ++k) EXPECT_FLOAT_EQ(at[k] - at[k - 1], 100) << horizontal;
    }
}

TEST_F(LoopRollScrollViewTest, TheGlideStopsAnItemAtTheCentreAndReportsItOnce) {
    LoopRollScrollView* drum = Drum(5);
    drum->Init(5);
    for (int i = 0; i < 3; ++i) drum->OnDrag(Vector2(0, 10));  // up 30: item 3 at -170
    drum->OnDragEnd();
    EXPECT_TRUE(drum->snapping());
    drum->OnDrag(Vector2(0, 10));  // ignored while gliding
    drum->OnDragEnd();             // ignored too
    frames.StepSeconds(0.45f);
    EXPECT_TRUE(selected.empty());
    frames.StepSeconds(0.1f);
    EXPECT_FALSE(drum->snapping());
    EXPECT_EQ(selected, std::vector<int>{4});  // the next item below the centre moved up to it
    EXPECT_NEAR(Along(drum)[3], -200, 1e-3);
    frames.Step(30);
    EXPECT_EQ(selected.size(), 1u);
}

}  // namespace
}  // namespace client
