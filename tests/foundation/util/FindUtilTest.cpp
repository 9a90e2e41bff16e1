#include <gtest/gtest.h>

#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "foundation/Error.h"
#include "foundation/util/FindUtil.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"

using client::FindUtil;
using engine::SceneObject;

namespace {

class FindUtilTest : public ::testing::Test {
protected:
    // Root
    //   A
    //     Name        (inactive, with a label)
    //   Name          (a sprite)
    //   B
    //     Deep
    FindUtilTest() {
        root = SceneObject::Create("Root");
        a = SceneObject::Create("A", root);
        nested = SceneObject::Create("Name", a);
        nested->AddComponent<engine::UILabel>();
        nested->SetActive(false);
        second = SceneObject::Create("Name", root);
        second->AddComponent<engine::UISprite>();
        auto* b = SceneObject::Create("B", root);
        deep = SceneObject::Create("Deep", b);
    }
    testsupport::FrameDriver frames;
    SceneObject *root, *a, *nested, *second, *deep;
};

TEST_F(FindUtilTest, LookupModes) {
    for (bool depthFirst : {false, true}) {
        SCOPED_TRACE(depthFirst);
        EXPECT_EQ(FindUtil::FindNamedObject(root, "Root", depthFirst), root);
        EXPECT_EQ(FindUtil::FindNamedObject(root, "Name", depthFirst), nested);  // inactive, earlier in order
        EXPECT_EQ(FindUtil::FindNamedObject(root, "Deep", depthFirst), deep);
        EXPECT_EQ(FindUtil::FindNamedObject(root, "deep", depthFirst), nullptr);  // exact names
        EXPECT_EQ(FindUtil::FindNamedObject(root, "Missing", depthFirst), nullptr);
        EXPECT_EQ(FindUtil::FindNamedObject(nullptr, "Root", depthFirst), nullptr);
    }
    EXPECT_EQ(FindUtil::FindComponentByName<engine::UISprite>(root, "Name"),
              second->GetComponent<engine::UISprite>());
    EXPECT_EQ(FindUtil::FindComponentByName<engine::UISprite>(root, "Deep"), nullptr);
}

TEST_F(FindUtilTest, FindLabelLogsOnlyWhenAsked) {
    testsupport::LogCapture log;
    EXPECT_EQ(FindUtil::FindLabel(root, "Name", true), nested->GetComponent<engine::UILabel>());
    EXPECT_EQ(FindUtil::FindLabel(root, "Deep", true), nullptr);  // found, no label: no log
    EXPECT_EQ(FindUtil::FindLabel(root, "Missing", false), nullptr);
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(FindUtil::FindLabel(root, "Missing", true), nullptr);
    EXPECT_TRUE(log.Contains("Util.FindLabel Can't find Missing"));
}

TEST_F(FindUtilTest, SettersByPath) {
    FindUtil::SetChildSprite(root, "Name", {12.9f, -3.7f}, {1, 2, 3});
    auto* sprite = second->GetComponent<engine::UISprite>();
    EXPECT_EQ(sprite->width, 12);
    EXPECT_EQ(sprite->height, -3);
    EXPECT_EQ(second->transform().localPosition().z, 3);
    FindUtil::SetChildLocalPos(root, "B/Deep", {4, 5, 6});
    EXPECT_EQ(deep->transform().localPosition().x, 4);
    FindUtil::SetChildLabel(root, "A/Name", "hello");
    EXPECT_EQ(nested->GetComponent<engine::UILabel>()->text, "hello");
    // Missing paths and children without the component change nothing.
    FindUtil::SetChildLocalPos(root, "Deep", {9, 9, 9});
    FindUtil::SetChildLabel(root, "B/Deep", "x");
    EXPECT_EQ(deep->transform().localPosition().x, 4);
    EXPECT_THROW(FindUtil::SetChildSprite(root, "B", {1, 1}, {}), client::Error);
}

}  // namespace
