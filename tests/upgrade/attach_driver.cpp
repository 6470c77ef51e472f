// Attaches to the database file named by its first argument with the embedded engine (as many
// times as the second argument says, once by default), prints READY and waits until it is killed.

#include "platform/db/database.h"

#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <unistd.h>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    try {
        const int count = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1;
        std::vector<std::unique_ptr<kelm::db::Database>> attachments;
        for (int i = 0; i < count; ++i)
            attachments.push_back(
                kelm::db::Database::open(QString::fromLocal8Bit(argv[1]), QStringLiteral("dorw")));
        std::printf("READY\n");
        std::fflush(stdout);
        for (;;)
            ::pause();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
