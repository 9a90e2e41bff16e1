#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace e2e {

// One run of a program of ours as its own process, its standard output and
// error captured together.
struct ProcessResult {
    bool exited = false;    // ended by itself (not by a signal, not killed)
    int exitCode = -1;      // when exited
    int signal = 0;         // the signal that ended it, if any
    bool timedOut = false;  // killed after the time limit
    std::vector<std::string> lines;

    // The first line containing the text, or "".
    std::string Find(const std::string& text) const;
    bool Has(const std::string& text) const { return !Find(text).empty(); }
    int Count(const std::string& text) const;
    std::string Text() const;
};

// Runs the program with the arguments and waits for it, at most `limitSeconds`.
ProcessResult RunProcess(const std::filesystem::path& program, const std::vector<std::string>& args,
                         const std::filesystem::path& outputFile, int limitSeconds = 60);

// The folder of the build the test runs from (the parent of tests/).
std::filesystem::path BuildDir();
// The source tree (FISH_SOURCE_DIR, else the current folder).
std::filesystem::path SourceDir();

}  // namespace e2e
