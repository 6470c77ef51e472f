// Attaches to the database file named by its argument with the embedded engine, prints READY and
// waits until it is killed.

#include "platform/db/database.h"

#include <QString>
#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    try {
        auto db = kelm::db::Database::open(QString::fromLocal8Bit(argv[1]), QStringLiteral("dorw"));
        std::printf("READY\n");
        std::fflush(stdout);
        for (;;)
            ::pause();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
