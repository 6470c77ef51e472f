#pragma once
// What the start-up benchmarks share: a prompter that prints instead of asking (a benchmark run
// has no one to answer dialogs) and writing the program folder's small files.

#include "platform/ui/prompter.h"

#include <QFile>
#include <QString>
#include <cstdio>
#include <cstdlib>

namespace kelm::bench {

class PrintingPrompter : public ui::Prompter {
public:
    ui::Reply ask(const ui::Prompt& p) override {
        std::fprintf(stderr, "%s\n", p.text.toUtf8().constData());
        return {};
    }
};

inline void writeFile(const QString& path, const QString& text) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    f.write(text.toUtf8());
}

} // namespace kelm::bench
