// The embedded engine under the program's own configuration: calls into it that start while
// errno still says "interrupted" (left by a signal that interrupted the event loop's wait, as
// the end on SIGTERM has it) must not stall in the engine's shared files.

#include "db_test_util.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <future>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace kelm::db;
using kelm::test::freshDatabase;

namespace {

TEST(EmbeddedEngine, CallsStartingWithAnInterruptedErrnoDoNotStall) {
    std::promise<void> finished;
    std::future<void> done = finished.get_future();
    // A stalled call cannot be stopped: it runs on a thread of its own, and the test ends the
    // process when it does not come back.
    std::thread worker([&finished] {
        try {
            errno = EINTR;
            auto f = freshDatabase(u"CREATE TABLE P (ID INTEGER NOT NULL PRIMARY KEY);"_s);
            errno = EINTR;
            auto other = Database::open(f.path, u"dorw"_s);
            errno = EINTR;
            other->exec(u"INSERT INTO P VALUES (1)"_s);
            errno = EINTR;
            other->close();
            errno = EINTR;
            EXPECT_EQ(f.db->scalar(u"SELECT COUNT(*) FROM MON$ATTACHMENTS"_s).toInt(), 1);
            // The last attachment of the process, with the engine's monitoring in use.
            errno = EINTR;
            f.db->close();
        } catch (const DbError& e) {
            ADD_FAILURE() << e.what();
        }
        finished.set_value();
    });
    if (done.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
        std::fprintf(stderr, "The database engine stalled on a call that began with errno EINTR.\n");
        std::fflush(stderr);
        ::_exit(1);
    }
    worker.join();
}

} // namespace
