#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "engine/script/LuaState.h"

namespace client {

// Owner of the client's one Lua state: creates it with the native modules
// and the bindings (see SetStateSetup), runs the file list across frames, then "Main.lua" and
// `Main`. Main thread only.
class LuaManager {
public:
    // What a new state gets besides the native modules: the script classes
    // of every layer and the modules above this one, which the composition
    // root lists (a state made without it has the native modules only).
    using StateSetup = std::function<void(engine::LuaState&)>;
    static void SetStateSetup(StateSetup setup);

    // Created on first use (with its state).
    static LuaManager& GetInstance();
    static LuaManager& instance() { return GetInstance(); }
    // The instance when one exists, without creating it.
    static LuaManager* Current();

    engine::LuaState& state() { return *state_; }

    // Runs the file list (when AppConst::UseFileList), line by line across
    // frames, then "Main.lua" and `Main`, hands the state to LuaLoopRunner
    // and calls done. A missing file list or a script error ends it there
    // (logged) and done never runs.
    void StartMain(std::function<void()> done);

    // Calls the global function at a dotted path; nothing (and a logged
    // miss) when there is none; a Lua error throws engine::TracedError.
    std::optional<engine::ValueList> CallFunction(const std::string& name,
                                                  const engine::ValueList& args = {});
    // Function references owned by the caller; empty when missing.
    engine::ScriptValue GetLuaFunc(const std::string& name) { return GetFunction(name, true); }
    engine::ScriptValue GetFunction(const std::string& name, bool logMiss);
    engine::ScriptValue NewTable(int arraySize = 0, int recordSize = 0);
    // A full collection cycle.
    void LuaGC();
    // Runs each named script again; empty names and names beginning with
    // "--" are skipped.
    void ReloadFiles(const std::vector<std::string>& names);

    // Disposes the state and forgets the instance.
    static void Close();

private:
    LuaManager();
    static StateSetup& Setup();
    void OnFileListDone(std::function<void()> done);

    std::unique_ptr<engine::LuaState> state_;
};

}  // namespace client
