// Runs a piece of a test in a forked child that dies by SIGKILL at a point of
// its choosing, and hands the parent what the child reported before it died.
// The child reports with Send and dies with Kill; any other end of the child
// (an _exit with a code, a crash) fails the run in the parent. A report is a
// plain struct that crosses the pipe as its bytes, or a text of any length:
// the parent reads the pipe to its end while the child runs, so a report
// larger than the pipe's buffer never leaves the child blocked on its write.
#pragma once

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/storage/Prefs.h"

namespace test {

template <class Report>
struct KilledChild {
    static constexpr bool kText = std::is_same_v<Report, std::string>;
    static_assert(kText || std::is_trivially_copyable_v<Report>, "a report crosses the pipe as bytes");

    // The child's side: writes the report; a child that cannot report exits with `failCode`.
    static void Send(int fd, const Report& report, int failCode = 11) {
        const char* bytes = nullptr;
        std::size_t size = 0;
        if constexpr (kText) {
            bytes = report.data();
            size = report.size();
        } else {
            bytes = reinterpret_cast<const char*>(&report);
            size = sizeof report;
        }
        while (size > 0) {
            const ssize_t wrote = write(fd, bytes, size);
            if (wrote < 0 && errno == EINTR) continue;
            if (wrote <= 0) _exit(failCode);
            bytes += wrote;
            size -= static_cast<std::size_t>(wrote);
        }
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
    // parent reads the report to the pipe's end, then waits for the child.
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
        // The whole report first: the pipe ends when the child dies.
        std::string bytes;
        char buffer[65536];
        for (;;) {
            const ssize_t got = read(fds[0], buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) break;
            bytes.append(buffer, static_cast<std::size_t>(got));
        }
        close(fds[0]);
        int status = 0;
        pid_t waited = -1;
        while ((waited = waitpid(pid, &status, 0)) < 0 && errno == EINTR) {
        }
        if (waited != pid) {
            result.error = "the child was lost";
            return result;
        }
        if (!(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)) {
            result.error = "the child stopped on its own, code " + std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
            return result;
        }
        if (bytes.empty() || (!kText && bytes.size() != sizeof result.report)) {
            result.error = "the child died without its report";
        } else if constexpr (kText) {
            result.report = std::move(bytes);
        } else {
            std::memcpy(&result.report, bytes.data(), sizeof result.report);
        }
        return result;
    }
};

}  // namespace test
