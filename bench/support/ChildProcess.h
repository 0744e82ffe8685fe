// Runs a program as a child, hands what it prints to the caller as it comes,
// and answers its peak resident size and exit code as the kernel counted
// them (wait4), so nothing of the parent is in the figure.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace bench {

struct ChildExit {
    long peakKiB = 0;
    int exitCode = -1;  // -1: not started, or ended by a signal
};

// `args[0]` is the program's path. Its standard error goes with its standard
// output, or nowhere when `quietErrors` (the game's log lines would drown a table).
inline ChildExit RunChild(const std::vector<std::string>& args, bool quietErrors,
                          const std::function<void(std::string_view)>& onOutput) {
    ChildExit result;
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return result;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    if (quietErrors) {
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    } else {
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
    }
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        return result;
    }
    // Read to the end before waiting, so a child that prints more than the pipe holds never blocks.
    char buffer[65536];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) {
        onOutput(std::string_view(buffer, static_cast<std::size_t>(n)));
    }
    close(fds[0]);
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) == pid) {
        result.peakKiB = usage.ru_maxrss;
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return result;
}

}  // namespace bench
