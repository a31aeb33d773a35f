#pragma once
// Timed sequences as C++20 coroutines.
//
//   Task Intro() {
//       co_await wait(0.5);          // half a second of scaled game time
//       co_await next_frame();       // one frame
//       co_await until([&] { return ready; });
//       co_await OtherSequence();    // runs inline until it ends
//   }
//   start_sequence(Intro());         // from a Behaviour: runs at once up to its first wait
//
// A sequence belongs to the behaviour that started it: it stops when that behaviour
// is disabled, its object is hidden, or it is destroyed. Sequences are resumed once
// per frame, after every behaviour's update, in the order they were started; a
// sequence started during that pass first runs synchronously inside the call that
// started it and is next resumed on a later frame. Every wait lasts at least until
// the next frame, so wait(0) is "next frame". A sequence stopped while it runs is
// destroyed as soon as its current resume returns.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace eng {

class Clock;
class Behaviour;
struct SequenceRecord;

class [[nodiscard]] Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        SequenceRecord* record = nullptr;
        std::coroutine_handle<> continuation;
        Task get_return_object() { return Task{Handle::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    Task() = default;
    explicit Task(Handle h) : handle_(h) {}
    Task(Task&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
    Task& operator=(Task&& o) noexcept;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task();

    // Awaiting a task from another sequence runs it inline, as part of the caller.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

    Handle release() {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }

private:
    Handle handle_;
};

enum class WaitKind { kFrame, kTime, kRealTime, kUntil };

struct SequenceRecord {
    uint64_t id = 0;
    Behaviour* owner = nullptr;
    Task::Handle top;
    std::coroutine_handle<> resume_at;
    WaitKind kind = WaitKind::kFrame;
    double wake_time = 0.0;
    uint64_t wait_frame = 0;
    std::function<bool()> predicate;
    bool done = false;
    bool cancelled = false;
    class Scheduler* scheduler = nullptr;
};

// Awaitables. Usable only inside a Task.
struct WaitSeconds {
    double seconds;
    bool real_time = false;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(Task::Handle h) noexcept;
    void await_resume() const noexcept {}
};

inline WaitSeconds wait(double seconds) { return WaitSeconds{seconds, false}; }
inline WaitSeconds wait_real(double seconds) { return WaitSeconds{seconds, true}; }
inline NextFrame next_frame() { return {}; }
inline WaitUntil until(std::function<bool()> predicate) { return WaitUntil{std::move(predicate)}; }

class Scheduler {
public:
    explicit Scheduler(const Clock& clock) : clock_(clock) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Starts a sequence owned by `owner` (may be null for engine-owned ones) and runs
    // it up to its first wait. Returns an id for stop().
    uint64_t start(Behaviour* owner, Task task);
    void stop(uint64_t id);
    void stop_owned_by(const Behaviour* owner);
    bool is_running(uint64_t id) const;
    size_t count() const;

    // Resumes every sequence whose wait is over, in start order.
    void resume_ready();

    const Clock& clock() const { return clock_; }

private:
    void run(SequenceRecord& rec);
    void collect();
    const Clock& clock_;
    std::vector<std::unique_ptr<SequenceRecord>> records_;
    uint64_t next_id_ = 1;
    SequenceRecord* running_ = nullptr;
    bool in_pass_ = false;
};

}  // namespace eng
