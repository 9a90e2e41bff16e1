/*
 * Tests the file logger, which writes console messages as time-stamped records, keeps the previous
 * run's file and uploads it over HTTP. Opening the log moves an existing current file to the old
 * name and starts a new one; messages then pass through a pending buffer into that file, and an
 * upload sends the old one. The logger is a singleton, so the fixture resets it around each test
 * and gives it a temp folder. Uploads are answered on a worker thread while the test steps frames
 * until the callback has run.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "combat/table/MyInfoMgr.h"
#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "foundation/log/GameLogger.h"
#include "foundation/log/Logger.h"
#include "support/FrameDriver.h"
#include "support/HttpServer.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using client::Logger;
using engine::Console;
using engine::LogType;

namespace {

// Group 1 is the frame number and group 2 the message. The whole line has to match, so a head with
// foreign text in front of it fails.
const std::regex kHead(R"(^\d\d-\d\d \d\d:\d\d:\d\d curframe:(\d+) (.*)$)");

// The last line end opens no extra line: "a\n\n" gives "a" and one empty line. The line counts
// below rely on this.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line)) out.push_back(line);
    return out;
}

class LoggerTest : public ::testing::Test {
protected:
    void SetUp() override {
        logger.ResetForTest();
        engine::Application::SetPersistentDataPath(dir.str());
    }
    void TearDown() override {
        // The reset runs while the temp folder still exists, since the folder is a member and is
        // destroyed after TearDown.
        logger.ResetForTest();
        engine::Application::Reset();
    }

    std::string CurPath() const { return (dir / Logger::kCurLogFileName).string(); }
    std::string Cur() const { return dir.Read(Logger::kCurLogFileName); }
    std::string Old() const { return dir.Read(Logger::kOldLogFileName); }

    testsupport::FrameDriver frames;
    testsupport::TempDir dir;
    Logger& logger = Logger::instance();
};

}  // namespace

TEST_F(LoggerTest, RecordsCarryTimeFrameTextAndStack) {
    frames.Step(3);
    logger.OpenLogFile(CurPath());
    EXPECT_EQ(logger.oldLogPath(), (dir / Logger::kOldLogFileName).string());
    // The stack is passed in, so its two lines are known in advance. The braces must reach the
    // file untouched, as the message is not a format string.
    Console::Write(LogType::Log, "hello {0}", "at A\nat B", nullptr);

    std::vector<std::string> lines = Lines(Cur());
    // The start record has no stack and takes three lines: the head and two empty ones. The second
    // record takes four: the head, two stack lines and an empty one.
    ASSERT_EQ(lines.size(), 7u) << Cur();
    std::smatch m;
    ASSERT_TRUE(std::regex_match(lines[0], m, kHead)) << lines[0];
    EXPECT_EQ(m[1], "3");
    EXPECT_EQ(m[2], "Logger Start");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "");
    ASSERT_TRUE(std::regex_match(lines[3], m, kHead)) << lines[3];
    EXPECT_EQ(m[2], "hello {0}");
    EXPECT_EQ(lines[4], "at A");
    EXPECT_EQ(lines[5], "at B");
    EXPECT_EQ(lines[6], "");
    // Each record is "head\n" + stack + "\n", then the write's own line end.
    EXPECT_EQ(Cur().substr(Cur().size() - 7), "\nat B\n\n");
    // With logging on, nothing waits in the buffer once the write has returned.
    EXPECT_EQ(logger.pendingSize(), 0u);
}

// The file can be uploaded and read by others: account ids and secrets
// stay out of it, as they stay out of the crash log.
TEST_F(LoggerTest, AccountIdsAndSecretsStayOutOfTheFile) {
    logger.OpenLogFile(CurPath());
    Console::Log("Login: request, OpenID player-7731");
    Console::Log("refresh token: eyJhbGci");
    Console::Log("kept line");
    const std::string text = Cur();
    EXPECT_NE(text.find("kept line"), std::string::npos);
    EXPECT_EQ(text.find("player-7731"), std::string::npos);
    EXPECT_EQ(text.find("eyJhbGci"), std::string::npos);
}

TEST_F(LoggerTest, ConcurrentLoggingNeverInterleavesRecords) {
    logger.OpenLogFile(CurPath());
    // Eight threads with 150 messages each make 1,200 records, the number counted at the end.
    const int kThreads = 8, kEach = 150;
    // Long messages make it more likely that a torn write shows up.
    const std::string pad(200, 'x');
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            // Thread and message number stand in both the text and the stack, so a stack that
            // landed under another record's head is noticed.
            for (int j = 0; j < kEach; ++j)
                Console::Write(LogType::Log, "t" + std::to_string(t) + " m" + std::to_string(j) + " " + pad,
                               "s" + std::to_string(t) + "-" + std::to_string(j), nullptr);
        });
    // The file is read after all the threads have ended, so no record is still on its way.
    for (auto& th : threads) th.join();

    std::vector<std::string> lines = Lines(Cur());
    // Holds, for each thread, the message number that has to come next. Records of different
    // threads may mix in any order.
    std::vector<int> next(kThreads, 0);
    const std::regex body(R"(t(\d+) m(\d+) x{200})");
    size_t i = 0, records = 0;
    while (i < lines.size()) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(lines[i], m, kHead)) << "line " << i << ": " << lines[i];
        std::string text = m[2];
        // The start record has no stack, but it also fills three lines, so the same step of three
        // applies.
        if (text == "Logger Start") {
            i += 3;
            continue;
        }
        std::smatch b;
        ASSERT_TRUE(std::regex_match(text, b, body)) << text;
        int t = std::stoi(b[1]), j = std::stoi(b[2]);
        // Stops the test before it reads past the end when the last record is cut short.
        ASSERT_LT(i + 2, lines.size());
        EXPECT_EQ(lines[i + 1], "s" + std::to_string(t) + "-" + std::to_string(j));
        EXPECT_EQ(lines[i + 2], "");
        EXPECT_EQ(j, next[t]) << "records of one thread keep their order";
        next[t] = j + 1;
        ++records;
        i += 3;
    }
    EXPECT_EQ(records, static_cast<size_t>(kThreads * kEach));
}

TEST_F(LoggerTest, StartRotatesTheLogFiles) {
    struct Case {
        const char* name;
        size_t curSize;
        bool curBecomesOld;
    };
    // A current file of 6,000,000 bytes is thrown away and the older log stays; one of 1,024 bytes
    // takes the older log's place.
    for (const Case& c : {Case{"6 MB current is discarded", 6 * 1000 * 1000, false},
                          Case{"1 KB current becomes the previous", 1024, true}}) {
        SCOPED_TRACE(c.name);
        // The previous round left the logger running on the same path, so it is reset before the
        // files are replaced.
        logger.ResetForTest();
        std::string cur(c.curSize, 'c');
        dir.Write(Logger::kCurLogFileName, cur);
        dir.Write(Logger::kOldLogFileName, "previous run");

        logger.StartLogging();
        EXPECT_EQ(logger.curLogPath(), CurPath());

        EXPECT_EQ(Old(), c.curBecomesOld ? cur : std::string("previous run"));
        std::vector<std::string> lines = Lines(Cur());
        // Three lines are the start record alone, so the new file was begun empty and not appended
        // to.
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_NE(lines[0].find("Logger Start"), std::string::npos);
    }
}

TEST_F(LoggerTest, MissingFolderIsReportedAndNothingIsSubscribed) {
    testsupport::LogCapture cap;
    // The logger does not create the missing folder; it reports the problem and writes no start
    // message.
    logger.OpenLogFile((dir / "absent" / Logger::kCurLogFileName).string());
    EXPECT_TRUE(cap.Contains("error not found the log output path."));
    EXPECT_FALSE(cap.Contains("Logger Start"));
    EXPECT_FALSE(std::filesystem::exists(dir / "absent"));
}

TEST_F(LoggerTest, UnwritableLogIsReported) {
    // Opening a folder as a file fails whatever rights the test runs with, which removing write
    // permission would not ensure.
    std::filesystem::create_directories(dir / Logger::kCurLogFileName);  // a folder where the file should be
    testsupport::LogCapture cap;
    logger.OpenLogFile(CurPath());
    EXPECT_TRUE(cap.Contains("error can not open."));
    EXPECT_FALSE(cap.Contains("Logger Start"));
}

TEST_F(LoggerTest, NeedUploadFollowsConsoleErrorsOnly) {
    logger.OpenLogFile(CurPath());
    client::GameLogger::LogError("handled error");  // a plain message with the red prefix
    EXPECT_FALSE(logger.needUpload());
    Console::LogException("uncaught", "at Main");
    EXPECT_TRUE(logger.needUpload());
    // Starting again clears the flag left by the exception, so it speaks for the current log only.
    logger.StartLogging();
    EXPECT_FALSE(logger.needUpload());
    Console::LogError("engine error");
    EXPECT_TRUE(logger.needUpload());
}

TEST_F(LoggerTest, PendingTextIsBoundedWhileLoggingIsOff) {
    logger.OpenLogFile(CurPath());
    // Kept to show that nothing is written while logging is off, and to find where the new text
    // begins afterwards.
    std::string before = Cur();
    logger.enable = false;
    const std::string pad(1000, 'p');
    // Each message is over 1,000 bytes, so 3,000 of them come to more than 3 MB and overrun the
    // buffer limit.
    for (int i = 0; i < 3000; ++i) Console::Log("off " + std::to_string(i) + " " + pad);
    EXPECT_EQ(Cur(), before);
    EXPECT_LE(logger.pendingSize(), Logger::kMaxPendingBytes);
    // The lower bound shows that overflowing drops some of the oldest text and does not empty the
    // buffer.
    EXPECT_GT(logger.pendingSize(), Logger::kMaxPendingBytes / 2);

    logger.enable = true;
    // The next message is enough to write out the held text and itself; no separate flush is
    // needed.
    Console::Log("back on");
    EXPECT_EQ(logger.pendingSize(), 0u);
    std::string now = Cur();
    EXPECT_NE(now.find("back on"), std::string::npos);
    EXPECT_NE(now.find("off 2999 "), std::string::npos);
    EXPECT_EQ(now.find("off 0 "), std::string::npos);
    // The oldest text went whole records at a time.
    for (const std::string& line : Lines(now.substr(before.size()))) {
        // Empty lines are the missing stacks and the record ends. Any other line must be a
        // complete head, which a record cut in the middle would not give.
        if (line.empty()) continue;
        EXPECT_TRUE(std::regex_match(line, kHead)) << line.substr(0, 60);
    }
}

TEST(LoggerUploadName, DecimalFieldsWithoutPadding) {
    // The fields are joined as they are: 2024, 3, 5, 7, 8 and 9 give 202435789. Different times
    // can therefore share a name, as January 11 and November 1 both give 111. An empty name
    // becomes "unknow".
    EXPECT_EQ(Logger::UploadFileName("", 2024, 3, 5, 7, 8, 9), "unknow_202435789.dat");
    EXPECT_EQ(Logger::UploadFileName("Ann", 2024, 3, 5, 7, 8, 9), "Ann_202435789.dat");
    EXPECT_EQ(Logger::UploadFileName("Bo", 2025, 12, 31, 23, 59, 58), "Bo_20251231235958.dat");
}

namespace {

// Steps frames until the condition holds. The request itself runs on a
// worker thread, so between frames this yields a little real time to it;
// bounded at about five seconds.
bool StepUntilAnswered(testsupport::FrameDriver& frames, const std::function<bool()>& done) {
    return frames.StepUntilAnswered(done);
}

// What the server received. The handler fills it on a server thread while the test reads it, so
// both sides take the mutex first.
struct Received {
    std::mutex m;
    std::vector<std::pair<std::string, httplib::MultipartFormData>> files;
    int posts = 0;
};

}  // namespace

TEST_F(LoggerTest, UploadsThePreviousLogToTheCollectionServer) {
    testsupport::HttpServer server;
    Received got;
    server.Post("/uploadlog.php", [&](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(got.m);
        ++got.posts;
        for (auto& [name, f] : req.files) got.files.emplace_back(name, f);
        res.set_content("ok", "text/plain");
    });
    server.Post("/broken", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
    server.Start();

    std::string previous = "previous run\n" + std::string(3000, 'z');  // several 1 KB reads
    // Written as the current log; opening the logger then makes it the previous one, which is the
    // file the upload sends.
    dir.Write(Logger::kCurLogFileName, previous);
    logger.OpenLogFile(CurPath());
    client::MyInfoMgr::instance().SetNickName("");

    std::vector<std::string> results;
    logger.UploadLog2HttpServer(server.Url("/uploadlog.php"),
                                [&](const std::string& r) { results.push_back(r); });
    ASSERT_NE(engine::Scene::Find("uploadLogObj"), nullptr);
    ASSERT_TRUE(StepUntilAnswered(frames, [&] { return !results.empty(); }));
    // The upload object may outlast the callback until the frame ends, so one more frame runs
    // before it is looked for.
    frames.Step();
    EXPECT_EQ(engine::Scene::Find("uploadLogObj"), nullptr);

    ASSERT_EQ(results.size(), 1u);
    std::smatch m;
    // The year takes four digits and the five other fields one or two each, which gives 9 to 14.
    ASSERT_TRUE(
        std::regex_match(results[0], m, std::regex(R"(upload log successfully: (unknow_\d{9,14}\.dat))")))
        << results[0];
    std::string name = m[1];
    {
        // The inner block releases the mutex before the test goes on. It is locked again at the
        // end by this same thread, which a std::mutex does not allow while it is still held.
        std::lock_guard lock(got.m);
        ASSERT_EQ(got.posts, 1);
        ASSERT_EQ(got.files.size(), 2u);
        // The form has two parts, in no assumed order: a plain field without a file name, and the
        // log under the name reported to the callback.
        for (auto& [field, f] : got.files) {
            if (field == "type") {
                EXPECT_EQ(f.content, "file");
                EXPECT_TRUE(f.filename.empty());
            } else {
                EXPECT_EQ(field, "log_file");
                EXPECT_EQ(f.filename, name);
                EXPECT_EQ(f.content, previous);
            }
        }
    }

    // A failed upload hands the request's error to the callback.
    results.clear();
    logger.UploadLog2HttpServer(server.Url("/broken"), [&](const std::string& r) { results.push_back(r); });
    ASSERT_TRUE(StepUntilAnswered(frames, [&] { return !results.empty(); }));
    EXPECT_EQ(results[0].find("upload log successfully"), std::string::npos);
    EXPECT_FALSE(results[0].empty());

    // Logging off: nothing is uploaded and the callback is not called.
    logger.enable = false;
    results.clear();
    logger.UploadLog2HttpServer(server.Url("/uploadlog.php"),
                                [&](const std::string& r) { results.push_back(r); });
    EXPECT_EQ(engine::Scene::Find("uploadLogObj"), nullptr);
    // A few frames give a request that was started by mistake the chance to show itself.
    frames.Step(5);
    EXPECT_TRUE(results.empty());
    std::lock_guard lock(got.m);
    // The count is still one because the failed upload went to the other address and the disabled
    // one sent nothing.
    EXPECT_EQ(got.posts, 1);
}
