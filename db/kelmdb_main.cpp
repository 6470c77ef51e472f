// kelmdb: creates a Kelm database file (embedded engine) with the schema, the reference rows,
// the users and, on request, the demo enterprise.
//
//   kelmdb create PATH [--demo | --size N] [--user NAME]
//
// The generated passwords are printed once, here, and kept nowhere else.

#include "db/database_builder.h"
#include "platform/db/db_error.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>
#include <exception>

using namespace Qt::StringLiterals;

namespace {

// Converts to UTF-8 explicitly, so the Polish letters do not depend on the locale. The flush makes
// the text appear before the program goes on or ends.
void out(FILE* f, const QString& text) {
    const QByteArray b = text.toUtf8();
    std::fwrite(b.constData(), 1, size_t(b.size()), f);
    std::fflush(f);
}

// Returns the exit code for a wrong command line, 2, so that callers can write return usage().
// Failures while creating the database give 1.
int usage() {
    out(stderr, u"Użycie: kelmdb create PLIK [--demo | --size N] [--user UŻYTKOWNIK]\n"
                u"  --demo      przedsiębiorstwo demonstracyjne (50 stanowisk)\n"
                u"  --size N    przedsiębiorstwo demonstracyjne z N stanowiskami\n"
                u"  --user      użytkownik bazy danych, właściciel bazy (domyślnie dorw)\n"_s);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() < 2 || args.at(0) != u"create"_s) return usage();

    kelm::dbsetup::CreateOptions o;
    // Made absolute so that the messages show the full location whatever the working directory is.
    o.path = QFileInfo(args.at(1)).absoluteFilePath();
    bool demo = false, sized = false;
    // An option that takes a value matches only when another argument follows, and ++i consumes
    // that argument. A trailing --size or --user therefore ends in the usage text.
    for (int i = 2; i < args.size(); ++i) {
        const QString& a = args.at(i);
        if (a == u"--demo"_s) {
            demo = true;
        } else if (a == u"--size"_s && i + 1 < args.size()) {
            bool ok = false;
            o.workstations = args.at(++i).toInt(&ok);
            // toInt yields 0 and clears ok for text that is not a number or does not fit an int;
            // both cases get the same message as a number out of range.
            if (!ok || o.workstations < 1 || o.workstations > 1000000) {
                out(stderr, u"kelmdb: liczba stanowisk musi być liczbą całkowitą od 1 do 1000000\n"_s);
                return 2;
            }
            sized = true;
        } else if (a == u"--user"_s && i + 1 < args.size()) {
            o.owner = args.at(++i);
        } else if (a == u"--test-passwords"_s) {
            o.testPasswords = true; // fixed passwords of the test template
        } else {
            return usage();
        }
    }
    // The two options both set the size, so giving both is refused whatever their order. With
    // neither, workstations keeps the default of CreateOptions.
    if (demo && sized) return usage();
    if (demo) o.workstations = 50;

    try {
        // The text is assembled only after this call returns, so a failed creation prints no
        // passwords.
        const kelm::dbsetup::CreateResult r = kelm::dbsetup::createDatabase(o);
        QString text = u"kelmdb: utworzono bazę danych "_s + o.path + u"\n"_s;
        if (r.workstations > 0)
            text += u"kelmdb: przedsiębiorstwo demonstracyjne, stanowisk: "_s +
                    QString::number(r.workstations) + u"\n"_s;
        if (!o.testPasswords) {
            text += u"Hasła użytkowników programu (pokazane tylko teraz; przy pierwszym logowaniu program "
                    u"zażąda ich zmiany):\n"_s;
            for (const auto& u : r.users)
                text += u"  "_s + u.name + u"  "_s + u.password + u"\n"_s;
        } else {
            text += u"kelmdb: użytkownicy ze stałymi hasłami testowymi\n"_s;
        }
        out(stdout, text);
        return 0;
    } catch (const kelm::db::DbError& e) {
        out(stderr, u"kelmdb: "_s + e.message() + u"\n"_s);
    } catch (const std::exception& e) {
        out(stderr, u"kelmdb: "_s + QString::fromUtf8(e.what()) + u"\n"_s);
    }
    return 1;
}
