/*
 * Checks how script text travels from in-memory bundles through ScriptLoader into a LuaState. Put
 * enciphers code and stores it under the loader's root path; DoFile, require and LoadText then ask
 * the loader for it by short name. The fixture adds two bundles in a fixed order, which decides
 * the winner when both hold a name. Refusals are checked by their result, by the log text and by
 * globals that must stay unset. The last test needs no loader and covers the native modules.
 */
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Settings.h"
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

// A bundle: asset path -> stored (enciphered) bytes; counts the lookups.
struct FakeBundle {
    std::map<std::string, std::string> assets;
    int lookups = 0;
    // The returned function keeps a pointer to this bundle, so the bundle must stay at its address
    // for as long as the source is called. Assets added later are still found, because the map is
    // searched on each call.
    ScriptLoader::Source AsSource() {
        return [this](const std::string& path) -> std::optional<std::string> {
            ++lookups;
            auto it = assets.find(path);
            // An empty result means "not here" and lets the loader go on to its next source.
            if (it == assets.end()) return std::nullopt;
            return it->second;
        };
    }
};

class ScriptLoaderTest : public ::testing::Test {
protected:
    // The loader member already exists when these settings are written, so a loader that read them
    // in its constructor would miss them.
    void SetUp() override {
        Settings::SetValue("resources.LuaSecretKey", "testScriptKey0123456789");
        Settings::SetValue("resources.cipherIv", "AAECAwQFBgcICQoLDA0ODw==");
        Settings::SetValue("resources.cipherSalt", "EBESExQVFhcYGRobHB0eHw==");
        Settings::SetValue("script.channelSuffixes", nlohmann::json::array({"_gp", "_hw"}));
        // Order matters: update is asked before scripts, so a script in update replaces the one of
        // the same name.
        loader.AddSource(update.AsSource());
        loader.AddSource(scripts.AsSource());
    }

    // Enciphers with the key the loader has at the time of the call, so a test that changes the
    // key must set it back before using Put for a script that should run.
    void Put(FakeBundle& bundle, const std::string& name, const std::string& code) {
        bundle.assets[std::string(ScriptLoader::kRoot) + name] = loader.Encipher(code);
    }

    ScriptLoader loader;
    FakeBundle update, scripts;
};

}  // namespace

TEST_F(ScriptLoaderTest, RunsEncipheredScriptsFromTheFirstSourceThatHoldsThem) {
    Put(scripts, "Main.lua.bytes", "function Main() return 'from scripts' end");
    Put(scripts, "Common/define.lua.bytes", "Define = { answer = 42 }");
    Put(update, "Main.lua.bytes", "function Main() return 'from update' end");
    EXPECT_EQ(scripts.assets.begin()->second.find("function"), std::string::npos);  // stored enciphered

    LuaState lua(&loader);
    ASSERT_TRUE(lua.DoFile("Main.lua"));
    // Both bundles hold Main.lua; the text from update proves that the first source wins.
    EXPECT_EQ((*lua.Call("Main"))[0].AsString(), "from update");
    // A name without its ending also finds "<name>.lua.bytes".
    ASSERT_TRUE(lua.DoFile("Common/define"));
    EXPECT_EQ(lua.GetGlobal("Define.answer").AsInt(), 42);
    // The file list is a plain text read through the same sources.
    Put(scripts, "LuaFileList.lua.bytes", "Common/define\r\nMain.lua\n");
    // The carriage return must survive, so the text is handed over without any change to its line
    // ends.
    EXPECT_EQ(loader.LoadText("LuaFileList.lua"), "Common/define\r\nMain.lua\n");
}

