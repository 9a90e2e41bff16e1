#pragma once

#include <string>

namespace client {

// The device folders the resource code reads: the persistent data folder
// (update and first-resource files), the streaming-assets folder of the
// package and the package path. They come from the engine's Application;
// tests point them at folders of their own.
struct ResFolders {
    static std::string PersistentDataPath();
    static std::string StreamingAssetsPath();
    static std::string PackagePath();

    // Overrides for tests (an empty text keeps the engine's folder).
    static void SetForTests(std::string persistent, std::string streaming, std::string package = "");
};

}  // namespace client
