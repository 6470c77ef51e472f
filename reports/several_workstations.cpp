/*
 * Gathers the data for assessing one employee across several workstations. The period's
 * employments are read without the hidden workstations, WybierzZatrudnienia picks those that count
 * on the assessment date, and ZbierzCzynniki copies the factors of each one's newest session into
 * the work table WOcenaWiele. DajOceneLaczna then takes the highest grades of the rows whose
 * OCENCZYNN is 1, which UstawZnacznikGrupy can change for a whole sum group. The work rows are the
 * shared state and are found by CURRENT_CONNECTION, so filling, ticking and reading them must
 * happen on the same database attachment.
 */
#include "reports/several_workstations.h"

#include "core/number_format.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

#include <QHash>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace kelm::reports {

namespace {

// The employments that started in the period (the Part of the employment list and its count).
const QString kWOkresie = u"((OPracow.DataZatr >= :dataOd) AND (OPracow.DataZatr <= :dataDo)) AND "
                          u"((OPracow.DataZak < :dataDo AND OPracow.DataZak >= :dataOd) OR "
                          u"OPracow.DataZak IS NULL OR OPracow.DataZak >= :dataDo)"_s;

// The rows of this attachment.
const QString kWlasne = u"IdPolaczenia = CURRENT_CONNECTION"_s;

// A NULL date becomes an invalid QDate, which WybierzZatrudnienia reads as "still employed" and
// ZbierzCzynniki writes back as NULL.
QDate data(const QVariant& v) {
    return v.isNull() ? QDate() : v.toDate();
}

} // namespace

QString DajNazweOceny(int Kod) {
    switch (Kod) {
    case 0: return u"nieokreślona"_s;
    case 10: return u"mała"_s;
    case 20: return u"średnia"_s;
    case 30: return u"duża"_s;
    case 40: return u"wzbron."_s;
    default: return {};
    }
}

// The integer division groups the codes by tens: 20 to 29 give yellow, 30 and 40 both red. Codes
// below 10 and from 50 up fall to black.
QColor KolorOcenyOkna(int Kod) {
    switch (Kod / 10) {
    case 1: return QColor(0, 128, 0);
    case 2: return QColor(255, 255, 0);
    case 3:
    case 4: return QColor(255, 0, 0);
    default: return QColor(0, 0, 0);
    }
}

QColor KolorOcenyWydruku(int Kod) {
    return Kod / 10 == 2 ? QColor(128, 128, 0) : KolorOcenyOkna(Kod);
}

QString TekstKrotnosci(double Krotnosc) {
    return Krotnosc == -1 ? u"-"_s : core::FormatujLiczbe(Krotnosc);
}

QString TekstPlci(int Plec, const QString& Poprzedni) {
    switch (Plec) {
    case 1:
    case 4: return u"Mężczyzna"_s;
    case 2:
    case 3:
    case 5: return u"Kobieta"_s;
    default: return Poprzedni;
    }
}

QString TOsoba::Tekst() const {
    return Nazwisko + u", "_s + Imie + u", "_s + Pesel;
}

// A NULL multiple and a group outside 1 to 5 both give -1, the value that TekstKrotnosci prints as
// "-".
double KrotnoscGrupy(const KrotnosciGrup& K, int Plec) {
    QVariant v;
    switch (Plec) {
    case 1: v = K.M; break;
    case 2: v = K.K; break;
    case 3: v = K.Kc; break;
    case 4:
    case 5: v = K.Ml; break;
    default: return -1;
    }
    if (v.isNull()) return -1;
    const double d = v.toDouble();
    // -1 is passed on without going through the rounding, because TekstKrotnosci recognises it by
    // an exact comparison.
    return d == -1 ? -1 : core::WartoscWyswietlana(d);
}

