#include "startup/res/ResFolders.h"

#if __has_include("engine/core/Application.h")
#include "engine/core/Application.h"
#define FISH_HAVE_APPLICATION 1
#endif

namespace client {

namespace {
struct Overrides {
    std::string persistent, streaming, package;
};
Overrides& Over() {
    static Overrides o;
    return o;
}
}  // namespace

std::string ResFolders::PersistentDataPath() {
    if (!Over().persistent.empty()) return Over().persistent;
#ifdef FISH_HAVE_APPLICATION
    return engine::Application::persistentDataPath();
#else
    return "persistent";
#endif
}

std::string ResFolders::StreamingAssetsPath() {
    if (!Over().streaming.empty()) return Over().streaming;
#ifdef FISH_HAVE_APPLICATION
    return engine::Application::streamingAssetsPath();
#else
    return "streaming";
#endif
}

std::string ResFolders::PackagePath() {
    if (!Over().package.empty()) return Over().package;
#ifdef FISH_HAVE_APPLICATION
    return engine::Application::dataPath();
#else
    return "package";
#endif
}

void ResFolders::SetForTests(std::string persistent, std::string streaming, std::string package) {
    Over() = {std::move(persistent), std::move(streaming), std::move(package)};
}

}  // namespace client
