// Runs a piece of a test in a forked child that dies by SIGKILL at a point of
// its choosing, and hands the parent what the child reported before it died.
// The child reports with Send and dies with Kill; any other end of the child
// (an _exit with a code, a crash) fails the run in the parent.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/storage/Prefs.h"

namespace test {

template <class Report>
struct KilledChild {
    static_assert(std::is_trivially_copyable_v<Report>, "a report crosses the pipe as bytes");

    // The child's side: writes the report; a child that cannot report exits with `failCode`.
    static void Send(int fd, const Report& report, int failCode = 11) {
        if (write(fd, &report, sizeof report) != static_cast<ssize_t>(sizeof report)) _exit(failCode);
    }
    // The child's side: dies now; `durable` first waits until every stored value is on disk.
    [[noreturn]] static void Kill(bool durable, int failCode = 12) {
        if (durable && !engine::Prefs::Flush()) _exit(failCode);
        raise(SIGKILL);
        _exit(failCode + 1);
    }

    // What the parent saw. `error` is empty when the child was killed and reported.
    struct Result {
        std::string error;
        Report report{};
    };

    // Forks; the child runs `child(reportFd)`, which must end by Kill. The
    // parent waits for it and reads its report.
    static Result Run(const std::function<void(int reportFd)>& child) {
        Result result;
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0) {
            result.error = "no pipe";
            return result;
        }
        const pid_t pid = fork();
        if (pid < 0) {
            close(fds[0]);
            close(fds[1]);
            result.error = "no fork";
            return result;
        }
        if (pid == 0) {
            close(fds[0]);
            child(fds[1]);
            _exit(30);
        }
        close(fds[1]);
        int status = 0;
        if (waitpid(pid, &status, 0) != pid) {
            close(fds[0]);
            result.error = "the child was lost";
            return result;
        }
        if (!(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)) {
            close(fds[0]);
            result.error = "the child stopped on its own, code " + std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
            return result;
        }
        const ssize_t got = read(fds[0], &result.report, sizeof result.report);
        close(fds[0]);
        if (got != static_cast<ssize_t>(sizeof result.report)) result.error = "the child died without its report";
        return result;
    }
};

}  // namespace test
