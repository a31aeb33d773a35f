/*
 * Runs coroutine sequences over frames. Starting a task gives it a heap record and resumes it at
 * once; each wait writes into that record what it waits for and which coroutine handle to resume.
 * The per-frame pass then resumes the records whose wait is over. Stopping only marks a record,
 * and the sweep frees marked or finished ones once no sequence is running and no pass is under
 * way.
 */
#include "engine/core/sequence.h"

#include <algorithm>

#include "engine/core/clock.h"

namespace eng {

// A nested task hands control straight back to its awaiting parent; only the outermost one, which
// has no continuation, marks the record done. Its frame stays suspended here until the scheduler
// destroys it.
std::coroutine_handle<> Task::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& p = h.promise();
    if (p.continuation) return p.continuation;
    if (p.record) p.record->done = true;
    return std::noop_coroutine();
}

Task& Task::operator=(Task&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = nullptr;
    }
    return *this;
}

Task::~Task() {
    if (handle_) handle_.destroy();
}

// The child shares its parent's record, so a wait deep inside it suspends the whole sequence and
// resume_at points at the innermost coroutine. Returning the child's handle starts it immediately.
std::coroutine_handle<> Task::await_suspend(Handle parent) noexcept {
    handle_.promise().record = parent.promise().record;
    handle_.promise().continuation = parent;
    return handle_;
}

namespace {
SequenceRecord& record_of(Task::Handle h) { return *h.promise().record; }
}  // namespace

void WaitSeconds::await_suspend(Task::Handle h) const noexcept {
    auto& rec = record_of(h);
    const Clock& clock = rec.scheduler->clock();
    rec.kind = real_time ? WaitKind::kRealTime : WaitKind::kTime;
    // On the chosen clock: wait(0.5) at time 2.0 gives 2.5.
    rec.wake_time = (real_time ? clock.unscaled_time() : clock.time()) + seconds;
    rec.wait_frame = clock.frame();
    rec.resume_at = h;
}

void NextFrame::await_suspend(Task::Handle h) const noexcept {
    auto& rec = record_of(h);
    rec.kind = WaitKind::kFrame;
    rec.wait_frame = rec.scheduler->clock().frame();
    rec.resume_at = h;
}

void WaitUntil::await_suspend(Task::Handle h) noexcept {
    auto& rec = record_of(h);
    rec.kind = WaitKind::kUntil;
    rec.predicate = std::move(predicate);
    rec.wait_frame = rec.scheduler->clock().frame();
    rec.resume_at = h;
}

Scheduler::~Scheduler() {
    for (auto& r : records_) {
        if (r->top) r->top.destroy();
    }
}

uint64_t Scheduler::start(Behaviour* owner, Task task) {
    auto rec = std::make_unique<SequenceRecord>();
    rec->id = next_id_++;
    rec->owner = owner;
    rec->scheduler = this;
    rec->top = task.release();
    // Ids begin at 1, so 0 can stand for an empty task that never started.
    if (!rec->top) return 0;
    // Must precede the first run, because waits reach the scheduler through this pointer.
    rec->top.promise().record = rec.get();
    rec->resume_at = rec->top;
    SequenceRecord& ref = *rec;
    records_.push_back(std::move(rec));
    // Copied now, since collect() may free the record if the task ends in its first run.
    const uint64_t id = ref.id;
    run(ref);
    collect();
    return id;
}

void Scheduler::run(SequenceRecord& rec) {
    // Saved because a running sequence may start another, which nests this call.
    SequenceRecord* outer = running_;
    running_ = &rec;
    rec.predicate = nullptr;
    rec.resume_at.resume();
    running_ = outer;
}

void Scheduler::stop(uint64_t id) {
    for (auto& r : records_) {
        if (r->id == id) r->cancelled = true;
    }
    collect();
}

void Scheduler::stop_owned_by(const Behaviour* owner) {
    bool any = false;
    for (auto& r : records_) {
        if (r->owner == owner && !r->cancelled) {
            r->cancelled = true;
            any = true;
        }
    }
    if (any) collect();
}

bool Scheduler::is_running(uint64_t id) const {
    return std::any_of(records_.begin(), records_.end(),
                       [id](const auto& r) { return r->id == id && !r->done && !r->cancelled; });
}

size_t Scheduler::count() const {
    return static_cast<size_t>(std::count_if(records_.begin(), records_.end(),
                                             [](const auto& r) { return !r->done && !r->cancelled; }));
}

void Scheduler::collect() {
    // A record is removed once it is finished or cancelled and not on the call stack
    // (a sequence may stop itself or its owner from inside its own step).
    if (running_ != nullptr || in_pass_) return;
    for (auto it = records_.begin(); it != records_.end();) {
        SequenceRecord* r = it->get();
        if (r->done || r->cancelled) {
            Task::Handle top = r->top;
            r->top = nullptr;
            it = records_.erase(it);
            if (top) top.destroy();
        } else {
            ++it;
        }
    }
}

void Scheduler::resume_ready() {
    const uint64_t frame = clock_.frame();
    // Only sequences that exist when the pass begins are looked at; ids grow with
    // start order, so this is start order.
    const uint64_t last_id = next_id_;
    in_pass_ = true;
    // By index, as a resumed sequence may start others and grow the vector; r stays valid because
    // records live on the heap and nothing is erased during the pass.
    for (size_t i = 0; i < records_.size(); ++i) {
        SequenceRecord* r = records_[i].get();
        if (r->id >= last_id || r->done || r->cancelled) continue;
        if (r->wait_frame >= frame) continue;  // waits last at least one frame
        bool ready = false;
        switch (r->kind) {
            case WaitKind::kFrame:
                ready = true;
                break;
            case WaitKind::kTime:
                // The small tolerance absorbs rounding in summed frame times: 2.4999999995 passes
                // for 2.5.
                ready = clock_.time() + 1e-9 >= r->wake_time;
                break;
            case WaitKind::kRealTime:
                ready = clock_.unscaled_time() + 1e-9 >= r->wake_time;
                break;
            case WaitKind::kUntil:
                ready = !r->predicate || r->predicate();
                break;
        }
        if (ready) run(*r);
    }
    // Cleared first, or collect() would return without freeing anything.
    in_pass_ = false;
    collect();
}

}  // namespace eng
