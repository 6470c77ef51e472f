/*
 * Runs runPagesInOrder with a prepare callback that may run on several threads and a write
 * callback that collects page numbers, and checks order, look-ahead and failure handling. The
 * prepare threads meet in atomics, but the written pages go into a plain vector, so the tests
 * count on write calls never overlapping. Failures travel as PageError, whose page number shows
 * which one reached the caller.
 */
#include "output/page_pipeline.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace kelm::output;

namespace {

// The tests catch exactly this type, so the exception has to come out of runPagesInOrder
// unchanged; a bare runtime_error would slip past the catch.
struct PageError : std::runtime_error {
    int page;
    explicit PageError(int p) : std::runtime_error("page " + std::to_string(p)), page(p) {}
};

} // namespace

TEST(PagePipeline, PagesAreWrittenInOrderWithFewAhead) {
    for (int threads : {1, 3, 8}) {
        SCOPED_TRACE(threads);
        constexpr int kCount = 200;
        std::atomic<int> lastWritten{0};
        std::atomic<int> mostAhead{0};
        std::atomic<int> calls{0};
        std::vector<int> written;
        runPagesInOrder(
            kCount, threads,
            [&](int page) {
                ++calls;
                const int ahead = page - lastWritten.load();
                // Raises mostAhead to the largest lead seen. A failed exchange reloads m, so the
                // loop ends once this lead is stored or another thread has stored one at least as
                // large.
                for (int m = mostAhead.load(); ahead > m && !mostAhead.compare_exchange_weak(m, ahead);) {
                }
                // Page 6 sleeps 300 microseconds and page 7 not at all, so 7 can be ready before 6
                // and has to wait for its turn.
                std::this_thread::sleep_for(std::chrono::microseconds(page % 7 * 50)); // finish out of order
            },
            [&](int page) {
                written.push_back(page);
                lastWritten = page;
            });
        std::vector<int> expected(kCount);
        for (int i = 0; i < kCount; ++i)
            expected[size_t(i)] = i + 1;
        EXPECT_EQ(expected, written);
        EXPECT_EQ(kCount, calls.load());
        EXPECT_LE(mostAhead.load(), pagesInFlight(threads)); // never grows with the page count
    }
}

TEST(PagePipeline, FirstFailureStopsTheRunLikeALoop) {
    struct Case {
        int threads;
        bool inWrite; // the failure comes from write (else from prepare)
    };
    for (const Case c : {Case{1, false}, Case{1, true}, Case{4, false}, Case{4, true}}) {
        SCOPED_TRACE(std::to_string(c.threads) + (c.inWrite ? " write" : " prepare"));
        std::vector<int> written;
        std::atomic<int> running{0};
        std::atomic<int> highestStarted{0};
        try {
            runPagesInOrder(
                100, c.threads,
                [&](int page) {
                    ++running;
                    for (int h = highestStarted.load();
                         page > h && !highestStarted.compare_exchange_weak(h, page);) {
                    }
                    std::this_thread::sleep_for(std::chrono::microseconds(200));
                    // Lowered before the throw, so that the failing page does not stay counted as
                    // running.
                    --running;
                    if (!c.inWrite && page == 5) throw PageError(page);
                },
                [&](int page) {
                    if (c.inWrite && page == 5) throw PageError(page);
                    written.push_back(page);
                });
            ADD_FAILURE() << "no exception";
        } catch (const PageError& e) {
            EXPECT_EQ(5, e.page);
        }
        EXPECT_EQ(std::vector<int>({1, 2, 3, 4}), written);
        EXPECT_EQ(0, running.load()); // every worker has finished
        // Page 4 is the last one written, so a lead of pagesInFlight reaches 4 plus that number;
        // the bound leaves one page to spare.
        EXPECT_LE(highestStarted.load(), 5 + pagesInFlight(c.threads));
    }
}

TEST(PagePipeline, TheLowestFailedPageWinsWhateverFailsFirst) {
    // Page 7 fails at once; page 5 fails only after that: page 5's failure is the one reported,
    // after pages 1 to 4 have been written.
    std::atomic<bool> sevenFailed{false};
    std::vector<int> written;
    try {
        runPagesInOrder(
            50, 4,
            [&](int page) {
                if (page == 7) {
                    sevenFailed = true;
                    throw PageError(7);
                }
                if (page == 5) {
                    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
                    // Needs pages 5 and 7 in preparation together. The ten-second limit turns a
                    // run that never starts page 7 into a failed check below instead of a hang.
                    while (!sevenFailed && std::chrono::steady_clock::now() < until)
                        std::this_thread::sleep_for(std::chrono::milliseconds(1));
                    throw PageError(5);
                }
            },
            [&](int page) { written.push_back(page); });
        ADD_FAILURE() << "no exception";
    } catch (const PageError& e) {
        EXPECT_EQ(5, e.page);
    }
    EXPECT_TRUE(sevenFailed.load());
    EXPECT_EQ(std::vector<int>({1, 2, 3, 4}), written);
}
