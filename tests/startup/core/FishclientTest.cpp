#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/core/Settings.h"
#include "pack/Pack.h"
#include "support/Paths.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// The built executable, beside this test's build folder.
fs::path Executable() {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return self.parent_path().parent_path() / "src" / "app" / "fishclient";
}

using testsupport::SourceDir;

struct RunResult {
    int code;
    std::string err;
};

RunResult RunClient(const testsupport::TempDir& tmp, const std::string& args) {
    const fs::path errFile = tmp / "stderr.txt";
    const std::string cmd =
        "'" + Executable().string() + "' " + args + " >/dev/null 2>'" + errFile.string() + "'";
    int status = std::system(cmd.c_str());
    std::ifstream in(errFile);
    std::stringstream ss;
    ss << in.rdbuf();
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ss.str()};
}

class FishclientTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(Executable())) GTEST_SKIP() << "fishclient is not built at " << Executable();
        builtin_ = (SourceDir() / "resources" / "builtin").string();
        ASSERT_TRUE(fs::exists(fs::path(builtin_) / "scenes" / "start.json"));
        fs::create_directories(tmp_ / "data");
    }
    std::string Data() const { return (tmp_ / "data").string(); }

    testsupport::TempDir tmp_;
    std::string builtin_;
};

TEST_F(FishclientTest, RunsTheStartSceneAndWritesItsLogToThePersistentFolder) {
    RunResult r =
        RunClient(tmp_, "--data '" + Data() + "' --builtin '" + builtin_ + "' --frames 5 --log-level off");
    EXPECT_EQ(r.code, 0) << r.err;
    std::ifstream log(tmp_ / "data" / "output_log_cur.txt");
    std::stringstream ss;
    ss << log.rdbuf();
    EXPECT_NE(ss.str().find("GameCore OnAwake......"), std::string::npos);
    EXPECT_NE(ss.str().find("GameCore OnStart"), std::string::npos);
}

TEST_F(FishclientTest, BadInputEndsWithAClearMessageAndANonZeroCode) {
    // A built-in folder with settings but without (or with a broken) scene.
    tmp_.Write("noscene/settings.json", "{}");
    tmp_.Write("badscene/settings.json", "{}");
    tmp_.Write("badscene/scenes/start.json", "{\"name\": \"start\", \"children\": [ {\"nome\": 1} ]}");
    tmp_.Write("bad.json", "{ \"logging\": ");
    const std::string data = " --data '" + Data() + "' --frames 1";
    struct Case {
        std::string args;
        std::string message;
    };
    const Case cases[] = {
        {"--builtin '" + (tmp_ / "noscene").string() + "'" + data, "start scene not found"},
        {"--builtin '" + (tmp_ / "badscene").string() + "'" + data, "cannot load the start scene"},
        {"--builtin '" + builtin_ + "' --settings '" + (tmp_ / "bad.json").string() + "'" + data,
         "cannot read the settings file"},
        {"--builtin '" + builtin_ + "' --settings '" + (tmp_ / "none.json").string() + "'" + data,
         "settings file not found"},
        {"--builtin '" + builtin_ + "' --data '" + (tmp_ / "missing").string() + "' --frames 1",
         "persistent folder not found"},
        {"--builtin '" + builtin_ + "' --streaming '" + (tmp_ / "missing").string() + "'" + data,
         "streaming-assets folder not found"},
        {"--builtin '" + (tmp_ / "missing").string() + "'" + data, "built-in folder not found"},
        {"--builtin '" + builtin_ + "'" + data + " --fps 0", "--fps"},
        {"--builtin '" + builtin_ + "'" + data + " --seconds 2", "not both"},
    };
    for (const Case& c : cases) {
        RunResult r = RunClient(tmp_, c.args);
        EXPECT_NE(r.code, 0) << c.args;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args << "\n" << r.err;
    }
}

// The packed sample content: the start walks through the first loading,
// with its panel, up to the Lua start.
TEST_F(FishclientTest, WalksThePackedSampleThroughTheFirstLoadingToTheLuaStart) {
    // Packed with the keys the built-in settings give the client.
    std::ifstream in(fs::path(builtin_) / "settings.json");
    nlohmann::json res = nlohmann::json::parse(in).at("resources");
    for (const char* key : {"res_screct_key", "LuaSecretKey", "cipherIv", "cipherSalt"})
        engine::Settings::SetValue(std::string("resources.") + key, res.at(key).get<std::string>());
    const fs::path streaming = tmp_ / "streaming";
    client::pack::BuildStreamingAssets(SourceDir() / "resources" / "sample", streaming,
                                       {res.at("res_screct_key"), res.at("LuaSecretKey")});

    RunResult r = RunClient(tmp_, "--data '" + Data() + "' --streaming '" + streaming.string() +
                                      "' --builtin '" + builtin_ + "' --frames 300 --log-level off");
    EXPECT_EQ(r.code, 0) << r.err;
    std::ifstream log(tmp_ / "data" / "output_log_cur.txt");
    std::stringstream ss;
    ss << log.rdbuf();
    const std::string text = ss.str();
    size_t at = 0;
    for (const char* line :
         {"GameCore OnStart", "StartFirstLoading", "ResourceManager.instance.Initialize() ok", "Lua Main"}) {
        size_t next = text.find(line, at);
        EXPECT_NE(next, std::string::npos) << line;
        if (next != std::string::npos) at = next;
    }
    EXPECT_EQ(text.find("GamePreloader.Init"), std::string::npos) << "the panel template is in the sample";
}

}  // namespace
