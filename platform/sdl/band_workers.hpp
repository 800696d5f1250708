// Threads kept for work shared out in pieces: shadows of texts, the view halved for the window.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace sdlplat {

// A few threads kept for work shared out in pieces, so that none is started when the work comes.
class BandWorkers {
public:
    explicit BandWorkers(unsigned threads);
    ~BandWorkers();
    BandWorkers(const BandWorkers&) = delete;
    BandWorkers& operator=(const BandWorkers&) = delete;

    // task(i) for each i < count, taken in order by the threads and the caller; returns when
    // every one is done.
    void run(std::size_t count, const std::function<void(std::size_t)>& task);
    unsigned threads() const { return unsigned(threads_.size()); }

private:
    void work(std::stop_token stop);
    void take(std::unique_lock<std::mutex>& lock);

    std::mutex lock_;
    std::condition_variable changed_;
    const std::function<void(std::size_t)>* task_ = nullptr;
    std::size_t count_ = 0, next_ = 0, done_ = 0;
    unsigned busy_ = 0;        // threads inside a round
    std::uint64_t round_ = 0;  // counts the calls of run(), so a thread joins each once
    std::vector<std::jthread> threads_;
};

}  // namespace sdlplat
