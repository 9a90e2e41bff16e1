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
#include "net/socket/ProtoEncrypt.h"
#include "pack/Pack.h"
#include "support/GameServerFixture.h"
#include "support/Paths.h"
#include "support/SampleContent.h"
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
    std::string out;
};

std::string Slurp(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

RunResult RunClient(const testsupport::TempDir& tmp, const std::string& args, const std::string& env = "") {
    const fs::path errFile = tmp / "stderr.txt";
    const fs::path outFile = tmp / "stdout.txt";
    const std::string cmd = (env.empty() ? "" : env + " ") + "'" + Executable().string() + "' " + args +
                            " >'" + outFile.string() + "' 2>'" + errFile.string() + "'";
    int status = std::system(cmd.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Slurp(errFile), Slurp(outFile)};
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
    // Five frames on the built-in folder alone never reach the scripts' Main:
    // the status says so, and the summary, the last line, says why.
    EXPECT_EQ(r.code, 3) << r.err;
    EXPECT_NE(r.out.find("fishclient: 5 frames run; Main not reached; login not reached; the start stopped"),
              std::string::npos)
        << r.out;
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
         "cannot read the settings file " + (tmp_ / "bad.json").string() +
             ": it is not valid JSON: parse error"},
        {"--builtin '" + builtin_ + "' --settings '" + (tmp_ / "none.json").string() + "'" + data,
         "settings file not found"},
        {"--builtin '" + builtin_ + "' --data '" + (tmp_ / "missing").string() + "' --frames 1",
         "persistent folder not found"},
        {"--builtin '" + builtin_ + "' --data '" + (tmp_ / "bad.json").string() + "' --frames 1",
         "persistent folder is not a folder: "},
        {"--builtin '" + builtin_ + "' --data /proc --frames 1",
         "the persistent folder /proc cannot be written"},
        {"--builtin '" + builtin_ + "'" + data + " --fps 0.0000001",
         "--fps needs a frame rate from 1 to 1000"},
        {"--builtin '" + builtin_ + "' --data '" + Data() + "' --seconds 1e20", "--seconds needs a number"},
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
    // An update server with nothing to update lets the start go on.
    testsupport::GameServerFixture updates;
    updates->SetUpdateInfo(testsupport::GameServerFixture::kNothingToUpdate);
    ASSERT_TRUE(updates.Start());
    nlohmann::json settings = nlohmann::json::parse(std::ifstream(fs::path(builtin_) / "settings.json"));
    settings["net"]["serverPublicKey"] =
        engine::Settings::GetString(client::ProtoEncrypt::kServerKeySetting, "");
    settings["net"]["serverKeyUnwrapKey"] =
        engine::Settings::GetString(client::ProtoEncrypt::kUnwrapKeySetting, "");
    testsupport::WriteText(tmp_ / "settings.json", settings.dump(2));
    testsupport::CopySampleContent(tmp_ / "source", updates.port(), updates.port());
    const fs::path streaming = tmp_ / "streaming";
    client::pack::BuildStreamingAssets(tmp_ / "source", streaming,
                                       {res.at("res_screct_key"), res.at("LuaSecretKey")});

    RunResult r =
        RunClient(tmp_, "--data '" + Data() + "' --streaming '" + streaming.string() + "' --builtin '" +
                            builtin_ + "' --settings '" + (tmp_ / "settings.json").string() +
                            "' --fps 60 --paced --frames 240 --log-level off");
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
    // The log and the stored settings are for the owner alone.
    for (const char* file : {"output_log_cur.txt", "output_log_old.txt"}) {
        if (!fs::exists(tmp_ / "data" / file)) continue;
        EXPECT_EQ(
            fs::status(tmp_ / "data" / file).permissions() & (fs::perms::group_all | fs::perms::others_all),
            fs::perms::none)
            << file;
    }
}

// Without --data the persistent folder is made under the user's data folder,
// for the owner only, and never in the folder the client was started in.
TEST_F(FishclientTest, TheDefaultPersistentFolderIsTheOwnersAlone) {
    const fs::path xdg = tmp_ / "xdg";
    RunResult r = RunClient(tmp_, "--builtin '" + builtin_ + "' --frames 1 --log-level off",
                            "XDG_DATA_HOME='" + xdg.string() + "'");
    EXPECT_EQ(r.code, 3) << r.err;
    ASSERT_TRUE(fs::is_directory(xdg / "fishclient")) << r.err;
    EXPECT_EQ(fs::status(xdg / "fishclient").permissions() & (fs::perms::group_all | fs::perms::others_all),
              fs::perms::none);
    EXPECT_TRUE(fs::exists(xdg / "fishclient" / "output_log_cur.txt"));
}

}  // namespace
