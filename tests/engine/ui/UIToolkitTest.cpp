#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"
#include "support/Paths.h"

using namespace engine;

namespace {

std::string FixturePath(const char* name) {
    return (testsupport::SourceDir() / "tests/engine/ui/fixtures" / name).string();
}

// A UI root with a camera, built in code, for tests that need their own widgets.
struct Ui {
    SceneObject* root;
    SceneObject* Panel(const char* name, int depth, int layer = 0) {
        auto* o = SceneObject::Create(name, root);
        auto* p = o->AddComponent<UIPanel>();
        p->SetUILayerAndDepth(layer, depth);
        return o;
    }
    static UIWidget* Widget(SceneObject* parent, const char* name, Vector3 pos, int w, int h, int depth) {
        auto* o = SceneObject::Create(name, parent);
        o->transform().SetLocalPosition(pos);
        auto* wd = o->AddComponent<UIWidget>();
        wd->SetDimensions(w, h);
        wd->depth = depth;
        return wd;
    }
};

// Records every pointer event of its object.
struct Recorder : Behaviour, IPointerHandler {
    std::vector<std::string>* log = nullptr;
    bool hovers = false;  // also record hovering
    void Put(const std::string& s) {
        if (log && (hovers || s.find("hover") == std::string::npos))
            log->push_back(sceneObject()->name() + ":" + s);
    }
    void OnPress(bool p) override { Put(p ? "press" : "release"); }
    void OnClick() override { Put("click"); }
    void OnDoubleClick() override { Put("doubleclick"); }
    void OnLongPress() override { Put("longpress"); }
    void OnHover(bool o) override { Put(o ? "hover" : "unhover"); }
    void OnDragStart() override { Put("dragstart"); }
    void OnDrag(Vector2 d) override {
        Put("drag " + std::to_string(int(d.x)) + "," + std::to_string(int(d.y)));
    }
    void OnDragEnd() override { Put("dragend"); }
};

class UIToolkitTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetResolution(1280, 720);
        Input::Reset();
    }
    void TearDown() override {
        Input::Reset();
        Screen::Reset();
    }

    Ui MakeUi(UIRoot::Scaling scaling = UIRoot::Scaling::Constrained) {
        auto* r = SceneObject::Create("UI Root");
        r->AddComponent<UIRoot>()->scalingStyle = scaling;
        SceneObject::Create("Camera", r)->AddComponent<UICamera>();
        return {r};
    }

    SceneObject* LoadSample() {
        auto t = Template::Load(FixturePath("SamplePanel.json"));
        return t->Instantiate();
    }

    void MouseTo(Vector2 p) { Input::SetMousePosition({p.x, p.y, 0}); }
    void Click(Vector2 p) {
        MouseTo(p);
        Input::PressMouseButton(0);
        driver.Step();
        Input::ReleaseMouseButton(0);
        driver.Step();
    }
    static Vector2 Centre(const UIWidget* w) { return w->screenRect().center(); }

    testsupport::FrameDriver driver{0.02f};
};

