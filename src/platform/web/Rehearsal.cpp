#include "platform/web/Rehearsal.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {
namespace {

/// A copy is made with every lock of the process but only the calling thread, so one that another thread
/// held at that moment is never let go, and the copy waits for it until its alarm. The same work in a
/// second copy is then all but sure to run.
constexpr int tries = 2;

[[noreturn]] void rehearse(const std::function<void()>& work, RehearsalLimits limits) {
    // A crash here is an answer, and needs neither a report nor a core file.
    prctl(PR_SET_DUMPABLE, 0);
    std::signal(SIGSEGV, SIG_DFL);
    const rlimit processor{rlim_t(limits.processorSeconds), rlim_t(limits.processorSeconds)};
    setrlimit(RLIMIT_CPU, &processor);
    alarm(unsigned(limits.waitSeconds));
    try {
        work();
    } catch (const std::exception&) {
        _exit(EXIT_FAILURE);
    }
    _exit(EXIT_SUCCESS);
}

/// The status of one copy that has ended, or nothing where none could be made.
std::optional<int> rehearseOnce(const std::function<void()>& work, RehearsalLimits limits) {
    const pid_t copy = fork();
    if (copy == 0)
        rehearse(work, limits);
    if (copy < 0)
        return std::nullopt;
    int status = 0;
    while (waitpid(copy, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

bool wasStuck(int status) {
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM;
}

} // namespace

bool survivesRehearsal(const std::function<void()>& work, RehearsalLimits limits) {
    for (int attempt = 0; attempt < tries; ++attempt) {
        const std::optional<int> status = rehearseOnce(work, limits);
        if (!status || !wasStuck(*status))
            return status == 0;
    }
    return false;
}

} // namespace platform
