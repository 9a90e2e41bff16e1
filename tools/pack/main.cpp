// fishpack: builds the streaming-assets folder of the package from a source
// folder of content (bundles, stored names, enciphering).
//
//   fishpack --settings resources/builtin/settings.json --source resources/sample --out <folder>
//            [--update <persistent folder>] [--first-res <persistent folder>]
//   fishpack --settings S --source resources/sample/update --update-package <folder>
//            --package-url <base address> --version <resource version> [--sign-key <private key PEM>]
//            [--key-settings <settings.json>]
//   The signing key is made (owner-only) when the file is missing;
//   --key-settings writes its public key to update.manifestPublicKey there.
#include <cstring>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>

#include "engine/core/Settings.h"
#include "engine/runtime/Base64.h"
#include "pack/Pack.h"
#include "pack/UpdatePackage.h"

namespace {

// Returns 2, the exit code for a wrong command line; main returns 1 when the work itself fails and
// 0 on success.
int Usage() {
    std::cerr
        << "usage: fishpack --settings <settings.json> --source <folder> --out <streaming-assets folder>\n"
           "                [--update <persistent folder>] [--first-res <persistent folder>]\n"
           "       fishpack --settings <settings.json> --source <folder> --update-package <folder>\n"
           "                --package-url <base address> --version <version> [--sign-key <key PEM>]\n"
           "                [--key-settings <settings.json>]\n";
    return 2;
}

// Skipped names are listed but not counted in the first line, which covers bundles and files
// alone.
void Print(const char* what, const std::string& where, const client::pack::PackReport& r) {
    std::cout << what << " " << where << ": " << r.bundles.size() << " bundle(s), " << r.files.size()
              << " file(s)\n";
    for (auto& b : r.bundles) std::cout << "  bundle " << b << "\n";
    for (auto& f : r.files) std::cout << "  file   " << f << "\n";
    for (auto& s : r.skipped) std::cout << "  not packed: " << s << "\n";
}

// update.manifestPublicKey of the settings file, the rest kept.
void WritePublicKey(const std::string& path, const engine::RsaPublicKey& key) {
    std::ifstream in(path);
    // With exceptions turned off, bad JSON gives a discarded value, which is not an object and so
    // fails the check below. This happens before the file is opened for writing, so a file that
    // does not parse is left as it was.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (!in || !j.is_object()) throw std::runtime_error("cannot read the settings " + path);
    in.close();
    // A missing update object is created here. If update exists as something other than an object
    // or null, the library throws and the file stays untouched.
    j["update"]["manifestPublicKey"] = engine::Base64Encode(key.ToSubjectPublicKeyInfoDer());
    std::ofstream out(path, std::ios::trunc);
    // This JSON type keeps its keys sorted, so the rewritten file has its keys in alphabetical
    // order and an indent of two, whatever its layout was before.
    out << j.dump(2) << "\n";
    if (!out) throw std::runtime_error("cannot write the settings " + path);
}

}  // namespace

int main(int argc, char** argv) {
    std::string settings, source, out, update, firstRes, updatePackage, packageUrl, version, signKey,
        keySettings;
    for (int i = 1; i < argc; ++i) {
        // Takes the argument after the option and moves i onto it, so the loop does not read the
        // value as an option. It fails when the option is the last argument. A value that itself
        // starts with dashes is accepted, and a repeated option keeps its last value.
        auto next = [&](std::string& v) {
            if (i + 1 >= argc) return false;
            v = argv[++i];
            return true;
        };
        // Stays false for an unknown option too, so a misspelt name ends in the usage text just as
        // a missing value does.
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
        else if (!std::strcmp(argv[i], "--update-package"))
            ok = next(updatePackage);
        else if (!std::strcmp(argv[i], "--package-url"))
            ok = next(packageUrl);
        else if (!std::strcmp(argv[i], "--version"))
            ok = next(version);
        else if (!std::strcmp(argv[i], "--sign-key"))
            ok = next(signKey);
        else if (!std::strcmp(argv[i], "--key-settings"))
            ok = next(keySettings);
        if (!ok) return Usage();
    }
    // An empty string counts as not given. At least one of the four outputs is needed, and several
    // may be asked for in one run.
    if (settings.empty() || source.empty() ||
        (out.empty() && update.empty() && firstRes.empty() && updatePackage.empty()))
        return Usage();
    if (!updatePackage.empty() && (packageUrl.empty() || version.empty())) return Usage();
    // The key optional further down is dereferenced on the strength of this check.
    if (!keySettings.empty() && signKey.empty()) return Usage();
    std::string error;
    if (!engine::Settings::Load(settings, &error)) {
        std::cerr << "fishpack: cannot load settings " << settings << ": " << error << "\n";
        return 1;
    }
    try {
        // KeysFromSettings takes no arguments, so the settings have to be loaded before this call.
        // The jobs below then run in a fixed order with the same keys. An exception in one skips
        // the later ones, while output already written by the earlier ones stays.
        client::pack::PackKeys keys = client::pack::KeysFromSettings();
        if (!out.empty())
            Print("streaming assets", out, client::pack::BuildStreamingAssets(source, out, keys));
        if (!update.empty())
            Print("update folder", update, client::pack::BuildUpdateFolder(source, update, keys));
        if (!firstRes.empty())
            Print("first resources", firstRes, client::pack::BuildFirstResFolder(source, firstRes, keys));
        if (!updatePackage.empty()) {
            std::optional<engine::RsaKeyPair> key;
            if (!signKey.empty()) key = engine::RsaKeyPair::LoadOrCreatePemFile(signKey);
            // The public key is stored before the package is built, so a failed build can still
            // leave the settings changed.
            if (!keySettings.empty()) WritePublicKey(keySettings, key->PublicKey());
            // The pointer refers into the optional, which outlives the call; null asks for an
            // unsigned manifest.
            auto p = client::pack::BuildUpdatePackage(source, updatePackage, keys, packageUrl, version,
                                                      key ? &*key : nullptr);
            std::cout << "update package " << p.zip.string() << ": " << p.size << " bytes, md5 " << p.md5
                      << (key ? ", signed" : "") << "\n";
        }
    } catch (const std::exception& e) {
        std::cerr << "fishpack: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