TEST_F(UIToolkitTest, PanelTemplateCarriesTheToolkitFields) {
    SceneObject* ui = LoadSample();
    SceneObject* panelObj = ui->Find("Panel");
    ASSERT_NE(panelObj, nullptr);
    auto* panel = panelObj->GetComponent<UIPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->depth, 10);
    EXPECT_FLOAT_EQ(panel->alpha, 0.5f);

    auto* title = ui->Find("Panel/Title")->GetComponent<UILabel>();
    EXPECT_EQ(title->text, "Loading");
    EXPECT_EQ(title->pivot, UIWidget::Pivot::Top);

    auto* ok = ui->Find("Panel/OkBtn")->GetComponent<UISprite>();
    EXPECT_EQ(ok->color, Color(1, 128 / 255.0f, 0, 1));
    // Colour alpha times the panel's.
    EXPECT_FLOAT_EQ(ok->finalAlpha(), 0.5f);

    // The sprite's rectangle comes from the atlas description.
    ASSERT_NE(ok->atlas.Get(), nullptr);
    EXPECT_EQ(ok->spriteRect(), Rect(256, 64, 120, 48));
    Rect uv = ok->uvRect();
    EXPECT_FLOAT_EQ(uv.x, 0.5f);
    EXPECT_FLOAT_EQ(uv.y, 1.0f - 112.0f / 256.0f);
    EXPECT_FLOAT_EQ(uv.width, 120.0f / 512.0f);
    ok->MakePixelPerfect();
    EXPECT_EQ(ok->width, 120);
    EXPECT_EQ(ok->height, 48);
    ok->spriteName = "missing";
    EXPECT_EQ(ok->GetAtlasSprite(), nullptr);
    EXPECT_EQ(ok->spriteRect(), Rect());

    // Writable back as template fields.
    const ComponentType* t = ComponentRegistry::Find("UISprite");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->GetField(*ok, "atlas"), "Panel/Atlas");
    t->SetField(*ok, "width", 64);
    EXPECT_EQ(ok->width, 64);
    EXPECT_THROW(t->SetField(*ok, "pivot", "Middle"), FieldError);

    // The next widget depth below an object counts inactive widgets too.
    EXPECT_EQ(UIWidget::CalculateNextDepth(ui->Find("Panel/Sound")), 4);
    ui->Find("Panel/Sound")->SetActive(false);
    EXPECT_EQ(UIWidget::CalculateNextDepth(ui->Find("Panel/Sound")), 4);
    EXPECT_EQ(UIWidget::CalculateNextDepth(ui->Find("Camera")), 0);

    // A copy keeps its references inside the copy.
    SceneObject* copy = Instantiate(ui);
    auto* copySprite = copy->Find("Panel/OkBtn")->GetComponent<UISprite>();
    EXPECT_EQ(copySprite->atlas.Get(), copy->Find("Panel/Atlas")->GetComponent<UIAtlas>());
}

TEST_F(UIToolkitTest, PanelsOrderByLayerThenDepthThenCreation) {
    Ui ui = MakeUi();
    auto* a = ui.Panel("A", 5)->GetComponent<UIPanel>();
    auto* b = ui.Panel("B", 1)->GetComponent<UIPanel>();
    auto* c = ui.Panel("C", 1)->GetComponent<UIPanel>();
    auto* top = ui.Panel("Top", -3, 100)->GetComponent<UIPanel>();
    EXPECT_EQ(UIPanel::list(), (std::vector<UIPanel*>{b, c, a, top}));
    EXPECT_LT(UIPanel::CompareFunc(b, c), 0);
    EXPECT_EQ(UIPanel::CompareFunc(b, b), 0);
    EXPECT_EQ(UIPanel::CompareFunc(b, nullptr), 0);
    EXPECT_EQ(UIPanel::nextUnusedDepth(), 6);

    b->SetUILayerAndDepth(40, 0);
    EXPECT_EQ(UIPanel::list(), (std::vector<UIPanel*>{c, a, b, top}));
    EXPECT_EQ(top->orderIndex(), 3);
    // Render queues follow the order.
    EXPECT_EQ(c->startingRenderQueue, 3000);
    EXPECT_EQ(a->startingRenderQueue, 3001);

    // A panel on an inactive object is out of the order.
    a->sceneObject()->SetActive(false);
    EXPECT_EQ(UIPanel::list(), (std::vector<UIPanel*>{c, b, top}));
    EXPECT_EQ(a->orderIndex(), -1);
}

