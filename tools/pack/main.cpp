// fishpack: builds the streaming-assets folder of the package from a source
// folder of content (bundles, stored names, enciphering).
//
//   fishpack --settings resources/builtin/settings.json --source resources/sample --out <folder>
//            [--update <persistent folder>] [--first-res <persistent folder>]
#include <cstring>
#include <iostream>
#include <string>

#include "engine/core/Settings.h"
#include "pack/Pack.h"

namespace {

int Usage() {
    std::cerr
        << "usage: fishpack --settings <settings.json> --source <folder> --out <streaming-assets folder>\n"
           "                [--update <persistent folder>] [--first-res <persistent folder>]\n";
    return 2;
}

void Print(const char* what, const std::string& where, const client::pack::PackReport& r) {
    std::cout << what << " " << where << ": " << r.bundles.size() << " bundle(s), " << r.files.size()
              << " file(s)\n";
    for (auto& b : r.bundles) std::cout << "  bundle " << b << "\n";
    for (auto& f : r.files) std::cout << "  file   " << f << "\n";
    for (auto& s : r.skipped) std::cout << "  not packed: " << s << "\n";
}

}  // namespace

int main(int argc, char** argv) {
    std::string settings, source, out, update, firstRes;
    for (int i = 1; i < argc; ++i) {
        auto next = [&](std::string& v) {
            if (i + 1 >= argc) return false;
            v = argv[++i];
            return true;
        };
        bool ok = false;
        if (!std::strcmp(argv[i], "--settings"))
            ok = next(settings);
        else if (!std::strcmp(argv[i], "--source"))
            ok = next(source);
        else if (!std::strcmp(argv[i], "--out"))
            ok = next(out);
        else if (!std::strcmp(argv[i], "--update"))
            ok = next(update);
        else if (!std::strcmp(argv[i], "--first-res"))
            ok = next(firstRes);
        if (!ok) return Usage();
    }
    if (settings.empty() || source.empty() || (out.empty() && update.empty() && firstRes.empty()))
        return Usage();
    std::string error;
    if (!engine::Settings::Load(settings, &error)) {
        std::cerr << "fishpack: cannot load settings " << settings << ": " << error << "\n";
        return 1;
    }
    try {
        client::pack::PackKeys keys = client::pack::KeysFromSettings();
        if (!out.empty())
            Print("streaming assets", out, client::pack::BuildStreamingAssets(source, out, keys));
        if (!update.empty())
            Print("update folder", update, client::pack::BuildUpdateFolder(source, update, keys));
        if (!firstRes.empty())
            Print("first resources", firstRes, client::pack::BuildFirstResFolder(source, firstRes, keys));
    } catch (const std::exception& e) {
        std::cerr << "fishpack: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
