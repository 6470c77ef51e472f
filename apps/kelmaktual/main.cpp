// kelmaktual: raises a database to the schema and reference data the program needs.

#include <QApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kelmaktual"));
    std::fprintf(stderr, "kelmaktual: the upgrade tool is not built yet.\n");
    return 1;
}
