#pragma once

#include "bake/Files.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <thread>

namespace bake {

/// The bytes of a file that may still be in the making. `get` waits, and throws what the job threw.
using Baked = std::shared_future<Bytes>;

/// Bytes that are already at hand.
Baked ready(Bytes bytes);

/// Runs jobs on every core, and keeps their results on disk for the next run. Jobs are handed in on the
/// main thread and start in that order, so a job may wait for any that was handed in before it.
class Oven {
public:
    using Job = std::function<Bytes()>;

    /// Results of another `toolVersion` are never used.
    Oven(Path cacheFolder, std::string toolVersion);

    /// `ingredients` is everything that the result depends on; the job runs only if they are new.
    Baked bake(const std::string& ingredients, Job job);

    /// Deletes the kept results that this run did not ask for.
    void sweep() const;

private:
    void work(const std::stop_token& stop);

    Path cacheFolder;
    std::string toolVersion;
    std::map<Path, Baked> results;
    std::mutex queueMutex;
    std::condition_variable_any queueFilled;
    std::deque<std::packaged_task<Bytes()>> queue;
    std::vector<std::jthread> workers;
};

} // namespace bake
