// Feeds arbitrary text to the update manifest parser, as the update server's
// attach_msg and the updateInfo.txt of an earlier download arrive, and checks
// that every package it keeps is safe to fetch and to store: an http(s)
// address, 32 hexadecimal digits of md5, a size that is no negative number,
// and a local name that stays inside the download folder.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "foundation/log/GameLogger.h"
#include "update/UpdateData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool quiet = (client::GameLogger::s_logToggleArr.fill(false), true);
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    client::UpdateData update;
    const bool ok = update.Initialize(text, "", std::nullopt);
    if (ok != (update.result() == client::ManifestResult::Ready)) std::abort();
    if (!ok && !update.packages().empty()) std::abort();
    for (const auto& p : update.packages()) {
        std::string head = p->url().substr(0, 8);
        for (char& c : head) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (head.rfind("http://", 0) != 0 && head.rfind("https://", 0) != 0) std::abort();
        if (p->md5().size() != 32) std::abort();
        for (char c : p->md5())
            if (!std::isxdigit(static_cast<unsigned char>(c))) std::abort();
        if (p->size() < 0) std::abort();
        const std::string& name = p->name();
        if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") std::abort();
    }
    update.SelectForDownload(update.packages(), false);
    if (update.totalSize() < 0) std::abort();
    return 0;
}
