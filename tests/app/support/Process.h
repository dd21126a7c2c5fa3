#pragma once

#include "support/TemporaryFolder.h"

#include <functional>
#include <optional>
#include <vector>

namespace support {

/// A child process, which ends with this object at the latest.
class Process {
public:
    /// The first word names the program. `environment` holds "NAME=value" entries that replace the test's.
    explicit Process(std::vector<std::string> command, std::vector<std::string> environment = {});
    ~Process();

    /// The system's number for it.
    int number() const { return id; }
    void signal(int number) const;
    /// Its exit status, or minus the signal that ended it. Throws when it does not end.
    int wait();
    /// What it has written so far, to standard output and standard error.
    std::string output() const;

private:
    TemporaryFolder folder;
    int id = 0;
    std::optional<int> status;
};

/// Polls in real time; false after a minute, which even a busy machine does not need.
bool eventually(const std::function<bool()>& condition);

} // namespace support
