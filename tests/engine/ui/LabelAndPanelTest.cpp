// The label's text measure and overflow methods, and the panel's notice of
// a changed starting render queue.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "support/FrameDriver.h"

using namespace engine;

namespace {

UILabel* Label(const std::string& text, UILabel::Overflow overflow, int width = 100, int height = 20) {
    auto* l = SceneObject::Create("Lbl")->AddComponent<UILabel>();
    l->text = text;
    l->fontSize = 10;
    l->overflowMethod = overflow;
    l->SetDimensions(width, height);
    return l;
}

TEST(LabelMeasure, CharactersNotBytesAndColourCodesPrintNothing) {
    EXPECT_EQ(UILabel::CharacterCount("abc"), 3);
    EXPECT_EQ(UILabel::CharacterCount("\xE4\xBD\xA0\xE5\xA5\xBD"), 2);  // two Chinese characters
    EXPECT_EQ(UILabel::CharacterCount("\xE4\xBD"), 2);                  // a cut sequence: byte by byte
    EXPECT_EQ(UILabel::StripColorCodes("[ff0000]red[-] and [11223344]x[zz]"), "red and x[zz]");
    EXPECT_EQ(UILabel::WrappedLineCount("0123456789ab", 50, 10), 3);  // 5 a line
    EXPECT_EQ(UILabel::WrappedLineCount("ab\n\ncd", 50, 10), 3);
}

TEST(LabelMeasure, OverflowMethodsDecideWhatGivesWay) {
    testsupport::FrameDriver frames;
    // Resize freely: the text's own size, one line per "\n".
    auto* free = Label(
        "[00ff00]\xE4\xBD\xA0\xE5\xA5\xBD"
        "abc[-]\nxy",
        UILabel::Overflow::ResizeFreely);
    free->ProcessText();
    EXPECT_EQ(free->width, 50);
    EXPECT_EQ(free->height, 20);
    // Resize height: the width stays and the lines wrap; a line cap holds.
    auto* tall = Label("0123456789012345", UILabel::Overflow::ResizeHeight, 60);
    tall->ProcessText();
    EXPECT_EQ(tall->width, 60);
    EXPECT_EQ(tall->height, 30);
    tall->maxLineCount = 2;
    tall->ProcessText();
    EXPECT_EQ(tall->height, 20);
    // Shrink: the size stays, the font gives way.
    auto* shrink = Label("0123456789012345", UILabel::Overflow::ShrinkContent, 80, 10);
    shrink->ProcessText();
    EXPECT_EQ(shrink->width, 80);
    EXPECT_EQ(shrink->finalFontSize(), 5);
    // Clamp: lines beyond the height are cut.
    auto* clamp = Label("0123456789012345", UILabel::Overflow::ClampContent, 40, 20);
    clamp->ProcessText();
    EXPECT_EQ(clamp->printedLineCount(), 2);
    EXPECT_EQ(clamp->height, 20);
    // A single-line label never wraps; the frame loop lays labels out too.
    tall->multiLine = false;
    tall->maxLineCount = 0;
    tall->text = "one\ntwo three four five six";
    frames.Step();
    EXPECT_EQ(tall->height, 10);
}

TEST(LabelAndSpriteTemplates, NewFieldsReadFromTemplates) {
    testsupport::FrameDriver frames;
    auto tmpl = Template::Parse(R"({ "name": "T", "components": [
        { "type": "UILabel", "fontSize": 24, "overflowMethod": "ResizeHeight", "alignment": "Center",
          "multiLine": false, "maxLineCount": 3, "effectStyle": "Outline", "supportEncoding": false } ],
        "children": [ { "name": "S", "components": [ { "type": "UISprite", "spriteType": "Sliced" } ] } ] })",
                                "T");
    SceneObject* o = tmpl->Instantiate();
    auto* l = o->GetComponent<UILabel>();
    EXPECT_EQ(l->fontSize, 24);
    EXPECT_EQ(l->overflowMethod, UILabel::Overflow::ResizeHeight);
    EXPECT_EQ(l->alignment, UILabel::Alignment::Center);
    EXPECT_FALSE(l->multiLine);
    EXPECT_EQ(l->maxLineCount, 3);
    EXPECT_EQ(l->effectStyle, UILabel::Effect::Outline);
    EXPECT_FALSE(l->supportEncoding);
    EXPECT_EQ(o->Find("S")->GetComponent<UISprite>()->type, UISprite::Type::Sliced);
}

TEST(PanelRenderQueue, ListenersHearChangesOnlyAndCopiesDoNotInheritThem) {
    testsupport::FrameDriver frames;
    auto* a = SceneObject::Create("A")->AddComponent<UIPanel>();
    auto* b = SceneObject::Create("B")->AddComponent<UIPanel>();
    a->depth = 1;
    b->depth = 2;
    UIPanel::list();
    int heard = 0;
    int id = b->AddStartingRenderQueueListener([&] { ++heard; });
    UIPanel::list();  // nothing moved
    EXPECT_EQ(heard, 0);
    a->drawCallCount = 3;
    UIPanel::list();  // b's automatic queue moves up by two
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(b->startingRenderQueue, 3003);
    b->renderQueue = UIPanel::RenderQueue::Explicit;
    b->SetStartingRenderQueue(3003);
    EXPECT_EQ(heard, 1);
    b->SetStartingRenderQueue(4000);
    EXPECT_EQ(heard, 2);
    SceneObject* copy = Instantiate(b->sceneObject());
    copy->GetComponent<UIPanel>()->SetStartingRenderQueue(5000);
    EXPECT_EQ(heard, 2);
    b->RemoveStartingRenderQueueListener(id);
    b->SetStartingRenderQueue(4100);
    EXPECT_EQ(heard, 2);
}

}  // namespace
