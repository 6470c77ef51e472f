/*
 * Copies the questionnaire answers of one factor from one session to another inside the caller's
 * transaction. It takes the column list from the source row, tries an update of the target row and
 * inserts a row only if none was updated.
 */
#include "factors/climate_load/psychophysical/questionnaire_copy.h"

#include "framework/detail_copy.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

#include <QStringList>
#include <QVariant>

using namespace Qt::StringLiterals;
using kelm::framework::nazwaSql;
using kelm::framework::ustawStatusSkopiowany;

namespace kelm::climate_load {

// Returns false only when the question is refused or no callback is given. True does not prove a
// copy: a source without a row also ends in true, with the target untouched.
bool KopiujObcPsych(int Cel, int Zrodlo, int IdCzynn, db::Transaction& Tr,
                    const framework::PytanieZastapienia& Pytaj) {
    if (!Pytaj || !Pytaj(framework::kZastapicDaneSzcz)) return false;
    // Only this factor's answers: the other psychophysical factors of the target keep theirs.
    db::Query Zr(Tr, u"SELECT * FROM PPSYCH WHERE IDSESJAPOM = :IdSes AND IDCZYNN = :IdCzynn"_s);
    Zr.bind(u"IdSes"_s, Zrodlo).bind(u"IdCzynn"_s, IdCzynn);
    Zr.exec();
    if (!Zr.next()) return true;
    QStringList Kolumny;
    QList<int> Indeksy;
    for (int i = 0; i < Zr.columnCount(); ++i) {
        const QString k = Zr.columnName(i);
        // The keys identify the row and must remain those of the target; every other column is
        // copied.
        if (k == u"ID"_s || k == u"IDSESJAPOM"_s || k == u"IDCZYNN"_s) continue;
        Kolumny << nazwaSql(k);
        Indeksy << i;
    }
    QStringList Przypisania, Parametry;
    for (int i = 0; i < Kolumny.size(); ++i) {
        // The names :P0, :P1 and so on serve both the UPDATE and the INSERT, while Indeksy leads
        // from each back to its source column.
        Parametry << u":P"_s + QString::number(i);
        Przypisania << Kolumny[i] + u" = "_s + Parametry.last();
    }
    db::Query Zmien(Tr, u"UPDATE PPSYCH SET "_s + Przypisania.join(u", "_s) +
                            u" WHERE IDSESJAPOM = :IdSes AND IDCZYNN = :IdCzynn"_s);
    for (int i = 0; i < Kolumny.size(); ++i)
        Zmien.bind(u"P"_s + QString::number(i), Zr.value(Indeksy[i]));
    Zmien.bind(u"IdSes"_s, Cel).bind(u"IdCzynn"_s, IdCzynn);
    Zmien.exec();
    if (Zmien.rowsAffected() == 0) {
        // A target without its row gets one, keyed by its session factor.
        db::Query Pom(Tr, u"SELECT ID FROM PCZYNSES WHERE IDSESJAPOM = :IdSes AND IDCZYNN = :IdCzynn"_s);
        Pom.bind(u"IdSes"_s, Cel).bind(u"IdCzynn"_s, IdCzynn);
        Pom.exec();
        // Without a session factor there is no ID for the new row, so nothing is inserted and the
        // status is not set.
        if (!Pom.next()) return true;
        const int IdPom = Pom.value(0).toInt();
        while (Pom.next()) {
        }
        db::Query Wstaw(Tr, u"INSERT INTO PPSYCH (ID, IDSESJAPOM, IDCZYNN, "_s + Kolumny.join(u", "_s) +
                                u") VALUES (:Id, :IdSes, :IdCzynn, "_s + Parametry.join(u", "_s) + u")"_s);
        for (int i = 0; i < Kolumny.size(); ++i)
            Wstaw.bind(u"P"_s + QString::number(i), Zr.value(Indeksy[i]));
        Wstaw.bind(u"Id"_s, IdPom).bind(u"IdSes"_s, Cel).bind(u"IdCzynn"_s, IdCzynn);
        Wstaw.exec();
    }
    // Only the first source row is copied. Zr may move on only now, because both statements bind
    // their values from its current row.
    while (Zr.next()) {
    }
    ustawStatusSkopiowany(Cel, IdCzynn, Tr);
    return true;
}

} // namespace kelm::climate_load
