#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/Paths.h"

namespace testsupport {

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

// Starts the program with the arguments, its standard output and error
// into `outputFile`, and returns at once with its pid. Throws when the
// file cannot be made or the program cannot be started.
pid_t StartProcess(const std::filesystem::path& program, const std::vector<std::string>& args,
                   const std::filesystem::path& outputFile);

// Waits for a started process, at most `limitSeconds` (then kills it), and
// reads what it wrote to `outputFile`.
ProcessResult WaitProcess(pid_t pid, const std::filesystem::path& outputFile, int limitSeconds = 60);

// Starts the program and waits for it: StartProcess, then WaitProcess.
ProcessResult RunProcess(const std::filesystem::path& program, const std::vector<std::string>& args,
                         const std::filesystem::path& outputFile, int limitSeconds = 60);

// Asks a started process to end (SIGTERM) and waits until it has.
void StopProcess(pid_t pid);

}  // namespace testsupport