// Example: the positions 0, 1 and 2 hold the workstations 5, 7 and 5, all active and with
// sessions. The loop takes 2, then 1, and skips 0 because workstation 5 is already in Stanowiska;
// the result is {1, 2}. The list must come in order of start date for the later employment to win.
QList<int> WybierzZatrudnienia(const QList<Zatrudnienie>& Lista, const QDate& DataOceny,
                               const std::function<bool(int IdStan)>& MaSesje) {
    QList<int> Wybrane;
    QSet<int> Stanowiska;
    for (qsizetype i = Lista.size() - 1; i >= 0; --i) {
        const Zatrudnienie& z = Lista[i];
        // The end date itself is no longer active: an employment ending on DataOceny is left out,
        // one starting on that day is taken.
        const bool Aktywne = z.DataZatr <= DataOceny && (!z.DataZak.isValid() || z.DataZak > DataOceny);
        // MaSesje stands last so that the callback runs only for an active employment whose
        // workstation is not chosen yet.
        if (!Aktywne || Stanowiska.contains(z.IdStan) || !MaSesje(z.IdStan)) continue;
        Stanowiska.insert(z.IdStan);
        // The loop runs backwards, so putting each position in front leaves the result in
        // ascending order.
        Wybrane.prepend(static_cast<int>(i));
    }
    return Wybrane;
}

QSet<int> UkryteStanowiska(db::Transaction& Tr, int IdUzytkownika) {
    // The recursion goes from each restricted element down to its children through IDRodzStrukt.
    // S.Id <> U.Id keeps an element that is its own parent from joining itself without end. UNION
    // ALL can reach an element by two ways, for example when both it and its parent are
    // restricted, hence the DISTINCT.
    db::Query q(Tr, u"WITH RECURSIVE Ukryte (Id) AS ("
                    u"SELECT IdStrukt FROM ADostepStrukt WHERE IdUzytk = :IdUzytk "
                    u"UNION ALL SELECT S.Id FROM OStrukt S JOIN Ukryte U ON S.IDRodzStrukt = U.Id AND S.Id <> U.Id) "
                    u"SELECT DISTINCT Id FROM Ukryte"_s);
    q.bind(u"IdUzytk"_s, IdUzytkownika).exec();
    QSet<int> s;
    while (q.next()) s.insert(q.value(0).toInt());
    return s;
}

QList<TOsoba> PracownicyWieluStanowisk(db::Transaction& Tr, const QDate& Od, const QDate& Do,
                                       const QSet<int>& Ukryte) {
    db::Query q(Tr, u"SELECT ODanOs.IdOsoby, ODanOs.Nazwisko, ODanOs.Imie, ODanOs.Pesel, ODanOs.Plec, OPracow.IdStan "
                    u"FROM ODanOs JOIN OPracow ON ODanOs.IdOsoby = OPracow.IdPrac WHERE "_s +
                        kWOkresie + u" ORDER BY ODanOs.Nazwisko, ODanOs.Imie, ODanOs.Pesel, ODanOs.IdOsoby"_s);
    q.bind(u"dataOd"_s, Od).bind(u"dataDo"_s, Do).exec();
    QList<TOsoba> Lista;
    QHash<int, int> Ile;
    while (q.next()) {
        // Hidden workstations are skipped before counting, so an employee with two employments,
        // one of them hidden, counts one and is not listed.
        if (Ukryte.contains(q.value(5).toInt())) continue;
        const int Id = q.value(0).toInt();
        // The person is added at the first row only, while every further row just raises the
        // count; this keeps the order of the query. Rows A, A, B give A = 2 and B = 1, and the
        // removal below then drops B.
        if (Ile[Id]++ == 0)
            Lista.append({Id, q.value(1).toString(), q.value(2).toString(), q.value(3).toString(), q.value(4).toInt()});
    }
    Lista.removeIf([&Ile](const TOsoba& o) { return Ile.value(o.Id) < 2; });
    return Lista;
}

