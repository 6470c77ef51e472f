/*
 * Builds the display and report texts of a laser measurement from its stored values. Wersja 2
 * leads to up to three rows, gathered anew on each call from the numbered fields and labelled by
 * DajOpisParam; any other version leads to a single value, whose name and unit come from looking
 * the limit up again. Nothing is written back to the measurement, so limits, converted values and
 * flags must be up to date before a text is asked for.
 */
#include "factors/radiation/rules/laser_texts.h"

#include "core/number_format.h"
#include "core/utils.h"

#include <array>

using namespace Qt::StringLiterals;

namespace kelm::radiation {

namespace {

QString F(float x) {
    return core::FormatujLiczbeSingle(x);
}

bool wersja2(const PomiarLasera& P) {
    return P.Wersja == 2;
}

// One version-2 row: its label, converted value, limit and multiple (0 for a zero limit).
struct Wiersz {
    QString Opis;
    float Zm = 0, Dop = 0;
    // A row without a limit shows 0 here, while the multiple KrotnoscPomiaruLasera computes for it
    // is -1.
    float Krotn() const { return Dop == 0 ? 0.0f : Zm / Dop; }
    bool Jest() const { return !Opis.isEmpty(); }
};

std::array<Wiersz, 3> wiersze(const PomiarLasera& P) {
    const std::array<qint16, 3> flagi{P.Jedn1, P.Jedn2, P.Jedn3};
    const std::array<float, 3> zm{P.WartZm1, P.WartZm2, P.WartZm3};
    const std::array<float, 3> dop{P.WartDop1, P.WartDop2, P.WartDop3};
    std::array<Wiersz, 3> w;
    // Organ word and quantity are switched off, so a label names only the hazard, and an empty
    // label means the row does not exist: continuous work has row 1 alone at 1000 nm, rows 1 and 2
    // at 500 nm.
    for (int i = 0; i < 3; ++i)
        w[size_t(i)] = {DajOpisParam(P.Prom, flagi[size_t(i)], 0, P.OkoSkora, 0, i + 1, P.DlFali),
                        zm[size_t(i)], dop[size_t(i)]};
    return w;
}

// The unit of version 1: that of the continuous-work limit of the stored values.
TWartDop limitJednostki(const PomiarLasera& P) {
    // Outside the limit tables the record has no quantity, so name and unit are empty and the
    // texts show a bare number.
    return DajWartDop(P.OkoSkora, P.ZrodloOko, P.CzasEksp, P.DlFali);
}

QString glowaV1(const PomiarLasera& P) {
    return P.OkoSkora == 1 ? u"Skóra: "_s : u"Oko: "_s;
}
// Cannot share code with glowaV1 as it stands: 1 is the eye here and the skin there.
QString glowaV2(const PomiarLasera& P) {
    return P.OkoSkora == 1 ? u"Oko:\r\n"_s : u"Skóra:\r\n"_s;
}

float krotnoscV1(const PomiarLasera& P) {
    return P.WartDop == 0 ? 0.0f : P.WartZm / P.WartDop;
}

// Version 2: the head and, for each row that has a label, its prefix and value, rows joined by
// CR LF.
template <class Wartosc>
QString wierszeV2(const PomiarLasera& P, const std::array<const char16_t*, 3>& Przedrostki, Wartosc wartosc) {
    const auto w = wiersze(P);
    // Row 1 needs no label test, as DajOpisParam names it in both work modes. Each prefix must end
    // in a null character, since fromUtf16 gets no length.
    QString t = glowaV2(P) + QString::fromUtf16(Przedrostki[0]) + F(wartosc(w[0]));
    for (size_t i = 1; i < 3; ++i)
        if (w[i].Jest()) t += u"\r\n"_s + QString::fromUtf16(Przedrostki[i]) + F(wartosc(w[i]));
    return t;
}

QString blokRapV1(const PomiarLasera& P) {
    const QString u = limitJednostki(P).Jednostka;
    return (P.OkoSkora == 1 ? u"wartość maksymalna\rSkóra:\r"_s : u"wartość maksymalna\rOko:\r"_s) +
           u"Zm. - "_s + F(P.WartZm) + u + u"\r\n"_s + u"Dp. - "_s + F(P.WartDop) + u + u"\r\n"_s +
           u"Kr. - "_s + F(krotnoscV1(P));
}

} // namespace

QString TekstOrganuLasera(int OkoSkora, int Wersja) {
    const bool Skora = Wersja == 2 ? OkoSkora == 0 : OkoSkora != 0;
    return Skora ? u"skóra"_s : u"oko"_s;
}

QString DajNazweWielk(int Flaga) {
    return Flaga != 0 ? u"Napromienienie [J/m2]"_s : u"Natężenie napromienienia [W/m2]"_s;
}

QString DajJednostke(int ZSymbolem, int Flaga) {
    QString t;
    if (ZSymbolem == 1) t = Flaga != 0 ? u"N"_s : u"E"_s;
    return t + (Flaga != 0 ? u" [J/m2]"_s : u" [W/m2]"_s);
}

QString DajOpisParam(int Prom, int Flaga, int SlowoOrganu, int Organ, int ZWielkoscia, int Wiersz,
                     double DlFali) {
    const QString w = SlowoOrganu == 1 ? (Organ != 0 ? u"oka"_s : u"skóry"_s) : QString();
    const bool fotochem = DlFali >= 180 && DlFali <= 600;
    QString t;
    if (Prom == 0) {
        if (Wiersz == 1)
            t = u"termiczne "_s + w;
        else if (Wiersz == 2 && fotochem)
            t = u"fotochemiczne "_s + w;
    } else {
        if (Wiersz == 1)
            t = u"termiczne "_s + w + u"- pojedynczy impuls"_s;
        else if (Wiersz == 2)
            t = u"termiczne "_s + w + u"- grupa impulsów"_s;
        else if (Wiersz == 3 && fotochem)
            t = u"fotochemiczne"_s + w;
    }
    // An empty label must stay empty, because callers read it as a missing row. Continuous row 2
    // at 500 nm with the eye's word and flag 1 gives "fotochemiczne oka - N [J/m2]"; at 1000 nm it
    // gives nothing.
    if (!t.isEmpty() && ZWielkoscia != 0) t += u" - "_s + (Flaga == 0 ? u"E [W/m2]"_s : u"N [J/m2]"_s);
    return t;
}

QString NazwaParamLasera(const PomiarLasera& P) {
    if (!wersja2(P)) return limitJednostki(P).Nazwa;
    const auto w = wiersze(P);
    const std::array<qint16, 3> flagi{P.Jedn1, P.Jedn2, P.Jedn3};
    const std::array<const char16_t*, 3> litery{u"a) ", u"b) ", u"c) "};
    QString t;
    // The letter follows the row number, and every line, the last included, ends in CR LF.
    for (size_t i = 0; i < 3; ++i)
        if (i == 0 || w[i].Jest())
            t += QString::fromUtf16(litery[i]) + DajNazweWielk(flagi[i]) + u" - zagrożenie "_s + w[i].Opis +
                 u"\r\n"_s;
    return t;
}

QString WynikTytulLasera(const PomiarLasera& P) {
    return wersja2(P) ? NazwaParamLasera(P) : u"Wartość maksymalna"_s;
}

QString WynikPomLasera(const PomiarLasera& P) {
    // The unit brings its own leading space, so 12 and " J/m2" join to "Oko: 12 J/m2".
    if (!wersja2(P)) return glowaV1(P) + F(P.WartZm) + limitJednostki(P).Jednostka;
    return wierszeV2(P, {u"a) Wyzn. ", u"b) Wyzn. ", u"c) Wyzn. "}, [](const Wiersz& w) { return w.Zm; });
}

QString WynikNDSLasera(const PomiarLasera& P) {
    if (!wersja2(P)) return glowaV1(P) + F(P.WartDop) + limitJednostki(P).Jednostka;
    return wierszeV2(P, {u"a) Dop.  ", u"b) MDE   ", u"c) MDE   "}, [](const Wiersz& w) { return w.Dop; });
}

QString WynikKrotnLasera(const PomiarLasera& P) {
    if (!wersja2(P)) return glowaV1(P) + F(krotnoscV1(P));
    return wierszeV2(P, {u"a) Kr. ", u"b) Kr. ", u"c) Kr. "}, [](const Wiersz& w) { return w.Krotn(); });
}

QString WynikPomRapLasera(const PomiarLasera& P) {
    if (!wersja2(P)) return blokRapV1(P);
    const auto w = wiersze(P);
    QString t = glowaV2(P) + u"a)Wyzn. "_s + F(w[0].Zm) + u"\r\n"_s + u"  MDE   "_s + F(w[0].Dop) +
                u"\r\n"_s + u"  Kr.   "_s + F(w[0].Krotn());
    // The label decides, not the limit, so a labelled row whose limit is 0 is still printed, with
    // the multiple 0.
    if (w[1].Jest())
        t += u"\r"_s + u"b)Wyzn. "_s + F(w[1].Zm) + u"\r\n"_s + u"  MDE   "_s + F(w[1].Dop) + u"\r\n"_s +
             u"  Kr.   "_s + F(w[1].Krotn());
    if (w[2].Jest())
        t += u"\r\n"_s + u"c)Wyzn. "_s + F(w[2].Zm) + u"\r\n"_s + u"  MDE  "_s + F(w[2].Dop) + u"\r\n"_s +
             u"  Kr.   "_s + F(w[2].Krotn());
    return t;
}

QString ZbWynikPomRapLasera(const PomiarLasera& P) {
    QString t;
    if (!wersja2(P)) {
        t = blokRapV1(P);
    } else {
        const auto w = wiersze(P);
        // The dollar sign separates the blocks that are laid out side by side. The first entry has
        // none, which keeps the organ's head and row a) in one block.
        const std::array<const char16_t*, 3> poczatki{u"a) Wyzn. ", u"\r\n$b) Wyzn. ", u"\r\n$c) Wyzn. "};
        t = glowaV2(P);
        for (size_t i = 0; i < 3; ++i)
            if (i == 0 || w[i].Jest())
                t += QString::fromUtf16(poczatki[i]) + F(w[i].Zm) + u"\r\n"_s + u"   MDE   "_s + F(w[i].Dop) +
                     u"\r\n"_s + u"   Kr.   "_s + F(w[i].Krotn());
    }
    // The closing mark ends the last block; for version 1 it is the only one added, so that text
    // goes in as a single block.
    return core::UlozBlokiWKolumny(t + u"\r\n"_s + u"$"_s);
}

} // namespace kelm::radiation
