/*
 * Checks the engine's process-wide services: the main-thread queue, console, preferences, input,
 * screen and random numbers. Work or state is put in through static calls, and the result is read
 * back directly or by a probe behaviour whose Update runs during a frame step. Since these
 * services are shared by the whole process, some tests end by resetting what they changed.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Console.h"
#include "engine/core/Input.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

TEST(MainThreadQueueTest, PostedFromThreadsRunOnTheMainThreadBeforeUpdate) {
    testsupport::FrameDriver frames;
    struct Probe : Behaviour {
        int seenAtUpdate = -1;
        // Has no initial value, so it must be set before the first frame runs Update.
        int* counter;
        void Update() override { seenAtUpdate = *counter; }
    };
    int counter = 0;
    auto* p = SceneObject::Create("P")->AddComponent<Probe>();
    p->counter = &counter;
    auto mainId = std::this_thread::get_id();
    std::atomic<int> wrongThread{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 25; ++i)
                MainThreadQueue::Post([&] {
                    if (std::this_thread::get_id() != mainId) ++wrongThread;
                    ++counter;
                });
        });
    for (auto& t : threads) t.join();
    // Posting only queues: nothing has run although all threads have finished.
    EXPECT_EQ(counter, 0);
    testsupport::LogCapture log;
    // Queued ahead of the next task to show that an exception is logged and does not stop the
    // drain.
    MainThreadQueue::Post([] { throw std::runtime_error("queued failure"); });
    MainThreadQueue::Post([&] { MainThreadQueue::Post([&] { counter += 1000; }); });
    frames.Step();
    // Four threads with 25 posts each. The nested post has not added its 1000 yet.
    EXPECT_EQ(counter, 100);
    EXPECT_EQ(p->seenAtUpdate, 100);
    EXPECT_EQ(wrongThread, 0);
    EXPECT_TRUE(log.Contains("queued failure"));
    frames.Step();  // posted while draining: next frame
    EXPECT_EQ(counter, 1100);
}

TEST(ConsoleTest, SubscribersGetLinesFromSeveralThreads) {
    testsupport::LogCapture log;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            // t is captured by value because the loop variable changes while the threads run.
            for (int i = 0; i < 50; ++i) Console::Log("line " + std::to_string(t) + ":" + std::to_string(i));
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(log.Count("line "), 200u);
    EXPECT_TRUE(log.Contains("line 3:49"));
}

TEST(PrefsTest, SurviveAReopenAndKeepTypes) {
    testsupport::TempDir dir;
    Application::SetPersistentDataPath(dir.str());
    Prefs::DeleteAll();
    Prefs::SetString("name", "Ann");
    Prefs::SetInt("coins", 1200);
    Prefs::SetFloat("volume", 0.75f);
    // A whole number stored as a float must come back as a float, which the GetInt check below
    // depends on.
    Prefs::SetFloat("whole", 2.0f);
    EXPECT_TRUE(Prefs::Save());
    // Set after Save, so Reload must drop it.
    Prefs::SetInt("unsaved", 1);
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetString("name"), "Ann");
    EXPECT_EQ(Prefs::GetInt("coins"), 1200);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("volume"), 0.75f);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("whole"), 2.0f);
    EXPECT_EQ(Prefs::GetInt("whole", -1), -1);  // a float is not an int
    // The other direction is allowed: an int can be read as a float. A string read as an int gives
    // the default.
    EXPECT_FLOAT_EQ(Prefs::GetFloat("coins"), 1200.0f);
    EXPECT_EQ(Prefs::GetInt("name", 7), 7);
    EXPECT_FALSE(Prefs::HasKey("unsaved"));
    // No temporary file may be left beside the saved one.
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.json.tmp"));
    Prefs::DeleteKey("name");
    EXPECT_FALSE(Prefs::HasKey("name"));

    // A corrupt file is set aside, not lost.
    testsupport::TempDir other;
    other.Write("prefs.json", "{not json");
    // Capturing starts before the path changes, so the message is caught whenever the file is
    // read.
    testsupport::LogCapture log;
    Application::SetPersistentDataPath(other.str());
    EXPECT_FALSE(Prefs::HasKey("coins"));
    EXPECT_TRUE(log.Contains("Prefs: cannot read"));
    EXPECT_EQ(other.Read("prefs.json.corrupt"), "{not json");
    Application::Reset();
    // After the reset Save reports failure through its result.
    EXPECT_FALSE(Prefs::Save());
}

TEST(InputTest, KeyDownLastsOneFrameAndTouchesAreInjected) {
    testsupport::FrameDriver frames;
    struct Probe : Behaviour {
        std::vector<int> downs;
        void Update() override { downs.push_back(Input::GetKeyDown(KeyCode::Escape) ? 1 : 0); }
    };
    auto* p = SceneObject::Create("P")->AddComponent<Probe>();
    Input::PressKey(KeyCode::Escape);
    frames.Step(2);
    // Pressed before the first frame, the key counts as down in that frame's Update only, while
    // GetKey holds until the release.
    EXPECT_EQ(p->downs, (std::vector<int>{1, 0}));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Input::ReleaseKey(KeyCode::Escape);
    // Release and touches can be queried at once, without a step.
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    Input::SetTouches({Touch{0, {10, 20}, {}, TouchPhase::Began, 1}});
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(10, 20));
    Screen::SetResolution(1920, 1080);
    Screen::SetOrientation(ScreenOrientation::LandscapeRight);
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeRight);
    Screen::Reset();
}

TEST(RandomTest, SeededSequencesRepeatAndStayInRange) {
    Random::InitState(42);
    std::vector<int> a;
    for (int i = 0; i < 20; ++i) a.push_back(Random::Range(0, 3));
    Random::InitState(42);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::Range(0, 3), a[i]);
    for (int i = 0; i < 1000; ++i) {
        int n = Random::Range(-2, 2);
        // The int range leaves out its upper bound, the float range may include it.
        EXPECT_TRUE(n >= -2 && n < 2);
        float f = Random::Range(1.0f, 2.0f);
        EXPECT_TRUE(f >= 1.0f && f <= 2.0f);
    }
    // An empty int range returns its lower bound.
    EXPECT_EQ(Random::Range(5, 5), 5);
}

}  // namespace