TEST_F(UIToolkitTest, WidgetRectanglesFollowSizePivotAndRootScaling) {
    struct Case {
        int sw, sh;
        UIRoot::Scaling scaling;
        UIWidget::Pivot pivot;
        Rect expected;  // screen pixels of a 200 x 100 widget at (100, 50)
    };
    const Case cases[] = {
        // Design size: one UI unit per pixel.
        {1280, 720, UIRoot::Scaling::Constrained, UIWidget::Pivot::Center, {640, 360, 200, 100}},
        {1280, 720, UIRoot::Scaling::Constrained, UIWidget::Pivot::BottomLeft, {740, 410, 200, 100}},
        {1280, 720, UIRoot::Scaling::Constrained, UIWidget::Pivot::TopRight, {540, 310, 200, 100}},
        // Larger screen of the same shape: everything 1.5 times.
        {1920, 1080, UIRoot::Scaling::Constrained, UIWidget::Pivot::Center, {960, 540, 300, 150}},
        // Narrower screen (4:3): the design width fits, 960 UI units tall.
        {960, 720, UIRoot::Scaling::Constrained, UIWidget::Pivot::Center, {480 - 0.0f, 360, 150, 75}},
        // Flexible: pixel for pixel whatever the screen.
        {1920, 1080, UIRoot::Scaling::Flexible, UIWidget::Pivot::Center, {1920 / 2.0f, 540, 200, 100}},
    };
    Ui ui = MakeUi();
    UIWidget* w = Ui::Widget(ui.root, "W", {100, 50, 0}, 200, 100, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.sw) + "x" + std::to_string(c.sh));
        Screen::SetResolution(c.sw, c.sh);
        ui.root->GetComponent<UIRoot>()->scalingStyle = c.scaling;
        w->pivot = c.pivot;
        Rect r = w->screenRect();
        float scale = c.expected.width / 200.0f;
        float cx = c.sw / 2.0f + 100 * scale, cy = c.sh / 2.0f + 50 * scale;
        Vector2 po = w->pivotOffset();
        EXPECT_NEAR(r.x, cx - po.x * c.expected.width, 0.01f);
        EXPECT_NEAR(r.y, cy - po.y * c.expected.height, 0.01f);
        EXPECT_NEAR(r.width, c.expected.width, 0.01f);
        EXPECT_NEAR(r.height, c.expected.height, 0.01f);
    }
    EXPECT_NEAR(ui.root->GetComponent<UIRoot>()->activeHeight(), 1080, 0.01f);
    // The root's own placement does not change where widgets land on screen.
    ui.root->transform().SetLocalScale({0.01f, 0.01f, 0.01f});
    ui.root->transform().SetLocalPosition({5, -3, 0});
    EXPECT_NEAR(w->screenRect().width, 200, 0.01f);
    // A scaled parent scales the widget's rectangle too.
    Screen::SetResolution(1280, 720);
    ui.root->GetComponent<UIRoot>()->scalingStyle = UIRoot::Scaling::Constrained;
    w->pivot = UIWidget::Pivot::BottomLeft;
    w->transform().SetLocalScale({2, 2, 1});
    EXPECT_NEAR(w->screenRect().width, 400, 0.01f);
    EXPECT_TRUE(w->ContainsScreenPoint({740 + 399, 410 + 199}));
    EXPECT_FALSE(w->ContainsScreenPoint({739, 410}));
}

TEST_F(UIToolkitTest, PressGoesToTheTopmostWidgetOnly) {
    std::vector<std::string> log;
    Ui ui = MakeUi();
    SceneObject* low = ui.Panel("Low", 1);
    SceneObject* high = ui.Panel("High", 2);
    // Higher widget depth, but on the lower panel.
    UIWidget* under = Ui::Widget(low, "Under", {0, 0, 0}, 300, 300, 50);
    UIWidget* over = Ui::Widget(high, "Over", {0, 0, 0}, 100, 100, 0);
    UIWidget* same = Ui::Widget(high, "Same", {0, 0, 0}, 40, 40, 1);
    // Without a handler a widget is no target and does not block.
    UIWidget* glass = Ui::Widget(high, "Glass", {0, 0, 0}, 500, 500, 9);
    for (UIWidget* w : {under, over, same}) w->sceneObject()->AddComponent<Recorder>()->log = &log;
    (void)glass;

    Click({640 + 30, 360});  // inside Over, outside Same
    EXPECT_EQ(log, (std::vector<std::string>{"Over:press", "Over:release", "Over:click"}));
    log.clear();
    Click({640, 360});  // Same has the higher depth on that panel
    EXPECT_EQ(log, (std::vector<std::string>{"Same:press", "Same:release", "Same:click"}));
    log.clear();
    Click({640 + 120, 360});  // only Under is there
    EXPECT_EQ(log.front(), "Under:press");
    log.clear();

    // Raising the lower panel's layer puts its widget on top.
    low->GetComponent<UIPanel>()->layerOfUI = 100;
    EXPECT_EQ(UICamera::Raycast({640, 360}), under);
    // A blocker widget (raycastTarget) stops events to what is below it.
    glass->raycastTarget = true;
    low->GetComponent<UIPanel>()->layerOfUI = 0;
    Click({640, 360});
    EXPECT_TRUE(log.empty());
    // Disabled handlers are skipped; the widget no longer counts as target.
    glass->raycastTarget = false;
    same->sceneObject()->GetComponent<Recorder>()->SetEnabled(false);
    EXPECT_EQ(UICamera::Raycast({640, 360}), over);
}