namespace {

// The columns are read by position: 0 to 5 in zatrudnienie(), 6 as the grouping key in
// ZatrudnieniaPracownikow. The text ends in WHERE, so each user must append a condition.
const QString kKolumnyZatrudnien = u"SELECT OPracow.IdStan, OStrukt.Kod, OStrukt.SkrotNazwa, OPracow.DataZatr, "
                                   u"OPracow.DataZak, OStrukt.IDRodzStrukt, OPracow.IdPrac FROM OPracow JOIN OStrukt "
                                   u"ON OStrukt.Id = OPracow.IdStan WHERE "_s;

// The employment of the current row of a statement with kKolumnyZatrudnien's columns.
Zatrudnienie zatrudnienie(const db::Query& q) {
    return {q.value(0).toInt(), u"["_s + q.value(1).toString() + u"] "_s + q.value(2).toString(), data(q.value(3)),
            data(q.value(4)), q.value(5).toInt()};
}

} // namespace

QString ZapytanieZatrudnien() {
    return kKolumnyZatrudnien + u"OPracow.IdPrac = :pIdPrac AND "_s + kWOkresie +
           u" ORDER BY OPracow.DataZatr, OStrukt.SkrotNazwa"_s;
}

QList<Zatrudnienie> ZatrudnieniaPracownika(db::Transaction& Tr, int IdPrac, const QDate& Od, const QDate& Do,
                                           const QSet<int>& Ukryte) {
    db::Query q(Tr, ZapytanieZatrudnien());
    q.bind(u"pIdPrac"_s, IdPrac).bind(u"dataOd"_s, Od).bind(u"dataDo"_s, Do).exec();
    QList<Zatrudnienie> Lista;
    while (q.next())
        if (!Ukryte.contains(q.value(0).toInt())) Lista.append(zatrudnienie(q));
    return Lista;
}

QHash<int, QList<Zatrudnienie>> ZatrudnieniaPracownikow(db::Transaction& Tr, const QDate& Od, const QDate& Do,
                                                        const QSet<int>& Ukryte) {
    // IdPrac leads the order, but within one employee the rows come as in ZapytanieZatrudnien, so
    // appending them keeps each list in the same order as ZatrudnieniaPracownika gives.
    db::Query q(Tr, kKolumnyZatrudnien + kWOkresie + u" ORDER BY OPracow.IdPrac, OPracow.DataZatr, OStrukt.SkrotNazwa"_s);
    q.bind(u"dataOd"_s, Od).bind(u"dataDo"_s, Do).exec();
    QHash<int, QList<Zatrudnienie>> Wynik;
    while (q.next())
        if (!Ukryte.contains(q.value(0).toInt())) Wynik[q.value(6).toInt()].append(zatrudnienie(q));
    return Wynik;
}

std::optional<SesjaStanowiska> NajnowszaSesja(db::Transaction& Tr, int IdStan, const QDate& Data) {
    // The join with PCzynSes drops sessions without factors, and DISTINCT folds the row per factor
    // into one per session. Of two sessions on the same day the one with the higher Id wins; only
    // the first row is read.
    db::Query q(Tr, u"SELECT DISTINCT OSesPom.Id, OSesPom.Nazwa, OSesPom.Data FROM OSesPom, PCzynSes "
                    u"WHERE OSesPom.IDStan = :id AND OSesPom.Id = PCzynSes.IdSesjaPom AND OSesPom.Data <= :Data "
                    u"ORDER BY OSesPom.Data DESC, OSesPom.Id DESC"_s);
    q.bind(u"id"_s, IdStan).bind(u"Data"_s, Data).exec();
    if (!q.next()) return std::nullopt;
    return SesjaStanowiska{q.value(0).toInt(), q.value(1).toString(), data(q.value(2))};
}

void UsunWiersze(db::Transaction& Tr) {
    db::Query(Tr, u"DELETE FROM WOcenaWiele WHERE "_s + kWlasne).exec();
}

void UsunWierszeZakonczonych(db::Transaction& Tr) {
    // In Firebird an ordinary user sees only their own attachments in MON$ATTACHMENTS. Without the
    // last condition the live rows of other users would look ended and be deleted.
    db::Query(Tr, u"DELETE FROM WOcenaWiele W WHERE W.IdPolaczenia IS NOT NULL "
                  u"AND W.IdPolaczenia <> CURRENT_CONNECTION "
                  u"AND NOT EXISTS (SELECT 1 FROM MON$ATTACHMENTS M WHERE M.MON$ATTACHMENT_ID = W.IdPolaczenia) "
                  u"AND (CURRENT_USER = 'SYSDBA' OR CURRENT_ROLE = 'RDB$ADMIN' OR "
                  u"EXISTS (SELECT 1 FROM MON$DATABASE D WHERE D.MON$OWNER = CURRENT_USER))"_s)
        .exec();
}

