#pragma once

#include <filesystem>
#include <string>

#include "support/GameServerFixture.h"
#include "support/Paths.h"
#include "support/TempDir.h"

namespace testsupport {

// The built-in settings loaded, and the game server started as the update
// server too, with nothing to update, and the client's settings pointed at
// it. False, with the reason, when either fails.
bool StartServerForInProcessStart(GameServerFixture& server, const std::filesystem::path& builtin,
                                  std::string* error);

// Packs the sample content for a game server (the update server too) on
// `port` into dir/source and dir/streaming, makes dir/data the persistent
// folder, reads the built-in folder's shaders and points the application's
// folders there: what a start of the client in this process needs once the
// settings are loaded. False, with the reason, when the shaders cannot be read.
bool PrepareInProcessStart(const TempDir& dir, const std::filesystem::path& builtin, int port,
                           std::string* error);

// Both of the above for the built-in folder of the source tree: the
// loopback game server started and the sample packed against it. Ready()
// is false, with the reason in `error`, when either fails.
struct InProcessGame {
    std::filesystem::path builtin = SourceDir() / "resources/builtin";
    GameServerFixture server;
    TempDir dir;
    std::string error;
    bool Ready() {
        return StartServerForInProcessStart(server, builtin, &error) &&
               PrepareInProcessStart(dir, builtin, server.port(), &error);
    }
};

// A clean end of the client started in process, as the program ends: the
// timer thread stopped, the facade shut down, the script state closed.
void EndInProcessClient();
// Afterwards, with the client's frame driver gone: the panels, the logger,
// the application's folders and the stored preferences back to their start.
void ResetAfterInProcessStart();

}  // namespace testsupport
