/*
 * Runs a program as a child process and turns its end and its output file into a ProcessResult.
 * StartProcess spawns it with both output streams sent to one file; WaitProcess reaps it and only
 * then reads that file, when the child can write no more. A pid from StartProcess goes to
 * WaitProcess or StopProcess, once, since either one reaps it.
 */
#include "ProcessRun.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <future>
#include <stdexcept>

extern char** environ;

namespace testsupport {

namespace fs = std::filesystem;

namespace {

int WaitStatus(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

}  // namespace

std::string ProcessResult::Find(const std::string& text) const {
    for (const auto& l : lines)
        if (l.find(text) != std::string::npos) return l;
    return "";
}

int ProcessResult::Count(const std::string& text) const {
    int n = 0;
    for (const auto& l : lines)
        if (l.find(text) != std::string::npos) ++n;
    return n;
}

std::string ProcessResult::Text() const {
    std::string t;
    for (const auto& l : lines) t += l + "\n";
    return t;
}

pid_t StartProcess(const fs::path& program, const std::vector<std::string>& args,
                   const fs::path& outputFile) {
    std::vector<std::string> argv{program.string()};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> cargv;
    // The pointers lead into argv's strings, so argv is complete before they are taken and must
    // not change until the spawn.
    for (auto& a : argv) cargv.push_back(a.data());
    cargv.push_back(nullptr);

    int fd = ::open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) throw std::runtime_error("cannot create " + outputFile.string());
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Both streams share one open file and so one offset: neither overwrites the other's text.
    posix_spawn_file_actions_adddup2(&actions, fd, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fd, STDERR_FILENO);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, cargv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fd);
    if (rc != 0) throw std::runtime_error("cannot start " + program.string());
    return pid;
}

ProcessResult WaitProcess(pid_t pid, const fs::path& outputFile, int limitSeconds) {
    // waitpid has no time limit of its own, so it blocks on another thread while this one waits on
    // the future.
    auto waiter = std::async(std::launch::async, [pid] { return WaitStatus(pid); });
    ProcessResult r;
    if (waiter.wait_for(std::chrono::seconds(limitSeconds)) != std::future_status::ready) {
        r.timedOut = true;
        ::kill(pid, SIGKILL);
    }
    int status = waiter.get();
    if (WIFEXITED(status)) {
        // A child that ended just as the limit passed can still show an exit code, but counts as
        // timed out.
        r.exited = !r.timedOut;
        r.exitCode = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        r.signal = WTERMSIG(status);
    }
    std::ifstream in(outputFile);
    for (std::string line; std::getline(in, line);) r.lines.push_back(line);
    return r;
}

ProcessResult RunProcess(const fs::path& program, const std::vector<std::string>& args,
                         const fs::path& outputFile, int limitSeconds) {
    return WaitProcess(StartProcess(program, args, outputFile), outputFile, limitSeconds);
}

void StopProcess(pid_t pid) {
    // kill takes zero or a negative pid as a group of processes, not as one child.
    if (pid <= 0) return;
    ::kill(pid, SIGTERM);
    WaitStatus(pid);
}

}  // namespace testsupport
