// Ordered work: results come in the items' order whatever thread made them,
// no job runs further ahead of the caller than the slots allow, a job's
// exception reaches the caller, and the threads take no signals, so one
// sent to the program reaches the caller's thread (which holds them back
// while it makes a file it must remove on one).
#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <thread>

#include <pthread.h>
#include <signal.h>

#include "app/ordered_work.h"

namespace {

// Work that takes longer for some items than for others, so threads finish
// out of order.
std::size_t uneven(std::size_t k) {
    std::size_t x = k;
    for (std::size_t i = 0; i < (k * 7919) % 5000; ++i) x = x * 2654435761u + i;
    return x;
}

}  // namespace

TEST(OrderedWork, ResultsInOrderAndNeverFurtherAheadThanTheSlots) {
    constexpr std::size_t count = 5000, batch = 8, ahead = 64;
    for (unsigned threads : {1u, 4u, 16u}) {
        SCOPED_TRACE(threads);
        // Counted up before each take, so it is never behind the item the
        // work counts as taken.
        std::atomic<std::size_t> taking{0};
        std::atomic<std::size_t> too_far{0};
        OrderedWork<std::string> work(
            count,
            [&](std::size_t k) {
                if (k >= taking.load() + ahead) ++too_far;
                volatile std::size_t spent = uneven(k);
                (void)spent;
                return std::to_string(k);
            },
            threads, batch, ahead);
        std::size_t k = 0;
        for (; !work.done(); ++k) {
            ++taking;
            ASSERT_EQ(work.next(), std::to_string(k));
        }
        EXPECT_EQ(k, count);
        EXPECT_EQ(too_far.load(), 0u);
    }
}

TEST(OrderedWork, AJobsExceptionReachesTheCaller) {
    for (unsigned threads : {1u, 4u}) {
        SCOPED_TRACE(threads);
        OrderedWork<int> work(
            100,
            [](std::size_t k) {
                if (k == 37) throw std::runtime_error("item 37");
                return static_cast<int>(k);
            },
            threads, 4, 16);
        std::size_t taken = 0;
        try {
            while (!work.done()) {
                work.next();
                ++taken;
            }
            FAIL() << "no exception";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "item 37");
        }
        EXPECT_LE(taken, 37u);
    }
}

TEST(OrderedWork, NoItemsNothingToTake) {
    OrderedWork<int> work(0, [](std::size_t) { return 1; }, 4, 8, 32);
    EXPECT_TRUE(work.done());
}

TEST(OrderedWork, TheThreadsBlockEverySignalAndTheCallersMaskStaysAsItWas) {
    sigset_t before;
    ASSERT_EQ(pthread_sigmask(SIG_BLOCK, nullptr, &before), 0);
    ASSERT_FALSE(sigismember(&before, SIGTERM));
    std::atomic<std::size_t> open_to_signals{0};
    {
        OrderedWork<int> work(
            64,
            [&](std::size_t k) {
                sigset_t mask;
                pthread_sigmask(SIG_BLOCK, nullptr, &mask);
                for (int s : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGPIPE, SIGALRM, SIGUSR1, SIGXFSZ})
                    if (!sigismember(&mask, s)) ++open_to_signals;
                return static_cast<int>(k);
            },
            4, 4, 16);
        sigset_t during;
        ASSERT_EQ(pthread_sigmask(SIG_BLOCK, nullptr, &during), 0);
        EXPECT_FALSE(sigismember(&during, SIGTERM));
        while (!work.done()) work.next();
    }
    EXPECT_EQ(open_to_signals.load(), 0u);
}

// One thread is the caller's: every job runs on it, as the caller takes its
// result (so no result waits); with more, the jobs run on threads of their own.
TEST(OrderedWork, OneThreadIsTheCallersOwn) {
    const std::thread::id caller = std::this_thread::get_id();
    for (unsigned threads : {0u, 1u, 4u}) {
        SCOPED_TRACE(threads);
        std::atomic<std::size_t> on_caller{0}, done{0};
        std::atomic<std::size_t> taken{0};
        std::atomic<std::size_t> ahead_of_caller{0};
        OrderedWork<int> work(
            100,
            [&](std::size_t k) {
                if (std::this_thread::get_id() == caller) ++on_caller;
                if (k > taken.load()) ++ahead_of_caller;
                ++done;
                return static_cast<int>(k);
            },
            threads, 4, 16);
        for (; !work.done(); ++taken) ASSERT_EQ(work.next(), static_cast<int>(taken.load()));
        EXPECT_EQ(done.load(), 100u);
        if (threads <= 1) {
            EXPECT_EQ(on_caller.load(), 100u);
            EXPECT_EQ(ahead_of_caller.load(), 0u);
        } else {
            EXPECT_EQ(on_caller.load(), 0u);
        }
    }
}
