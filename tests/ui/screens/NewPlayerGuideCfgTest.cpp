// The guide table: loading with its defaults, the editor's operations, and
// saving back so that the table reads the same.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Error.h"
#include "foundation/config/XmlCfgUtil.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "ui/screens/NewPlayerGuideCfg.h"

namespace client {
namespace {

// Feeds small tables to the guide configuration and checks what it reads, changes and writes. Text
// comes in through InitFromText or, for Init, through a replaced table provider; steps are then
// looked up by module and step id. This helper reduces a module to its step ids in list order, so
// sorting, skipping and renumbering can be compared at a glance. It gives an empty list for an
// unknown module as well as for an empty one, so tests that tell these apart ask the configuration
// directly.
std::vector<std::int32_t> Steps(const NewPlayerGuideCfg& cfg, std::int32_t module) {
    std::vector<std::int32_t> out;
    if (auto list = cfg.GetStepIdList(module, ""))
        for (auto& s : *list) out.push_back(s->stepId);
    return out;
}

std::string Table(const std::string& items) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><root>" + items + "</root>";
}

// The configuration is a single shared object, so TearDown removes the provider and loads an empty
// table. Otherwise the steps of one test would show up in the next.
class NewPlayerGuideCfgTest : public ::testing::Test {
protected:
    void TearDown() override {
        XmlCfgUtil::SetTableTextProvider(nullptr);
        cfg.InitFromText(Table(""));
    }
    NewPlayerGuideCfg& cfg = NewPlayerGuideCfg::instance();
};

TEST_F(NewPlayerGuideCfgTest, ReadsTheUnessentialTableWithItsDefaultsSortedPerModule) {
    XmlCfgUtil::SetTableTextProvider(
        [](bool essential, const std::string& name) -> std::optional<std::string> {
            // Answers for the one table and only as unessential, so a request under another name
            // or as essential would leave the configuration empty and fail the test.
            if (essential || name != "NewPlayerGuide") return std::nullopt;
            // Steps are given out of order and one sits inside a group element, so both the
            // sorting and the search below the top level are covered.
            return Table(R"(<item moduleId="4" stepId="2" name="Fire" dialogue="Tap to fire"/>
            <group><item moduleId="4" stepId="1" name="Aim" forceGuide="0" areaSize="{'x':40}"/></group>
            <item moduleId="1" stepId="1" name="Hello" centerPos="{'x':1.5,'z':-2}" dialoguePos=""/>)");
        });
    cfg.Init();
    EXPECT_EQ(cfg.GetModuleIdList(""), (std::vector<std::int32_t>{1, 4}));
    EXPECT_EQ(Steps(cfg, 4), (std::vector<std::int32_t>{1, 2}));
    // The name comes from the step with the lowest id, not from the first in the file, which is
    // Fire.
    EXPECT_EQ(cfg.GetModuleName(4), "Aim");
    auto fire = cfg.GetStepCfgItem(4, 2);
    ASSERT_TRUE(fire);
    EXPECT_TRUE(fire->forceGuide) << "a step without the flag is forced";
    EXPECT_EQ(fire->areaSizeStr(), "(100,100)");
    EXPECT_EQ(fire->dialogueArrow, 6);
    EXPECT_EQ(fire->anchorStr(), "(0.5,0.5)");
    auto aim = cfg.GetStepCfgItem(4, 1);
    EXPECT_FALSE(aim->forceGuide);
    // A size that names just x gets 0 for y; the 100 of a missing attribute does not fill the gap.
    EXPECT_EQ(aim->areaSizeStr(), "(40,0)");
    EXPECT_EQ(cfg.GetStepCfgItem(1, 1)->centerPosStr(), "(1.5,0,-2)");
    EXPECT_FALSE(NewPlayerGuideCfgItem().forceGuide) << "a new step is not";
    // There are two sets of defaults: a step read without the attributes is forced and 100 by 100,
    // a step made in code is not forced and 300 by 300.
    EXPECT_EQ(NewPlayerGuideCfgItem().areaSizeStr(), "(300,300)");

    XmlCfgUtil::SetTableTextProvider(nullptr);
    // Loading without a provider has to empty the table, not keep the steps from before.
    cfg.Init();
    EXPECT_TRUE(cfg.GetModuleIdList("").empty());
    EXPECT_EQ(cfg.GetMaxModuleId(), 0);
    // An unknown module gives null, unlike a known module without matching steps, which gives an
    // empty list.
    EXPECT_EQ(cfg.GetStepIdList(4, ""), nullptr);
}

TEST_F(NewPlayerGuideCfgTest, AMalformedStepIsSkippedAndNamedAndTheRestIsSorted) {
    testsupport::LogCapture logs;
    cfg.InitFromText(Table(R"(<item moduleId="2" stepId="3"/><item moduleId="2" stepId="2" guideType="x1"/>
        <item moduleId="2" stepId="5" centerPos="{'x':"/><item moduleId="2" stepId="1"/>)"));
    // Steps 2 and 5 are dropped for a guide type that is no number and for a cut-off position. The
    // good steps 3 and 1 remain and are still sorted.
    EXPECT_EQ(Steps(cfg, 2), (std::vector<std::int32_t>{1, 3}));
    EXPECT_TRUE(logs.Contains("module 2, step 2: field guideType"));
    EXPECT_TRUE(logs.Contains("module 2, step 5: attribute centerPos"));
}

TEST_F(NewPlayerGuideCfgTest, TheEditorsOperations) {
    auto step = [](std::int32_t module, std::int32_t id, std::string name = "", std::string dialogue = "") {
        auto s = std::make_shared<NewPlayerGuideCfgItem>();
        s->moduleId = module;
        s->stepId = id;
        s->name = std::move(name);
        s->dialogue = std::move(dialogue);
        return s;
    };
    for (bool increase : {true, false}) {
        cfg.InitFromText(Table(""));
        for (int i = 1; i <= 3; ++i) cfg.AddCfgItem(step(5, i));
        // Step 2 and those after it shift by one. Up, 1 2 3 becomes 1 3 4, which leaves room for a
        // new step 2; down, it becomes 1 1 2, so a duplicate id is possible and accepted.
        cfg.AutoAdjustStep(5, 2, increase);
        cfg.AutoAdjustStep(6, 1, increase);  // no such module
        EXPECT_EQ(Steps(cfg, 5),
                  increase ? (std::vector<std::int32_t>{1, 3, 4}) : (std::vector<std::int32_t>{1, 1, 2}));
    }

    cfg.InitFromText(Table(""));
    // Modules are added as 9, 1, 4, so that an answer based on the order of adding differs from
    // one based on the ids.
    cfg.AddCfgItem(step(9, 1, "Boss", "the BOSS comes"));
    cfg.AddCfgItem(step(1, 1, "Start"));
    cfg.AddCfgItem(step(4, 1, "Shop", "buy coins"));
    // Among the ids 1, 4 and 9 the one after 4 is 9. The last, 9, has none after it and gets the
    // one before, 4, and the unknown 7 gets the first, 1.
    EXPECT_EQ(cfg.GetNextModuleId(4), 9);
    EXPECT_EQ(cfg.GetNextModuleId(9), 4);
    EXPECT_EQ(cfg.GetNextModuleId(7), 1);
    EXPECT_EQ(cfg.GetMaxModuleId(), 9);
    // The filter ignores case and looks in the dialogue as well as the name: coins stands only in
    // the Shop step's dialogue.
    EXPECT_EQ(cfg.GetModuleIdList("COINS"), std::vector<std::int32_t>{4});
    EXPECT_EQ(cfg.GetModuleIdList("boss"), std::vector<std::int32_t>{9});
    EXPECT_EQ(cfg.GetStepIdList(4, "BUY")->size(), 1u);
    EXPECT_TRUE(cfg.GetStepIdList(4, "none")->empty());
    // There is no step 2 in this module, so this call must leave the rest alone.
    cfg.RemoveCfgItem(4, 2);
    cfg.RemoveCfgItem(4, 1);
    // Removing its last step keeps the module, with an empty list, until RemoveModule is called.
    EXPECT_TRUE(cfg.GetStepIdList(4, "")->empty());
    cfg.RemoveModule(4);
    cfg.RemoveModule(1);
    EXPECT_EQ(cfg.GetNextModuleId(9), -1) << "a lone module";
}

TEST_F(NewPlayerGuideCfgTest, ASaveReadsBackEqualInDeclarationAndInsertionOrder) {
    testsupport::TempDir dir;
    const std::string path = (dir / "NewPlayerGuide.bytes").string();
    cfg.InitFromText(Table(""));
    auto item = std::make_shared<NewPlayerGuideCfgItem>();
    item->moduleId = 9;
    // The ampersand and quotes must be escaped in the file and come back unchanged.
    item->name = "Boss & \"friends\"";
    item->dialoguePos = {1, 2, 3};
    item->iPhoneXOffSet = {0.25f, -4, 0};
    item->areaSize = {120.5f, 80};
    item->anchorX = 0.1f;
    cfg.AddCfgItem(item);
    auto first = std::make_shared<NewPlayerGuideCfgItem>();
    // One step is forced and the other is not, so a flag that is lost or fixed in saving shows up
    // on one of them.
    first->forceGuide = true;
    cfg.AddCfgItem(first);
    testsupport::LogCapture logs;
    cfg.SaveXmlTo(path);
    EXPECT_TRUE(logs.Contains("Save Done, path: " + path));

    const std::string text = dir.Read("NewPlayerGuide.bytes");
    EXPECT_LT(text.find("moduleId=\"9\""), text.find("moduleId=\"1\"")) << "modules as they were added";
    const char* order[] = {"moduleId",
                           "stepId",
                           "adjustStepId",
                           "name",
                           "desc",
                           "guideType",
                           "dialogue",
                           "dialogue_lianyun",
                           "dialogue_tarnwelde",
                           "dialoguePos",
                           "iPhoneXOffSet",
                           "dialogueArrow",
                           "centerPos",
                           "anchorX",
                           "anchorY",
                           "areaSize",
                           "forceGuide"};
    size_t at = 0;
    for (const char* a : order) {
        // The search goes on from the last hit, so an attribute out of order is not found. The
        // space before and the equals sign after keep dialogue from matching dialoguePos or
        // dialogue_lianyun.
        size_t next = text.find(std::string(" ") + a + "=", at);
        ASSERT_NE(next, std::string::npos) << a;
        at = next;
    }
    EXPECT_NE(text.find("dialoguePos=\"{'x':1,'y':2,'z':3}\""), std::string::npos);

    cfg.InitFromText(text);
    auto back = cfg.GetStepCfgItem(9, 1);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name, item->name);
    EXPECT_EQ(back->dialoguePosStr(), "(1,2,3)") << "all three coordinates kept";
    EXPECT_EQ(back->iPhoneXOffSetStr(), "(0.25,-4,0)");
    EXPECT_EQ(back->areaSizeStr(), "(120.5,80)");
    EXPECT_FLOAT_EQ(back->anchorX, 0.1f);
    // A step without the flag reads as forced, so false survives only if the save writes it out.
    EXPECT_FALSE(back->forceGuide);
    EXPECT_TRUE(cfg.GetStepCfgItem(1, 1)->forceGuide);
}

TEST_F(NewPlayerGuideCfgTest, AnUnwritableSaveFailsAndKeepsTheOldFile) {
    testsupport::TempDir dir;
    dir.Write("NewPlayerGuide.bytes", "old table");
    std::filesystem::create_directory(dir / "NewPlayerGuide.bytes.tmp");  // the write cannot go there
    cfg.InitFromText(Table(R"(<item moduleId="1" stepId="1"/>)"));
    // A directory already has the name of the temporary file, so the save fails before the real
    // table is touched.
    EXPECT_THROW(cfg.SaveXmlTo((dir / "NewPlayerGuide.bytes").string()), Error);
    EXPECT_EQ(dir.Read("NewPlayerGuide.bytes"), "old table");
    // A missing folder is an error too; the save does not create it.
    EXPECT_THROW(cfg.SaveXmlTo((dir / "missing/NewPlayerGuide.bytes").string()), Error);
}

}  // namespace
}  // namespace client
