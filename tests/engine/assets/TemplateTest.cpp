/*
 * Parses JSON into templates, instantiates them and checks the objects, fields and references that
 * result. A component type is registered under a name with a function that lists its fields;
 * Template::Parse checks the JSON against these lists and throws TemplateError, and Instantiate
 * builds the objects from what passed. Registration therefore has to come before the parse, which
 * the fixture's constructor sees to. Parsing leaves the running scene untouched, while LoadScene
 * replaces it except for objects marked to persist.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "engine/assets/ComponentFields.h"
#include "engine/assets/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIRoot.h"
#include "support/FrameDriver.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

enum class Mood { Calm, Angry };

// Describes its own fields, so that a vector of these can be read from a JSON array of objects.
struct SlotItem {
    std::string name;
    Ref<SceneObject> path;
    static void DescribeFields(FieldList<SlotItem>& f) {
        f.Field("name", &SlotItem::name).Field("path", &SlotItem::path);
    }
};

// Has a field of each kind the tests read from JSON: plain values, vectors, a colour, an enum,
// lists, nested items and references to an object or a component.
struct Gadget : Behaviour {
    bool on = false;
    int depth = 0;
    float speed = 1;
    std::string text;
    Vector2 size;
    Vector3 offset;
    Color tint = Color::white;
    Mood mood = Mood::Calm;
    std::vector<std::string> tags;
    std::vector<SlotItem> items;
    Ref<Camera> cam;
    // Not listed in DescribeGadget, so JSON cannot set it: it records what Awake found.
    bool targetsReadyAtAwake = false;
    // A true result shows that references were resolved before Awake ran, so code in Awake may use
    // them.
    void Awake() override { targetsReadyAtAwake = !items.empty() && items[0].path; }
};

void DescribeGadget(FieldList<Gadget>& f) {
    // Gives the text names by which the "mood" field is read; a name outside this list, such as
    // "Sleepy", is refused.
    ComponentRegistry::RegisterEnum<Mood>({{"Calm", Mood::Calm}, {"Angry", Mood::Angry}});
    f.Field("on", &Gadget::on)
        .Field("depth", &Gadget::depth)
        .Field("speed", &Gadget::speed)
        .Field("text", &Gadget::text)
        .Field("size", &Gadget::size)
        .Field("offset", &Gadget::offset)
        .Field("tint", &Gadget::tint)
        .Field("mood", &Gadget::mood)
        .Field("tags", &Gadget::tags)
        .Field("items", &Gadget::items)
        .Field("cam", &Gadget::cam);
}

// Paths count from the template's root: "Bar/Label" goes down through an inactive child, an empty
// path is the root itself, and "Cam" must lead to the Camera on that child. The components name
// children that are declared after them, so references cannot be resolved while reading from top
// to bottom.
const char* kPanel = R"({
  "name": "PreloadingPanel", "layer": 5, "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2],
  "components": [
    { "type": "TestGadget", "on": true, "depth": 10, "speed": 2.5, "text": "hi", "size": [4, 5],
      "offset": [1, 0, -1], "tint": "#FF000080", "mood": "Angry", "tags": ["a", "b"],
      "items": [ { "name": "progressLbl", "path": "Bar/Label" }, { "name": "self", "path": "" } ],
      "cam": "Cam" },
    { "type": "UIRoot", "manualHeight": 1080, "scalingStyle": "Constrained" }
  ],
  "children": [
    { "name": "Bar", "active": false, "children": [ { "name": "Label" } ] },
    { "name": "Cam", "components": [ { "type": "Camera", "orthographic": true, "orthographicSize": 3.2,
                                        "rect": [0, 0, 0.5, 1], "cullingMask": 32, "enabled": false } ] }
  ]
})";

class TemplateTest : public ::testing::Test {
protected:
    TemplateTest() { ComponentRegistry::Register<Gadget>("TestGadget", DescribeGadget); }
    testsupport::FrameDriver frames;
};

TEST_F(TemplateTest, InstantiatesObjectsComponentsFieldsAndReferences) {
    auto t = Template::Parse(kPanel, "PreloadingPanel");
    SceneObject* parent = SceneObject::Create("UI");
    SceneObject* o = t->Instantiate(parent);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->name(), "PreloadingPanel(Clone)");
    EXPECT_EQ(o->parent(), parent);
    EXPECT_EQ(o->layer(), 5);
    EXPECT_EQ(o->transform().localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(o->transform().localRotation(), Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(o->transform().localScale(), Vector3(2, 2, 2));
    EXPECT_FALSE(o->Find("Bar")->activeSelf());

    auto* g = o->GetComponent<Gadget>();
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->on);
    EXPECT_EQ(g->depth, 10);
    EXPECT_FLOAT_EQ(g->speed, 2.5f);
    EXPECT_EQ(g->text, "hi");
    EXPECT_EQ(g->size, Vector2(4, 5));
    EXPECT_EQ(g->offset, Vector3(1, 0, -1));
    // The colour text is RRGGBBAA, so the final 80 is an alpha of 128. Comparing as Color32 avoids
    // the rounding of 128 / 255 in floats.
    EXPECT_EQ(Color32(g->tint), Color32(255, 0, 0, 128));
    EXPECT_EQ(g->mood, Mood::Angry);
    EXPECT_EQ(g->tags, (std::vector<std::string>{"a", "b"}));
    ASSERT_EQ(g->items.size(), 2u);
    EXPECT_EQ(g->items[0].name, "progressLbl");
    EXPECT_EQ(g->items[0].path.Get(), o->Find("Bar/Label"));
    EXPECT_EQ(g->items[1].path.Get(), o);
    EXPECT_TRUE(g->targetsReadyAtAwake);
    auto* cam = o->Find("Cam")->GetComponent<Camera>();
    EXPECT_EQ(g->cam.Get(), cam);
    EXPECT_TRUE(cam->orthographic);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 3.2f);
    EXPECT_EQ(cam->rect, Rect(0, 0, 0.5f, 1));
    EXPECT_EQ(cam->cullingMask, 32);
    EXPECT_FALSE(cam->enabled());
    EXPECT_FLOAT_EQ(cam->fieldOfView, 60);  // not given: default
    auto* root = o->GetComponent<UIRoot>();
    // The width is not in the JSON and keeps the component's own default.
    EXPECT_EQ(root->manualWidth, 1280);
    EXPECT_EQ(root->manualHeight, 1080);
    EXPECT_EQ(root->scalingStyle, UIRoot::Scaling::Constrained);

    // Two instances are independent copies.
    SceneObject* o2 = t->Instantiate();
    // References are resolved anew for each instance, so the copy points at its own Label and not
    // at the first one's.
    EXPECT_NE(o2->GetComponent<Gadget>()->items[0].path.Get(), g->items[0].path.Get());
    EXPECT_EQ(o2->parent(), nullptr);
}

TEST_F(TemplateTest, ErrorsNameTheTemplateAndThePath) {
    struct Case {
        const char* json;
        // Fragments are searched for one by one, so the order and the words between them are left
        // open.
        std::vector<std::string> fragments;
    };
    const Case cases[] = {
        {R"({"name":"R","children":[{"name":"Bar","components":[{"type":"Nope"}]}]})",
         {"template \"T\"", "object \"R/Bar\"", "unknown component type \"Nope\""}},
        {R"({"name":"R","children":[{"name":"A","children":[{"name":"B","components":[{"type":"Camera","fov":1}]}]}]})",
         {"template \"T\"", "object \"R/A/B\"", "component \"Camera\"", "unknown field \"fov\""}},
        {R"({"name":"R","components":[{"type":"Camera","fieldOfView":"wide"}]})",
         {"object \"R\"", "field \"fieldOfView\"", "expected a number"}},
        {R"({"name":"R","components":[{"type":"TestGadget","items":[{"name":"x","path":"Missing/Kid"}]}]})",
         {"object \"R\"", "field \"items\"", "[0]", "no object at path \"Missing/Kid\""}},
        {R"({"name":"R","components":[{"type":"TestGadget","cam":""}]})", {"field \"cam\"", "no component"}},
        {R"({"name":"R","components":[{"type":"TestGadget","mood":"Sleepy"}]})",
         {"field \"mood\"", "Sleepy"}},
        {R"({"name":"R","children":[{"name":"K","positon":[0,0,0]}]})",
         {"object \"R/K\"", "unknown key \"positon\""}},
        {R"({"name":"R","children":[{"components":[]}]})", {"\"name\""}},
        {R"({"name":"R", )", {"template \"T\"", "not valid JSON"}},
    };
    for (const auto& c : cases) {
        try {
            // Parsing alone must throw, even for a reference to a missing object, with no instance
            // built.
            Template::Parse(c.json, "T");
            ADD_FAILURE() << "no error for " << c.json;
        } catch (const TemplateError& e) {
            for (auto& f : c.fragments)
                EXPECT_NE(std::string(e.what()).find(f), std::string::npos) << e.what();
        }
    }
    // Checking builds nothing in the running scene.
    EXPECT_EQ(Scene::Active().objectCount(), 0u);
}

// Whole-number fields take integers and whole floats that fit; anything
// else is an error, never a conversion out of range.
TEST_F(TemplateTest, IntegerFieldsAreRangeChecked) {
    struct Case {
        const char* value;
        // Empty means that the value must be refused.
        std::optional<int> depth;
    };
    const Case cases[] = {
        {"7", 7},
        {"3.0", 3},
        {"-2147483648", INT32_MIN},
        {"2147483647.0", INT32_MAX},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"18446744073709551615", std::nullopt},
        {"9223372036854775808.0", std::nullopt},
        {"5.12111e+129", std::nullopt},  // found by fuzzing
        {"2.5", std::nullopt},
        {"\"7\"", std::nullopt},
    };
    for (const auto& c : cases) {
        // The value goes into the JSON as it stands, which makes the last case, with its own
        // quotes, a string and not a number. 2147483647.0 is still a whole number that fits;
        // 9223372036854775808.0 is 2^63, one past the largest signed 64-bit integer.
        std::string json =
            std::string(R"({"name":"R","components":[{"type":"TestGadget","depth":)") + c.value + "}]}";
        try {
            auto t = Template::Parse(json, "T");
            ASSERT_TRUE(c.depth) << c.value << " was taken";
            SceneObject* o = t->Instantiate();
            EXPECT_EQ(o->GetComponent<Gadget>()->depth, *c.depth) << c.value;
            DestroyImmediate(o);
        } catch (const TemplateError& e) {
            // Reached for refused values; a set depth here means that a good value was turned
            // away.
            EXPECT_FALSE(c.depth) << c.value << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find("field \"depth\""), std::string::npos) << e.what();
        }
    }
}

// A chain of objects `depth` deep.
std::string Chain(size_t depth) {
    std::string text;
    // The leaf adds a level: a depth of 2 gives n, n, leaf, three in all.
    for (size_t i = 0; i < depth; ++i) text += R"({"name":"n","children":[)";
    text += R"({"name":"leaf"})";
    for (size_t i = 0; i < depth; ++i) text += "]}";
    return text;
}

TEST_F(TemplateTest, DeepTreesAreRefusedBeforeTheyOverflow) {
    // The root is level 1: 99 objects above the leaf make 100 levels.
    auto ok = Template::Parse(Chain(Template::kMaxDepth - 1), "T");
    EXPECT_EQ(ok->root().children.size(), 1u);
    try {
        // 100 objects above the leaf make 101 levels, one more than allowed.
        Template::Parse(Chain(Template::kMaxDepth), "T");
        ADD_FAILURE() << "a tree deeper than the limit was taken";
    } catch (const TemplateError& e) {
        EXPECT_NE(std::string(e.what()).find("objects nest deeper than 100 levels"), std::string::npos)
            << e.what();
        // The path of the object that went too deep names each level once.
        EXPECT_NE(std::string(e.what()).find("object \"n/n/"), std::string::npos) << e.what();
    }
    // Far deeper JSON is refused by the parse itself.
    try {
        // Each object nests its braces and its children array, so 50000 of them around the leaf
        // make JSON 100001 levels deep. The error must come from the JSON limit, not from the
        // count of object levels.
        Template::Parse(Chain(50000), "T");
        ADD_FAILURE() << "a 50000-level tree was taken";
    } catch (const TemplateError& e) {
        EXPECT_NE(std::string(e.what()).find("not valid JSON: the JSON nests deeper than"), std::string::npos)
            << e.what();
    }
    EXPECT_EQ(Scene::Active().objectCount(), 0u);
}

TEST_F(TemplateTest, LoadsASceneFileKeepingPersistentObjects) {
    testsupport::TempDir dir;
    // The file's root lends its name to the scene, and its children end up in the scene without a
    // parent. The reference from Game to "UI Root" is found among these siblings.
    auto file = dir.Write("Main.json", R"({"name":"Main","children":[
        {"name":"UI Root","components":[{"type":"UIRoot"}]},
        {"name":"Game","components":[{"type":"TestGadget","items":[{"name":"ui","path":"UI Root"}]}]}]})");
    SceneObject* keep = SceneObject::Create("GameCore");
    DontDestroyOnLoad(keep);
    // The Ref turns false once its object is destroyed, which shows that the load cleared the old
    // scene.
    Ref<SceneObject> old(SceneObject::Create("Old"));
    Template::LoadScene(file.string());
    EXPECT_EQ(Scene::Active().name(), "Main");
    EXPECT_FALSE(old);
    EXPECT_TRUE(keep->IsAlive());
    SceneObject* game = Scene::Find("Game");
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->parent(), nullptr);
    EXPECT_EQ(game->GetComponent<Gadget>()->items[0].path.Get(), Scene::Find("UI Root"));
    // A missing file throws the same type as bad content, so one handler covers both.
    EXPECT_THROW(Template::LoadScene((dir / "missing.json").string()), TemplateError);
}

}  // namespace
