/*
 * Works out a dust card: which fractions a dust has, how they are labelled, and the index and
 * report of each. UstalFrakcje yields fraction names, and the same names serve UstalEtykiety for
 * choosing labels and ObliczKartePylu for picking the samples. ObliczKartePylu then finds the
 * measuring scheme of each fraction and computes its index under the rule set of the card version.
 * Both fractions write into one report, so the order in which they are computed is the order in
 * which they are read. The rule sets and the table of kinds are built once and only read
 * afterwards.
 */
#include "factors/chemical/rules/dust_card.h"

#include "core/number_format.h"

#include <optional>

namespace kelm::chemical {

using namespace Qt::Literals::StringLiterals;
using core::DelphiFormat;

namespace {

// The second fraction a dust kind has.
enum class Druga { Brak, Respirabilna, WloknaRespirabilne, Wlokna, ZadnejFrakcji };

// One row of the kinds' table: the kind (a range of ids), the attribute it applies to (none:
// any attribute) and the second fraction in the later and in the first card versions. The
// first matching row decides; ids outside every row have the respirable fraction.
struct FrakcjeRodzaju {
    // Both ends of the range are included, so 25150 to 25190 also covers 25170.
    int Od;
    int Do;
    // An unset value matches everything, while a set one needs exactly the same text, including
    // case.
    std::optional<QString> Atrybut;
    // The later versions stand before the first one in each row. Only 25100 has different values
    // in the two columns, so a swap would show up there alone.
    Druga Wersja2;
    Druga Wersja1;
};

const QList<FrakcjeRodzaju>& FrakcjeRodzajow() {
    // Rows with an attribute must stand before the row without one for the same id. If the general
    // 25020 row came first, "Poniżej 2%" would never be reached and that dust would get a
    // respirable fraction.
    static const QList<FrakcjeRodzaju> rodzaje = {
        {25010, 25010, {}, Druga::Brak, Druga::Brak},
        {25020, 25020, u"Poniżej 2%"_s, Druga::Brak, Druga::Brak},
        {25020, 25020, {}, Druga::Respirabilna, Druga::Respirabilna},
        {25030, 25030, {}, Druga::Brak, Druga::Brak},
        {25040, 25050, {}, Druga::Respirabilna, Druga::Respirabilna},
        {25060, 25060, {}, Druga::WloknaRespirabilne, Druga::WloknaRespirabilne},
        {25070, 25070, u"rbTlkBezWlokien"_s, Druga::Respirabilna, Druga::Respirabilna},
        {25070, 25070, u"rbTlkZWloknami"_s, Druga::WloknaRespirabilne, Druga::WloknaRespirabilne},
        {25070, 25070, {}, Druga::ZadnejFrakcji, Druga::ZadnejFrakcji},
        {25080, 25080, {}, Druga::Respirabilna, Druga::Respirabilna},
        {25090, 25090, u"rbGrafitNat"_s, Druga::Respirabilna, Druga::Respirabilna},
        {25090, 25090, u"rbGrafitSynt"_s, Druga::Brak, Druga::Brak},
        {25090, 25090, {}, Druga::ZadnejFrakcji, Druga::ZadnejFrakcji},
        {25100, 25100, {}, Druga::WloknaRespirabilne, Druga::Wlokna},
        {25110, 25110, {}, Druga::Respirabilna, Druga::Respirabilna},
        {25120, 25120, {}, Druga::Brak, Druga::Brak},
        {25130, 25130, {}, Druga::Respirabilna, Druga::Respirabilna},
        {25140, 25140, {}, Druga::WloknaRespirabilne, Druga::WloknaRespirabilne},
        {25150, 25190, {}, Druga::Brak, Druga::Brak},
        {25200, 25200, {}, Druga::WloknaRespirabilne, Druga::WloknaRespirabilne},
    };
    return rodzaje;
}

Druga DrugaFrakcja(int idCzynn, const QString& atryb, bool wersja1) {
    for (const FrakcjeRodzaju& r : FrakcjeRodzajow()) {
        if (idCzynn < r.Od || idCzynn > r.Do) continue;
        // A row whose attribute differs is skipped, not final: 25070 with an unknown attribute
        // goes on to its last row and gets ZadnejFrakcji.
        if (r.Atrybut && *r.Atrybut != atryb) continue;
        return wersja1 ? r.Wersja1 : r.Wersja2;
    }
    return Druga::Respirabilna;
}

bool PoDacieFrakcji(const QDate& d) {
    // An invalid date counts as before the change and so keeps the older names; the boundary day
    // itself already counts as new.
    return d.isValid() && d >= DataFrakcjiWdychalnej();
}

QString Opis(int kod, bool druga) {
    // The texts end in two spaces because ObliczKartePylu joins the second description directly to
    // the first.
    const QString przedrostek = druga ? u"(NDSRespir/Włókna) - "_s : u"(NDS) - "_s;
    switch (kod) {
    case 0:
        return przedrostek + u"Brak próbek do oceny zgodności.  "_s;
    case 1:
        return przedrostek + u"Dane pomiarowe zgodne z zasadami dozymetrii indywidualnej "_s +
               u"przy zastosowaniu dozymetru pasywnego.  "_s;
    case 2:
        return przedrostek + u"Dane pomiarowe zgodne z zasadami dozymetrii indywidualnej "_s +
               u"przy zastosowaniu pompki indywidualnej z próbnikiem.  "_s;
    case 3:
        return przedrostek + u"Dane pomiarowe zgodne z zasadami pomiarów stacjonarnych dla "_s +
               u"pojedynczego stanowiska o jednorodnym procesie technologicznym.  "_s;
    case 4:
        return przedrostek + u"Dane pomiarowe zgodne z zasadami pomiarów stacjonarnych dla "_s +
               u"stanowiska o niejednorodnym procesie technologicznym.  "_s;
    // Takes every other code, including the -1 that ObliczKartePylu also reports as an error.
    default:
        return przedrostek + u"Niejednolita metoda pomiarowa w ramach jednego czynnika lub "_s +
               u"zbyt mało próbek do wykonania obliczeń zgodnie z wamaganiami norm.  "_s;
    }
}

// The flag czas has to agree with the row format: it is true for the layouts with a %6d time
// column and false for the one without. The %13s places in the heading are for the unit, one for
// each value column.
UkladTabeli Tabela(const QStringList& naglowek, const QString& wiersz, const QString& zamkniecie, bool czas) {
    return {naglowek, wiersz, zamkniecie, czas};
}

// Only this heading line differs between the card versions, so it is passed in; it must keep the
// column widths of the other lines.
UkladTabeli Dozymetr(const QString& trzeciaLinia) {
    return Tabela({u"|---|------|--------|------|-------------|-------------|"_s,
                   u"|Num|Status|  Numer | Czas |  Oznaczone  |   Wskaźnik  |"_s, trzeciaLinia,
                   u"|   |        |      | [min]|%13s|%13s|"_s,
                   u"|===|======|========|======|=============|=============|"_s},
                  u"|%3d|%6s|%8s|%6d|%13.4f|%13.4f|"_s,
                  u"|---|------|--------|------|-------------|-------------|"_s, true);
}

// Has a single value column, hence one unit place in the heading and one %13.4f in the row.
UkladTabeli Pompka() {
    return Tabela({u"|---|------|--------|------|-------------|"_s,
                   u"|Num|Status|  Numer | Czas |  Oznaczone  |"_s,
                   u"|pom|danych| próbki |      |   stężenie  |"_s, u"|   |        |      | [min]|%13s|"_s,
                   u"|===|======|========|======|=============|"_s},
                  u"|%3d|%6s|%8s|%6d|%13.4f|"_s, u"|---|------|--------|------|-------------|"_s, true);
}

// Serves the non-uniform process in both rule sets and, in the first version, the uniform one as
// well.
UkladTabeli StacjZCzasem() {
    return Tabela({u"|---|------|--------|------|-------------|-------------|"_s,
                   u"|Num|Status|  Numer | Czas |  Oznaczone  |   Logarytm  |"_s,
                   u"|pom|danych| próbki |      |   stężenie  |   stężenia  |"_s,
                   u"|   |        |      | [min]|%13s|%13s|"_s,
                   u"|===|======|========|======|=============|=============|"_s},
                  u"|%3d|%6s|%8s|%6d|%13.4f|%13.4f|"_s,
                  u"|---|------|--------|------|-------------|-------------|"_s, true);
}

RegulyWskaznika PylWersja2() {
    RegulyWskaznika r;
    r.Schemat = {4, 0};
    r.WynikBezWag = 0;
    r.PustaLiniaPrzedSrednia = false;
    r.Dozymetr = Dozymetr(u"|pom|danych| próbki |      |   stężenie  |  narażenia  |"_s);
    r.Pompka = Pompka();
    r.Jednorodny = Tabela(
        {u"|---|------|--------|-------------|-------------|"_s,
         u"|Num|Status|  Numer |  Oznaczone  |   Logarytm  |"_s,
         u"|pom|danych| próbki |   stężenie  |   stężenia  |"_s, u"|   |        |      |%13s|%13s|"_s,
         u"|===|======|========|=============|=============|"_s},
        u"|%3d|%6s|%8s|%13.4f|%13.4f|"_s, u"|---|------|--------|-------------|-------------|"_s, false);
    r.Niejednorodny = StacjZCzasem();
    r.Legenda = {u"Numery błędów"_s, u"1 - zerowy czas poboru próbki"_s};
    return r;
}

RegulyWskaznika PylWersja1() {
    // Starts from the version 2 rules, so a change there also reaches the first version unless the
    // field is set again below. Schemat, Pompka, Niejednorodny and Legenda are taken over this
    // way.
    RegulyWskaznika r = PylWersja2();
    r.StudentMax = 30;
    r.GornaGranica = true;
    r.Regula480 = false;
    r.Dozymetr = Dozymetr(u"|pom|danych| próbki |      |   stężenie  |   ekspoz.   |"_s);
    r.Jednorodny = StacjZCzasem();
    r.LiniaWyniku = u"Końcowa wartość wskaźnika ekspozycji       %9.4f"_s;
    return r;
}

} // namespace

QDate DataFrakcjiWdychalnej() {
    return QDate(2014, 9, 24);
}

const RegulyWskaznika& RegulyPylu(int WersjaKarty) {
    // Both sets are built on the first call, whichever version is asked for, and live until the
    // program ends, so the returned reference stays valid.
    static const RegulyWskaznika wersja2 = PylWersja2();
    static const RegulyWskaznika wersja1 = PylWersja1();
    return WersjaKarty > 1 ? wersja2 : wersja1;
}

FrakcjePylu UstalFrakcje(int WersjaKarty, int IdCzynn, const QString& NazwaAtryb, const QDate& DataPom,
                         const QString& JednCalk, const QString& JednResp) {
    const bool wersja1 = WersjaKarty <= 1;
    // Needs both a later card version and a date from the change on; a version 1 card keeps the
    // older names whatever its date.
    const bool nowe = !wersja1 && PoDacieFrakcji(DataPom);
    const QString pierwsza = nowe ? kFrakWdych : kPylCalk;
    const QString respirabilna = nowe ? kFrakResp : kPylRespir;
    FrakcjePylu f;
    // From version 4 on the table of kinds is not used: a fraction exists when its unit text is
    // not empty, so two empty texts give no fraction at all.
    if (WersjaKarty >= 4) {
        if (!JednCalk.isEmpty()) f.Frakcja1 = pierwsza;
        // The unit tells fibres from dust: "[włókna/cm^3]" leads to kWlokResp, a mass unit to the
        // respirable fraction.
        if (!JednResp.isEmpty()) f.Frakcja2 = JednResp.contains(u"włókna"_s) ? kWlokResp : respirabilna;
        return f;
    }
    switch (DrugaFrakcja(IdCzynn, NazwaAtryb, wersja1)) {
    case Druga::ZadnejFrakcji:
        // Leaves before the first fraction is set, so both names stay empty. Druga::Brak differs
        // in that it lacks only the second one.
        return f;
    case Druga::Brak:
        break;
    case Druga::Respirabilna:
        f.Frakcja2 = respirabilna;
        break;
    case Druga::WloknaRespirabilne:
        f.Frakcja2 = kWlokResp;
        break;
    case Druga::Wlokna:
        f.Frakcja2 = kWlokna;
        break;
    }
    f.Frakcja1 = pierwsza;
    return f;
}

QString JednostkaFrakcji(const QString& Frakcja) {
    if (Frakcja.isEmpty()) return QString();
    if (Frakcja == kWlokResp || Frakcja == kWlokna) return u"[włókna/cm^3]"_s;
    // Padded to 13 characters, the length of the fibre unit, to fill the %13s places of the table
    // headings.
    return u"  [mg/m^3]   "_s;
}

EtykietyPylu UstalEtykiety(int WersjaKarty, const FrakcjePylu& Frakcje, const QDate& DataPom) {
    const bool wersja1 = WersjaKarty <= 1;
    // The wording comes from the date and not from the fraction name, so DataPom and WersjaKarty
    // must be the ones UstalFrakcje received; otherwise the label and the fraction could disagree.
    const bool nowe = !wersja1 && PoDacieFrakcji(DataPom);
    const QString wskaznik = wersja1 ? u"Wskaźnik ekspozycji dla "_s : u"Wskaźnik narażenia dla "_s;
    EtykietyPylu e;
    const QString& f1 = Frakcje.Frakcja1;
    if (f1 == kFrakWdych || f1 == kPylCalk) {
        e.Aim1 = wskaznik + (nowe ? u"frakcji wdychalnej"_s : u"pyłu całkowitego"_s);
        e.Jedn1 = JednostkaFrakcji(f1);
    }
    const QString& f2 = Frakcje.Frakcja2;
    if (f2 == kFrakResp || f2 == kPylRespir)
        e.Aim2 = wskaznik + (nowe ? u"frakcji respirabilnej"_s : u"pyłu respirabilnego"_s);
    else if (f2 == kWlokResp)
        e.Aim2 = wskaznik + u"włókien respirabilnych"_s;
    else if (f2 == kWlokna)
        e.Aim2 = wskaznik + u"włókien"_s;
    // The unit is set only together with a label, so an unknown fraction name leaves both texts
    // empty.
    if (!e.Aim2.isEmpty()) e.Jedn2 = JednostkaFrakcji(f2);
    return e;
}

WynikKartyPylu ObliczKartePylu(const DaneKartyPylu& Dane, int WersjaKarty) {
    const bool wersja1 = WersjaKarty <= 1;
    const RegulyWskaznika& reguly = RegulyPylu(WersjaKarty);
    const FrakcjePylu& f = Dane.Frakcje;
    WynikKartyPylu wynik;
    RaportObliczen r;

    const GrupaProbek g1 = PrzegladProbek(Dane.Probki, f.Frakcja1);
    const GrupaProbek g2 = PrzegladProbek(Dane.Probki, f.Frakcja2);
    wynik.Frakcja1.Schemat = SchematPomiaruNDS(g1, reguly.Schemat);
    wynik.Frakcja2.Schemat = SchematPomiaruNDS(g2, reguly.Schemat);
    // The first version describes the first fraction even when its name is empty; later versions
    // leave it out then.
    if (wersja1 || !f.Frakcja1.isEmpty()) wynik.Opis = Opis(wynik.Frakcja1.Schemat, false);
    if (!f.Frakcja2.isEmpty()) wynik.Opis += Opis(wynik.Frakcja2.Schemat, true);
    // An error in one fraction marks the whole card but does not stop the other from being
    // computed.
    if (wynik.Frakcja1.Schemat == -1 || wynik.Frakcja2.Schemat == -1) r.Blad = true;

    // Computes one fraction: the results go into w, the lines are appended to the shared report r.
    const auto frakcja = [&](const GrupaProbek& g, const QString& nazwa, const ZapisCelu& zapis, bool druga,
                             WynikFrakcji& w) {
        // Scheme 0 (no samples) or -1 (error) leaves w.Wynik and the texts at their defaults and
        // adds nothing to the report.
        if (w.Schemat < 1) return;
        if (druga) {
            r.Dodaj(u"-----------------------------------------------------"_s);
            r.Pusta();
        }
        // The first version uses a fixed heading for the second fraction, even when that one is a
        // fibre fraction.
        r.Dodaj(wersja1 && druga ? u"Wyniki pomiarów ze względu na frakcję respirabilną"_s
                                 : DelphiFormat(u"Wyniki pomiarów ze względu na : %9s"_s, {nazwa}));
        r.Dodaj(druga ? u"=================================================="_s
                      : u"========================================="_s);
        r.Pusta();
        r.Dodaj(LinieMetodyNDS(w.Schemat, g.N()));
        const WskaznikNDS x =
            ObliczWskaznikNDS(Dane.Probki, g, w.Schemat, reguly, Dane.WzorDozym, JednostkaFrakcji(nazwa), r);
        w.Wynik = x.Xg;
        // The first version keeps the plain index. Later versions replace it with the value
        // settled by the limit of quantification, so this must come before Etykieta is made.
        if (!wersja1) {
            const GranicaOznaczalnosci loq = UstalGraniceOznaczalnosci(x.Xg, zapis, true);
            w.Wynik = loq.Wartosc;
            w.Pom = loq.Pom;
            w.EdycjaWidoczna = loq.EdycjaWidoczna;
            w.TekstEdycji = loq.TekstEdycji;
        }
        // Only a negative result shows the dash; 0 is printed as a number.
        w.Etykieta = w.Wynik < 0 ? u" - "_s : core::FormatujLiczbe(w.Wynik);
    };
    frakcja(g1, f.Frakcja1, Dane.Zapis1, false, wynik.Frakcja1);
    // Runs second because its block opens with the line that separates it from the first.
    frakcja(g2, f.Frakcja2, Dane.Zapis2, true, wynik.Frakcja2);

    wynik.Raport = r.Linie;
    // Read only now because r was also passed to the index calculation of both fractions.
    wynik.Blad = r.Blad;
    return wynik;
}

} // namespace kelm::chemical
