/*
 * Builds the Lua state, runs the startup scripts and takes the state down again. SetStateSetup
 * must come before the first GetInstance, because the constructor reads the setup just once.
 * StartMain hands the file list to a FrameSpreadRunner, whose completion leads to OnFileListDone;
 * LuaLoopRunner gets the state there, so no tick reaches the scripts before Main has returned.
 */
#include "startup/lua/LuaManager.h"

#include "engine/script/LuaBinder.h"
#include "engine/script/ScriptLoader.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/LuaCallHelper.h"
#include "startup/lua/AppConst.h"
#include "startup/lua/FrameSpreadRunner.h"
#include "startup/lua/LuaLoopRunner.h"
#include "startup/lua/LuaModuleHelper.h"

namespace client {

namespace {
// The instance sits behind a pointer so that Current can look without creating it and Close can
// drop it; a later GetInstance then builds a new one.
std::unique_ptr<LuaManager>& Holder() {
    static std::unique_ptr<LuaManager> s;
    return s;
}

// Every CR and every LF separates on its own: a CR LF pair leaves an empty
// entry between, which the runner skips.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string cur;
    for (char c : text) {
        if (c == '\r' || c == '\n') {
            lines.push_back(std::move(cur));
            // A moved-from string has an unspecified value, so it is cleared before reuse.
            cur.clear();
        } else {
            cur += c;
        }
    }
    // The last piece is added even when empty, so an empty text gives one empty line.
    lines.push_back(std::move(cur));
    return lines;
}
}  // namespace

LuaManager& LuaManager::GetInstance() {
    auto& h = Holder();
    if (!h) h.reset(new LuaManager());
    return *h;
}

LuaManager* LuaManager::Current() {
    return Holder().get();
}

LuaManager::StateSetup& LuaManager::Setup() {
    static StateSetup s;
    return s;
}

void LuaManager::SetStateSetup(StateSetup setup) {
    Setup() = std::move(setup);
}

LuaManager::LuaManager() : state_(std::make_unique<engine::LuaState>(&engine::ScriptLoader::Instance())) {
    lua_State* L = state_->L();
    state_->OpenNativeModules();
    lua_settop(L, 0);
    // The setup runs once the native modules are open, and the settop further down drops whatever
    // it left on the stack.
    if (Setup()) Setup()(*state_);
    LuaModuleHelper::Register(*state_);
    lua_settop(L, 0);
    LuaCallHelper::SetState(state_.get());
}

void LuaManager::StartMain(std::function<void()> done) {
    // With the file list switched off nothing is run, and done is not called.
    if (!AppConst::UseFileList) return;
    auto text = state_->Loader().LoadText(AppConst::LuaFileListName);
    if (!text) {
        GameLogger::LogError("LuaManager StartMian Load filelist file not Exist ");
        return;
    }
    // The callbacks run in later frames and hold the state and the manager by plain pointer, so
    // the manager must outlive the run.
    engine::LuaState* st = state_.get();
    std::vector<std::string> lines = SplitLines(*text);
    GameLogger::Log("LuaManager StartMain: " + AppConst::LuaFileListName + ", " +
                    std::to_string(lines.size()) + " lines");
    // Both callbacks share this counter; a plain int captured by value would stay 0 in the
    // completion.
    auto run = std::make_shared<int>(0);
    FrameSpreadRunner::RunLines(
        std::move(lines),
        [st, run](const std::string& line) {
            st->DoFile(line);
            ++*run;
        },
        [this, run, done = std::move(done)]() mutable {
            GameLogger::Log("LuaManager: " + std::to_string(*run) +
                            " scripts of the file list run, then Main.lua");
            OnFileListDone(std::move(done));
        },
        0);
}

void LuaManager::OnFileListDone(std::function<void()> done) {
    // A missing "Main.lua" is logged by the loader; a missing `Main` by the
    // lookup. Errors inside either throw and end the chain here.
    state_->DoFile("Main.lua");
    engine::ScriptValue mainFn = state_->GetFunction("Main", true);
    // A missing Main is passed over, and the loop and done still follow.
    if (mainFn) mainFn.Call();
    mainFn.Release();
    LuaLoopRunner::GetInstance().OnInit(state_.get());
    if (done) done();
}

std::optional<engine::ValueList> LuaManager::CallFunction(const std::string& name,
                                                          const engine::ValueList& args) {
    return state_->Call(name, args, true);
}

engine::ScriptValue LuaManager::GetFunction(const std::string& name, bool logMiss) {
    return state_->GetFunction(name, logMiss);
}

engine::ScriptValue LuaManager::NewTable(int arraySize, int recordSize) {
    return state_->NewTable(arraySize, recordSize);
}

void LuaManager::LuaGC() {
    state_->Collect();
}

void LuaManager::ReloadFiles(const std::vector<std::string>& names) {
    for (const auto& name : names) {
        // Names are not trimmed here, so one with spaces before the "--" is still run.
        if (name.empty() || name.rfind("--", 0) == 0) continue;
        state_->DoFile(name);
        GameLogger::LogYellow("Reload: " + name);
    }
}

void LuaManager::Close() {
    auto& h = Holder();
    if (!h) return;
    // The loop runner and the call helper hold plain pointers to the state, so both are cleared
    // before the reset frees it.
    if (LuaLoopRunner::GetInstance().started()) LuaLoopRunner::GetInstance().Destroy();
    LuaCallHelper::SetState(nullptr);
    h.reset();
}

}  // namespace client