TEST_F(UIToolkitTest, ThePrimaryPointerIsOverTheUiOnlyAboveAnEventTarget) {
    Ui ui = MakeUi();
    UIWidget* button = Ui::Widget(ui.Panel("P", 1), "Btn", {0, 0, 0}, 100, 100, 0);
    button->raycastTarget = true;
    Input::SetMousePosition({640, 360, 0});
    EXPECT_FALSE(UICamera::IsPrimaryPointerHeld());
    EXPECT_TRUE(UICamera::IsPointerOverUI());
    Input::PressMouseButton(0);
    EXPECT_TRUE(UICamera::IsPrimaryPointerHeld());
    Input::SetMousePosition({100, 100, 0});
    EXPECT_FALSE(UICamera::IsPointerOverUI());
    Input::ReleaseMouseButton(0);
    // A touch is the primary pointer while there is one.
    Input::SetTouches({{3, {645, 365}, {}, TouchPhase::Began}});
    EXPECT_TRUE(UICamera::IsPrimaryPointerHeld());
    EXPECT_EQ(UICamera::PrimaryPointerPosition(), Vector2(645, 365));
    EXPECT_TRUE(UICamera::IsPointerOverUI());
    Input::ClearTouches();
}

TEST_F(UIToolkitTest, ListenerCallbacksFromInjectedInput) {
    Ui ui = MakeUi();
    SceneObject* panel = ui.Panel("P", 1);
    UIWidget* w = Ui::Widget(panel, "Btn", {0, 0, 0}, 200, 100, 0);
    auto* l = UIEventListener::Get(w->sceneObject());
    EXPECT_EQ(UIEventListener::Get(w->sceneObject()), l);
    std::vector<std::string> log;
    l->onClick = [&](SceneObject* o) { log.push_back("click " + o->name()); };
    l->onPress = [&](SceneObject*, bool p) {
        log.push_back(std::string(p ? "press " : "release ") +
                      std::to_string(int(UICamera::lastEventPosition().x)));
    };
    l->onLongPress = [&](SceneObject*) { log.push_back("long"); };
    l->onDragStart = [&](SceneObject*) { log.push_back("dragstart"); };
    l->onDrag = [&](SceneObject*, Vector2 d) { log.push_back("drag " + std::to_string(int(d.x))); };
    l->onDragEnd = [&](SceneObject*) { log.push_back("dragend"); };
    l->onHover = [&](SceneObject*, bool h) { log.push_back(h ? "hover" : "unhover"); };

    // Hover in and out with the mouse.
    MouseTo({10, 10});
    driver.Step();
    MouseTo({650, 360});
    driver.Step();
    driver.Step();
    MouseTo({10, 10});
    driver.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"hover", "unhover"}));
    log.clear();

    // A press held 0.5 s is a long press (once); the release still clicks.
    MouseTo({650, 360});
    Input::PressMouseButton(0);
    driver.Step();
    driver.Step(24);
    EXPECT_EQ(log, (std::vector<std::string>{"hover", "press 650"}));
    driver.Step(1);
    driver.Step(10);
    Input::ReleaseMouseButton(0);
    driver.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"hover", "press 650", "long", "release 650", "click Btn"}));
    log.clear();

    // Moving past the drag threshold starts a drag; no click after it.
    Input::PressMouseButton(0);
    driver.Step();
    MouseTo({652, 360});  // under the mouse threshold of 4 px
    driver.Step();
    MouseTo({660, 360});
    driver.Step();
    MouseTo({670, 360});
    driver.Step();
    Input::ReleaseMouseButton(0);
    driver.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"press 650", "dragstart", "drag 10", "drag 10", "release 670",
                                             "dragend"}));
    log.clear();

    // Released outside the pressed object: release but no click.
    MouseTo({650, 360});
    Input::PressMouseButton(0);
    driver.Step();
    Input::SetMousePosition({650, 700, 0});
    // Jumping far counts as a drag; a press-release without motion outside
    // needs a touch that ends elsewhere, covered below.
    Input::ReleaseMouseButton(0);
    driver.Step();
    EXPECT_EQ(std::count(log.begin(), log.end(), "click Btn"), 0);
    log.clear();

    // Touches: a tap is press, release and click; the touch moves without hover.
    ui.root->Find("Camera")->GetComponent<UICamera>()->useMouse = false;
    Input::SetTouches({{7, {640, 360}, {}, TouchPhase::Began}});
    driver.Step();
    Input::SetTouches({{7, {640, 360}, {}, TouchPhase::Ended}});
    driver.Step();
    Input::ClearTouches();
    driver.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"press 640", "release 640", "click Btn"}));
}

