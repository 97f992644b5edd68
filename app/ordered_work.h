// Work on many items at once, handed out in the items' order: threads take
// the next batch of items while the results wait in a ring of slots, at
// most `ahead` items past the one the caller takes next. So a caller can
// write each result as it comes, in order, and what waits stays bounded
// however many items there are.
#pragma once

#include <algorithm>
#include <condition_variable>
#include <csignal>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include <pthread.h>
#include <signal.h>

template <typename Result>
class OrderedWork {
public:
    using Job = std::function<Result(std::size_t)>;

    // Starts up to `threads` threads on job(0) .. job(count - 1), taken
    // `batch` items at a time (none for one: the caller does the jobs). ahead: results that may wait, at least one
    // batch (rounded up to whole batches).
    OrderedWork(std::size_t count, Job job, unsigned threads, std::size_t batch, std::size_t ahead)
        : count_(count), job_(std::move(job)), batch_(std::max<std::size_t>(batch, 1)) {
        std::size_t batches = (std::max(ahead, batch_) + batch_ - 1) / batch_;
        slots_.resize(batches * batch_);
        std::size_t wanted = std::min<std::size_t>(std::max(threads, 1u), (count + batch_ - 1) / batch_);
        // One thread is the caller's own: it does each job as it takes it.
        // A thread beside it would work while the caller waits, and hand
        // over every result with a switch of threads.
        if (wanted <= 1) return;
        // The threads start with every signal blocked and keep it so: a
        // signal sent to the program comes to the caller's thread, where
        // what is being written (a file replaced) holds it back or handles it.
        struct SignalsBlocked {
            sigset_t before;
            SignalsBlocked() {
                sigset_t all;
                sigfillset(&all);
                pthread_sigmask(SIG_BLOCK, &all, &before);
            }
            ~SignalsBlocked() { pthread_sigmask(SIG_SETMASK, &before, nullptr); }
        } blocked;
        for (std::size_t k = 0; k < wanted; ++k) {
            try {
                threads_.emplace_back([this] { work(); });
            } catch (const std::system_error&) {
                break;  // no more threads to be had: those started do the work
            }
        }
    }

    // Stops the threads after the items they hold and waits for them.
    ~OrderedWork() {
        {
            std::lock_guard<std::mutex> hold(lock_);
            stop_ = true;
        }
        room_.notify_all();
        for (std::thread& t : threads_) t.join();
    }

    OrderedWork(const OrderedWork&) = delete;
    OrderedWork& operator=(const OrderedWork&) = delete;

    // Whether every item has been taken.
    bool done() const { return taken_ == count_; }

    // The next item's result, waited for; rethrows what a job threw.
    Result next() {
        // Without a thread of its own, the caller does each job itself.
        if (threads_.empty()) return job_(taken_++);
        std::unique_lock<std::mutex> hold(lock_);
        std::optional<Result>& slot = slots_[taken_ % slots_.size()];
        ready_.wait(hold, [&] { return slot.has_value() || failure_; });
        if (!slot) std::rethrow_exception(failure_);
        Result result = std::move(*slot);
        slot.reset();
        ++taken_;
        // A waiting batch can start only once a whole batch of slots is
        // free, and only one thread takes it.
        bool room = taken_ % batch_ == 0 || taken_ + slots_.size() >= count_;
        hold.unlock();
        if (room) room_.notify_one();
        return result;
    }

private:
    void work() {
        for (;;) {
            std::unique_lock<std::mutex> hold(lock_);
            // A batch starts once its slots are free: all of it within
            // `ahead` of the next item to be taken.
            room_.wait(hold, [&] {
                return stop_ || next_ >= count_ || std::min(next_ + batch_, count_) <= taken_ + slots_.size();
            });
            if (stop_ || next_ >= count_) return;
            std::size_t begin = next_, end = std::min(begin + batch_, count_);
            next_ = end;
            hold.unlock();
            for (std::size_t k = begin; k < end; ++k) {
                std::optional<Result> result;
                try {
                    result = job_(k);
                } catch (...) {
                    hold.lock();
                    if (!failure_) failure_ = std::current_exception();
                    stop_ = true;
                    hold.unlock();
                    ready_.notify_all();
                    room_.notify_all();
                    return;
                }
                hold.lock();
                slots_[k % slots_.size()] = std::move(result);
                bool stopping = stop_, awaited = k == taken_;
                hold.unlock();
                if (awaited) ready_.notify_one();
                if (stopping) return;
            }
        }
    }

    const std::size_t count_;
    const Job job_;
    const std::size_t batch_;
    std::mutex lock_;
    std::condition_variable ready_;  // the result the caller waits for came, or a job failed
    std::condition_variable room_;   // a batch of slots was freed, or the work stops
    std::vector<std::optional<Result>> slots_;
    std::size_t next_ = 0;   // the first item no thread has taken
    std::size_t taken_ = 0;  // the next item the caller takes
    bool stop_ = false;
    std::exception_ptr failure_;
    std::vector<std::thread> threads_;
};
