/*
 * Runs functions of table.lua through the script fixture: one test writes values and reads them
 * back after a reload, the other also scans the captured log.
 */
#include "engine/core/Prefs.h"
#include "support/ScriptCaseFixture.h"

using client::luatest::ScriptCaseTest;

namespace {

class TableScriptTest : public ScriptCaseTest {
protected:
    void SetUp() override {
        ScriptCaseTest::SetUp();
        Load("table.lua");
    }
};

TEST_F(TableScriptTest, ScriptsWriteTheStoreAndAFreshReadOfTheFileHasIt) {
    Run("gdataWrite");
    // Makes gdataRead depend on what gdataWrite left in the file.
    engine::Prefs::Reload();
    Run("gdataRead");
}

TEST_F(TableScriptTest, ScriptsSetAndReadTheLocalPlayer) {
    testsupport::LogCapture logs;
    Run("myInfo");
    for (const auto& t : logs.Texts()) EXPECT_EQ(t.find("script-token"), std::string::npos) << t;
}

}  // namespace