TEST_F(UIToolkitTest, ButtonTintsItsWidgetAndRunsItsClickHandlers) {
    SceneObject* ui = LoadSample();
    auto* btn = ui->Find("Panel/OkBtn")->GetComponent<UIButton>();
    auto* sprite = ui->Find("Panel/OkBtn")->GetComponent<UISprite>();
    const Color idle = sprite->color;
    EXPECT_EQ(btn->defaultColor, idle);
    std::vector<std::string> log;
    btn->onClick.push_back([&] { log.push_back(UIButton::current->name()); });
    auto* rec = btn->sceneObject()->AddComponent<Recorder>();
    rec->log = &log;

    MouseTo(Centre(sprite));
    driver.Step();
    EXPECT_EQ(sprite->color, btn->hover);
    Input::PressMouseButton(0);
    driver.Step();
    EXPECT_EQ(sprite->color, btn->pressed);
    Input::ReleaseMouseButton(0);
    driver.Step();
    EXPECT_EQ(sprite->color, btn->hover);
    EXPECT_EQ(UIButton::current, nullptr);
    // A second click soon after is also a double click.
    Click(Centre(sprite));
    // Components of the object get each event in their order on it.
    EXPECT_EQ(log,
              (std::vector<std::string>{"OkBtn:press", "OkBtn:release", "OkBtn", "OkBtn:click", "OkBtn:press",
                                        "OkBtn:release", "OkBtn", "OkBtn:click", "OkBtn:doubleclick"}));
    MouseTo({1, 1});
    driver.Step();
    EXPECT_EQ(sprite->color, idle);

    // A disabled button gets no events and shows its disabled colour.
    btn->SetEnabled(false);
    EXPECT_EQ(sprite->color, btn->disabledColor);
    log.clear();
    rec->SetEnabled(false);
    Click(Centre(sprite));
    EXPECT_TRUE(log.empty());
}

TEST_F(UIToolkitTest, ThrowingHandlerIsLoggedAndOthersStillRun) {
    testsupport::LogCapture logs;
    Ui ui = MakeUi();
    UIWidget* w = Ui::Widget(ui.Panel("P", 1), "Btn", {0, 0, 0}, 200, 100, 0);
    UIEventListener::Get(w->sceneObject())->onClick = [](SceneObject*) { throw std::runtime_error("boom"); };
    std::vector<std::string> log;
    w->sceneObject()->AddComponent<Recorder>()->log = &log;
    Click({640, 360});
    EXPECT_TRUE(logs.Contains("boom"));
    EXPECT_EQ(log.back(), "Btn:click");
}

