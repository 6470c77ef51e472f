// A stand-in for the suite's optical-radiation estimator in the tests: it notes its arguments in
// the file KELM_STAND_IN_LOG and, as KELM_STAND_IN_MODE says, stores an estimate for the
// measurement whose id is its third argument ("zapisz": a value of the measurement's own row -
// visible 0.004, ultraviolet erythemal 12, infrared skin 2000 - and one estimate row of its kind), stores nothing ("nic") or fails ("blad", exit code 3). It reaches the database
// through the server named by KELM_STAND_IN_DB, KELM_STAND_IN_USER and KELM_STAND_IN_PASSWORD_FILE.

#include "platform/db/database.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <exception>
#include <iostream>

using namespace Qt::StringLiterals;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QFile log(qEnvironmentVariable("KELM_STAND_IN_LOG"));
    if (log.open(QIODevice::Append)) log.write((args.join(u' ') + u'\n').toUtf8());
    log.close();
    const QString mode = qEnvironmentVariable("KELM_STAND_IN_MODE");
    if (mode == u"blad"_s) return 3;
    if (mode != u"zapisz"_s || args.size() < 3) return 0;
    try {
        QFile haslo(qEnvironmentVariable("KELM_STAND_IN_PASSWORD_FILE"));
        if (!haslo.open(QIODevice::ReadOnly)) return 4;
        auto db = kelm::db::Database::open(qEnvironmentVariable("KELM_STAND_IN_DB"),
                                           qEnvironmentVariable("KELM_STAND_IN_USER"),
                                           QString::fromUtf8(haslo.readLine()).trimmed());
        const int id = args.at(2).toInt();
        // By the kind: 1 infrared, 2 ultraviolet, 3 visible.
        const QString rodzaj = args.at(1);
        const QString wartosc = rodzaj == u"1"_s   ? u"UPDATE PPRMPODC SET WARTZMNAPRSKORA = 2000 WHERE ID = :Id"_s
                                : rodzaj == u"2"_s ? u"UPDATE PPRMNADF SET WARTZMNAPRERYT = 12 WHERE ID = :Id"_s
                                                   : u"UPDATE PPRMWIDZ SET WARTZM = 0.004 WHERE ID = :Id"_s;
        const QString tabela = rodzaj == u"1"_s   ? u"SZCRYZPRMPODC"_s
                               : rodzaj == u"2"_s ? u"SZCRYZPRMNADF"_s
                                                  : u"SZCRYZPRMWIDZ"_s;
        db->exec(wartosc, {{u"Id"_s, id}});
        db->exec(u"INSERT INTO "_s + tabela + u" (IDPOM, OPIS) VALUES (:Id, 'oszacowano')"_s, {{u"Id"_s, id}});
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 5;
    }
    return 0;
}