// Earlier rows are not deleted here, so a second call on the same attachment adds to them unless
// UsunWiersze runs first. An employment without a session up to the date adds nothing.
int ZbierzCzynniki(db::Transaction& Tr, const TOsoba& Osoba, const QList<Zatrudnienie>& Wybrane,
                   const QDate& DataOceny, const QString& NazwaKomputera) {
    int Ile = 0;
    // Every row starts ticked (OCENCZYNN 1) and outside the sum groups (TYPCZYNN and CZYSUM 0).
    // The statement is made once and bound again for each factor.
    db::Query wstaw(Tr, u"INSERT INTO WOcenaWiele (STANSKROT, CZYNNIK, OCENCZYNN, KROTNOSC, OCENAKOMP, OCENAKONC, "
                        u"IDSTAN, IDPRAC, IDCZYNN, IDSESPOM, IDPCZYNNSES, NAZWASES, DATAZATR, DATAZAK, DATASES, "
                        u"DATAPOM, MIERZONY, OCENAKOMP_I, OCENAKONC_I, TYPCZYNN, CZYSUM, COMPNAME, IDPOLACZENIA) "
                        u"VALUES (:StanSkrot, :Czynnik, 1, :Krotnosc, :OcenaKomp, :OcenaKonc, :IdStan, :IdPrac, "
                        u":IdCzynn, :IdSesPom, :IdPCzynnSes, :NazwaSes, :DataZatr, :DataZak, :DataSes, :DataPom, "
                        u":Mierzony, :OcenaKompI, :OcenaKoncI, 0, 0, :CompName, CURRENT_CONNECTION)"_s);
    for (const Zatrudnienie& z : Wybrane) {
        const std::optional<SesjaStanowiska> S = NajnowszaSesja(Tr, z.IdStan, DataOceny);
        if (!S) continue;
        db::Query c(Tr, u"SELECT DCzynn.Nazwa, PCzynSes.Id, PCzynSes.IdCzynn, PCzynSes.OcenaKomp, "
                        u"PCzynSes.OcenaKonc, PCzynSes.DataPom, PCzynSes.Mierzony, PCzynSesKrotn.MAKS_M, "
                        u"PCzynSesKrotn.MAKS_K, PCzynSesKrotn.MAKS_KC, PCzynSesKrotn.MAKS_ML "
                        u"FROM PCzynSes, PCzynSesKrotn, DCzynn WHERE PCzynSes.IdSesjaPom = :id "
                        u"AND PCzynSes.Id = PCzynSesKrotn.Id AND PCzynSes.IdCzynn = DCzynn.Id ORDER BY DCzynn.Nazwa"_s);
        c.bind(u"id"_s, S->Id).exec();
        while (c.next()) {
            const int Komp = c.value(3).toInt(), Konc = c.value(4).toInt();
            const double Krotnosc =
                KrotnoscGrupy({c.value(7), c.value(8), c.value(9), c.value(10)}, Osoba.Plec);
            // Each grade is stored both as text for display and as a code for MAX. The texts would
            // not sort by severity: "mała" comes after "duża" in the alphabet, though 10 is less
            // than 30.
            wstaw.bind(u"StanSkrot"_s, z.KodNazwa.left(100))
                .bind(u"Czynnik"_s, c.value(0).toString().left(255))
                .bind(u"Krotnosc"_s, Krotnosc)
                .bind(u"OcenaKomp"_s, DajNazweOceny(Komp))
                .bind(u"OcenaKonc"_s, DajNazweOceny(Konc))
                .bind(u"IdStan"_s, z.IdStan)
                .bind(u"IdPrac"_s, Osoba.Id)
                .bind(u"IdCzynn"_s, c.value(2).toInt())
                .bind(u"IdSesPom"_s, S->Id)
                .bind(u"IdPCzynnSes"_s, c.value(1).toInt())
                .bind(u"NazwaSes"_s, S->Nazwa.left(30))
                .bind(u"DataZatr"_s, z.DataZatr.isValid() ? QVariant(z.DataZatr.startOfDay()) : QVariant())
                .bind(u"DataZak"_s, z.DataZak.isValid() ? QVariant(z.DataZak.startOfDay()) : QVariant())
                .bind(u"DataSes"_s, S->Data.isValid() ? QVariant(S->Data.startOfDay()) : QVariant())
                .bind(u"DataPom"_s, c.value(5))
                .bind(u"Mierzony"_s, c.value(6))
                .bind(u"OcenaKompI"_s, Komp)
                .bind(u"OcenaKoncI"_s, Konc)
                .bind(u"CompName"_s, NazwaKomputera.left(15));
            wstaw.exec();
            ++Ile;
        }
        // The chemical agents (1) and dusts (2) that take part in the session's sum of multiples.
        const std::pair<int, QString> Tabele[] = {{1, u"SELECT IDCzynn FROM PCzChem WHERE IDSesjaPom = :s AND CzySum = 'T'"_s},
                                                  {2, u"SELECT IDCzynn FROM PPyly WHERE IDSesjaPom = :s AND CzySum = 'T'"_s}};
        // This must follow the inserts, because the UPDATE marks rows already in the table; a
        // factor without a work row changes nothing. Dusts come second, so a factor found in both
        // tables ends with TYPCZYNN 2.
        for (const auto& [Typ, Sql] : Tabele) {
            db::Query s(Tr, Sql);
            s.bind(u"s"_s, S->Id).exec();
            QList<int> Czynniki;
            while (s.next()) Czynniki << s.value(0).toInt();
            for (int IdCzynn : Czynniki) {
                db::Query u(Tr, u"UPDATE WOcenaWiele SET TYPCZYNN = :Typ, CZYSUM = 1 WHERE IDCZYNN = :IdCzynn "
                                u"AND IDSESPOM = :IdSes AND "_s +
                                    kWlasne);
                u.bind(u"Typ"_s, Typ).bind(u"IdCzynn"_s, IdCzynn).bind(u"IdSes"_s, S->Id).exec();
            }
        }
    }
    return Ile;
}