TEST_F(UIToolkitTest, TogglesSlidersAndInputsChangeThroughInjectedInput) {
    SceneObject* ui = LoadSample();
    driver.Step();
    auto* toggle = ui->Find("Panel/Sound")->GetComponent<UIToggle>();
    auto* check = ui->Find("Panel/Sound/Check")->GetComponent<UIWidget>();
    EXPECT_TRUE(toggle->value());
    EXPECT_FLOAT_EQ(check->alpha(), 1.0f);
    std::vector<bool> seen;
    toggle->onChange.push_back([&] { seen.push_back(UIToggle::current->value()); });
    Click(Centre(ui->Find("Panel/Sound")->GetComponent<UIWidget>()));
    EXPECT_FALSE(toggle->value());
    EXPECT_FLOAT_EQ(check->alpha(), 0.0f);
    Click(Centre(ui->Find("Panel/Sound")->GetComponent<UIWidget>()));
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));

    // Radio group: turning one on turns the other off; clicking the one on does nothing.
    auto* other = SceneObject::Create("Other", ui->Find("Panel"))->AddComponent<UIToggle>();
    toggle->group = other->group = 3;
    other->Set(true);
    EXPECT_FALSE(toggle->value());
    toggle->Set(true);
    EXPECT_FALSE(other->value());
    Click(Centre(ui->Find("Panel/Sound")->GetComponent<UIWidget>()));
    EXPECT_TRUE(toggle->value());

    // Slider: a press sets the value from where it lands, a drag follows the pointer.
    auto* slider = ui->Find("Panel/Volume")->GetComponent<UISlider>();
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    auto* fill = ui->Find("Panel/Volume/Fill")->GetComponent<UIWidget>();
    std::vector<float> values;
    int finished = 0;
    slider->onChange.push_back([&] { values.push_back(UIProgressBar::current->value()); });
    slider->onDragFinished = [&] { ++finished; };
    Rect r = slider->sceneObject()->GetComponent<UIWidget>()->screenRect();
    MouseTo({r.x + r.width * 0.5f, r.center().y});
    Input::PressMouseButton(0);
    driver.Step();
    MouseTo({r.x + r.width * 0.9f, r.center().y});
    driver.Step();
    MouseTo({r.x + r.width * 2.0f, r.center().y});  // beyond the end: clamped
    driver.Step();
    Input::ReleaseMouseButton(0);
    driver.Step();
    ASSERT_EQ(values.size(), 3u);
    EXPECT_NEAR(values[0], 0.5f, 1e-4f);
    EXPECT_NEAR(values[1], 0.9f, 1e-4f);
    EXPECT_FLOAT_EQ(values[2], 1.0f);
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(fill->drawRegion.z, 1.0f);

    // Input: the label shows the value; a click selects; typing keeps to the
    // limit in characters; Return submits.
    auto* input = ui->Find("Panel/Name")->GetComponent<UIInput>();
    auto* text = ui->Find("Panel/Name/Text")->GetComponent<UILabel>();
    EXPECT_EQ(text->text, "guest");
    EXPECT_FALSE(input->isSelected());
    Click(Centre(ui->Find("Panel/Name")->GetComponent<UIWidget>()));
    EXPECT_TRUE(input->isSelected());
    input->Insert("\xE9\xB1\xBC\xE9\xB1\xBC");  // two three-byte characters; one fits
    EXPECT_EQ(input->value(), "guest\xE9\xB1\xBC");
    EXPECT_EQ(text->text, input->value());
    std::vector<std::string> submitted;
    input->onSubmit.push_back([&] { submitted.push_back(UIInput::current->value()); });
    Input::PressKey(KeyCode::Backspace);
    driver.Step();
    Input::ReleaseKey(KeyCode::Backspace);
    Input::PressKey(KeyCode::Return);
    driver.Step();
    Input::ReleaseKey(KeyCode::Return);
    EXPECT_EQ(submitted, (std::vector<std::string>{"guest"}));
}

