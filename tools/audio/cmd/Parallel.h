#pragma once
// Runs job(i) for i in [0, count) on every hardware thread and prints a
// progress line now and then (unless report is false). The first exception thrown by a job is
// re-thrown once all threads have stopped.
#include <atomic>
#include <cstdio>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace jq::audio {

inline void parallel_for(std::size_t count, const char* what, const std::function<void(std::size_t)>& job,
                         unsigned threads = 0, bool report = true) {
    if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
    std::atomic<std::size_t> next{0}, done{0};
    std::atomic<bool> failed{false};
    std::exception_ptr error;
    std::mutex mu;
    const std::size_t report_every = std::max<std::size_t>(1, count / 10);
    auto worker = [&] {
        for (;;) {
            const std::size_t i = next++;
            if (i >= count || failed) return;
            try {
                job(i);
            } catch (...) {
                std::lock_guard lock(mu);
                if (!error) error = std::current_exception();
                failed = true;
                return;
            }
            const std::size_t d = ++done;
            if (report && (d % report_every == 0 || d == count)) {
                std::lock_guard lock(mu);
                std::printf("  %s: %zu/%zu\n", what, d, count);
                std::fflush(stdout);
            }
        }
    };
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) pool.emplace_back(worker);
    for (auto& t : pool) t.join();
    if (error) std::rethrow_exception(error);
}

}  // namespace jq::audio
