// Depth levels: a tree placed on a level gets consecutive depths from the
// ever-growing counter in the order of its panels' own depths, the level as
// its UI layer, and a move along z.
#include <gtest/gtest.h>

#include "PanelFixture.h"

namespace client::paneltest {
namespace {

using engine::SceneObject;
using engine::UIPanel;

UIPanel* PanelOn(SceneObject* parent, const char* name, int depth) {
    auto* p = SceneObject::Create(name, parent)->AddComponent<UIPanel>();
    p->depth = depth;
    return p;
}

TEST_F(PanelTest, TreesGetConsecutiveDepthsAndTheLevelDominatesTheDepth) {
    UIDepthMgr::ResetForTests();
    UIDepthMgr::SetDepth(40);  // the counter at 41
    SceneObject* tree = SceneObject::Create("Tree");
    UIPanel* root = tree->AddComponent<UIPanel>();
    root->depth = 7;
    UIPanel* a = PanelOn(tree, "A", 2);
    UIPanel* b = PanelOn(tree, "B", 2);
    SceneObject::Create("Off", tree)->SetActive(false);
    UIPanel* hidden = PanelOn(tree->Find("Off"), "Hidden", 9);  // inactive ones count too
    UIDepthMgr::AdjustPanelDepth(tree, DepthLevel::WindowUI);
    // The two depth-2 panels first, in either order.
    EXPECT_EQ(std::min(a->depth, b->depth), 41);
    EXPECT_EQ(std::max(a->depth, b->depth), 42);
    EXPECT_EQ(root->depth, 43);
    EXPECT_EQ(hidden->depth, 44);
    EXPECT_EQ(UIDepthMgr::GetNextDepth(0), 45);
    EXPECT_EQ(UIDepthMgr::GetNextDepthWithLvl(0), 45);
    EXPECT_EQ(a->layerOfUI, 40);

    // A BaseUI panel of depth 5000 still draws under a WindowUI panel of depth 1.
    SceneObject* base = SceneObject::Create("Base");
    UIPanel* low = base->AddComponent<UIPanel>();
    low->SetUILayerAndDepth(static_cast<int>(DepthLevel::BaseUI), 5000);
    SceneObject* window = SceneObject::Create("Window");
    UIPanel* high = window->AddComponent<UIPanel>();
    high->SetUILayerAndDepth(static_cast<int>(DepthLevel::WindowUI), 1);
    EXPECT_LT(UIPanel::CompareFunc(low, high), 0);
    EXPECT_LT(low->orderIndex(), high->orderIndex());
}

TEST_F(PanelTest, LevelsMoveTreesAlongZAndAMissingObjectIsLogged) {
    struct Case {
        DepthLevel level;
        float z;
    };
    for (const Case& c : {Case{DepthLevel::TopUI, -4000.0f}, Case{DepthLevel::EffectUI3D, 400.0f},
                          Case{DepthLevel::BaseUI, 0.0f}}) {
        SceneObject* o = SceneObject::Create("Bare");  // no panels: nothing numbered, still moved
        int before = UIDepthMgr::GetNextDepth(0);
        UIDepthMgr::AdjustPanelDepth(o, c.level);
        EXPECT_FLOAT_EQ(o->transform().localPosition().z, c.z);
        EXPECT_EQ(UIDepthMgr::GetNextDepth(0), before);
    }
    UIDepthMgr::AdjustPanelLayer(nullptr, 40);
    EXPECT_TRUE(log.Contains("AdjustPanelLayer Error, null == go"));

    // The scripts place their trees the same way.
    lua().DoString(R"lua(
        local before = UIDepthMgr.GetNextDepth(DepthLevel.WindowUI2)
        UIDepthMgr.AdjustPanelDepth(gamePanel, DepthLevel.WindowUI2)
        assert(UIDepthMgr.GetNextDepth(0) == before + 1)
        assert(UIDepthMgr.s_useUiDepthMgr == true)
        record("placed")
    )lua");
    EXPECT_EQ(gamePanel->GetComponent<UIPanel>()->layerOfUI, 50);
    EXPECT_FLOAT_EQ(gamePanel->transform().localPosition().z, -2000.0f);
}

}  // namespace
}  // namespace client::paneltest