TEST_F(UIToolkitTest, ProgressBarValue) {
    SceneObject* ui = LoadSample();
    auto* bar = ui->Find("Panel/Progress")->GetComponent<UIProgressBar>();
    auto* fg = ui->Find("Panel/Progress/Bar")->GetComponent<UIWidget>();
    EXPECT_FLOAT_EQ(bar->value(), 0.0f);
    EXPECT_FLOAT_EQ(fg->drawRegion.z, 0.0f);
    int changes = 0;
    bar->onChange.push_back([&] { ++changes; });
    bar->SetValue(0.42f);
    EXPECT_FLOAT_EQ(bar->value(), 0.42f);
    EXPECT_FLOAT_EQ(fg->drawRegion.z, 0.42f);
    EXPECT_EQ(fg->width, 600);  // the size stays; only the drawn part changes
    bar->SetValue(0.42f);
    bar->SetValue(std::nanf(""));
    EXPECT_EQ(changes, 1);
    bar->SetValue(7);
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);
    bar->SetValue(-1);
    EXPECT_FLOAT_EQ(bar->value(), 0.0f);
    bar->numberOfSteps = 5;
    bar->SetValue(0.3f);
    EXPECT_FLOAT_EQ(bar->value(), 0.25f);
    bar->fillDirection = UIProgressBar::FillDirection::TopToBottom;
    bar->ForceUpdate();
    EXPECT_FLOAT_EQ(fg->drawRegion.y, 0.75f);
}

TEST_F(UIToolkitTest, TweensStepWithFrames) {
    SceneObject* ui = LoadSample();
    auto* fade = ui->Find("Panel/Fade")->GetComponent<TweenAlpha>();
    auto* w = ui->Find("Panel/Fade")->GetComponent<UIWidget>();
    int finished = 0;
    fade->onFinished.push_back([&] { ++finished; });
    driver.Step(25);  // the 0.5 s delay
    EXPECT_FLOAT_EQ(w->alpha(), 1.0f);
    driver.Step(25);  // half of the 1 s fade
    EXPECT_NEAR(w->alpha(), 0.5f, 1e-3f);
    driver.Step(25);
    EXPECT_NEAR(w->alpha(), 0.0f, 1e-4f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(fade->enabled());
    driver.Step(5);
    EXPECT_EQ(finished, 1);

    // A panel's alpha, begun from code, with the eased curve.
    SceneObject* panelObj = ui->Find("Panel");
    auto* ta = TweenAlpha::Begin(panelObj, 0.2f, 0.0f);
    ta->method = UITweener::Method::EaseIn;
    EXPECT_FLOAT_EQ(ta->from, 0.5f);
    driver.Step(5);
    float t = 0.5f;
    EXPECT_NEAR(panelObj->GetComponent<UIPanel>()->alpha, 0.5f * std::cos(t * 3.14159265f / 2) + 0.0f, 1e-3f);
    driver.Step(5);
    EXPECT_NEAR(panelObj->GetComponent<UIPanel>()->alpha, 0.0f, 1e-4f);

    // Position: scaled time unless ignoring the time scale; ping-pong comes back.
    SceneObject* btn = ui->Find("Panel/OkBtn");
    auto* move = TweenPosition::Begin(btn, 1.0f, {200, 300, 0});
    move->ignoreTimeScale = false;
    move->style = UITweener::Style::PingPong;
    Time::SetTimeScale(0.5f);
    driver.Step(50);  // 0.5 s of game time
    Time::SetTimeScale(1.0f);
    EXPECT_NEAR(btn->transform().localPosition().y, 200, 0.1f);
    driver.Step(25);  // to the end
    EXPECT_NEAR(btn->transform().localPosition().y, 300, 0.1f);
    driver.Step(25);  // and half way back
    EXPECT_NEAR(btn->transform().localPosition().y, 200, 0.1f);
    EXPECT_TRUE(move->enabled());
}

}  // namespace