TEST_F(ScriptLoaderTest, RequireGoesThroughTheLoader) {
    Put(scripts, "Logic/Util.lua.bytes", "local M = {} function M.Twice(x) return 2 * x end return M");
    // The dots in a module name become slashes in the script's path. User requires Util twice, and
    // same is true only if the second call gives the table already loaded.
    Put(scripts, "Logic/User.lua.bytes",
        "local util = require 'Logic.Util' local again = require('Logic.Util') "
        "return { v = util.Twice(21), same = util == again }");
    LuaState lua(&loader);
    EXPECT_EQ(lua.DoString("return require('Logic.User').v")[0].AsInt(), 42);
    EXPECT_TRUE(lua.DoString("return require('Logic.User').same")[0].AsBool());

    testsupport::LogCapture log;
    try {
        lua.DoString("require 'Logic.Missing'");
        FAIL() << "require of a missing script succeeded";
    } catch (const TracedError& e) {
        EXPECT_NE(std::string(e.what()).find("no script 'Logic/Missing'"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(log.Contains("no script bundle holds the script Logic/Missing"));
    // Files on disk are not searched: scripts come from the sources only.
    EXPECT_EQ(lua.DoString("return #package.loaders")[0].AsInt(), 2);
}

TEST_F(ScriptLoaderTest, ChannelSuffixesMissesAndBadBytes) {
    Put(scripts, "Ui/Login.lua.bytes", "LoginLoaded = true");
    LuaState lua(&loader);
    testsupport::LogCapture log;
    // Only Ui/Login is stored. With "_gp" among the channel suffixes, the loader drops it after
    // the first miss and tries the shorter name.
    ASSERT_TRUE(lua.DoFile("Ui/Login_gp"));
    EXPECT_TRUE(lua.GetGlobal("LoginLoaded").AsBool());
    EXPECT_TRUE(
        log.Contains("lua require Assets/RawAssets/lua/Ui/Login_gp.lua.bytes not exist, load: "
                     "Assets/RawAssets/lua/Ui/Login.lua.bytes"));
    // Plain texts do not fall back to the shortened name.
    EXPECT_FALSE(loader.LoadText("Ui/Login_gp"));

    EXPECT_FALSE(lua.DoFile("Nothing.lua"));
    EXPECT_TRUE(log.Contains("no script bundle holds the script Nothing.lua"));

    // Bytes that were not enciphered with the script key are refused, not run.
    scripts.assets[std::string(ScriptLoader::kRoot) + "Plain.lua.bytes"] = "Ran = true -- not enciphered";
    EXPECT_FALSE(lua.DoFile("Plain.lua"));
    EXPECT_TRUE(lua.GetGlobal("Ran").IsNil());
    EXPECT_TRUE(log.Contains("cannot decipher the script Assets/RawAssets/lua/Plain.lua.bytes"));

    // Enciphered before the key changes, so the stored bytes belong to the old key and the new one
    // must fail on them.
    std::string enciphered = loader.Encipher("Other = 1");
    loader.SetKey("anotherKeyEntirely0000");
    scripts.assets[std::string(ScriptLoader::kRoot) + "Other.lua.bytes"] = enciphered;
    EXPECT_FALSE(lua.DoFile("Other.lua"));
    // Ui/Login.lua is present in the bundle, so the refusal comes from the empty key and not from
    // a missing script.
    loader.SetKey("");
    EXPECT_FALSE(lua.DoFile("Ui/Login.lua"));
    EXPECT_TRUE(log.Contains("the script key is empty"));

    // A script with an error raises it with the script's name in the traceback.
    loader.SetKey("testScriptKey0123456789");
    Put(scripts, "Broken.lua.bytes", "local x = nil\nreturn x.field");
    try {
        lua.DoFile("Broken.lua");
        FAIL() << "no error";
    } catch (const TracedError& e) {
        EXPECT_NE(std::string(e.what()).find("Broken.lua:2"), std::string::npos) << e.what();
    }
}

// Scripts come from downloaded bundles, and the VM does not verify
// precompiled code: only script text is run.
TEST_F(ScriptLoaderTest, PrecompiledScriptsAreRefused) {
    LuaState lua(&loader);
    // Dumping a function does not run it, so Ran stays unset unless one of the later loads
    // executes the bytes. Lua marks precompiled chunks with a leading escape byte.
    std::string bytecode = lua.DoString("return string.dump(function() Ran = true end)")[0].AsString();
    ASSERT_EQ(bytecode.front(), '\x1b');
    // Put enciphers the bytecode correctly, so deciphering succeeds and the refusal must come from
    // the content. DoFile, require and DoString are each tried.
    Put(scripts, "Compiled.lua.bytes", bytecode);
    testsupport::LogCapture log;
    EXPECT_FALSE(lua.DoFile("Compiled.lua"));
    EXPECT_TRUE(
        log.Contains("ScriptLoader: the script Assets/RawAssets/lua/Compiled.lua.bytes is precompiled "
                     "bytecode; only script text is loaded"));
    EXPECT_THROW(lua.DoString("require 'Compiled'"), TracedError);
    EXPECT_THROW(lua.DoString(bytecode), TracedError);
    EXPECT_TRUE(lua.GetGlobal("Ran").IsNil());
}

TEST(LuaModulesTest, NativeModulesAreOpened) {
    testsupport::LogCapture log;
    LuaState lua;
    lua.OpenNativeModules();
    EXPECT_EQ(log.Count("the pb and protobuf.c modules"), 1u);
    EXPECT_EQ(lua_gettop(lua.L()), 0);
    // Gives six results: 3 plus the length of "x" is 4, the digits stop before 'a', and 0xF0F0 and
    // 0x0FF0 share only 0x00F0. The time itself varies, so only its type is returned.
    auto r = lua.DoString(R"(
        local cjson = require 'cjson'
        local safe = require 'cjson.safe'
        local lpeg = require 'lpeg'
        local bit32 = require 'bit32'
        local socket = require 'socket.core'
        local decoded = cjson.decode('{"a":[1,2,3],"b":"x"}')
        local bad, err = safe.decode('{not json')
        local digits = lpeg.C(lpeg.R('09')^1)
        return cjson.encode({ n = 5 }), decoded.a[3] + #decoded.b, bad == nil and err ~= nil,
               digits:match('123abc'), bit32.band(0xF0F0, 0x0FF0), type(socket.gettime())
    )");
    ASSERT_EQ(r.size(), 6u);
    EXPECT_EQ(r[0].AsString(), R"({"n":5})");
    EXPECT_EQ(r[1].AsInt(), 4);
    EXPECT_TRUE(r[2].AsBool());
    EXPECT_EQ(r[3].AsString(), "123");
    EXPECT_EQ(r[4].AsInt(), 0x00F0);
    EXPECT_EQ(r[5].AsString(), "number");
}
