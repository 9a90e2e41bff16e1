// The script functions the user interface calls by name, each defined with a
// result, defined without one, and not defined at all: what the caller makes
// of each.
#include <gtest/gtest.h>

#include <functional>

#include "PanelFixture.h"
#include "net/http/HeadTextureCache.h"
#include "ui/panels/CommonUi.h"

namespace client::paneltest {
namespace {

using V = std::vector<std::string>;

// Runs a table of cases against the Lua state: a case's script defines or removes a global table,
// one of four small callers goes through the C++ side, and the text it returns is compared
// together with what the script recorded. The expected records sit in a second list matched by
// index. Cases share one Lua state and run in order, so a definition stays in force until a later
// script replaces it. The log is examined after the loop, over all cases together.
TEST_F(PanelTest, EachFunctionCalledByNameWithAResultWithoutOneAndUndefined) {
    struct Case {
        const char* what;
        const char* script;  // defines (or removes) the function
        std::function<std::string()> call;
        std::string expected;
    };
    auto head = [] { return HeadTextureCache::instance().GetHeadIconSpriteName(3, true).value_or("<none>"); };
    auto notice = [] {
        CommonUi::CreateNoticeTipsDlg(engine::Value(), "Quit?", engine::Value(), "Yes", engine::Value(),
                                      "No");
        return std::string();
    };
    auto info = [] {
        CommonUi::ShowPlayerInfoPanel(engine::Value(), "10001");
        return std::string();
    };
    // The state is read before Destroy, and the panel is destroyed because the next case opens id
    // 9 under the same name again.
    auto hall = [] {
        BasePanel* p = PanelMgr::instance().ShowPanelForLua(9, "NamedPanel");
        std::string state = std::to_string(static_cast<int>(p->state()));
        p->Destroy();
        return state;
    };
    const std::vector<Case> cases = {
        {"head name, a text", R"(HeadInfoLogic = { GetHeadIconPicNameById = function(id, round)
             record(tostring(id) .. "," .. tostring(round)) return "head_" .. id end })",
         head, "head_3"},
        {"head name, nothing", "HeadInfoLogic = { GetHeadIconPicNameById = function() record('asked') end }",
         head, "<none>"},
        {"head name, not a text", "HeadInfoLogic = { GetHeadIconPicNameById = function() return 3 end }",
         head, "<none>"},
        {"head name, undefined", "HeadInfoLogic = nil", head, "<none>"},
        {"notice dialog", R"(NoticeTipsDlg = { Create = function(obj, text, cb1, t1, cb2, t2)
             record(tostring(obj) .. "|" .. text .. "|" .. t1 .. "|" .. t2) return true end })",
         notice, ""},
        {"notice dialog, undefined", "NoticeTipsDlg = nil", notice, ""},
        {"player info", "PlayerInfoPanel = { ReqShow = function(obj, uid) record('info ' .. uid) end }", info,
         ""},
        {"player info, undefined", "PlayerInfoPanel = nil", info, ""},
        {"panel hooks returning values",
         R"(NamedPanel = { RegistEvent = function() record('regist') return 1 end,
             OnShow = function() record('show') return false end })",
         hall, "4"},
        {"panel hooks, undefined", "NamedPanel = nil", hall, "4"},
    };
    // Entry i belongs to cases[i]; a new case needs its entry at the same position, or the loop
    // reads the wrong one or runs past the end. An empty engine::Value reaches the script as nil,
    // hence "nil|Quit?|Yes|No".
    const std::vector<V> records = {
        {"3,true"}, {"asked"}, {}, {}, {"nil|Quit?|Yes|No"}, {}, {"info 10001"}, {}, {"regist", "show"}, {}};
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        lua().DoString(c.script);
        // Discards what was recorded before the call, so the next Take holds this call's records.
        Take();
        EXPECT_EQ(c.call(), c.expected);
        auto got = Take();
        // Entries beginning with "ON_" are not written by the scripts above and would upset the
        // exact comparison.
        got.erase(std::remove_if(got.begin(), got.end(),
                                 [](const std::string& s) { return s.rfind("ON_", 0) == 0; }),
                  got.end());
        EXPECT_EQ(got, records[i]);
        frames.Step();
    }
    // Misses of the calls that log theirs; none of the panel's hooks.
    EXPECT_TRUE(log.Contains("no Lua function HeadInfoLogic.GetHeadIconPicNameById"));
    EXPECT_TRUE(log.Contains("no Lua function NoticeTipsDlg.Create"));
    EXPECT_FALSE(log.Contains("no Lua function NamedPanel"));
}

}  // namespace
}  // namespace client::paneltest
