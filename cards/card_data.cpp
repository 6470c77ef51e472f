/*
 * Gathers everything a workstation's cards print into lists and tables held by TDaneKarty, which
 * the cards then read by row number. Each gathering method opens a snapshot, reads, commits, and
 * works on from the objects in memory; pomiary supplies the session's measurements to most of
 * them. The examination card is built page by page: UstawWierszeKarty lays down the titled rows,
 * then NastepneKolumnyKB or NastepneKolumnyRej fills up to three columns per call, with LicznikPom
 * remembering the place between calls. Opcje steers both the rows and their filling, so it must
 * not change between those steps.
 */
#include "cards/card_data.h"

#include "core/database_connection.h"
#include "core/delphi.h"
#include "core/number_format.h"
#include "core/options.h"
#include "core/program_state.h"
#include "framework/factor_kind.h"
#include "framework/measurement.h"
#include "framework/prevention.h"
#include "framework/session.h"
#include "framework/workstation.h"
#include "framework/workstation_factor.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

using namespace Qt::StringLiterals;

namespace kelm::cards {

namespace {

// Separates lines within one cell of the examination card; the risk cards use a bare CR instead.
const QString kCrLf = u"\r\n"_s;
constexpr int kIdGrupyChem = 10;

// The group texts in column order.
const QStringList& grupy() {
    static const QStringList g{u"Chemiczne"_s, u"Pyły"_s, u"Fizyczne"_s, u"Biologiczne"_s, u"Uciążliwe"_s};
    return g;
}

// Both pointer arrays follow the order of grupy(), so a group's position there is its column here.
// Kolumna must be 0 to 4; callers drop the -1 that KolumnaGrupy gives for an unknown group.
void ustawKomorke(rCzynNaStan& W, int Kolumna, const QString& Kod, const QString& Nazwa) {
    QString* kody[] = {&W.KodChem, &W.KodPyl, &W.KodFiz, &W.KodBiol, &W.KodUciaz};
    QString* nazwy[] = {&W.NazwaChem, &W.NazwaPyl, &W.NazwaFiz, &W.NazwaBiol, &W.NazwaUciaz};
    *kody[Kolumna] = Kod;
    *nazwy[Kolumna] = Nazwa;
}

// Puts code and name into the next free row of the group's column.
void dopisz(QList<rCzynNaStan>& Lista, std::array<int, 5>& Liczniki, int Kolumna, const QString& Kod,
            const QString& Nazwa) {
    // Counters start at 1 and hold the number of filled rows plus one. The first chemical factor
    // sees 1, goes to index 0 and leaves 2; the second goes to index 1 and leaves 3.
    const int w = Liczniki[size_t(Kolumna)]++ - 1;
    while (Lista.size() <= w)
        Lista.append(rCzynNaStan{});
    ustawKomorke(Lista[w], Kolumna, Kod, Nazwa);
}

// Two chemical factors and one dust give counters {3, 2, 1, 1, 1}, hence two rows and IleWierszy
// 3. With no factors a blank row is still added to carry the count, which is then 1.
void zakonczListe(QList<rCzynNaStan>& Lista, const std::array<int, 5>& Liczniki) {
    if (Lista.isEmpty()) Lista.append(rCzynNaStan{});
    Lista[0].IleWierszy = *std::max_element(Liczniki.begin(), Liczniki.end());
}

bool maDate(const framework::TGenPomCzynnika& P) {
    return !P.DajDatePom().isEmpty();
}

// A measurement without a factor specification gets 0, which matches none of the registry's
// groups.
int idGrupy(const framework::TGenPomCzynnika& P) {
    return P.SpecCzynnik ? P.SpecCzynnik->IdGrupy : 0;
}

// The method row: "Szacowanie" for a measurement whose risk the optical-radiation estimator
// assessed, else the measurement's methods.
QString MetodyLubSzacowanie(const framework::TGenPomCzynnika& P) {
    return P.JestSzacowanie() ? u"Szacowanie"_s : P.DajMetodyPom();
}

QString klasaRodzaju(const framework::TGenPomCzynnika& P) {
    framework::TGenCzynnik* k = P.DajCzynnik();
    return k ? k->ClassName() : QString();
}

bool jestRiskScore(const framework::TGenPomCzynnika& P) {
    return klasaRodzaju(P) == u"TCzynnikRiskScore"_s;
}

// A function-local static is built on first use, so the provider can be installed even while other
// static objects are being initialised.
DajParametryRiskScore& parametryRiskScore() {
    static DajParametryRiskScore d;
    return d;
}

QString parametr(const WartoscRiskScore& W) {
    return W.Opis + u"\r"_s + core::FormatujLiczbe(W.Wartosc);
}

// "Kto wykonał pomiar": the laboratory and the person, or the person alone.
QString ktoWykonal(const framework::TGenPomCzynnika& P) {
    const QString lab = P.DajNazweLab();
    return lab.isEmpty() ? P.DajKtoWykonal() : lab + kCrLf + P.DajKtoWykonal();
}

} // namespace

void UstawParametryRiskScore(DajParametryRiskScore Daj) {
    parametryRiskScore() = std::move(Daj);
}

// The index in grupy() is the column; indexOf gives -1 for a text not in the list, and the
// comparison is exact, case included.
int KolumnaGrupy(const QString& Grupa) {
    return int(grupy().indexOf(Grupa));
}

// The outer loop over functions sets the order and the inner one keeps the given order within a
// function. Funkcje should name each function once, since a repeated one would list its people
// again.
QList<rZespol> UlozZespol(const QList<rZespol>& Zaznaczeni, const QStringList& Funkcje) {
    QList<rZespol> Wynik;
    for (const QString& f : Funkcje)
        for (const rZespol& z : Zaznaczeni)
            if (z.Funkcja == f) Wynik.append(z);
    return Wynik;
}

// Rows count from 1 while the list counts from 0; anything outside the range, 0 and negatives
// included, gives a default row instead of an invalid access.
rKartPom TDaneKarty::DajWierszKarty(int Wiersz) const {
    return Wiersz >= 1 && Wiersz <= KartPom.size() ? KartPom[Wiersz - 1] : rKartPom{};
}

rCzynNaStan TDaneKarty::DajWierszCzynnikow(int Wiersz) const {
    return Wiersz >= 1 && Wiersz <= CzynNaStan.size() ? CzynNaStan[Wiersz - 1] : rCzynNaStan{};
}

rZatrudnienie TDaneKarty::DajZatrudnienie(int Wiersz) const {
    return Wiersz >= 1 && Wiersz <= int(Zatrudnienie.size()) ? Zatrudnienie[size_t(Wiersz - 1)]
                                                             : rZatrudnienie{};
}

// Returns borrowed pointers. Callers go on using them after committing Tr, so they depend on the
// session keeping its measurements alive. Without a session the list is empty.
std::vector<framework::TGenPomCzynnika*> TDaneKarty::pomiary(db::Transaction& Tr) {
    std::vector<framework::TGenPomCzynnika*> out;
    if (!Sesja) return out;
    for (const auto& p : Sesja->DajListePom(Tr))
        out.push_back(p.get());
    return out;
}

void TDaneKarty::ZbierzDaneStanowiska(int Rodzaj) {
    CzynNaStan.clear();
    std::array<int, 5> Liczniki{1, 1, 1, 1, 1};
    db::Database& Baza = core::DajBazeDanych();
    db::Transaction Tr(Baza, db::Transaction::Snapshot);
    if (Stanowisko) {
        for (const auto& e : Stanowisko->DajCzynniki(Tr)) {
            const framework::TGenSpecCzynnik& C = *e.Object;
            QString Grupa;
            if (C.Czynnik) C.Czynnik->DajGrupeCzynn(C, Grupa);
            const int k = KolumnaGrupy(Grupa);
            // Factors whose group has no column are left off the list.
            if (k < 0) continue;
            // For the registry kinds, physical factors (column 2) of groups 120 and 140 are left
            // out; the safety card keeps them. NastepneKolumnyRej excludes the same two groups.
            if (Rodzaj != kKartaBezp && k == 2 && (C.IdGrupy == 120 || C.IdGrupy == 140)) continue;
            dopisz(CzynNaStan, Liczniki, k, C.Kod, C.Nazwa);
        }
    }
    zakonczListe(CzynNaStan, Liczniki);

    // Emptied first, so years with no database row don't keep figures from an earlier workstation.
    Zatrudnienie = {};
    const QDate Stan =
        core::programState().DataStanu.isValid() ? core::programState().DataStanu : QDate::currentDate();
    const int Y = Stan.year();
    db::Query q(Tr, u"SELECT Rok, Mezczyzni, Kobiety, Mlodociani, Nocni, Zagrozeni, Uciazliwi FROM OZatrudn "
                    u"WHERE IDStan = :Stan AND Rok BETWEEN :Od AND :Do ORDER BY Rok"_s);
    // Both ends are included: for a reference date in 2024 the range is 2021 to 2024, which fits
    // the table's four entries.
    q.bind(u"Stan"_s, Stanowisko ? Stanowisko->Id : -1).bind(u"Od"_s, Y - 3).bind(u"Do"_s, Y).exec();
    size_t i = 0;
    while (q.next() && i < Zatrudnienie.size()) {
        // Rows fill the table from the front, not by year. If only 2022 and 2024 exist, they take
        // entries 0 and 1, and the last two keep Rok 0.
        rZatrudnienie& z = Zatrudnienie[i++];
        z.Rok = q.value(0).toInt();
        z.Kobiety = q.value(2).toInt();
        z.Mlodociani = q.value(3).toInt();
        // The total is men plus women plus juveniles; night, exposed and arduous-work figures are
        // not added to it.
        z.Ogolem = q.value(1).toInt() + z.Kobiety + z.Mlodociani;
        z.Nocni = q.value(4).toInt();
        z.Zagrozeni = q.value(5).toInt();
        z.Uciazliwi = q.value(6).toInt();
    }
    Tr.commit();
    if (core::Opcje().WydrKPNarazeni && EdytujZatrudnienie) {
        // The editor works on a copy, so a cancelled dialog leaves the table as read. It runs
        // after the commit, so no transaction stays open while the user types.
        TabelaZatrudnienia t = Zatrudnienie;
        if (EdytujZatrudnienie(t, Rodzaj != kRejestr2005)) Zatrudnienie = t;
    }
}

// The order of titles is a contract with WypelnijKolumneKB and WypelnijKolumneRej, which address
// rows by fixed number. Inserting or moving a title means renumbering there.
void TDaneKarty::UstawWierszeKarty(int Rodzaj) {
    KartPom.clear();
    QStringList Tytuly;
    if (Rodzaj == kKartaBezp) {
        Tytuly = {u"Grupa czynnika"_s,
                  u"Kod czynnika"_s,
                  u"Nazwa czynnika"_s,
                  u"Nazwa parametru i jego jednostka"_s,
                  u"Miejsce pomiaru"_s,
                  u"Metody pomiarów (PN) lub oceny"_s,
                  u"Czas ekspozycji"_s,
                  u"Wynik pomiaru parametru"_s,
                  u"Źródło czynnika"_s,
                  u"Stosowane środki ochrony zbiorowej"_s,
                  u"Kto wykonał pomiar"_s,
                  u"Data pomiaru \rData następnego pomiaru"_s,
                  u"Stwierdzone wypadki oraz choroby zawodowe i inne następstwa dla zdrowia"_s,
                  u"Ocena ryzyka*:  proponowana  zatwierdzona"_s,
                  u"Uzasadnienie zmiany oceny ryzyka"_s,
                  u"Stosowane środki ochrony indywidualnej"_s};
        // The optional rows come last, so rows 1 to 16 keep their numbers whatever the options.
        // Remarks are row 18 when the interpretation is on and row 17 when it is off.
        if (Opcje.Interpretacja) Tytuly << u"Interpretacja wyniku"_s;
        if (Opcje.Uwagi) Tytuly << u"Uwagi"_s;
    } else {
        Tytuly = {u"Nazwa czynnika"_s, u"Data pomiaru"_s,  u"Miejsce pomiaru"_s,      u"Wykonujący pomiar"_s,
                  u"Metoda pomiaru"_s, u"Wynik pomiaru"_s, u"Interpretacja wyniku"_s, u"Stanowisko pracy"_s};
    }
    for (int i = 0; i < Tytuly.size(); ++i)
        KartPom.append(rKartPom{i + 1, Tytuly[i], {}, {}, {}});
}

// Rows outside the page are ignored. Any column other than 1 or 2 writes to the third, so callers
// must stay within 1 to 3.
void TDaneKarty::ustawKolumne(int Wiersz, int Kolumna, const QString& Tekst) {
    if (Wiersz < 1 || Wiersz > KartPom.size()) return;
    rKartPom& w = KartPom[Wiersz - 1];
    (Kolumna == 1 ? w.Kol1 : Kolumna == 2 ? w.Kol2 : w.Kol3) = Tekst;
}

// Writes one blank, not an empty string, into the unused cells. Od 4, as after a full page,
// changes nothing.
void TDaneKarty::CzyscKolumny(int Od) {
    for (int k = std::max(Od, 1); k <= 3; ++k)
        for (int w = 1; w <= KartPom.size(); ++w)
            ustawKolumne(w, k, u" "_s);
}

QString TDaneKarty::DajInterpretacje(int IdCzynSes) {
    const QVariant v = core::DajBazeDanych().scalar(u"SELECT Opis FROM PInterPom WHERE IdCzynSes = :Id"_s,
                                                    {{u"Id"_s, IdCzynSes}});
    return v.isNull() ? QString() : v.toString();
}

// Fills column K from one measurement, by the row numbers of UstawWierszeKarty for the safety
// card. Without a measurement date just the four identifying rows are filled and the rest stay
// empty.
void TDaneKarty::WypelnijKolumneKB(const framework::TGenPomCzynnika& P, int K) {
    if (klasaRodzaju(P) == u"TCzynnik5Krok"_s) Jest5Krok = true;
    db::Database& Baza = core::DajBazeDanych();
    // The rows are reused from page to page, so the column is emptied first; otherwise an undated
    // measurement would show the previous page's results.
    for (int w = 1; w <= KartPom.size(); ++w)
        ustawKolumne(w, K, {});
    ustawKolumne(1, K, P.DajGrupeCzynn());
    ustawKolumne(2, K, P.DajKodCzynn());
    ustawKolumne(3, K, P.DajNazweWyswCzynn());
    ustawKolumne(4, K, P.DajNazweParamIJedn());
    if (!maDate(P)) return;
    ustawKolumne(5, K, P.DajMiejscePom());
    ustawKolumne(6, K, MetodyLubSzacowanie(P));
    ustawKolumne(7, K, P.DajCzasEksp());
    ustawKolumne(8, K, P.DajWynikPomRap());
    ustawKolumne(9, K, P.DajZrodloZagr());
    ustawKolumne(10, K, P.DajOchrZb());
    ustawKolumne(11, K, ktoWykonal(P));
    QString Daty = P.DajDatePom() + kCrLf + P.DajTerminNastBad(Baza);
    // Marks a measurement that needs no further one, by adding asterisks after the text of the
    // next date.
    if (P.TermNastBad == core::kNoFurtherMeasurement) Daty += u"***"_s;
    ustawKolumne(12, K, Daty);
    ustawKolumne(13, K, P.DajWypadkiChor(Baza));
    ustawKolumne(14, K, kCrLf + P.DajOceneKomp() + u" "_s + P.DajDopiskOceny() + kCrLf + P.DajOceneKonc());
    ustawKolumne(15, K, P.DajUmotZmOceny());
    ustawKolumne(16, K, P.DajOchrOsob());
    // Mirrors the optional titles: w moves on only if the interpretation row exists, so the
    // remarks land in row 17 or 18 to match.
    int w = 17;
    if (Opcje.Interpretacja) ustawKolumne(w++, K, DajInterpretacje(P.Id));
    if (Opcje.Uwagi) ustawKolumne(w, K, P.Uwagi);
}

// The registry's counterpart, with eight rows. An undated measurement shows just its name; a dated
// one puts parameter and result together in row 6, with an empty line between them.
void TDaneKarty::WypelnijKolumneRej(const framework::TGenPomCzynnika& P, int K) {
    if (klasaRodzaju(P) == u"TCzynnik5Krok"_s) Jest5Krok = true;
    for (int w = 1; w <= KartPom.size(); ++w)
        ustawKolumne(w, K, {});
    ustawKolumne(1, K, P.DajNazweWyswCzynn());
    if (!maDate(P)) return;
    ustawKolumne(2, K, P.DajDatePom());
    ustawKolumne(3, K, P.DajMiejscePom());
    ustawKolumne(4, K, ktoWykonal(P));
    ustawKolumne(5, K, MetodyLubSzacowanie(P));
    ustawKolumne(6, K, P.DajNazweParamIJedn() + kCrLf + kCrLf + P.DajWynikPomRap());
    ustawKolumne(7, K, DajInterpretacje(P.Id));
    ustawKolumne(8, K, KodStanowiska + u" "_s + SkrotNazwaStanowiska);
}

// Takes measurements from LicznikPom on until three are accepted or the list ends. With five
// accepted ones, the first call takes indexes 0 to 2, the second takes 3 and 4 and blanks column
// 3, and the third returns false. The list is read again on each call, so the index assumes the
// session's order holds between pages.
bool TDaneKarty::nastepneKolumny(
    const std::function<bool(const framework::TGenPomCzynnika&)>& Bierz,
    const std::function<void(const framework::TGenPomCzynnika&, int)>& Wypelnij) {
    db::Transaction Tr(core::DajBazeDanych(), db::Transaction::Snapshot);
    const auto Lista = pomiary(Tr);
    Tr.commit();
    int Kolumna = 1;
    while (Kolumna <= 3 && LicznikPom < int(Lista.size())) {
        // The counter also advances past measurements that Bierz rejects, so they use up no column
        // and aren't looked at again for this group.
        const framework::TGenPomCzynnika& P = *Lista[size_t(LicznikPom++)];
        if (!Bierz(P)) continue;
        Wypelnij(P, Kolumna++);
        if (P.OcenaCNP == 1) JestCNP = true;
    }
    // Nothing was accepted, so the page's columns are left as they were and the caller should
    // print no further page.
    if (Kolumna == 1) return false;
    CzyscKolumny(Kolumna);
    return true;
}

// Leaves LicznikPom at the end of the list once it returns false; ZerujLicznikPom is needed before
// another run.
bool TDaneKarty::NastepneKolumnyKB() {
    return nastepneKolumny([](const framework::TGenPomCzynnika&) { return true; },
                           [this](const framework::TGenPomCzynnika& P, int K) { WypelnijKolumneKB(P, K); });
}

bool TDaneKarty::NastepneKolumnyRej(int Grupa) {
    const bool Jest = nastepneKolumny(
        [Grupa](const framework::TGenPomCzynnika& P) {
            const int g = idGrupy(P);
            switch (Grupa) {
            case 1:
                return g == 10;
            case 2:
                return g == 20;
            case 3:
                // Group 3 takes every id from 70 up except 80, 120 and 140: 70 and 90 are
                // accepted, 80 is not.
                return g >= 70 && g != 80 && g != 120 && g != 140;
            default:
                return false;
            }
        },
        [this](const framework::TGenPomCzynnika& P, int K) { WypelnijKolumneRej(P, K); });
    // Rewinds as soon as the group runs out, so the next group scans the whole list. Calling again
    // with the same group after false would start it over.
    if (!Jest) LicznikPom = 0;
    return Jest;
}

void TDaneKarty::WypelnijListePodpisow() {
    ListaPodpisow.clear();
    db::Database& Baza = core::DajBazeDanych();
    db::Transaction Tr(Baza, db::Transaction::Snapshot);
    // Employment counts on both its first and last day, and an open end date counts as still
    // employed. With no workstation set, -1 is bound so that the query still runs.
    db::Query q(Tr,
                u"SELECT p.IdPrac, d.Nazwisko, d.Imie FROM OPracow p JOIN ODanOs d ON d.IdOsoby = p.IdPrac "
                u"WHERE p.IdStan = :Stan AND p.DataZatr <= :D AND (p.DataZak IS NULL OR p.DataZak >= :D) "
                u"ORDER BY d.Nazwisko, d.Imie"_s);
    q.bind(u"Stan"_s, Stanowisko ? Stanowisko->Id : -1).bind(u"D"_s, Opcje.DataPodpisow).exec();
    while (q.next())
        ListaPodpisow.append({q.value(0).toInt(), q.value(1).toString(), q.value(2).toString()});
    db::Query k(Tr, u"SELECT FIRST 1 KBPodpFrm FROM OPARAM"_s);
    k.exec();
    // A missing row, a null or a text of spaces all leave the clause empty.
    KlauzulaPodpisow = k.next() ? k.value(0).toString().trimmed() : QString();
    Tr.commit();
}

void TDaneKarty::ZbierzWierszeOceny() {
    OchrIndyw.clear();
    JestCNP = false;
    WierszeOceny.clear();
    LiczbaWierszy = 0;
    // Keys of the personal protection already listed. It lives outside the loop, so an item shared
    // by several measurements appears once in OchrIndyw.
    QString Klucze;
    db::Transaction Tr(core::DajBazeDanych(), db::Transaction::Snapshot);
    const auto Lista = pomiary(Tr);
    // Loaded while the transaction is still open, and only if the option asks for it; null turns
    // the recommendation search below off.
    framework::TProfilaktyka* Prof = (Sesja && Opcje.RodzajDzialania) ? &Sesja->DajProfilaktyke(Tr) : nullptr;
    Tr.commit();
    for (framework::TGenPomCzynnika* P : Lista) {
        if (P->Mierzony != 1 && !Opcje.WszystkieCzynniki) continue;
        rCzynRapStan w;
        w.Czynnik = nazwaCzynnika(*P);
        // An undated measurement still gets a row, but with its name only; the assessments keep
        // their blank defaults.
        if (P->DataPom != 0) {
            if (Prof) {
                for (const framework::TZalecProfTech& z : Prof->Zalecenia)
                    if (z.DajIdCzynn() == P->DajIdCzynn()) {
                        // The first recommendation for the same factor wins; later ones are
                        // ignored.
                        w.Srodki = z.RodzDzial;
                        break;
                    }
            }
            // Appends on a new line, and starts without a separator when nothing precedes, so the
            // order of the calls is the order of print.
            auto dolacz = [&w](const QString& t) {
                w.Srodki = w.Srodki.isEmpty() ? t : w.Srodki + u"\r"_s + t;
            };
            if (Opcje.UzasadnienieZmiany) dolacz(P->DajUmotZmOceny());
            if (Opcje.MetodyZmniejszania) {
                QString M;
                for (const framework::TMetZmRyz& m : P->MetZmRyz)
                    M += m.Nazwa + u"\r"_s;
                dolacz(M);
            }
            for (const framework::TvoRodzOchrOsob& o : P->OchrOsob) {
                // Semicolons on both sides keep ids apart: ";1;" isn't found in ";12;". Items with
                // a negative id are told apart by their dictionary name.
                const QString Klucz =
                    u";"_s + (o.Id >= 0 ? QString::number(o.Id) : o.NazwaWSlowniku()) + u";"_s;
                if (Klucze.contains(Klucz)) continue;
                Klucze += Klucz;
                OchrIndyw += o.Nazwa + u"; "_s;
            }
            w.DataPom = core::DateToStr(core::toQDate(P->DataPom));
            const OpcjeKarty& o = Opcje;
            // The text and the code come from the same choice of worker groups, so they describe
            // the same assessment.
            w.OcenaBez = P->DajOceneGrupTxt(o.Mezczyzni, o.Kobiety, o.KobietyWCiazy, o.Mlodociani);
            w.KodOcenyBez = P->DajOceneGrup(o.Mezczyzni, o.Kobiety, o.KobietyWCiazy, o.Mlodociani);
            w.OcenaZ = P->DajOceneKonc();
            w.KodOcenyZ = P->OcenaKonc;
            if (idGrupy(*P) == kIdGrupyChem) w.TypSubst = P->DajTypSubstancji();
            if (P->OcenaCNP == 1) JestCNP = true;
        }
        WierszeOceny.append(w);
    }
    LiczbaWierszy = int(WierszeOceny.size());
}

QString TDaneKarty::nazwaCzynnika(const framework::TGenPomCzynnika& P) const {
    QString n = P.DajNazweWyswCzynn();
    if (Opcje.ZrodloCzynnika && !P.ZrodloZagr.isEmpty()) n += u"\r"_s + P.ZrodloZagr;
    return n;
}

void TDaneKarty::ZbierzWierszeRiskScore() {
    WierszeRiskScore.clear();
    LiczbaWierszy = 0;
    db::Transaction Tr(core::DajBazeDanych(), db::Transaction::Snapshot);
    const auto Lista = pomiary(Tr);
    Tr.commit();
    for (const framework::TGenPomCzynnika* P : Lista) {
        // Unlike the classic card, undated measurements get no row at all here, whichever factor
        // choice is set.
        if (!jestRiskScore(*P) || (P->Mierzony != 1 && !Opcje.WszystkieCzynniki) || P->DataPom == 0) continue;
        rRapRiskScore w;
        w.Czynnik = nazwaCzynnika(*P);
        if (parametryRiskScore())
            if (const auto p = parametryRiskScore()(*P)) {
                // The targets follow the order of ParametryRiskScore: P, E, S, R predicted, then
                // the same four after the measures. Without a provider, or with nullopt from it,
                // all eight stay empty.
                QString* pola[] = {&w.PPrzed, &w.EPrzed, &w.SPrzed, &w.RPrzed,
                                   &w.PPo,    &w.EPo,    &w.SPo,    &w.RPo};
                for (size_t i = 0; i < p->size(); ++i)
                    *pola[i] = parametr((*p)[i]);
            }
        QStringList zbior, indyw;
        for (const framework::TvoRodzOchrZb& o : P->OchrZb)
            zbior << o.NazwaOchrZb;
        for (const framework::TvoRodzOchrOsob& o : P->OchrOsob)
            indyw << o.Nazwa;
        w.SrodkiZbior = zbior.join(u'\r');
        w.SrodkiIndyw = indyw.join(u'\r');
        // Collective risk-reduction methods go with the collective protection, the others with the
        // personal one.
        for (const framework::TMetZmRyz& m : P->MetZmRyz) {
            QString& pole = m.Rodz == 1 ? w.SrodkiZbior : w.SrodkiIndyw;
            pole = pole.isEmpty() ? m.Nazwa : pole + u"\r"_s + m.Nazwa;
        }
        WierszeRiskScore.append(w);
    }
    LiczbaWierszy = int(WierszeRiskScore.size());
    SkutkiRS = core::CzytajOParam(core::DajBazeDanych()).ORiskScoreSkutki;
}

void TDaneKarty::ZbierzDaneInfOgolnej(const QList<rZespol>& Zaznaczeni, const QStringList& Funkcje,
                                      bool Wszystkie) {
    CzynNaStan.clear();
    std::array<int, 5> Liczniki{1, 1, 1, 1, 1};
    db::Transaction Tr(core::DajBazeDanych(), db::Transaction::Snapshot);
    const auto Lista = pomiary(Tr);
    Tr.commit();
    for (const framework::TGenPomCzynnika* P : Lista) {
        // The choice of factors comes from the Wszystkie argument here, not from
        // Opcje.WszystkieCzynniki as on the risk cards.
        if (!jestRiskScore(*P) || (P->Mierzony != 1 && !Wszystkie) || P->DataPom == 0) continue;
        const int k = KolumnaGrupy(P->DajGrupeCzynn());
        if (k >= 0) dopisz(CzynNaStan, Liczniki, k, P->DajKodCzynn(), P->DajNazweWyswCzynn());
    }
    zakonczListe(CzynNaStan, Liczniki);
    Zespol = UlozZespol(Zaznaczeni, Funkcje);
    // Only the members printed are counted: a person whose function is not listed would leave an
    // empty numbered row.
    LiczbaZespolu = int(Zespol.size()) + 1;
    InfoRiskScore = core::CzytajOParam(core::DajBazeDanych()).ORiskScoreInfo;
}

// Looks at every measurement, undated and unmeasured ones included, so a single factor of another
// kind makes it false even if it would not be printed.
bool TDaneKarty::TylkoRiskScore() {
    db::Transaction Tr(core::DajBazeDanych(), db::Transaction::Snapshot);
    const auto Lista = pomiary(Tr);
    Tr.commit();
    for (const framework::TGenPomCzynnika* P : Lista)
        if (klasaRodzaju(*P) != u"TCzynnikRiskScore"_s) return false;
    return true;
}

} // namespace kelm::cards
