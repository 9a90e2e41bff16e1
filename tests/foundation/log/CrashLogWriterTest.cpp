/*
 * Drives the crash log writer through console messages and reads back the files it produces.
 * Starting the writer opens a log under the temporary cache folder and writes a header with the
 * device report; console messages then become records in that log and in a copy at the save path,
 * with those that carry secrets left out. The writer is a singleton that outlives each test, so
 * the fixture sets the folder and device values before a test starts it and stops it again
 * afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/core/Screen.h"
#include "foundation/log/CrashLogWriter.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using client::CrashLogWriter;
using engine::Console;

namespace {

// Binary mode keeps the \r\n line ends that the checks look for. A file that cannot be opened
// reads as an empty string, so a check that something is absent proves little unless another check
// finds text in the same file.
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
        // Stopping comes before the temp folder member is destroyed, so the writer is not left
        // running on a deleted folder. Some tests have already stopped it, hence the test on
        // started.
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
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // save path begins with the cache folder.
    EXPECT_EQ(writer.savePath().rfind(dir.str(), 0), 0u);

    // Three frames separate the header, stamped curframe:0, from the records below, stamped
    // curframe:3.
    frames.Step(3);
    Console::Log("plain line one");
    Console::Log("");
    Console::Log("login OpenID=abc");
    Console::Log("refresh token: eyJhbGci");
    Console::Log("Password=hunter2");
    Console::Log("aesKey = 00112233");
    Console::Log("{\"key\": \"s3cr3t\"}");
    // Table dumps have a rule of their own: the next line is dropped although CarriesSecret
    // returns false for its key text, while this one, which mentions an error, is kept.
    Console::Log("<table> Error in dump");
    Console::Log("<table> <key : 1> value");
    // Here "key" is only part of longer words, so the line must survive the filter.
    Console::Log("the monkey keyboard");
    // Plain messages, filtered or not, leave the upload flag alone; the first console error raises
    // it.
    EXPECT_FALSE(writer.needUpload());
    Console::LogError("something failed");
    EXPECT_TRUE(writer.needUpload());
    writer.StopCrashLog();
    EXPECT_FALSE(writer.started());

    const std::string log = ReadFile(writer.logPath());
    // The search returns the first match, so 19 is the width of the time stamp in front of the
    // very first record. The digit after it is the message type: 3 for a plain message and 0 for
    // an error.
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
    // The values are searched for, not the words around them, because it is the values that must
    // not reach the file.
    for (const char* secret : {"abc", "eyJhbGci", "hunter2", "00112233", "s3cr3t", "<key : 1>"})
        EXPECT_EQ(log.find(secret), std::string::npos) << secret;
    // The copy at the save path has the same records.
    const std::string copy = ReadFile(writer.savePath());
    EXPECT_NE(copy.find("plain line one"), std::string::npos);
    EXPECT_EQ(copy.find("hunter2"), std::string::npos);
}

// The device record in its own shape (the report's keys, in order; the
// SIM operator and network from the device; the channels as 0), and every
// item of the system and application sections.
TEST_F(CrashLogWriterTest, TheReportCarriesTheDeviceRecordAndEveryItem) {
    engine::Screen::SetResolution(1920, 1080);
    // The fixture's reset leaves a local-area link: the record names the device's own.
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    // The record is built by a static call, so the writer need not be started; the same string is
    // looked for in the log further down.
    const std::string record = CrashLogWriter::DeviceRecord();
    // The ordered type keeps the keys as they stand in the text. The default json type sorts them,
    // which would make the order check meaningless.
    auto j = nlohmann::ordered_json::parse(record);
    std::vector<std::string> keys;
    for (auto& [k, v] : j.items()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"SystemHardware", "TelecomOper", "Network", "ScreenWidth",
                                              "ScreenHight", "Density", "LoginChannel", "CpuHardware",
                                              "Memory", "GLRender", "GLVersion", "DeviceId", "RegChannel"}));
    EXPECT_EQ(j["SystemHardware"], "TestPhone");
    EXPECT_EQ(j["Network"], "unknown");
    EXPECT_EQ(j["ScreenWidth"], 1920);
    EXPECT_EQ(j["LoginChannel"], 0);
    EXPECT_EQ(j["RegChannel"], 0);
    EXPECT_EQ(j["DeviceId"], "device-42");
    EXPECT_EQ(j["CpuHardware"], engine::Application::processorType() + "-" +
                                    std::to_string(engine::Application::processorCount()) + "-0");
    // Indented JSON would put a space after each key's colon and line breaks between the items;
    // finding neither shows the one-line form.
    EXPECT_EQ(record.find("\": "), std::string::npos) << "compact";
    EXPECT_EQ(record.find('\n'), std::string::npos) << "compact";

    writer.StartCrashLog();
    writer.StopCrashLog();
    const std::string log = ReadFile(writer.logPath());
    EXPECT_NE(log.find(record + "\n\r\n"), std::string::npos);
    int system = 0, application = 0;
    // Each hit moves the search on by one character, so no item is counted twice. The line end in
    // the pattern ties the match to the start of a line.
    for (size_t at = 0; (at = log.find("\r\nSystemInfo.", at)) != std::string::npos; ++at) ++system;
    for (size_t at = 0; (at = log.find("\r\nApplication.", at)) != std::string::npos; ++at) ++application;
    EXPECT_EQ(system, 36);
    EXPECT_EQ(application, 15);
    for (const char* item : {"SystemInfo.supportsStencil=0", "SystemInfo.supportsVibration=True",
                             "SystemInfo.systemMemorySize=4096", "Application.runInBackground=True",
                             "Application.targetFrameRate=-1"})
        EXPECT_NE(log.find(item), std::string::npos) << item;
    // The resolution was set by this test alone and the fixture does not restore it.
    engine::Screen::Reset();
}

// A log that cannot be opened says where it was caught, not only why.
TEST_F(CrashLogWriterTest, AnUnopenableLogNamesTheStack) {
    testsupport::LogCapture logs;
    // A folder that is not empty where the file goes.
    std::filesystem::create_directories(dir.path() / "taken.log" / "inside");
    writer.OpenLog((dir.path() / "taken.log").string());
    std::string line;
    for (const auto& t : logs.Texts())
        if (t.find("error: can not open log file path=") != std::string::npos) line = t;
    // The search above leaves the line empty when no error was logged; stopping here keeps the
    // later checks from reporting on nothing.
    ASSERT_FALSE(line.empty());
    EXPECT_NE(line.find("\r\n\r\n"), std::string::npos);
    EXPECT_NE(line.find("0x"), std::string::npos) << "a stack trace: " << line;
    writer.StopCrashLog();
}

TEST_F(CrashLogWriterTest, SecretsAndAccountIdsAreRecognised) {
    // Words such as openid or passwd count on their own. A bare "key" counts only in a telling
    // form: before an equals sign, in quotes, or joined to a word as in sign_key. "monkey=3" shows
    // that the letters before it matter.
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
    // The held text is written by the explicit Flush, since no further message arrives to trigger
    // it. Setting the flag back also matters for later tests, which share the same writer.
    writer.enable = true;
    writer.Flush();
    EXPECT_NE(ReadFile(writer.logPath()).find("held back"), std::string::npos);
}

}  // namespace
