// fishclient: the headless game client. Loads the settings and the start
// scene, then runs the frame loop for a bounded time.
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "app/AppOptions.h"
#include "app/RunSummary.h"
#include "effects/ScreenCapture.h"
#include "engine/android/JavaSide.h"
#include "engine/assets/Template.h"
#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/core/Player.h"
#include "engine/core/Prefs.h"
#include "engine/core/Screen.h"
#include "engine/core/Settings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/imgui/Gui.h"
#include "fish/world/MonsterMgr.h"
#include "fish/world/MonsterUnit.h"
#include "foundation/events/TimerThread.h"
#include "foundation/log/Logger.h"
#include "startup/core/Registrations.h"

namespace fs = std::filesystem;

namespace {

// Ctrl-C or a termination request ends the loop after the current frame,
// so the run still ends cleanly.
std::atomic<bool> g_stop{false};
extern "C" void OnStopSignal(int) {
    g_stop = true;
}

int Fail(const std::string& text) {
    std::fprintf(stderr, "fishclient: %s\n", text.c_str());
    return client::RunSummary::kExitCannotStart;
}

bool IsFolder(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

// Why a folder the run needs is not one: missing, or something else.
std::string NotAFolder(const std::string& what, const std::string& path) {
    std::error_code ec;
    if (fs::exists(path, ec)) return what + " is not a folder: " + path;
    return what + " not found: " + path;
}

// Empty when a file can be created in the folder, else why not.
std::string WriteProblem(const std::string& folder) {
    const fs::path probe = fs::path(folder) / ".fishclient-write-check";
    std::FILE* f = std::fopen(probe.c_str(), "wb");
    if (!f) return std::strerror(errno);
    std::fclose(f);
    std::error_code ec;
    fs::remove(probe, ec);
    return {};
}

// Runs frames until the count or time is reached or the game asks to quit;
// returns the frames run.
long long RunLoop(const client::AppOptions& o, client::RunSummary& summary) {
    using Clock = std::chrono::steady_clock;
    const double step = 1.0 / o.fps;
    const auto start = Clock::now();
    auto last = start;
    long long frames = 0;
    long long maxFrames = -1;
    if (o.frames) maxFrames = *o.frames;
    if (o.seconds && !o.realtime && !o.paced)
        maxFrames = static_cast<long long>(std::ceil(*o.seconds * o.fps - 1e-9));
    while (!engine::Application::isQuitRequested() && !g_stop) {
        if (maxFrames >= 0 && frames >= maxFrames) break;
        float dt = static_cast<float>(step);
        if (o.realtime) {
            const auto now = Clock::now();
            if (o.seconds && std::chrono::duration<double>(now - start).count() >= *o.seconds) break;
            // Pace to the wall clock: wait for the frame's slot, then give the
            // frame the time that really passed.
            const auto due =
                last + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(step));
            if (due > now) std::this_thread::sleep_until(due);
            const auto after = Clock::now();
            dt = static_cast<float>(std::chrono::duration<double>(after - last).count());
            last = after;
        } else if (o.paced) {
            if (o.seconds && std::chrono::duration<double>(Clock::now() - start).count() >= *o.seconds) break;
            // The frame's slot on the wall clock; a frame that runs late
            // does not make the next ones hurry.
            const auto due =
                last + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(step));
            if (due > Clock::now()) std::this_thread::sleep_until(due);
            last = std::max(due, Clock::now());
        }
        engine::Player::Step(dt);
        // The immediate-mode overlays draw once per frame, after the frame's work.
        engine::Gui::Paint();
        ++frames;
        summary.AfterFrame(frames);
    }
    return frames;
}

