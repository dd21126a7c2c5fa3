#include "platform/web/Rehearsal.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {
namespace {

/// Ends a copy that waits instead of working.
constexpr unsigned longestWaitSeconds = 20;

[[noreturn]] void rehearse(const std::function<void()>& work, rlim_t processorSeconds) {
    // A crash here is an answer, and needs neither a report nor a core file.
    prctl(PR_SET_DUMPABLE, 0);
    std::signal(SIGSEGV, SIG_DFL);
    const rlimit limit{processorSeconds, processorSeconds};
    setrlimit(RLIMIT_CPU, &limit);
    alarm(longestWaitSeconds);
    try {
        work();
    } catch (const std::exception&) {
        _exit(EXIT_FAILURE);
    }
    _exit(EXIT_SUCCESS);
}

} // namespace

bool survivesRehearsal(const std::function<void()>& work, int processorSeconds) {
    const pid_t copy = fork();
    if (copy == 0)
        rehearse(work, processorSeconds);
    int status = 0;
    while (copy > 0 && waitpid(copy, &status, 0) < 0 && errno == EINTR) {
    }
    return copy > 0 && status == 0;
}

} // namespace platform
