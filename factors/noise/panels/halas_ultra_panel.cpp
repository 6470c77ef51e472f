/*
 * Builds the entry panel for ultrasonic noise by third-octave band and turns typed levels into
 * multiples of the limits and then into grades. Two independent sets of edits exist: Pasma1 for
 * version 1 and Pasma2 for versions 2 to 4. PokazPom has to run first, because it fills the limit
 * edits and Wersja, on which the later calculations depend. From then on the edits themselves are
 * the working state: a finished edit is checked, reformatted and compared with the limits, and the
 * grades are read back from the edits and passed to PrzekazOceneHalasUltra. CzytajPom copies the
 * typed values back into the measurement.
 */
#include "factors/noise/panels/halas_ultra_panel.h"

#include "core/delphi.h"
#include "core/number_format.h"
#include "core/options.h"
#include "core/utils.h"
#include "factors/noise/measurements.h"
#include "factors/noise/panels/panel_common.h"
#include "factors/noise/rules/rating.h"
#include "framework/entry_panel.h"
#include "framework/family_registry.h"
#include "platform/db/error_display.h"
#include "platform/ui/prompter.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <cmath>

using namespace Qt::StringLiterals;

namespace kelm::noise {

using namespace panele;

namespace ultra {

const QString kZlyFormatUltra = zlyFormat();

// The band's frequency as its column header.
QString naglowek(int Pasmo) {
    // The index is not checked here, so the caller must pass a valid band number.
    return F(CzestotliwosciTercji()[Pasmo]) + u" kHz"_s;
}

// A box of band columns: a header row of frequencies, then one row per edit kind.
QGridLayout* siatka(QGroupBox* gb, int OdPasma, int DoPasma) {
    // Row 0 holds the headers and column 0 is left for the row labels. Columns count from the
    // box's own first band, so in a box that starts at band 6, band 6 sits in column 1.
    auto* g = new QGridLayout(gb);
    for (int b = OdPasma; b <= DoPasma; ++b)
        g->addWidget(etykieta(gb, naglowek(b)), 0, 1 + b - OdPasma);
    return g;
}

// One row of a box: its label and, per band, the edit made by name (prefix + band + suffix).
template <class Pasmo, std::size_t N>
void wiersz(QGroupBox* gb, QGridLayout* g, int Wiersz, const QString& Opis, std::array<Pasmo, N>& Pasma,
            int OdPasma, int DoPasma, QLineEdit* Pasmo::*Pole, const QString& Przed, const QString& Po,
            bool TylkoOdczyt) {
    // The pointer to member lets one routine fill any edit field of either Pasmo1 or Pasmo2.
    g->addWidget(etykieta(gb, Opis), Wiersz, 0);
    for (int b = OdPasma; b <= DoPasma; ++b) {
        QLineEdit* e = edycja(gb, Przed + SufiksTercji(b) + Po, TylkoOdczyt);
        // The tag is the band index in the array, not the grid column. PasmoEdycji reads it to get
        // from an edit back to its band.
        e->setProperty("Tag", b);
        Pasma[b].*Pole = e;
        g->addWidget(e, Wiersz, 1 + b - OdPasma);
    }
}

// 10 log10(T/480) + L: the 8-hour level of a level over T minutes.
QString poziom8h(int T, float L) {
    // For T = 240 and L = 100 the term is 10 log10(0.5) = -3.01, which gives about 96.99; for T =
    // 480 it is 0 and L comes back unchanged. The divisor must stay 480.0, since integer division
    // would cut 240/480 to 0.
    return F(float(10 * std::log10(T / 480.0) + L));
}

} // namespace ultra

// Both sets of edits are made whatever the version, because PokazPom and CzytajPom go through all
// of them without checking for null.
TvofrmHalasUltra::TvofrmHalasUltra() {
    setObjectName(u"vofrmHalasUltra"_s);
    UtworzWersje1();
    UtworzWersje2();
}

// The form comes from the current registry under its class name, so which instance is returned
// depends on the registry that is current at the time of the call.
TvofrmHalasUltra& TvofrmHalasUltra::Forma() {
    return framework::FamilyRegistry::current().panelForm<TvofrmHalasUltra>(u"TvofrmHalasUltra"_s);
}

void TvofrmHalasUltra::UtworzWersje1() {
    using ultra::wiersz;
    using P = Pasmo1;
    // Band ranges in the builders are inclusive, hence the last index and not the count.
    const int ostatnie = kPasmaTercjowe - 1;
    gbHalasUltraZmierz = new QGroupBox(u"Hałas Ultradźwiękowy "_s, this);
    gbHalasUltraZmierz->setObjectName(u"gbHalasUltraZmierz"_s);
    QGridLayout* g = ultra::siatka(gbHalasUltraZmierz, 0, ostatnie);
    wiersz(gbHalasUltraZmierz, g, 1, u"zmierzone* :"_s, Pasma1, 0, ostatnie, &P::eMaks, u"eMaks"_s, {},
           false);
    wiersz(gbHalasUltraZmierz, g, 2, u"maksymalnie dopuszczalne:"_s, Pasma1, 0, ostatnie, &P::eDopMaks,
           u"eDopMaks"_s, {}, true);
    g->addWidget(etykieta(gbHalasUltraZmierz, u"Czas ekspozycji  [min]  *:"_s), 3, 0);
    g->addWidget(eT = edycja(gbHalasUltraZmierz, u"eT"_s, false), 3, 1);
    lPrzekr = etykieta(gbHalasUltraZmierz, u"FALSE"_s, u"lPrzekr"_s);
    // Hidden explicitly, so showing the parent box does not reveal it. The label only mirrors
    // PrzekrMaksUltra as TRUE or FALSE text, written by UstawPrzekroczenie.
    lPrzekr->setVisible(false);
    g->addWidget(lPrzekr, 3, 2);
    auto* uwaga =
        etykieta(gbHalasUltraZmierz,
                 u"*)  dla wielu czynności - podać wartości zmierzone i czas ekspozycji, dla tej czynności, "
                 u"dla której występują największe przekroczenia wartości maksymalnie dopuszczalnych lub "
                 u"wartości zmierzone są do wartości maksymalnie dop. najbardziej  zbliżone"_s);
    uwaga->setWordWrap(true);
    g->addWidget(uwaga, 4, 0, 1, kPasmaTercjowe + 1);
    connect(eT, &QLineEdit::editingFinished, this, db::guard([this] { eTExit(); }, this));

    // The bands are split over two boxes with identical rows. The two ranges must together cover 0
    // to the last band without a gap, or some Pasma1 edits would never be created.
    const struct {
        QGroupBox** gb;
        const char16_t *nazwa, *tytul;
        int od, doP;
    } pola[] = {{&gbHalasUltra1, u"gbHalasUltra1", u"Hałas Ultradźwiękowy (10-31,5 Hz) ", 0, 5},
                {&gbHalasUltra2, u"gbHalasUltra2", u"Hałas Ultradźwiękowy (40 - 100 Hz)", 6, ostatnie}};
    for (const auto& p : pola) {
        QGroupBox* gb = *p.gb = new QGroupBox(QString::fromUtf16(p.tytul), this);
        gb->setObjectName(QString::fromUtf16(p.nazwa));
        QGridLayout* s = ultra::siatka(gb, p.od, p.doP);
        // The order of this table is the order of the rows on screen. Only the level row can be
        // typed into; limits and multiples are read-only because the code fills them.
        const struct {
            const char16_t* opis;
            QLineEdit* P::*pole;
            const char16_t* przed;
            const char16_t* po;
            bool tylkoOdczyt;
        } wiersze[] = {
            {u"Poziom ciśnienia akustycznego w pasmach tercjowych [dB] (dla 8-godzinnej ekspozycji):",
             &P::eZmPoz, u"eZmPoz", u"", false},
            {u"Wartość dopuszczalna:", &P::eDopPoz, u"eDopPoz", u"", true},
            {u"Krotność:", &P::eKrPoz, u"eKrPoz", u"", true},
            {u"Ciężarne:", &P::eDopPozK, u"eDopPozK", u"", true},
            {u"Krotność:", &P::eKrPozK, u"eKrPozK", u"", true},
            {u"Młodociani:", &P::eDopPozM, u"eDopPozM", u"", true},
            {u"Krotność:", &P::eKrPozM, u"eKrPozM", u"", true},
        };
        // Rows start at 1, below the frequency headers.
        int r = 1;
        for (const auto& w : wiersze)
            wiersz(gb, s, r++, QString::fromUtf16(w.opis), Pasma1, p.od, p.doP, w.pole,
                   QString::fromUtf16(w.przed), QString::fromUtf16(w.po), w.tylkoOdczyt);
    }
    // This loop has to follow the box loop, which creates the eZmPoz edits. The band is captured
    // by value, so each handler keeps its own index after the loop ends.
    for (int b = 0; b < kPasmaTercjowe; ++b) {
        // editingFinished comes from the user leaving the edit or pressing Enter, not from
        // setText. The handlers can therefore write to each other's edits without setting off a
        // chain of calls.
        connect(Pasma1[b].eZmPoz, &QLineEdit::editingFinished, this,
                db::guard([this, b] { Wyznacz(b); }, this));
        connect(Pasma1[b].eMaks, &QLineEdit::editingFinished, this,
                db::guard([this, b] { WyznaczPrzekr(b); }, this));
    }
}

// Three boxes share the Pasma2 array. The same level appears in more than one of them, under
// separate edits, and ObliczKrotnosc2 keeps the adults' copy equal to the copy that Wersja
// selects.
void TvofrmHalasUltra::UtworzWersje2() {
    using ultra::wiersz;
    using P = Pasmo2;
    const int ostatnie = kPasmaTercjowe2 - 1;
    struct Wiersz {
        const char16_t* opis;
        QLineEdit* P::*pole;
        const char16_t* przed;
        const char16_t* po;
        bool tylkoOdczyt;
    };
    // Makes one box with its rows and returns the grid, so that the caller can add further rows
    // below; only the first box makes use of this.
    auto pole = [&](QGroupBox*& gb, const QString& nazwa, const QString& tytul,
                    std::initializer_list<Wiersz> w) {
        gb = new QGroupBox(tytul, this);
        gb->setObjectName(nazwa);
        QGridLayout* s = ultra::siatka(gb, 0, ostatnie);
        int r = 1;
        for (const Wiersz& x : w)
            wiersz(gb, s, r++, QString::fromUtf16(x.opis), Pasma2, 0, ostatnie, x.pole,
                   QString::fromUtf16(x.przed), QString::fromUtf16(x.po), x.tylkoOdczyt);
        return s;
    };
    QGridLayout* s21 = pole(gbHalasUltra21, u"gbHalasUltra21"_s, u"Hałas Ultradźwiękowy"_s,
                            {{u"Wartości równoważne Leq8h lub Leqw", &P::eL, u"eL", u"", false},
                             {u"Wartość dopuszczalna:", &P::eDopL, u"eDopL", u"", true},
                             {u"Krotność:", &P::eKrL, u"eKrL", u"", true},
                             {u"Wartości wybrane Lmax", &P::eMax, u"eMax", u"", false},
                             {u"Wartość dopuszczalna:", &P::eDopMax, u"eDopMax", u"", true},
                             {u"Krotność:", &P::eKrMax, u"eKrMax", u"", true}});
    // The uncertainty panels below the grid.
    const struct {
        QWidget** panel;
        const char16_t* nazwa;
        QLineEdit* P::*pole;
        const char16_t* po;
        // The grid row of the panel: the header takes row 0 and the six edit rows take 1 to 6, so
        // the uncertainties go to 7 and 8.
        int wiersz;
    } cnp[] = {{&pCNP1, u"pCNP1", &P::eLNP, u"NP", 7}, {&pCNP2, u"pCNP2", &P::eMaxNP, u"NP", 8}};
    for (const auto& c : cnp) {
        // Each uncertainty row is a widget of its own, which lets UstawWidocznosc show or hide the
        // label and all its edits with one call.
        auto* p = new QWidget(gbHalasUltra21);
        p->setObjectName(QString::fromUtf16(c.nazwa));
        auto* l = new QGridLayout(p);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(etykieta(p, u"Niepe- wność"_s), 0, 0);
        for (int b = 0; b <= ostatnie; ++b) {
            // The name must keep "Max" for the maximum levels and must not contain "KM": Wyznacz2
            // picks the level edit that belongs to an uncertainty from these parts of the name.
            const QString przed = c.pole == &P::eLNP ? u"eL"_s : u"eMax"_s;
            QLineEdit* e = edycja(p, przed + SufiksTercji(b) + QString::fromUtf16(c.po), false);
            e->setProperty("Tag", b);
            // The member access c.pole binds tighter than .*, so this reads as
            // Pasma2[b].*(c.pole).
            Pasma2[b].*c.pole = e;
            l->addWidget(e, 0, 1 + b);
            connect(e, &QLineEdit::editingFinished, this, db::guard([this, e] { eCNPExit(e); }, this));
        }
        *c.panel = p;
        s21->addWidget(p, c.wiersz, 0, 1, kPasmaTercjowe2 + 1);
    }
    // Here the equivalent level has separate limits for juveniles and pregnant women, while the
    // maximum level has one limit for both. The "KM" at the end of the level names is what
    // Wyznacz2 looks for.
    pole(gbHalasUltra22, u"gbHalasUltra22"_s, u"Hałas Ultradźwiękowy (młodociani/ciężarne)"_s,
         {{u"Wartości równoważne Leq8h lub Leqw", &P::eLKM, u"eL", u"KM", false},
          {u"Młodociani:", &P::eDopLM, u"eDopLM", u"", true},
          {u"Krotność:", &P::eKrLM, u"eKrLM", u"", true},
          {u"Ciężarne:", &P::eDopLK, u"eDopLK", u"", true},
          {u"Krotność:", &P::eKrLK, u"eKrLK", u"", true},
          {u"Wartości wybrane Lmax", &P::eMaxKM, u"eMax", u"KM", false},
          {u"Wartość dopuszczalna:", &P::eDopMaxKM, u"eDopMax", u"KM", true},
          {u"Krotność:", &P::eKrMaxKM, u"eKrMax", u"KM", true}});
    // The reverse of the previous box: one limit for the equivalent level and separate ones for
    // the maximum level. ObliczKrotnosc2 works with these edits when Wersja is 4.
    pole(gbHalasUltra23, u"gbHalasUltra23"_s, u"Hałas Ultradźwiękowy (młodociani/ciężarne)"_s,
         {{u"Wartości równoważne Leq8h lub Leqw", &P::eLKM_1, u"eL", u"KM_1", false},
          {u"Wartość dopuszczalna:", &P::eDopLKM_1, u"eDopLKM", u"_1", true},
          {u"Krotność:", &P::eKrLKM_1, u"eKrLKM", u"_1", true},
          {u"Wartości wybrane Lmax", &P::eMaxKM_1, u"eMax", u"KM_1", false},
          {u"Ciężarne:", &P::eDopMaxK_1, u"eDopMax", u"K_1", true},
          {u"Krotność:", &P::eKrMaxK_1, u"eKrMax", u"K_1", true},
          {u"Młodociani:", &P::eDopMaxM_1, u"eDopMax", u"M_1", true},
          {u"Krotność:", &P::eKrMaxM_1, u"eKrMax", u"M_1", true}});
    for (P& b : Pasma2) {
        for (QLineEdit* e : {b.eL, b.eMax, b.eLKM, b.eMaxKM})
            connect(e, &QLineEdit::editingFinished, this, db::guard([this, e] { Wyznacz2(e); }, this));
        // These names contain "KM" as well, so Wyznacz2 would take them for the eLKM and eMaxKM
        // edits of the other box. They need their own handler.
        for (QLineEdit* e : {b.eLKM_1, b.eMaxKM_1})
            connect(e, &QLineEdit::editingFinished, this, db::guard([this, e] { Wyznacz3(e); }, this));
    }
}

int TvofrmHalasUltra::PasmoEdycji(const QLineEdit* e) {
    // An edit without a Tag yields 0 and so counts as band 0. The clamp keeps the result a valid
    // index into Pasma2 whatever the property holds.
    return std::clamp(e->property("Tag").toInt(), 0, kPasmaTercjowe2 - 1);
}

double TvofrmHalasUltra::CzasOgolem() {
    // A total time that cannot be read counts as 0. In eTExit a single time of, say, 240 minutes
    // is then longer than the total and brings up the message.
    return core::TryStrToFloat(czasEkspozycji()).value_or(0);
}

// ---------------------------------------------------------------------------------------
// Showing and reading a measurement

void TvofrmHalasUltra::PokazPom(const TPomCzynnikaHalasUltraFiz& P) {
    using core::KrotnoscCisn;
    using core::KrotnoscEnerg;
    // One record feeds every copy of a value, for all versions at once. Equivalent levels get
    // their multiple from KrotnoscEnerg and maximum levels from KrotnoscCisn; ObliczKrotnosc2 must
    // use the same pairing, or a multiple would change when the user merely leaves an edit.
    for (int i = 0; i < kPasmaTercjowe2; ++i) {
        const PasmoTercjowe& d = P.Pasma[i];
        const Pasmo2& e = Pasma2[i];
        const struct {
            QLineEdit* e;
            float v;
        } wartosci[] = {{e.eL, d.Leq},
                        {e.eDopL, d.DopPoz},
                        {e.eKrL, KrotnoscEnerg(d.Leq, d.DopPoz)},
                        {e.eDopLM, d.DopPozM},
                        {e.eKrLM, KrotnoscEnerg(d.Leq, d.DopPozM)},
                        {e.eDopLK, d.DopPozK},
                        {e.eKrLK, KrotnoscEnerg(d.Leq, d.DopPozK)},
                        {e.eMax, d.LMaks},
                        {e.eDopMax, d.DopMaks},
                        {e.eKrMax, KrotnoscCisn(d.LMaks, d.DopMaks)},
                        {e.eLNP, d.LeqNP},
                        {e.eMaxNP, d.LMaksNP},
                        {e.eLKM, d.Leq},
                        {e.eMaxKM, d.LMaks},
                        {e.eDopMaxKM, d.DopMaks},
                        {e.eKrMaxKM, KrotnoscCisn(d.LMaks, d.DopMaks)},
                        {e.eLKM_1, d.Leq},
                        {e.eDopLKM_1, d.DopPozM},
                        {e.eKrLKM_1, KrotnoscEnerg(d.Leq, d.DopPozM)},
                        {e.eMaxKM_1, d.LMaks},
                        {e.eDopMaxK_1, d.DopMaksK},
                        {e.eKrMaxK_1, KrotnoscCisn(d.LMaks, d.DopMaksK)},
                        {e.eDopMaxM_1, d.DopMaks},
                        {e.eKrMaxM_1, KrotnoscCisn(d.LMaks, d.DopMaks)}};
        for (const auto& w : wartosci)
            w.e->setText(F(w.v));
    }
    // The version 1 edits take their levels from ZmPoz and ZmMaks, not from Leq and LMaks, but
    // share the limit fields with the other set. Both kinds of multiple use KrotnoscCisn here, as
    // in ObliczKrotnosc.
    for (int i = 0; i < kPasmaTercjowe; ++i) {
        const PasmoTercjowe& d = P.Pasma[i];
        const Pasmo1& e = Pasma1[i];
        const struct {
            QLineEdit* e;
            float v;
        } wartosci[] = {{e.eZmPoz, d.ZmPoz},
                        {e.eDopPoz, d.DopPoz},
                        {e.eKrPoz, KrotnoscCisn(d.ZmPoz, d.DopPoz)},
                        {e.eDopPozM, d.DopPozM},
                        {e.eKrPozM, KrotnoscCisn(d.ZmPoz, d.DopPozM)},
                        {e.eDopPozK, d.DopPozK},
                        {e.eKrPozK, KrotnoscCisn(d.ZmPoz, d.DopPozK)},
                        {e.eMaks, d.ZmMaks},
                        {e.eDopMaks, d.DopMaks}};
        for (const auto& w : wartosci)
            w.e->setText(F(w.v));
    }
    eT->setText(QString::number(P.CzasCzyn));
    // Must come after the loop above, because it compares the texts of eMaks and eDopMaks and not
    // the fields of P.
    UstawPrzekroczenie();
    Wersja = P.Wersja;
}

// Works the flag out afresh over all version 1 bands, so correcting the one band that was too high
// clears it. The comparison is strict: 110 against a limit of 110 is no exceedance, 110.1 is.
void TvofrmHalasUltra::UstawPrzekroczenie() {
    PrzekrMaksUltra = false;
    for (const Pasmo1& p : Pasma1)
        PrzekrMaksUltra = PrzekrMaksUltra || liczba(p.eMaks) > liczba(p.eDopMaks);
    lPrzekr->setText(PrzekrMaksUltra ? u"TRUE"_s : u"FALSE"_s);
}

void TvofrmHalasUltra::CzytajPom(TPomCzynnikaHalasUltraFiz& P) const {
    // The values are gathered in a copy and assigned in the last step, so an exception on the way
    // leaves P as it was.
    DaneHalasUltra d = P;
    for (int i = 0; i < kPasmaTercjowe; ++i) {
        d.Pasma[i].ZmPoz = czytaj(Pasma1[i].eZmPoz);
        d.Pasma[i].ZmMaks = czytaj(Pasma1[i].eMaks);
    }
    // Only the adults' edits are read. The copies in the boxes for pregnant women and juveniles
    // need no reading, since ObliczKrotnosc2 carries a level typed there over to eL or eMax.
    for (int i = 0; i < kPasmaTercjowe2; ++i) {
        d.Pasma[i].Leq = czytaj(Pasma2[i].eL);
        d.Pasma[i].LMaks = czytaj(Pasma2[i].eMax);
        d.Pasma[i].LeqNP = czytaj(Pasma2[i].eLNP);
        d.Pasma[i].LMaksNP = czytaj(Pasma2[i].eMaxNP);
    }
    // The single activity's time is a whole number of minutes.
    bool ok = false;
    // Surrounding spaces are accepted, but an empty text or "12.5" fails and throws.
    const int T = eT->text().trimmed().toInt(&ok);
    if (!ok) throw core::Exception(u"'"_s + eT->text() + u"' is not a valid integer value"_s);
    d.CzasCzyn = T;
    // Assigns only the DaneHalasUltra part of P; whatever the derived class adds stays untouched.
    static_cast<DaneHalasUltra&>(P) = d;
}

// Goes by the version passed in, not by the member Wersja, so it does not depend on PokazPom
// having run.
void TvofrmHalasUltra::UstawWidocznosc(int W) {
    const bool cnp = NiepewnoscWidoczna(RodzajHalasu::HalasUltraFiz, W, core::Opcje().RyzykoCNP);
    pCNP1->setVisible(cnp);
    pCNP2->setVisible(cnp);
}

// ---------------------------------------------------------------------------------------
// Version 1

void TvofrmHalasUltra::ObliczKrotnosc(int b) {
    // One level is set against three limits. The limits are read back from the read-only edits, so
    // they must already have been shown.
    const Pasmo1& p = Pasma1[b];
    const float poz = liczba(p.eZmPoz);
    p.eKrPoz->setText(F(core::KrotnoscCisn(poz, liczba(p.eDopPoz))));
    p.eKrPozM->setText(F(core::KrotnoscCisn(poz, liczba(p.eDopPozM))));
    p.eKrPozK->setText(F(core::KrotnoscCisn(poz, liczba(p.eDopPozK))));
}

void TvofrmHalasUltra::ObliczKrotnoscPasm() {
    for (int b = 0; b < kPasmaTercjowe; ++b)
        ObliczKrotnosc(b);
    // Grading waits until every band is recomputed, so the callback gets one result and not a
    // series of half-updated ones.
    DajOcenePasm();
}

void TvofrmHalasUltra::Wyznacz(int b) {
    QLineEdit* e = Pasma1[b].eZmPoz;
    // A level that is not a number is refused (nothing recomputed).
    if (!sprawdzLiczbe(e, ultra::kZlyFormatUltra)) return;
    // The text is rewritten in the display format first, and the multiples are then computed from
    // that text, so they match the number the user sees.
    e->setText(F(liczba(e)));
    // Over exactly 480 minutes the correction to 8 hours is 10 log10(1) = 0, so both levels are
    // the same number. WyznaczPrzekr makes the same copy in the other direction.
    if (eT->text().trimmed() == u"480"_s) Pasma1[b].eMaks->setText(e->text());
    ObliczKrotnosc(b);
    DajOcenePasm();
}

// Handles a measured level of a single activity: derives the 8-hour level where the time allows
// it, then checks the maximum limits of all bands before any grading by multiples.
void TvofrmHalasUltra::WyznaczPrzekr(int b) {
    QLineEdit* e = Pasma1[b].eMaks;
    if (!sprawdzLiczbe(e, ultra::kZlyFormatUltra)) return;
    e->setText(F(liczba(e)));
    bool ok = false;
    const int T = eT->text().trimmed().toInt(&ok);
    // A level of 0 or an unreadable time leaves the 8-hour level as it stands.
    if (liczba(e) != 0 && ok) {
        if (T == 480) {
            Pasma1[b].eZmPoz->setText(e->text());
            ObliczKrotnosc(b);
        } else if (T == CzasOgolem()) {
            Pasma1[b].eZmPoz->setText(ultra::poziom8h(T, liczba(e)));
            ObliczKrotnosc(b);
        }
    }
    UstawPrzekroczenie();
    // An exceeded maximum settles all four codes regardless of the multiples. The return keeps
    // DajOcenePasm from handing over a second result.
    if (PrzekrMaksUltra) {
        przekazKody({30, 30, 30, 30}, PrzekazOceneHalasUltra);
        return;
    }
    DajOcenePasm();
}

void TvofrmHalasUltra::eTExit() {
    bool ok = false;
    const int T = eT->text().trimmed().toInt(&ok);
    if (!ok) {
        // The time enters a logarithm: only a whole number of minutes is taken.
        ui::prompter().message(u"Niepoprawny format danych liczbowych!!!"_s);
        eT->setFocus();
        return;
    }
    const double Ogolem = CzasOgolem();
    // 480 is tested before the comparison with the total, so it is converted whatever the total
    // is. Bands whose measured level is 0 keep the 8-hour level they have.
    if (T == 480 || T == Ogolem) {
        for (const Pasmo1& p : Pasma1)
            if (liczba(p.eMaks) != 0) p.eZmPoz->setText(ultra::poziom8h(T, liczba(p.eMaks)));
        ObliczKrotnoscPasm();
    } else if (T > Ogolem) {
        ui::prompter().message(
            u" Uwaga! \n\r Czas ekspozycji pojedyńczej czynności nie może być większy\n\r od czasu "
            u"ekspozycji ogółem (zakładka \"Dane ogólne\")"_s);
    } else {
        // Band 0 stands in for all bands, since the exceedance check inside goes through every one
        // of them. No level is converted on this path, because T is neither 480 nor the total. The
        // request for 8-hour values follows only without an exceedance, which would already have
        // fixed the codes.
        WyznaczPrzekr(0);
        if (!PrzekrMaksUltra)
            ui::prompter().message(
                u" Uwaga! \n\r Proszę uzupełnić dane, \n\r wpisując wartości równoważne za 8h dla "
                u"wszystkich czynności razem"_s);
    }
}

void TvofrmHalasUltra::DajOcenePasm() {
    std::array<PasmoPaneluUltra1, kPasmaTercjowe> b;
    for (int i = 0; i < kPasmaTercjowe; ++i) {
        const Pasmo1& p = Pasma1[i];
        // The fields are filled by position and are all plain numbers: the multiples for adults,
        // juveniles and pregnant women, then the measured level and its limit. Two swapped entries
        // would still compile.
        b[i] = {liczba(p.eKrPoz), liczba(p.eKrPozM), liczba(p.eKrPozK), liczba(p.eMaks), liczba(p.eDopMaks)};
    }
    przekazKody(DajOcenePasmUltra(b, PrzekrMaksUltra), PrzekazOceneHalasUltra);
}

// ---------------------------------------------------------------------------------------
// Versions 2 to 4

void TvofrmHalasUltra::Wyznacz2(QLineEdit* Sender) {
    if (!sprawdzLiczbe(Sender, ultra::kZlyFormatUltra)) return;
    const Pasmo2& p = Pasma2[PasmoEdycji(Sender)];
    const QString nazwa = Sender->objectName();
    const bool max = nazwa.contains(u"Max"_s);
    QLineEdit *l = p.eL, *m = p.eMax;
    if (nazwa.contains(u"KM"_s)) {
        l = p.eLKM;
        m = p.eMaxKM;
    }
    for (QLineEdit* e : {l, m})
        e->setText(F(liczba(e)));
    // The level edit is passed on, not Sender, because Sender may be an uncertainty edit, which
    // ObliczKrotnosc2 would not recognise as an equivalent level.
    ObliczKrotnosc2(max ? m : l);
}

// Does the work of Wyznacz2 for the edits ending in "_1". No test for "KM" is needed, as only this
// one pair is connected here.
void TvofrmHalasUltra::Wyznacz3(QLineEdit* Sender) {
    if (!sprawdzLiczbe(Sender, ultra::kZlyFormatUltra)) return;
    const Pasmo2& p = Pasma2[PasmoEdycji(Sender)];
    for (QLineEdit* e : {p.eLKM_1, p.eMaxKM_1})
        e->setText(F(liczba(e)));
    ObliczKrotnosc2(Sender->objectName().contains(u"Max"_s) ? p.eMaxKM_1 : p.eLKM_1);
}

void TvofrmHalasUltra::ObliczKrotnosc2(QLineEdit* E) {
    const Pasmo2& p = Pasma2[PasmoEdycji(E)];
    const float L = liczba(E);
    // The kind of level is decided by comparing pointers, so an edit outside these three is
    // treated as a maximum level.
    const bool poziom = E == p.eL || E == p.eLKM || E == p.eLKM_1;
    // The adults' row and the row of pregnant women and juveniles of the band show one level.
    if (poziom) {
        // Carries the level to its counterpart, whichever of the two was typed. Wersja decides
        // which box holds that counterpart.
        for (QLineEdit* e : {p.eL, Wersja == 4 ? p.eLKM_1 : p.eLKM})
            if (e != E) e->setText(E->text());
        p.eKrL->setText(F(core::KrotnoscEnerg(L, liczba(p.eDopL))));
        p.eKrLM->setText(F(core::KrotnoscEnerg(L, liczba(p.eDopLM))));
        if (Wersja == 4) {
            // One level limit for pregnant women and juveniles.
            p.eKrLK->setText(p.eKrLM->text());
            p.eKrLKM_1->setText(p.eKrLM->text());
        } else {
            p.eKrLK->setText(F(core::KrotnoscEnerg(L, liczba(p.eDopLK))));
        }
    } else {
        for (QLineEdit* e : {p.eMax, Wersja == 4 ? p.eMaxKM_1 : p.eMaxKM})
            if (e != E) e->setText(E->text());
        p.eKrMax->setText(F(core::KrotnoscCisn(L, liczba(p.eDopMax))));
        if (Wersja == 4) {
            // Pregnant women have their own maximum limit in this version. Juveniles take over the
            // adults' multiple, since PokazPom fills eDopMaxM_1 and eDopMax from the same DopMaks.
            p.eKrMaxK_1->setText(F(core::KrotnoscCisn(L, liczba(p.eDopMaxK_1))));
            p.eKrMaxM_1->setText(p.eKrMax->text());
        } else {
            p.eKrMaxKM->setText(p.eKrMax->text());
        }
    }
    DajOcene(E);
}

void TvofrmHalasUltra::DajOcene(QLineEdit* Sender) {
    // A null Sender marks a call that does not come from an edit. The flag goes both into the
    // warning state and to przekazOcene.
    PominKomunikat = Sender == nullptr;
    PanelUltra u;
    u.Wersja = Wersja;
    for (int i = 0; i < kPasmaTercjowe2; ++i) {
        const Pasmo2& p = Pasma2[i];
        // Levels come from the adults' edits alone, so ObliczKrotnosc2 has to copy a level typed
        // in another box before calling this.
        const float L = liczba(p.eL), M = liczba(p.eMax), LU = liczba(p.eLNP), MU = liczba(p.eMaxNP);
        // Each group is multiple, level, limit, uncertainty. The three equivalent-level groups
        // share L and LU and the two maximum-level groups share M and MU; only multiple and limit
        // differ.
        u.Pasma[i] = {{liczba(p.eKrL), L, liczba(p.eDopL), LU},
                      {liczba(p.eKrLM), L, liczba(p.eDopLM), LU},
                      {liczba(p.eKrLK), L, liczba(p.eDopLK), LU},
                      {liczba(p.eKrMax), M, liczba(p.eDopMax), MU},
                      {liczba(p.eKrMaxK_1), M, liczba(p.eDopMaxK_1), MU}};
    }
    przekazOcene(DajOceneUltra(u, oknoPomiaru(), stanOstrzezenia(PominKomunikat)), PominKomunikat,
                 PrzekazOceneHalasUltra);
}

void TvofrmHalasUltra::eCNPExit(QLineEdit* Sender) {
    // A refused uncertainty stops here. An accepted one leaves the multiples unchanged, as they do
    // not depend on it, but the grades must be worked out again because DajOcene passes the
    // uncertainties on.
    if (sprawdzNiepewnosc(Sender)) Wyznacz2(Sender);
}

} // namespace kelm::noise
