/*
 * Answers each request from this run's results, then from the cache folder, and otherwise queues
 * the job for the worker threads. The queue is shared under queueMutex; results has no lock and
 * belongs to the calling thread.
 */
#include "bake/output/Oven.h"

namespace bake {

Baked ready(Bytes bytes) {
    std::promise<Bytes> promise;
    promise.set_value(std::move(bytes));
    return promise.get_future();
}

Oven::Oven(Path cacheFolder, std::string toolVersion)
    : cacheFolder(std::move(cacheFolder)), toolVersion(std::move(toolVersion)) {
    create_directories(this->cacheFolder);
    // hardware_concurrency may give 0 when the count is unknown, and one worker is the least that
    // can finish a job.
    for (unsigned core = 0; core < std::max(1U, std::thread::hardware_concurrency()); ++core)
        workers.emplace_back([this](const std::stop_token& stop) { work(stop); });
}

Baked Oven::bake(const std::string& ingredients, Job job) {
    const Path kept = cacheFolder / (digest(toolVersion + ingredients) + ".baked");
    Baked& result = results[kept];
    if (result.valid())
        return result;
    if (exists(kept))
        return result = ready(readFile(kept));

    const std::scoped_lock lock(queueMutex);
    queue.emplace_back([kept, job = std::move(job)] {
        Bytes bytes = job();
        // A job that throws gets no further than the line above, so nothing is kept and a later
        // run tries again.
        writeFile(kept, bytes);
        return bytes;
    });
    queueFilled.notify_one();
    return result = queue.back().get_future();
}

void Oven::sweep() const {
    for (const auto& entry : std::filesystem::directory_iterator(cacheFolder)) {
        if (entry.path().extension() == ".baked" && !results.contains(entry.path()))
            remove(entry.path());
    }
}

void Oven::work(const std::stop_token& stop) {
    std::unique_lock lock(queueMutex);
    // After a stop request the wait still gives true while jobs are queued, so the workers empty
    // the queue before they end.
    while (queueFilled.wait(lock, stop, [this] { return !queue.empty(); })) {
        auto task = std::move(queue.front());
        queue.pop_front();
        lock.unlock();
        task();
        lock.lock();
    }
}

} // namespace bake
