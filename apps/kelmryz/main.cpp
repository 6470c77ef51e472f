// kelmryz: the hazard registry and occupational-risk program.

#include "platform/ui/help_service.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kelmryz"));
    kelm::ui::installHelpKey(app);
    std::fprintf(stderr, "kelmryz: the start-up sequence is not built yet.\n");
    return 1;
}