// The capture of the cameras as they stand after the last frame, written
// beside its file and moved over it; empty when done, else why not. `done`
// tells what was written.
// The newest fish that shows in the capture: "fish G in #RRGGBB at X,Y
// inside x0,y0 to x1,y1", a pixel of it that nothing opaque was drawn over
// and the rectangle it was filled in (picture pixels from the top left, the
// end exclusive), so a reader of the picture can find it; empty when no fish
// shows.
std::string NewestFishInCapture(const std::vector<engine::SoftwareRasterizer::DrawnRenderer>& drawn,
                                const client::ScreenCapture::Crop& crop) {
    std::map<const engine::SceneObject*, std::int64_t> fishOf;
    for (const auto& [guid, ref] : client::MonsterMgr::instance().monsterDic())
        if (const auto* unit = ref.Get(); unit && unit->selfTrans()) fishOf[unit->selfTrans()->sceneObject()] = guid;
    auto owner = [&](const engine::Renderer* r) -> std::optional<std::int64_t> {
        for (const engine::SceneObject* o = r->sceneObject(); o; o = o->parent())
            if (auto it = fishOf.find(o); it != fishOf.end()) return it->second;
        return std::nullopt;
    };
    // A pixel of fill i inside the crop that no later opaque fill covers.
    auto uncovered = [&](size_t i) -> std::optional<std::pair<int, int>> {
        const auto& d = drawn[i];
        for (int y = std::max(d.y0, crop.y); y < std::min(d.y1, crop.y + crop.height); ++y)
            for (int x = std::max(d.x0, crop.x); x < std::min(d.x1, crop.x + crop.width); ++x) {
                const bool hidden = std::any_of(drawn.begin() + i + 1, drawn.end(), [&](const auto& o) {
                    return o.color.a >= 0.999f && x >= o.x0 && x < o.x1 && y >= o.y0 && y < o.y1;
                });
                if (!hidden) return std::pair{x, y};
            }
        return std::nullopt;
    };
    std::optional<std::int64_t> best;
    size_t fill = 0;
    std::pair<int, int> at;
    for (size_t i = 0; i < drawn.size(); ++i) {
        if (!drawn[i].renderer || drawn[i].color.a < 0.999f) continue;
        const auto guid = owner(drawn[i].renderer);
        if (!guid || (best && *guid <= *best)) continue;
        if (auto p = uncovered(i)) best = guid, fill = i, at = *p;
    }
    if (!best) return {};
    const auto& d = drawn[fill];
    // Target pixels, y up, to the picture's, from the top left.
    auto top = [&](int up) { return crop.height - 1 - (up - crop.y); };
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    char colour[8];
    std::snprintf(colour, sizeof colour, "%02X%02X%02X", byte(d.color.r), byte(d.color.g), byte(d.color.b));
    const int x0 = std::max(d.x0, crop.x), x1 = std::min(d.x1, crop.x + crop.width);
    const int y0 = std::max(d.y0, crop.y), y1 = std::min(d.y1, crop.y + crop.height);
    return "fish " + std::to_string(*best) + " in #" + colour + " at " + std::to_string(at.first - crop.x) + "," +
           std::to_string(top(at.second)) + " inside " + std::to_string(x0 - crop.x) + "," +
           std::to_string(top(y1 - 1)) + " to " + std::to_string(x1 - crop.x) + "," + std::to_string(top(y0) + 1);
}

