/*
 * run() opens a round, and the threads and the caller take indexes from next_ until none is left.
 * One condition variable serves both sides: a new round wakes the threads, and the last task done
 * or the last thread leaving wakes the caller.
 */
#include "platform/sdl/band_workers.hpp"

namespace sdlplat {

BandWorkers::BandWorkers(unsigned threads) {
    for (unsigned i = 0; i < threads; ++i)
        threads_.emplace_back([this](std::stop_token stop) { work(stop); });
}

BandWorkers::~BandWorkers() {
    {
        // Holding the lock keeps a thread from missing the stop between its check and its wait.
        // threads_ is declared last, so its threads are joined while the mutex and condition
        // variable still exist.
        std::lock_guard lock(lock_);
        for (std::jthread& t : threads_) t.request_stop();
    }
    changed_.notify_all();
}

// Called and left with the lock held; it is released only while a task runs, so the counters
// change only under it.
void BandWorkers::take(std::unique_lock<std::mutex>& lock) {
    while (next_ < count_) {
        const std::size_t i = next_++;
        lock.unlock();
        (*task_)(i);
        lock.lock();
        if (++done_ == count_) changed_.notify_all();
    }
}

void BandWorkers::work(std::stop_token stop) {
    std::unique_lock lock(lock_);
    std::uint64_t seen = 0;
    for (;;) {
        changed_.wait(lock, [&] { return stop.stop_requested() || round_ != seen; });
        if (stop.stop_requested()) return;
        seen = round_;
        ++busy_;
        take(lock);
        if (--busy_ == 0) changed_.notify_all();
    }
}

void BandWorkers::run(std::size_t count, const std::function<void(std::size_t)>& task) {
    if (count == 0) return;
    if (count == 1 || threads_.empty()) {
        for (std::size_t i = 0; i < count; ++i) task(i);
        return;
    }
    std::unique_lock lock(lock_);
    task_ = &task;
    count_ = count;
    next_ = done_ = 0;
    ++round_;
    changed_.notify_all();
    take(lock);
    // Every task done, and no thread still inside `task` as it goes out of scope.
    changed_.wait(lock, [&] { return done_ == count_ && busy_ == 0; });
    task_ = nullptr;
    count_ = 0;
}

}  // namespace sdlplat
