#pragma once
// Pages of an export worked on by several threads and written in order: workers prepare pages
// (render, convert, compress), the calling thread takes them one by one in page order. Only a
// few pages are in flight at a time, so memory does not grow with the page count.

#include <functional>

namespace kelm::output {

// The number of worker threads for an export: threads when positive, otherwise one per core.
int exportThreadCount(int threads);

// How many pages may be prepared ahead of the one being written, for that many workers.
int pagesInFlight(int threads);

// Runs prepare(page) for pages 1..count on `threads` worker threads (on the calling thread
// alone when threads is 1) and write(page) on the calling thread in page order, each after its
// prepare has returned. A page starts only when fewer than pagesInFlight(threads) pages
// separate it from the last page written, so page and page + pagesInFlight(threads) never
// overlap: callers keep the prepared data in a ring of that many slots.
//
// The first failure stops the run the way a loop over the pages would stop: when prepare(p)
// throws, the pages before p are still written and the exception is rethrown instead of
// writing p; when write(p) throws, no later page is written. No new page starts after a
// failure, and every worker has finished before the exception leaves this function.
void runPagesInOrder(int count, int threads, const std::function<void(int page)>& prepare,
                     const std::function<void(int page)>& write);

} // namespace kelm::output
