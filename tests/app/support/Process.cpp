/*
 * Runs a program under env with its output going to a file, and keeps the exit status once that
 * has been collected. The status gates the rest: while it is unset, signals are sent and the child
 * is polled, and afterwards neither happens.
 */
#include "app/support/Process.h"

#include "platform/base/Error.h"
#include "platform/storage/Files.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace support {

using namespace platform;

Process::Process(std::vector<std::string> command, std::vector<std::string> environment) {
    environment.insert(environment.begin(), "env");
    command.insert(command.begin(), environment.begin(), environment.end());
    std::vector<char*> words;
    for (std::string& word : command)
        words.push_back(word.data());
    words.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, (folder / "output").c_str(), O_WRONLY | O_CREAT,
                                     0600);
    // Both streams share one file offset this way, so neither overwrites the other's text.
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    const int failure = posix_spawnp(&id, words.front(), &files, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (failure)
        throw Error("cannot start " + join(command, " "));
}

Process::~Process() {
    signal(SIGTERM);
    if (!status && !eventually([this] { return waitpid(id, nullptr, WNOHANG) == id; }))
        signal(SIGKILL);
}

// Once the child is collected, the system may give its number to another process, hence the check.
void Process::signal(int number) const {
    if (!status)
        kill(id, number);
}

int Process::wait() {
    int raw = 0;
    if (!status && !eventually([&] { return waitpid(id, &raw, WNOHANG) == id; }))
        throw Error("the process does not end:\n" + output());
    // Exit status 3 gives 3, and death by SIGTERM, number 15, gives -15.
    if (!status)
        status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -WTERMSIG(raw);
    return *status;
}

std::string Process::output() const {
    return readFile(folder / "output");
}

bool eventually(const std::function<bool()>& condition) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + 1min;
    // The condition is tested before the clock, so it gets at least one try.
    while (!condition()) {
        if (steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

} // namespace support
