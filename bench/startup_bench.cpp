// Cold start of the headless client on the packed sample content: the
// fishclient process from its first instruction to the scripts' Main() and
// to the game server's login response, against our loopback game server.
// The client runs on its stepped clock without pacing, so the preloader's
// fixed pauses (0.34 s of frame time) cost frames, not waiting: the figures
// are the start's own work. The clock is fine-grained (1000 frames a
// second): the connection's 10 s frame-time limit then spans 10000 quick
// frames, enough for the real-time network, where at 60 frames a second a
// busy machine could let it expire before the connect completes. Each
// iteration is a new process with a new, empty persistent folder.
//
// Counters: main_ms and login_ms (wall time from process start), main_frame.
// The iteration time is the time to Main() (or to the login response).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/ProcessRun.h"
#include "support/SampleContent.h"

namespace fs = std::filesystem;
using testsupport::BuildDir;
using testsupport::ReadText;
using testsupport::SourceDir;

namespace {

// The game server process and the packed content, made once.
class Env {
public:
    static Env& Get() {
        static Env env;
        return env;
    }
    ~Env() {
        testsupport::StopProcess(server_);
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    const fs::path& dir() const { return dir_; }

private:
    Env() {
        char pattern[] = "/tmp/fishbench.XXXXXX";
        if (!::mkdtemp(pattern)) throw std::runtime_error("no temporary folder");
        dir_ = pattern;
        const fs::path build = BuildDir(), source = SourceDir();
        server_ = testsupport::StartProcess(
            build / "tools/gameserver/fishgameserver",
            {"--client-settings", (dir_ / "settings.json").string(), "--base-settings",
             (source / "resources/builtin/settings.json").string()},
            dir_ / "server.log");
        // The server prints its port once its key and settings are written.
        std::string port;
        for (int i = 0; i < 1000 && port.empty(); ++i) {
            std::smatch m;
            std::string log = ReadText(dir_ / "server.log");
            if (std::regex_search(log, m, std::regex("(^|\n)([0-9]+)\n"))) port = m[2];
            if (port.empty()) ::usleep(10000);
        }
        if (port.empty()) throw std::runtime_error("the game server did not start");
        testsupport::CopySampleContent(dir_ / "source", std::stoi(port));
        auto pack =
            testsupport::RunProcess(build / "tools/pack/fishpack",
                                    {"--settings", (dir_ / "settings.json").string(), "--source",
                                     (dir_ / "source").string(), "--out", (dir_ / "streaming").string()},
                                    dir_ / "pack.log");
        if (!pack.exited || pack.exitCode != 0) throw std::runtime_error("fishpack failed");
    }

    fs::path dir_;
    pid_t server_ = -1;
};

struct Run {
    bool ok = false;
    double mainMs = -1, loginMs = -1;
    long long mainFrame = -1;
    std::string summary;
};

// One cold start: a new process with a new persistent folder.
Run ColdStart(int iteration) {
    Env& env = Env::Get();
    const fs::path data = env.dir() / ("data" + std::to_string(iteration));
    fs::remove_all(data);
    fs::create_directories(data);
    // Far longer than a start takes; a client that hangs fails the run.
    auto run = testsupport::RunProcess(
        BuildDir() / "src/app/fishclient",
        {"--data", data.string(), "--streaming", (env.dir() / "streaming").string(), "--builtin",
         (SourceDir() / "resources/builtin").string(), "--settings", (env.dir() / "settings.json").string(),
         "--fps", "1000", "--frames", "30000", "--log-level", "info"},
        env.dir() / "client.log", 300);
    Run r;
    const std::string log = run.Text();
    std::smatch m;
    if (std::regex_search(log, m, std::regex("fishclient: [0-9]+ frames run;[^\n]*"))) r.summary = m[0];
    if (std::regex_search(r.summary, m,
                          std::regex("Main at frame ([0-9]+) \\([0-9.]+ s game time, ([0-9]+) ms wall"))) {
        r.mainFrame = std::stoll(m[1]);
        r.mainMs = std::stod(m[2]);
    }
    if (std::regex_search(r.summary, m,
                          std::regex("login at frame [0-9]+ \\([0-9.]+ s game time, ([0-9]+) ms wall")))
        r.loginMs = std::stod(m[1]);
    r.ok = run.exited && run.exitCode == 0 && r.mainMs >= 0;
    if (r.ok && r.loginMs < 0) {
        // Why the login did not come: the connection's lines.
        for (const auto& line : run.lines)
            if (line.find("network state") != std::string::npos || line.find("Login:") != std::string::npos ||
                line.find("connect") != std::string::npos)
                r.summary += " | " + line;
    }
    fs::remove_all(data);
    return r;
}

void Report(benchmark::State& state, bool toLogin) {
    double mainSum = 0, loginSum = 0;
    long long frame = 0;
    int n = 0;
    for (auto _ : state) {
        Run r = ColdStart(n);
        if (!r.ok || (toLogin && r.loginMs < 0)) {
            state.SkipWithError(("the start did not get there: " + r.summary).c_str());
            break;
        }
        state.SetIterationTime((toLogin ? r.loginMs : r.mainMs) / 1000.0);
        mainSum += r.mainMs;
        loginSum += r.loginMs;
        frame = r.mainFrame;
        ++n;
    }
    if (n == 0) return;
    state.counters["main_ms"] = mainSum / n;
    if (toLogin) state.counters["login_ms"] = loginSum / n;
    state.counters["main_frame"] = static_cast<double>(frame);
}

void BM_ColdStartToMain(benchmark::State& state) {
    Report(state, false);
}
void BM_ColdStartToLogin(benchmark::State& state) {
    Report(state, true);
}

}  // namespace

BENCHMARK(BM_ColdStartToMain)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ColdStartToLogin)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

BENCHMARK_MAIN();
