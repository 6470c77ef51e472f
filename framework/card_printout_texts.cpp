/*
 * Turns plain values into the strings and numbers that a card printout shows, keeping no state
 * between calls. One table of document names feeds the title and the labels. The counts of exposed
 * persons go two ways: into the printed line of groups, and into the choice of the risk code,
 * which is then put into words. The list, the next date and the structure block stand on their
 * own.
 */
#include "framework/card_printout_texts.h"

#include "core/delphi.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kelm::framework {

QString DajNazweDokumentu(int Etykieta, int Forma) {
    static const QString nazwy[3][3] = {
        {u"Karta pomiarowa"_s, u"Raport z badań"_s, u"Sprawozdanie z badań"_s},
        {u" karty: "_s, u" raportu: "_s, u" sprawozdania: "_s},
        {u" karty pomiarowej"_s, u" raportu z badań"_s, u" sprawozdania z badań"_s},
    };
    // The rows of the table are forms and its columns are document names, so the indices run
    // opposite to the parameters. Form 3 gives an empty string, while name -1 falls back to column
    // 0.
    if (Forma < 0 || Forma > 2) return {};
    if (Etykieta < 0 || Etykieta > 2) Etykieta = 0;
    return nazwy[Forma][Etykieta];
}

TytulKarty UstawTytulKarty(int Etykieta, const QString& Ident, int NrKartyPom, int IdPCzynSes) {
    TytulKarty t;
    t.Tytul = DajNazweDokumentu(Etykieta, 0);
    t.Ident = u"Identyfikator"_s + DajNazweDokumentu(Etykieta, 1) + Ident;
    // Form 1 brings its own leading blank and colon, so card number 0 with id 812 gives "Numer
    // karty: 812".
    t.NumerKarty = u"Numer"_s + DajNazweDokumentu(Etykieta, 1) +
                   QString::number(NrKartyPom == 0 ? IdPCzynSes : NrKartyPom);
    t.Podpis = u"Data i podpis osoby odpowiedzialnej za opracowanie"_s + DajNazweDokumentu(Etykieta, 2);
    t.PodpisOdp =
        u"Data i podpis osoby odpowiedzialnej za merytoryczną treść"_s + DajNazweDokumentu(Etykieta, 2);
    return t;
}

LiczbyNarazonych PoliczNarazonych(const QList<int>& KodyPlci) {
    LiczbyNarazonych L;
    for (int kod : KodyPlci) {
        switch (kod) {
        case 1:
            ++L.Mezczyzni;
            break;
        case 2:
            ++L.Kobiety;
            break;
        case 3:
            ++L.KobietyWCiazy;
            break;
        case 4:
        case 5:
            ++L.Mlodociani;
            break;
        default:
            break;
        }
    }
    return L;
}

QString LiniaNarazonych(const LiczbyNarazonych& L) {
    const struct {
        const char16_t* nazwa;
        int liczba;
    } grupy[] = {{u"mężczyźni : ", L.Mezczyzni},
                 {u"kobiety : ", L.Kobiety},
                 {u"kobiety w ciąży : ", L.KobietyWCiazy},
                 {u"młodociani : ", L.Mlodociani}};
    QString s;
    for (const auto& g : grupy)
        if (g.liczba > 0) s += QString::fromUtf16(g.nazwa) + QString::number(g.liczba) + u"      "_s;
    return s;
}

int KodRyzyka(const OcenyRyzyka& O, const LiczbyNarazonych& L, bool WgNarazonych) {
    if (!WgNarazonych) return O.Komp;
    // Starting at 0 keeps a group graded -1 from making the result negative: if only women are
    // exposed and K is -1, the code is 0 and prints as "nieokreślone". The combined grade returned
    // above can be -1, which prints nothing.
    int kod = 0;
    if (L.Mezczyzni > 0) kod = std::max(kod, O.M);
    if (L.Kobiety > 0) kod = std::max(kod, O.K);
    if (L.KobietyWCiazy > 0) kod = std::max(kod, O.KC);
    if (L.Mlodociani > 0) kod = std::max(kod, O.ML);
    return kod;
}

QString TekstRyzyka(int Kod) {
    // Must come before the switch, whose default would call a negative code "duże".
    if (Kod < 0) return {};
    switch (Kod) {
    case 0:
        return u"nieokreślone"_s;
    case 10:
        return u"małe"_s;
    case 20:
        return u"średnie"_s;
    default:
        return u"duże"_s;
    }
}

QString ListaZSrednikami(const QStringList& Pozycje) {
    QString s;
    for (const QString& p : Pozycje)
        s += p + u"; "_s;
    return s;
}

TerminNastepny TekstTerminuNastepnego(const QDate& Termin, const QString& TekstBrakuTerminu) {
    if (!Termin.isValid()) return {};
    // This marker is itself a valid date, so without the test it would be printed as one.
    if (Termin == QDate(9999, 1, 1)) return {TekstBrakuTerminu + u"*"_s, true};
    return {core::DateToStr(Termin), false};
}

QString BlokStruktury(const QString& Sciezka, int Opuszczone, double Szerokosc, const Zawijanie& Zawin) {
    constexpr int kMaksLinii = 16;
    QStringList linie = Sciezka.split(u'\r');
    // The CR after the last element leaves an empty piece when splitting; kept, it would count as
    // the workstation line. An empty path ends up with no lines and gives an empty block.
    if (!linie.isEmpty() && linie.last().isEmpty()) linie.removeLast();
    const int L = int(linie.size());
    const int s = std::max(0, Opuszczone);
    // The left-out lines count too: four lines at width 500 leave 452 for each element, whatever
    // its indent.
    const double szer = Szerokosc - 12.0 * L;
    QStringList wynik;
    // For "A\rB\rC\r" with one line left out, L is 3 and only k = 1 remains, so B is printed after
    // five blanks.
    for (int k = s; k < L - 1; ++k) {
        const QString wciecie = QString(5 * (k - s + 1), u' ');
        const QStringList zawiniete = Zawin(linie[k], szer);
        for (int i = 0; i < std::min<int>(kMaksLinii, int(zawiniete.size())); ++i)
            wynik << wciecie + zawiniete[i];
    }
    return wynik.join(u'\r');
}

} // namespace kelm::framework
