/*
 * Maps the yearly figures between DaneZ10 and table OZ10, and computes the accident part from the
 * registry tables. One fixed row table drives everything: the column lists, the placeholder names
 * and the positions in the W and C arrays all come from its order. Reading yields at most one row,
 * and the Id it carries decides whether a later store updates or inserts. The registry import only
 * returns its sums; putting them into a DaneZ10 and storing it is left to the caller.
 */
#include "reports/z10_yearly.h"

#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

#include <QDate>
#include <QStringList>
#include <cmath>

using namespace Qt::StringLiterals;

namespace kelm::reports {

const std::array<WierszZ10, kWierszeZ10>& wierszeZ10() {
    // The position here is also the index into DaneZ10::W and C. A new row must raise kWierszeZ10
    // too; a count larger than the list would still compile and leave entries with a null suffix.
    static const std::array<WierszZ10, kWierszeZ10> w{{
        {u"LiczPrzyp", false},
        {u"LiczAbsOgl", false},
        {u"LiczAbsZak", false},
        {u"KoszZasOgl", true},
        {u"KoszZasZak", true},
        {u"LiczOdszWyp", false},
        {u"KoszOdszWyp", true},
        {u"LiczSwiadWyr", false},
        {u"KoszSwiadWyr", true},
        {u"LiczDodWyr", false},
        {u"KoszDodWyr", true},
        {u"LiczZasWyr", false},
        {u"KoszZasWyr", true},
        {u"LiczPozSwiad", false},
        {u"KoszPozSwiad", true},
    }};
    return w;
}

int wierszZ10(const QString& Sufiks) {
    for (int i = 0; i < kWierszeZ10; ++i)
        if (Sufiks == QString::fromUtf16(wierszeZ10()[size_t(i)].Sufiks)) return i;
    return -1;
}

namespace {

// "WLiczPrzyp, CLiczPrzyp, ..." in table order.
QStringList kolumnyOZ10() {
    // W and C of one row stay adjacent, because CzytajDaneZ10 reads the values back by position.
    QStringList l;
    for (const WierszZ10& w : wierszeZ10()) {
        const QString s = QString::fromUtf16(w.Sufiks);
        l << u"W"_s + s << u"C"_s + s;
    }
    return l;
}

// The value as stored: a count as an integer, an amount as text with two decimals (exact in the
// decimal column).
QVariant wartoscOZ10(double v, bool Kwota) {
    // Halves round away from zero: an amount of 0.125 becomes 12.5, then 13, and is stored as
    // "0.13"; a count of 2.5 becomes 3.
    if (Kwota) return QString::number(std::round(v * 100.0) / 100.0, 'f', 2);
    return int(std::llround(v));
}

void wiazWartosciOZ10(db::Query& q, const DaneZ10& D) {
    for (int i = 0; i < kWierszeZ10; ++i) {
        const WierszZ10& w = wierszeZ10()[size_t(i)];
        const QString s = QString::fromUtf16(w.Sufiks);
        q.bind(u"W"_s + s, wartoscOZ10(D.W[size_t(i)], w.Kwota));
        q.bind(u"C"_s + s, wartoscOZ10(D.C[size_t(i)], w.Kwota));
    }
}

} // namespace

std::optional<DaneZ10> CzytajDaneZ10(db::Transaction& Tr, int IdStan, int Rok) {
    db::Query q(Tr, u"SELECT Id, IdStan, Rok, "_s + kolumnyOZ10().join(u", "_s) +
                        u" FROM OZ10 WHERE IdStan = :IdStan AND Rok = :Rok"_s);
    q.bind(u"IdStan"_s, IdStan).bind(u"Rok"_s, Rok).exec();
    if (!q.next()) return std::nullopt;
    DaneZ10 D;
    D.Id = q.value(0).toInt();
    D.IdStan = q.value(1).toInt();
    D.Rok = q.value(2).toInt();
    for (int i = 0; i < kWierszeZ10; ++i) {
        // Three key columns come first, so row 0 is read from 3 and 4, and row 14 from 31 and 32.
        D.W[size_t(i)] = q.value(3 + 2 * i).toDouble();
        D.C[size_t(i)] = q.value(4 + 2 * i).toDouble();
    }
    return D;
}

void ZapiszDaneZ10(db::Transaction& Tr, DaneZ10& Dane) {
    const QStringList k = kolumnyOZ10();
    if (Dane.Id != 0) {
        QStringList zmiany;
        // IdStan is not among the updated columns, so a stored row keeps its workstation while its
        // year may change.
        for (const QString& c : k) zmiany << c + u" = :"_s + c;
        db::Query q(Tr, u"UPDATE OZ10 SET Rok = :Rok, "_s + zmiany.join(u", "_s) + u" WHERE Id = :Id"_s);
        q.bind(u"Rok"_s, Dane.Rok).bind(u"Id"_s, Dane.Id);
        wiazWartosciOZ10(q, Dane);
        q.exec();
        return;
    }
    db::Query q(Tr, u"INSERT INTO OZ10 (Id, IdStan, Rok, "_s + k.join(u", "_s) + u") VALUES (:Id, :IdStan, :Rok, :"_s +
                        k.join(u", :"_s) + u")"_s);
    // Bound once before the loop; each attempt rebinds only the Id.
    q.bind(u"IdStan"_s, Dane.IdStan).bind(u"Rok"_s, Dane.Rok);
    wiazWartosciOZ10(q, Dane);
    // The new Id is the greatest + 1; when another computer took it meanwhile, the next one.
    for (int Proba = 0;; ++Proba) {
        db::Query m(Tr, u"SELECT COALESCE(MAX(Id), 0) + 1 FROM OZ10"_s);
        m.exec();
        const int Id = m.next() ? m.value(0).toInt() : 1;
        q.bind(u"Id"_s, Id);
        try {
            q.exec();
            Dane.Id = Id;
            return;
        } catch (const db::DbError& e) {
            // Only a duplicate key is retried, at most eleven attempts in all. If the workstation
            // and year now have a row, the error is passed on, since another Id would not resolve
            // that. Dane.Id stays 0 on failure.
            if (!e.isDuplicateKey() || Proba >= 10 || CzytajDaneZ10(Tr, Dane.IdStan, Dane.Rok)) throw;
        }
    }
}

bool RokZ10Dozwolony(int Rok, int RokOdniesienia) {
    // Both ends count: reference year 2025 allows 1985 to 2025.
    return Rok >= RokOdniesienia - 40 && Rok <= RokOdniesienia;
}

WypadkiZ10 PobierzWypadkiZ10(db::Transaction& Tr, int IdStan, int Rok, bool DataZgloszenia) {
    // The join gives one line per injured person, not per accident. The outer brackets around the
    // OR keep the workstation and date conditions applying to both alternatives.
    const QString Warunek =
        u" WHERE SkwWypadki.Id = SkwPoszkodowani.IdWypadku AND IdStanow = :IdStan"
        u" AND ((TypWyp IN(0,1,4) AND RodzUmowy=1) OR (RodzajWyp=1 AND RodzUmowy=2))"_s;
    const QString Data = DataZgloszenia ? u" AND (DataZg >= :pDataOd AND DataZg <= :pDataDo) "_s
                                        : u" AND (Data >= :pDataOd AND Data <= :pDataDo) "_s;
    const QString Tabele = u" FROM SkwWypadki, SkwPoszkodowani "_s;
    auto wiaz = [&](db::Query& q) {
        q.bind(u"IdStan"_s, IdStan).bind(u"pDataOd"_s, QDate(Rok, 1, 1)).bind(u"pDataDo"_s, QDate(Rok, 12, 31));
        q.exec();
    };
    WypadkiZ10 W;
    // DISTINCT makes an accident with two injured persons count once, while the two queries below
    // work per person: payments of 0 and 500 give one accident, one compensation and a sum of 500.
    db::Query Wypadki(Tr, u"SELECT Distinct SkwWypadki.Id"_s + Tabele + Warunek + Data);
    wiaz(Wypadki);
    while (Wypadki.next()) ++W.LiczbaWypadkow;
    db::Query Odszk(Tr, u"SELECT count(*)"_s + Tabele + Warunek + u" AND KwotaZus <> 0"_s + Data);
    wiaz(Odszk);
    if (Odszk.next()) W.LiczbaOdszkodowan = Odszk.value(0).toInt();
    db::Query Sumy(Tr, u"SELECT Sum(DniNiezdR), Sum(KwotaZus)"_s + Tabele + Warunek + Data);
    wiaz(Sumy);
    if (Sumy.next()) {
        // SUM over no lines yields NULL, which becomes zero here.
        W.DniNiezdolnosci = Sumy.value(0).isNull() ? 0 : Sumy.value(0).toInt();
        W.KwotaOdszkodowan = Sumy.value(1).isNull() ? 0.0 : Sumy.value(1).toDouble();
    }
    return W;
}

} // namespace kelm::reports
