#pragma once

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/TracedError.h"
#include "engine/script/LuaBinder.h"
#include "support/LuaTestFixture.h"
#include "support/Paths.h"

namespace client::luatest {

// Runs the cases of a test script in the client's Lua state. A script under
// tests/support/scripts returns a table of cases (functions); the test
// prepares the native side, runs a case by name, and reads back what the
// script found: every `check(ok, what)` that failed, and how many ran
// (`eq(got, want, what)` and `near(got, want, what)` check through it).
class ScriptCaseTest : public LuaTest {
protected:
    engine::LuaState& lua() { return LuaManager::GetInstance().state(); }

    static std::string ScriptText(const std::string& file) {
        std::filesystem::path p = testsupport::SourceDir() / "tests/support/scripts" / file;
        std::ifstream in(p, std::ios::binary);
        if (!in) throw std::runtime_error("missing test script " + p.string());
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

    // Loads the script (its cases become the global `Cases`) with the
    // `check` hook installed.
    void Load(const std::string& file) {
        lua().Function("check", [this](bool ok, std::string what) {
            ++checks;
            if (!ok) failures.push_back(what);
        });
        lua().DoString(R"(
            function eq(got, want, what)
                check(got == want, tostring(what) .. ": got " .. tostring(got) .. ", want " .. tostring(want))
            end
            function near(got, want, what)
                check(type(got) == "number" and math.abs(got - want) < 1e-4,
                      tostring(what) .. ": got " .. tostring(got) .. ", want " .. tostring(want))
            end
        )");
        auto result = lua().DoString(ScriptText(file), "@" + file);
        ASSERT_EQ(result.size(), 1u) << file << " returns no table of cases";
        lua().SetGlobal("Cases", result[0]);
    }

    // Runs Cases[name](args...) and reports what its checks found.
    void Run(const std::string& name, const engine::ValueList& args = {}) {
        SCOPED_TRACE("script case " + name);
        failures.clear();
        checks = 0;
        try {
            auto r = lua().Call("Cases." + name, args);
            ASSERT_TRUE(r.has_value()) << "no case " << name;
        } catch (const engine::TracedError& e) {
            FAIL() << "Lua error in " << name << ": " << e.what() << "\n" << e.StackTrace();
        }
        EXPECT_GT(checks, 0) << name << " checked nothing";
        for (const auto& f : failures) ADD_FAILURE() << name << ": " << f;
    }

    std::vector<std::string> failures;
    int checks = 0;
};

}  // namespace client::luatest
