/*
 * Turns the command line into an AppOptions, or into one error text for the first argument that
 * can't be accepted. ParseOptions walks the arguments once, checks each value as it comes, and
 * fills the paths that were not given only after the walk. The two number parsers insist on using
 * up the whole text, and the range checks stay with the options that need them. Options that
 * exclude each other are compared at the end, so their order doesn't matter.
 */
#include "app/AppOptions.h"

#include <pwd.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace client {

namespace {

// Succeeds only when the digits reach the end of the text: "12" passes, "12x" stops at the x and
// fails, and a number too large for long long comes back as an error code. A leading space or plus
// sign is refused too. After a failure `out` may already hold a partial number, so use it only on
// true.
bool ParseLong(const std::string& s, long long& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && ec == std::errc() && p == s.data() + s.size();
}

bool ParseDouble(const std::string& s, double& out) {
    // Without this check an empty text would pass as 0, since strtod would leave `end` at the
    // start, which is also the end.
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    // strtod accepts "inf" and "nan" and turns "1e999" into infinity; isfinite refuses all three,
    // so the callers' range checks never meet a NaN.
    return end == s.c_str() + s.size() && std::isfinite(out);
}

}  // namespace

const char* UsageText() {
    return "usage: fishclient [--data DIR] [--streaming DIR] [--builtin DIR] [--settings FILE]\n"
           "                  [--frames N | --seconds S] [--fps F] [--realtime | --paced]\n"
           "                  [--log-level error|warning|info|off] [--android-profile FILE]\n"
           "                  [--capture FILE]\n";
}

std::string DefaultDataDir() {
    // Only absolute folders count: a relative one would put the data wherever
    // the client happens to be started.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return std::string(xdg) + "/fishclient";
    std::string home;
    if (const char* h = std::getenv("HOME"); h && *h == '/') {
        // Copied at once: getpwuid returns storage that a later call may overwrite. A relative
        // HOME is passed over in favour of the user database.
        home = h;
    } else if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && *pw->pw_dir == '/') {
        home = pw->pw_dir;
    }
    if (home.empty()) return {};
    return home + "/.local/share/fishclient";
}

// The program name must not be in `args`: index 0 is already read as an option, and an unknown
// word ends the parse. When an option is repeated, the last value wins.
std::optional<AppOptions> ParseOptions(const std::vector<std::string>& args, std::string* error) {
    AppOptions o;
    auto fail = [&](const std::string& text) -> std::optional<AppOptions> {
        if (error) *error = text;
        return std::nullopt;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves `i` past the value so that the loop doesn't read it as an option. The next
        // argument is taken whatever it looks like: "--data --paced" makes "--paced" the folder.
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a bad argument elsewhere still fails the whole line.
            o.help = true;
        } else if (a == "--realtime") {
            o.realtime = true;
        } else if (a == "--paced") {
            o.paced = true;
        } else if (a == "--data" || a == "--streaming" || a == "--builtin" || a == "--settings" ||
                   a == "--android-profile" || a == "--frames" || a == "--seconds" || a == "--fps" ||
                   a == "--log-level" || a == "--capture") {
            if (!value(v)) return fail(a + " needs a value");
            if (a == "--data") {
                if (v.empty()) return fail("--data needs a folder");
                o.dataDir = v;
                o.dataDirGiven = true;
            } else if (a == "--streaming") {
                if (v.empty()) return fail("--streaming needs a folder");
                o.streamingDir = v;
            } else if (a == "--builtin") {
                if (v.empty()) return fail("--builtin needs a folder");
                o.builtinDir = v;
            } else if (a == "--settings") {
                if (v.empty()) return fail("--settings needs a file");
                o.settingsFile = v;
            } else if (a == "--capture") {
                if (v.empty()) return fail("--capture needs a file");
                o.captureFile = v;
            } else if (a == "--android-profile") {
                if (v.empty()) return fail("--android-profile needs a file");
                o.androidProfile = v;
                o.androidProfileGiven = true;
            } else if (a == "--frames") {
                long long n = 0;
                if (!ParseLong(v, n) || n < 0)
                    return fail("--frames needs a whole number of frames, not \"" + v + "\"");
                o.frames = n;
            } else if (a == "--seconds") {
                double s = 0;
                // The limit is cast to a whole number for the message, which then shows 31536000
                // rather than 31536000.000000.
                if (!ParseDouble(v, s) || s < 0 || s > AppOptions::kMaxSeconds)
                    return fail("--seconds needs a number of seconds from 0 to " +
                                std::to_string(static_cast<long long>(AppOptions::kMaxSeconds)) + ", not \"" +
                                v + "\"");
                o.seconds = s;
            } else if (a == "--fps") {
                double f = 0;
                if (!ParseDouble(v, f) || f < AppOptions::kMinFps || f > AppOptions::kMaxFps)
                    return fail("--fps needs a frame rate from 1 to 1000 frames per second, not \"" + v +
                                "\"");
                o.fps = f;
            } else {
                // Reached for --log-level alone. An option added to the outer condition needs its
                // own branch above, or its value would be taken for a log level.
                if (v == "error")
                    o.logLevel = engine::Console::Level::Error;
                else if (v == "warning")
                    o.logLevel = engine::Console::Level::Warning;
                else if (v == "info")
                    o.logLevel = engine::Console::Level::Info;
                else if (v == "off")
                    o.logLevel = engine::Console::Level::Off;
                else
                    return fail("--log-level is one of error, warning, info, off, not \"" + v + "\"");
            }
        } else {
            return fail("unknown argument \"" + a + "\"");
        }
    }
    // Tests whether the options were given, not their values: "--frames 0 --seconds 0" is refused
    // as well.
    if (o.frames && o.seconds) return fail("give --frames or --seconds, not both");
    if (o.realtime && o.paced) return fail("give --realtime or --paced, not both");
    // These defaults wait until the loop is done, so that --builtin counts wherever it stands:
    // "--builtin /x" gives /x/settings.json and /x/android_profile.json. The data folder can still
    // be empty here, which is not reported as an error.
    if (!o.dataDirGiven) o.dataDir = DefaultDataDir();
    if (o.settingsFile.empty()) o.settingsFile = o.builtinDir + "/settings.json";
    if (o.androidProfile.empty()) o.androidProfile = o.builtinDir + "/android_profile.json";
    return o;
}

}  // namespace client