OcenaLaczna DajOceneLaczna(db::Transaction& Tr) {
    // Both maxima are taken separately and may come from different rows: the grades 30/10 and
    // 20/20 give 30 and 20. With no ticked row the query still returns one row of NULLs, which
    // toInt() turns into 0.
    db::Query q(Tr, u"SELECT MAX(OCENAKOMP_I), MAX(OCENAKONC_I) FROM WOcenaWiele WHERE OCENCZYNN = 1 AND "_s + kWlasne);
    q.exec();
    OcenaLaczna o;
    if (q.next()) {
        o.Komp = q.value(0).toInt();
        o.Konc = q.value(1).toInt();
    }
    return o;
}

// Rows with CZYSUM 0 keep their own tick. OCENCZYNN decides what DajOceneLaczna counts, so its
// result must be read again after this call.
void UstawZnacznikGrupy(db::Transaction& Tr, int IdSesPom, int TypCzynn, int Znacznik) {
    db::Query(Tr, u"UPDATE WOcenaWiele SET OCENCZYNN = :Znacznik WHERE IDSESPOM = :IdSes AND TYPCZYNN = :Typ "
                  u"AND CZYSUM = 1 AND "_s +
                      kWlasne)
        .bind(u"Znacznik"_s, Znacznik)
        .bind(u"IdSes"_s, IdSesPom)
        .bind(u"Typ"_s, TypCzynn)
        .exec();
}

int LiczbaWierszy(db::Transaction& Tr) {
    db::Query q(Tr, u"SELECT COUNT(*) FROM WOcenaWiele WHERE "_s + kWlasne);
    q.exec();
    return q.next() ? q.value(0).toInt() : 0;
}

} // namespace kelm::reports
