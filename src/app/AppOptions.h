#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Console.h"

namespace client {

// The command line of fishclient.
struct AppOptions {
    // The ranges the options accept.
    static constexpr double kMinFps = 1;
    static constexpr double kMaxFps = 1000;
    static constexpr double kMaxSeconds = 31536000;  // a year

    std::string dataDir;        // persistent folder
    bool dataDirGiven = false;  // a missing folder given on the command line is an error
    std::string streamingDir;   // read-only streaming-assets folder; the built-in folder when not given
    std::string builtinDir = "resources/builtin";
    std::string settingsFile;          // <builtin>/settings.json when not given
    std::string androidProfile;        // the phone's Java side; <builtin>/android_profile.json when not given
    bool androidProfileGiven = false;  // a missing profile given on the command line is an error
    std::optional<long long> frames;
    std::optional<double> seconds;
    double fps = 30;
    bool realtime = false;
    // Stepped clock, each frame waiting for its slot on the wall clock: the
    // frames keep their fixed times while peers on the network answer in
    // real time.
    bool paced = false;
    engine::Console::Level logLevel = engine::Console::Level::Info;
    // Where the screen capture of the last frame goes as PNG; none when empty.
    std::string captureFile;
    bool help = false;
};

// Parses argv; on a bad command line returns nothing and sets *error.
std::optional<AppOptions> ParseOptions(const std::vector<std::string>& args, std::string* error);

// The default persistent folder: $XDG_DATA_HOME/fishclient, else
// <home>/.local/share/fishclient (home from $HOME, else the user database);
// empty when there is no absolute one (the run then needs --data).
std::string DefaultDataDir();

const char* UsageText();

}  // namespace client
