#include "output/page_pipeline.h"

#include <QThread>
#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace kelm::output {

int exportThreadCount(int threads) {
    if (threads > 0) return threads;
    return std::max(1, QThread::idealThreadCount());
}

int pagesInFlight(int threads) {
    return 2 * std::max(1, threads);
}

namespace {

// What the workers and the writing thread share; every field is guarded by m.
struct Run {
    int count = 0;
    int window = 1;
    std::mutex m;
    std::condition_variable changed; // a page prepared or written, or a failure
    int next = 1;                    // the next page to start
    int written = 0;                 // pages 1..written are written
    std::vector<char> prepared;      // prepared[p]: prepare(p) has returned
    int failedPage = 0;              // the lowest page whose prepare threw (0: none)
    std::exception_ptr failure;
    bool stop = false; // no page starts any more

    void work(const std::function<void(int)>& prepare) {
        std::unique_lock lock(m);
        for (;;) {
            changed.wait(lock, [this] { return stop || next > count || next <= written + window; });
            if (stop || next > count) return;
            const int page = next++;
            lock.unlock();
            std::exception_ptr error;
            try {
                prepare(page);
            } catch (...) {
                error = std::current_exception();
            }
            lock.lock();
            if (error) {
                if (failedPage == 0 || page < failedPage) {
                    failedPage = page;
                    failure = error;
                }
                stop = true;
            } else {
                prepared[size_t(page)] = 1;
            }
            changed.notify_all();
        }
    }
};

// Stops the workers and waits for them, however the writing loop ends.
struct Workers {
    Run& run;
    std::vector<std::thread> threads;
    ~Workers() {
        {
            std::lock_guard lock(run.m);
            run.stop = true;
        }
        run.changed.notify_all();
        for (std::thread& t : threads)
            t.join();
    }
};

} // namespace

void runPagesInOrder(int count, int threads, const std::function<void(int page)>& prepare,
                     const std::function<void(int page)>& write) {
    if (count <= 0) return;
    Run run;
    run.count = count;
    run.window = pagesInFlight(threads);
    run.prepared.assign(size_t(count) + 1, 0);
    Workers workers{run, {}};
    const int wanted = std::min(std::max(1, threads), count);
    if (wanted > 1) {
        workers.threads.reserve(size_t(wanted));
        for (int i = 0; i < wanted; ++i) {
            try {
                workers.threads.emplace_back([&run, &prepare] { run.work(prepare); });
            } catch (const std::system_error&) {
                break; // the system gives no more threads: those started do the work
            }
        }
    }
    if (workers.threads.empty()) {
        for (int page = 1; page <= count; ++page) {
            prepare(page);
            write(page);
        }
        return;
    }
    for (int page = 1; page <= count; ++page) {
        {
            std::unique_lock lock(run.m);
            run.changed.wait(lock, [&] {
                return run.prepared[size_t(page)] != 0 || (run.failedPage != 0 && run.failedPage <= page);
            });
            if (run.prepared[size_t(page)] == 0) {
                const std::exception_ptr failure = run.failure;
                lock.unlock();
                std::rethrow_exception(failure); // the workers are stopped and joined on the way out
            }
        }
        write(page);
        {
            std::lock_guard lock(run.m);
            run.written = page;
        }
        run.changed.notify_all();
    }
}

} // namespace kelm::output
