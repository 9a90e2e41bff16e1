#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "foundation/log/CrashLogWriter.h"
#include "support/FrameDriver.h"
#include "support/TempDir.h"

using client::CrashLogWriter;
using engine::Console;

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class CrashLogWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::SetTemporaryCachePath(dir.str());
        engine::Application::SetDeviceUniqueIdentifier("device-42");
        engine::Application::SetDeviceModel("TestPhone");
    }
    void TearDown() override {
        if (writer.started()) writer.StopCrashLog();
        engine::Application::Reset();
    }
    testsupport::TempDir dir;
    testsupport::FrameDriver frames;
    CrashLogWriter& writer = CrashLogWriter::instance();
};

TEST_F(CrashLogWriterTest, HeaderReportAndFilteredLines) {
    writer.StartCrashLog();
    ASSERT_TRUE(writer.started());
    EXPECT_EQ(writer.logPath(), dir.str() + "/game.log");
    EXPECT_NE(writer.savePath().find("~/crashdata/crash_logs/game.log"), std::string::npos);
    EXPECT_EQ(writer.savePath().rfind(dir.str(), 0), 0u);

    frames.Step(3);
    Console::Log("plain line one");
    Console::Log("");
    Console::Log("login OpenID=abc");
    Console::Log("refresh token: eyJhbGci");
    Console::Log("Password=hunter2");
    Console::Log("aesKey = 00112233");
    Console::Log("{\"key\": \"s3cr3t\"}");
    Console::Log("<table> Error in dump");
    Console::Log("<table> <key : 1> value");
    Console::Log("the monkey keyboard");
    EXPECT_FALSE(writer.needUpload());
    Console::LogError("something failed");
    EXPECT_TRUE(writer.needUpload());
    writer.StopCrashLog();
    EXPECT_FALSE(writer.started());

    const std::string log = ReadFile(writer.logPath());
    EXPECT_EQ(log.find(" 3 curframe:0 " + std::string(99, '#') + "\r\n\r\n" + writer.logPath() + "\r\n"),
              19u);
    EXPECT_NE(log.find("CLIENT CRASH REPORT NO. @ "), std::string::npos);
    EXPECT_NE(log.find("\r\n\r\nclientId=device-42\r\n\r\n"), std::string::npos);
    EXPECT_NE(log.find("\"SystemHardware\":\"TestPhone\""), std::string::npos);
    EXPECT_NE(log.find("SystemInfo.deviceModel=TestPhone"), std::string::npos);
    EXPECT_NE(log.find(" 3 curframe:3 plain line one \r\n"), std::string::npos);
    EXPECT_NE(log.find(" 3 curframe:3  \r\n"), std::string::npos);  // an empty message is a record
    EXPECT_NE(log.find("<table> Error in dump"), std::string::npos);
    EXPECT_NE(log.find("the monkey keyboard"), std::string::npos);
    EXPECT_NE(log.find(" 0 curframe:3 something failed"), std::string::npos);
    EXPECT_NE(log.find(std::string(80, '+')), std::string::npos);
    for (const char* secret : {"abc", "eyJhbGci", "hunter2", "00112233", "s3cr3t", "<key : 1>"})
        EXPECT_EQ(log.find(secret), std::string::npos) << secret;
    // The copy at the save path has the same records.
    const std::string copy = ReadFile(writer.savePath());
    EXPECT_NE(copy.find("plain line one"), std::string::npos);
    EXPECT_EQ(copy.find("hunter2"), std::string::npos);
}

TEST_F(CrashLogWriterTest, SecretsAndAccountIdsAreRecognised) {
    for (const char* text : {"openid", "access_token=1", "passwd", "client_secret", "private key", "key=1",
                             "\"key\":\"v\"", "sign_key"})
        EXPECT_TRUE(CrashLogWriter::CarriesSecret(text)) << text;
    for (const char* text : {"<key : 1>", "monkey=3", "keyboard", "hello"})
        EXPECT_FALSE(CrashLogWriter::CarriesSecret(text)) << text;
}

TEST_F(CrashLogWriterTest, DisabledKeepsPendingTextBack) {
    writer.StartCrashLog();
    writer.enable = false;
    Console::Log("held back");
    EXPECT_EQ(ReadFile(writer.logPath()).find("held back"), std::string::npos);
    writer.enable = true;
    writer.Flush();
    EXPECT_NE(ReadFile(writer.logPath()).find("held back"), std::string::npos);
}

}  // namespace