std::string WriteCapture(const std::string& file, std::string* done) {
    std::vector<engine::SoftwareRasterizer::DrawnRenderer> drawn;
    engine::SoftwareRasterizer::RecordRenderers(&drawn);
    auto picture = client::ScreenCapture::StartScreenCapture();
    engine::SoftwareRasterizer::RecordRenderers(nullptr);
    if (!picture) return "the screen has no pixels";
    const engine::Bytes png = picture->EncodeToPNG();
    if (png.empty()) return "the picture could not be encoded";
    const std::string part = file + ".part";
    std::FILE* f = std::fopen(part.c_str(), "wb");
    if (!f) return std::strerror(errno);
    const bool written = std::fwrite(png.data(), 1, png.size(), f) == png.size();
    const bool closed = std::fclose(f) == 0;
    std::error_code ec;
    if (!written || !closed) {
        fs::remove(part, ec);
        return "the file could not be written";
    }
    fs::rename(part, file, ec);
    if (ec) {
        fs::remove(part, ec);
        return ec.message();
    }
    *done = "fishclient: screen capture written to " + file + ": " + std::to_string(picture->width()) + " x " +
            std::to_string(picture->height()) + " PNG, " + std::to_string(png.size()) + " bytes";
    const std::string fish = NewestFishInCapture(
        drawn, client::ScreenCapture::CropOf(engine::Screen::width(), engine::Screen::height()));
    if (!fish.empty()) *done += "\nfishclient: the capture shows " + fish;
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    // The summary's wall times count from here: a cold start as a user waits for it.
    const auto processStart = std::chrono::steady_clock::now();
    // Everything the client creates (the persistent folder, logs, stored
    // settings, downloads) is for its user alone.
    ::umask(077);
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto parsed = client::ParseOptions(args, &error);
    if (!parsed) {
        std::fprintf(stderr, "fishclient: %s\n%s", error.c_str(), client::UsageText());
        return client::RunSummary::kExitUsage;
    }
    const client::AppOptions& o = *parsed;
    if (o.help) {
        std::fputs(client::UsageText(), stdout);
        return 0;
    }

    if (!IsFolder(o.builtinDir)) return Fail(NotAFolder("built-in folder", o.builtinDir));
    const std::string streaming = o.streamingDir.empty() ? o.builtinDir : o.streamingDir;
    if (!IsFolder(streaming)) return Fail(NotAFolder("streaming-assets folder", streaming));
    if (o.dataDirGiven) {
        if (!IsFolder(o.dataDir)) return Fail(NotAFolder("persistent folder", o.dataDir));
    } else if (o.dataDir.empty()) {
        return Fail("no home folder to keep the persistent folder in: give one with --data DIR");
    } else {
        std::error_code ec;
        fs::create_directories(o.dataDir, ec);
        if (!IsFolder(o.dataDir))
            return Fail("cannot create the persistent folder " + o.dataDir + (ec ? ": " + ec.message() : ""));
    }
    if (std::string why = WriteProblem(o.dataDir); !why.empty())
        return Fail("the persistent folder " + o.dataDir + " cannot be written: " + why);

    std::error_code ec;
    if (!fs::is_regular_file(o.settingsFile, ec)) {
        if (fs::exists(o.settingsFile, ec)) return Fail("the settings file is not a file: " + o.settingsFile);
        return Fail("settings file not found: " + o.settingsFile);
    }
    if (!engine::Settings::Load(o.settingsFile, &error))
        return Fail("cannot read the settings file " + o.settingsFile + ": " + error);

    const std::string scenePath = o.builtinDir + "/scenes/start.json";
    if (!fs::is_regular_file(scenePath, ec)) return Fail("start scene not found: " + scenePath);

    // The shaders the client ships with; the start-up effects look them up by name.
    const std::string shaderList = o.builtinDir + "/shaders.json";
    if (fs::is_regular_file(shaderList, ec) && !engine::Shader::AddFromFile(shaderList, &error))
        return Fail("cannot read the shader list: " + error);

    engine::Console::SetEchoLevel(o.logLevel);
    engine::Application::SetDataPath(o.builtinDir);
    engine::Application::SetStreamingAssetsPath(streaming);
    engine::Application::SetPersistentDataPath(o.dataDir);
    engine::Application::SetTemporaryCachePath((fs::temp_directory_path(ec) / "fishclient").string());

    // The phone's Java side answers from its profile. One given on the
    // command line must be there; a malformed one is logged and the client
    // runs without a Java side, as it does when the built-in folder has none.
    if (fs::is_regular_file(o.androidProfile, ec))
        engine::android::JavaSide::LoadProfileFile(o.androidProfile);
    else if (o.androidProfileGiven)
        return Fail("Android profile not found: " + o.androidProfile);
    else
        engine::Console::Log("no Android profile in the built-in folder: the phone has no Java side");
    client::InstallClient();
    try {
        engine::Template::LoadScene(scenePath);
    } catch (const std::exception& e) {
        return Fail(std::string("cannot load the start scene: ") + e.what());
    }

    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    client::RunSummary summary;
    summary.Start(processStart);
    const long long frames = RunLoop(o, summary);
    summary.StopListening();
    const std::string line = summary.Line(frames);
    std::string captureProblem, captureDone;
    if (!o.captureFile.empty()) captureProblem = WriteCapture(o.captureFile, &captureDone);

    // A clean end: stop the timer threads before the scene and the services
    // go; what they log comes before the summary, which is the last line.
    client::TimerThread::instance().Initialize();
    engine::Prefs::Save();
    engine::Player::Reset();
    client::Logger::instance().ResetForTest();
    if (!captureDone.empty()) std::fprintf(stderr, "%s\n", captureDone.c_str());
    std::fflush(stderr);
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
    if (!captureProblem.empty()) {
        std::fprintf(stderr, "fishclient: cannot write the capture %s: %s\n", o.captureFile.c_str(),
                     captureProblem.c_str());
        return client::RunSummary::kExitCaptureNotWritten;
    }
    return summary.ExitStatus();
}
