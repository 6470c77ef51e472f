/*
 * Lays out and fills the printed card: a numbered summary for body and limbs, two lines per
 * frequency component, and a table of measuring points. The constructor declares the columns of
 * the three tables, builds the bands and chains hooks around the report's own. While printing, a
 * step on each band reads the current record and sets the captions of labels found by name. The
 * component step also stores its quantity captions in m_opisy under POMIARID, and the point step
 * looks them up there, so a component has to be printed before its points. The map is emptied at
 * the start of each preparation.
 */
#include "factors/emf/em0300/printouts/em0300_printout.h"

#include "platform/report/fit.h"

#include <memory>

#include "core/delphi.h"
#include "core/main_data.h"
#include "core/number_format.h"
#include "core/report_data.h"
#include "factors/emf/rules/em0300_texts.h"

using namespace Qt::StringLiterals;

namespace kelm::emf {

using report::Band;
using report::Label;

namespace {

// Height of one text line in a band, in the same units as the label positions. Labels made by
// napis are 16 high, which leaves a gap of 2.
constexpr double kWiersz = 18;

// The fill steps return early when this is false, so fields are never read from a closed or empty
// table.
bool jest(const db::Dataset& Ds) {
    return Ds.isOpen() && !Ds.isEmpty();
}

// Callers choose what a null field becomes: -1 where liczba should print a dash, 0 where a plain
// number is wanted.
double wartosc(const db::Dataset& Ds, const QString& Pole, double Brak) {
    const db::Field& f = Ds.fieldByName(Pole);
    return f.isNull() ? Brak : f.asFloat();
}

// "-" for -1, otherwise with the significant digits.
QString liczba(double V, int Cyfry) {
    // The exact comparison works because -1 comes unchanged from wartosc as the mark of a null
    // field. A stored -1 prints as a dash as well.
    return V == -1 ? u"-"_s : core::FormatujLiczbeCyfrZnacz(V, Cyfry);
}

// Runs Krok after the band's own step (the base's number formats).
void poBazie(Band* B, std::function<void()> Krok) {
    // The earlier handler is copied before it is replaced; otherwise the new one would call
    // itself. It runs first, so captions set by Krok have the last word, and only the earlier
    // handler gets the flag that can stop the band from printing.
    auto baza = B->onBeforePrint;
    B->onBeforePrint = [baza, Krok = std::move(Krok)](Band& b, bool& drukuj) {
        if (baza) baza(b, drukuj);
        Krok();
    };
}

} // namespace

TEdEM0300R1Form::~TEdEM0300R1Form() = default;

TEdEM0300R1Form::TEdEM0300R1Form() {
    using db::FieldType;
    Tbl.setTableName(u"PEM0300"_s);
    for (const QString& k : {u"IDSESJAPOM"_s, u"IDCZYNN"_s})
        Tbl.addField(k, FieldType::Integer);
    for (const QString& k : {u"TYPCSTREF"_s, u"TYPKSTREF"_s, u"TYPCEKSP"_s, u"TYPKEKSP"_s, u"TYPZRSTREF"_s})
        Tbl.addField(k, FieldType::SmallInt);
    for (const QString& k : {u"FWCSTREF"_s, u"FWKSTREF"_s, u"SYMCSTREF"_s, u"SYMKSTREF"_s, u"FWCRYZ"_s,
                             u"FWKRYZ"_s, u"MAXWCPOLRYZ"_s, u"MAXWKPOLRYZ"_s, u"FEMAXIMP"_s})
        Tbl.addField(k, FieldType::String, 96);
    for (const QString& k : {u"WARTWCRYZ"_s, u"WARTWKRYZ"_s, u"CZASPSTREF"_s})
        Tbl.addField(k, FieldType::Float);

    PTbl.setTableName(u"PEM0300P"_s);
    PTbl.addField(u"POMIARID"_s, FieldType::Integer);
    for (const QString& k :
         {u"PRZEDZFZM"_s, u"FZMJEDN"_s, u"WARTWIELK"_s, u"WART1JEDN"_s, u"WART2JEDN"_s, u"TYPPOLA"_s})
        PTbl.addField(k, FieldType::String, 16);
    for (const QString& k : {u"RODZCSTREF"_s, u"RODZKSTREF"_s})
        PTbl.addField(k, FieldType::SmallInt);
    for (const QString& k : {u"WARTFZM"_s, u"WARTEMAXIMP"_s, u"WART1MAX"_s, u"WART2MAX"_s, u"WART2MAXKON"_s,
                             u"KRDOZ1"_s, u"KRDOZ2"_s, u"KRDOZ2KON"_s})
        PTbl.addField(k, FieldType::Float);
    // Components follow each other by POMIARID, and the points below use the same leading order,
    // so both parts of the card list the frequencies in the same sequence.
    PTbl.setOrderBy(u"ID,POMIARID"_s);

    // Unlike the two tables above, this one is opened and closed by this class, in the report
    // hooks further down.
    PPTbl.setObjectName(u"PPTbl"_s);
    PPTbl.setTableName(u"PEM0300PP"_s);
    PPTbl.setReadOnly(true);
    for (const QString& k : {u"ID"_s, u"POMIARID"_s, u"NRPOM"_s})
        PPTbl.addField(k, FieldType::Integer);
    for (const QString& k : {u"SYMBPNT"_s, u"CZYNNOSC"_s, u"SYMBZR"_s, u"PIONTYP"_s, u"CZESCCIALA"_s})
        PPTbl.addField(k, FieldType::String, 75);
    for (const QString& k : {u"WARTEZM"_s, u"WYSEZM"_s, u"WARTHZM"_s, u"WYSHZM"_s, u"CZASEKSP"_s})
        PPTbl.addField(k, FieldType::Float);
    PPTbl.setOrderBy(u"ID,POMIARID,NRPOM"_s);

    // The first two builders work on bands that already exist, the third adds bands of its own and
    // ties them to PPTbl, whose columns must be declared by then.
    podsumowanie();
    skladowe();
    punkty();

    // The points of the printed card, for each preparation; the captions start empty.
    report::Report::Hook przed = QuickReport.onBeforePrint;
    QuickReport.onBeforePrint = [this, przed](report::Report& r) {
        // The earlier hook goes first, so the card's ID is read below from Tbl in the state that
        // hook leaves it in.
        if (przed) przed(r);
        // Captions from a previous preparation would otherwise be given to points of another card
        // that happen to have the same POMIARID.
        m_opisy.clear();
        PPTbl.close();
        // With no card to print, the condition falls back to ID 0. The table is closed above
        // before its condition changes and opened again afterwards, so the points match the card
        // being printed.
        PPTbl.setCondition(u"ID = :ID"_s, {{u"ID"_s, jest(Tbl) ? Tbl.fieldByName(u"ID"_s).asInteger() : 0}});
        PPTbl.open(core::MainData().Karty());
    };
    report::Report::Hook po = QuickReport.onAfterPrint;
    QuickReport.onAfterPrint = [this, po](report::Report& r) {
        if (po) po(r);
        PPTbl.close();
    };
}

Label* TEdEM0300R1Form::napis(Band* B, const QString& Nazwa, double X, double Y, double W,
                              const QString& Tekst) {
    return B->addLabel(Nazwa, X, Y, W, 16, Tekst);
}

// ---- the card's summary

void TEdEM0300R1Form::podsumowanie() {
    uzyjPasma(PrimaryMeas1, Tbl);
    Band* h = PrimaryMeas;
    // These headings belong to a layout with a single value column. Those the band does not have
    // are skipped; the two new headings stand at the same x as the value labels below, 390 for the
    // body and 555 for the limbs.
    for (const QString& k : {u"QRLabel23"_s, u"lZmierzona"_s, u"lWartDop"_s, u"lDopuszczalna"_s,
                             u"lKrotnosc"_s, u"lJednostka"_s})
        if (auto* l = h->control<Label>(k)) l->setVisible(false);
    napis(h, u"lCialo"_s, 390, 18, 160, u"Ciało"_s);
    napis(h, u"lKonczyny"_s, 555, 18, 163, u"Kończyny"_s);
    h->setHeight(36);

    Band* b = PrimaryMeas1;
    const struct {
        const char16_t* opis;
        const char16_t* cialo;
        const char16_t* konczyny;
    } wiersze[] = {
        {u"Czestotliwości uwzględnione w ocenie ryzyka :", u"FWCRYZ", u"FWKRYZ"},
        {u"Strefy na stanowisku pracownika :", u"TYPCSTREF", u"TYPKSTREF"},
        {u"Czestotliwości przy których występują strefy :", u"FWCSTREF", u"FWKSTREF"},
        {u"Symbole źródeł strefy :", u"SYMCSTREF", u"SYMKSTREF"},
        {u"Ekspozycja pracownika :", u"TYPCEKSP", u"TYPKEKSP"},
        {u"Wartości wskaźnika W :", u"WARTWCRYZ", u"WARTWKRYZ"},
        {u"Częstotliwości, dla których występują przekroczenia dopuszczalnej wartości impulsu :", u"FEMAXIMP",
         nullptr},
    };
    double y = 0;
    int nr = 1;
    // The labels of each line; a line is as high as its longest text wrapped (set when printing).
    auto linie = std::make_shared<std::vector<std::vector<Label*>>>();
    for (const auto& w : wiersze) {
        std::vector<Label*> linia;
        linia.push_back(napis(b, u"lNr"_s + QString::number(nr), 0, y, 30, QString::number(nr) + u'.'));
        Label* opis = napis(b, u"lOpis"_s + QString::number(nr), 35, y, 350, QString::fromUtf16(w.opis));
        opis->setWordWrap(true);
        linia.push_back(opis);
        if (w.konczyny) {
            linia.push_back(napis(b, u"l"_s + QString::fromUtf16(w.cialo), 390, y, 160));
            linia.push_back(napis(b, u"l"_s + QString::fromUtf16(w.konczyny), 555, y, 163));
            y += kWiersz;
        } else {
            opis->setHeight(32);
            // The single value takes the width of both columns: 390 + 328 = 718, the same right
            // edge as 555 + 163 for the limbs.
            linia.push_back(napis(b, u"l"_s + QString::fromUtf16(w.cialo), 390, y, 328));
            y += 2 * kWiersz;
        }
        linie->push_back(linia);
        ++nr;
    }
    // Provisional height: six lines of 18 and one of 36 give 144. The print step replaces it once
    // the texts are known.
    b->setHeight(y);
    poBazie(b, [this, b, linie] {
        if (!jest(Tbl)) return;
        auto tekst = [this](const QString& k) { return Tbl.fieldByName(k).asString(); };
        auto pokaz = [b](const QString& k, const QString& t) {
            b->control<Label>(u"l"_s + k)->setCaption(t);
        };
        for (const QString& k : {u"FWCRYZ"_s, u"FWKRYZ"_s, u"FWCSTREF"_s, u"FWKSTREF"_s, u"SYMCSTREF"_s,
                                 u"SYMKSTREF"_s, u"FEMAXIMP"_s})
            pokaz(k, tekst(k));
        pokaz(u"TYPCSTREF"_s, TekstStrefyEM(Tbl.fieldByName(u"TYPCSTREF"_s).asInteger()));
        pokaz(u"TYPKSTREF"_s, TekstStrefyEM(Tbl.fieldByName(u"TYPKSTREF"_s).asInteger()));
        pokaz(u"TYPCEKSP"_s, TekstEkspozycjiEM(Tbl.fieldByName(u"TYPCEKSP"_s).asInteger()));
        pokaz(u"TYPKEKSP"_s, TekstEkspozycjiEM(Tbl.fieldByName(u"TYPKEKSP"_s).asInteger()));
        for (const QString& k : {u"WARTWCRYZ"_s, u"WARTWKRYZ"_s}) {
            const double v = wartosc(Tbl, k, 0);
            // The number format is picked from the value itself, and a null index is printed as 0.
            pokaz(k, core::FormatFloat(core::DajFormatLiczby(v), v));
        }
        // Each line as high as its texts wrapped, the lines under each other.
        double gora = 0;
        for (const std::vector<Label*>& linia : *linie) {
            // A line with two values has four labels and starts from 18; the impulse line has
            // three and starts from 36, since its long description needs two lines even before
            // wrapping is measured.
            double wysokosc = linia.size() > 3 ? kWiersz : 2 * kWiersz;
            for (Label* l : linia) {
                l->setTop(gora);
                // The band is reused from card to card, so each label goes back to one line before
                // it is measured; a height left by a longer text must not carry over.
                l->setHeight(16);
                // The tallest label decides, plus the gap of 2. If the highest text of a line
                // measures 48, the line becomes 50 high and the next one starts 50 lower.
                wysokosc = std::max(wysokosc, report::wrapToText(*l, l->caption()) + 2);
            }
            gora += wysokosc;
        }
        b->setHeight(gora);
    });
}

// ---- two lines per component

std::pair<QString, QString> TEdEM0300R1Form::OpisyWielkosci(const QString& W) {
    if (W == u"E"_s) return {u"E :"_s, {}};
    if (W == u"H"_s) return {u"H :"_s, {}};
    if (W == u"E+H"_s) return {u"E :"_s, u"H :"_s};
    if (W == u"S"_s) return {u"S :"_s, {}};
    if (W == u"E+B"_s) return {u"E :"_s, u"B :"_s};
    return {};
}

void TEdEM0300R1Form::skladowe() {
    uzyjPasma(Detail, PTbl);
    Band* h = PrimaryPMeas;
    h->control<Label>(u"lSzczDanePom"_s)->setCaption({});
    const struct {
        const char16_t* nazwa;
        double x, w;
        const char16_t* tekst;
    } naglowek[] = {
        {u"lCzest", 28, 80, u"Częstotliwość uwzględniona w ocenie"},
        {u"lPrzedz", 110, 85, u"Rzeczywisty przedział częstotliw."},
        {u"lMaksEksp", 250, 240, u"Maksymalna ekspozycja pracownika"},
        {u"lKrDozy", 495, 92, u"Krotność dozy"},
        {u"lStrefy", 590, 85, u"Strefy na stanowisku pracownika :"},
        {u"lEMaxImp", 677, 41, u"E max imp"},
    };
    for (const auto& n : naglowek) {
        Label* l = napis(h, QString::fromUtf16(n.nazwa), n.x, 2, n.w, QString::fromUtf16(n.tekst));
        l->setWordWrap(true);
        l->setHeight(32);
    }
    napis(h, u"lEMaxImpJedn"_s, 677, 34, 41, u"[kV/m]"_s);
    h->setHeight(52);

    Band* b = Detail;
    // Two lines per component, the body at 0 and the limbs at 18.
    b->setHeight(2 * kWiersz);
    napis(b, u"lPomiarId"_s, 0, 0, 25);
    napis(b, u"lCzestotliwosc"_s, 28, 0, 80);
    napis(b, u"lPrzedzial"_s, 110, 0, 85);
    napis(b, u"lCialoSkl"_s, 198, 0, 50, u"ciało"_s);
    napis(b, u"lKonczynySkl"_s, 198, kWiersz, 50, u"kończyny"_s);
    for (const auto& [y, sufiks] : {std::pair{0.0, u"C"_s}, std::pair{kWiersz, u"K"_s}}) {
        // The first quantity has labels only in the body's line; the limbs' line starts with the
        // second quantity.
        if (sufiks == u"C"_s) {
            napis(b, u"lOpis1"_s + sufiks, 250, y, 25);
            napis(b, u"lWart1Max"_s, 277, y, 50);
            napis(b, u"lJedn1"_s + sufiks, 329, y, 40);
        }
        napis(b, u"lOpis2"_s + sufiks, 372, y, 25);
        // The value labels are named after their fields and not by suffix, so the two names are
        // chosen here.
        napis(b, (sufiks == u"C"_s ? u"lWart2Max"_s : u"lWart2MaxKon"_s), 399, y, 50);
        napis(b, u"lJedn2"_s + sufiks, 451, y, 40);
        napis(b, u"lStrefa"_s + sufiks, 590, y, 85);
    }
    napis(b, u"lKrDoz1"_s, 495, 0, 45);
    napis(b, u"lKrDoz2"_s, 542, 0, 45);
    napis(b, u"lKrDoz2Kon"_s, 542, kWiersz, 45);
    napis(b, u"lEMaxImpWart"_s, 677, 8, 41);
    poBazie(b, [this] { skladowaPrzedDrukiem(); });
}

// Labels are shared by all components, so captions and visibility are set anew for each record,
// also back to visible when a component with two quantities follows one with a single quantity.
void TEdEM0300R1Form::UstawOpisyWielkosci() {
    const auto [o1, o2] = OpisyWielkosci(PTbl.fieldByName(u"WARTWIELK"_s).asString());
    Band* b = Detail;
    b->control<Label>(u"lOpis1C"_s)->setCaption(o1);
    b->control<Label>(u"lOpis2C"_s)->setCaption(o2);
    b->control<Label>(u"lOpis2K"_s)->setCaption(o2);
    b->control<Label>(u"lWart2Max"_s)->setVisible(!o2.isEmpty());
    b->control<Label>(u"lWart2MaxKon"_s)->setVisible(!o2.isEmpty());
    // Kept for the points, which are printed from another table and have no quantity code among
    // their columns.
    m_opisy[PTbl.fieldByName(u"POMIARID"_s).asInteger()] = {o1, o2};
}

void TEdEM0300R1Form::skladowaPrzedDrukiem() {
    if (!jest(PTbl)) return;
    Band* b = Detail;
    auto pokaz = [b](const QString& k, const QString& t) { b->control<Label>(k)->setCaption(t); };
    // The value -1 marks a missing reading; it prints as a dash, and the checks for >= 0 below
    // then leave out the unit beside it.
    const double w1 = wartosc(PTbl, u"WART1MAX"_s, -1);
    const double w2 = wartosc(PTbl, u"WART2MAX"_s, -1);
    const double wk = wartosc(PTbl, u"WART2MAXKON"_s, -1);
    const QString j1 = PTbl.fieldByName(u"WART1JEDN"_s).asString();
    const QString j2 = PTbl.fieldByName(u"WART2JEDN"_s).asString();
    pokaz(u"lPomiarId"_s, QString::number(PTbl.fieldByName(u"POMIARID"_s).asInteger()));
    pokaz(u"lCzestotliwosc"_s, core::FormatujLiczbe(wartosc(PTbl, u"WARTFZM"_s, 0)) + u' ' +
                                   PTbl.fieldByName(u"FZMJEDN"_s).asString());
    pokaz(u"lPrzedzial"_s, PTbl.fieldByName(u"PRZEDZFZM"_s).asString());
    UstawOpisyWielkosci();
    // Relies on the call just above, which has stored the entry for this POMIARID.
    const bool opis2 = !m_opisy[PTbl.fieldByName(u"POMIARID"_s).asInteger()].second.isEmpty();
    pokaz(u"lWart1Max"_s, liczba(w1, 1));
    pokaz(u"lWart2Max"_s, opis2 ? liczba(w2, 1) : QString());
    pokaz(u"lWart2MaxKon"_s, opis2 ? liczba(wk, 1) : QString());
    pokaz(u"lJedn1C"_s, w1 >= 0 ? j1 : QString());
    pokaz(u"lJedn2C"_s, w2 >= 0 ? j2 : QString());
    pokaz(u"lJedn2K"_s, wk >= 0 ? j2 : QString());
    pokaz(u"lKrDoz1"_s, liczba(wartosc(PTbl, u"KRDOZ1"_s, -1), 1));
    pokaz(u"lKrDoz2"_s, liczba(wartosc(PTbl, u"KRDOZ2"_s, -1), 1));
    pokaz(u"lKrDoz2Kon"_s, liczba(wartosc(PTbl, u"KRDOZ2KON"_s, -1), 1));
    // The zone code is meaningful only with a reading behind it: the body's zone stays blank when
    // both of its values are missing.
    pokaz(u"lStrefaC"_s,
          w1 < 0 && w2 < 0 ? QString() : TekstStrefyEM(PTbl.fieldByName(u"RODZCSTREF"_s).asInteger()));
    // Three cases for the limbs: "nie dotyczy" when the component has no second quantity, blank
    // when it has one but no limb reading, and otherwise the text of the zone code.
    pokaz(u"lStrefaK"_s, !opis2   ? u"nie dotyczy"_s
                         : wk < 0 ? QString()
                                  : TekstStrefyEM(PTbl.fieldByName(u"RODZKSTREF"_s).asInteger()));
    pokaz(u"lEMaxImpWart"_s, PTbl.fieldByName(u"TYPPOLA"_s).asString() == u"T"_s
                                 ? core::FormatujLiczbe(wartosc(PTbl, u"WARTEMAXIMP"_s, 0))
                                 : u"nie dotyczy"_s);
}

// ---- the measuring points

void TEdEM0300R1Form::punkty() {
    // The points form a detail band of their own beside the component band, with a heading that is
    // 54 high: the column titles start at 20, are 32 high and leave 2 below.
    qrbPunkty = QuickReport.addSubDetail(u"qrbPunkty"_s, kWiersz);
    qrbPunkty->setDataSource(zrodlo(PPTbl));
    qrbPunkty->setPrintIfEmpty(false);
    qrbPunktyNaglowek = QuickReport.addSubDetailHeader(u"qrbPunktyNaglowek"_s, qrbPunkty, 54);
    Band* h = qrbPunktyNaglowek;
    napis(h, u"lPunkty"_s, 0, 2, 718, u"Szczegółowe dane pomiarowe dla każdej z częstotliwości"_s)
        ->setBold(true);
    // Each quantity title covers two labels of the row beneath: 436 + 72 = 508 is also the end of
    // the value label at 460 + 48, after its caption at 436. A change of position here has to be
    // repeated in the labels below.
    const struct {
        const char16_t* nazwa;
        double x, w;
        const char16_t* tekst;
    } kolumny[] = {
        {u"lPpLp", 0, 25, u"Lp."},
        {u"lPpNrPom", 28, 35, u"Numer pionu pom."},
        {u"lPpSymbPnt", 66, 35, u"Symbol pionu pomiar."},
        {u"lPpSymbZr", 104, 50, u"Symbol źródła"},
        {u"lPpCzynnosc", 157, 180, u"Opis czynności/lokalizacja punktu pomiarowego"},
        {u"lPpPionTyp", 340, 35, u"Typ pionu"},
        {u"lPpNaraz", 378, 55, u"Narażenie"},
        {u"lPpWielk1", 436, 72, u"Wielkość 1"},
        {u"lPpWys1", 511, 35, u"Wys [m]"},
        {u"lPpWielk2", 549, 72, u"Wielkość 2"},
        {u"lPpWys2", 624, 35, u"Wys [m]"},
        {u"lPpCzas", 662, 56, u"Czas ekspoz [godz.]"},
    };
    for (const auto& k : kolumny) {
        Label* l = napis(h, QString::fromUtf16(k.nazwa), k.x, 20, k.w, QString::fromUtf16(k.tekst));
        l->setWordWrap(true);
        l->setHeight(32);
    }
    Band* b = qrbPunkty;
    napis(b, u"lPPomiarId"_s, 0, 0, 25);
    napis(b, u"lPNrPom"_s, 28, 0, 35);
    napis(b, u"lPSymbPnt"_s, 66, 0, 35);
    napis(b, u"lPSymbZr"_s, 104, 0, 50);
    napis(b, u"lPCzynnosc"_s, 157, 0, 180);
    napis(b, u"lPPionTyp"_s, 340, 0, 35);
    napis(b, u"lPNaraz"_s, 378, 0, 55);
    napis(b, u"lPOpis1"_s, 436, 0, 22);
    napis(b, u"lPWartEZm"_s, 460, 0, 48);
    napis(b, u"lPWysEZm"_s, 511, 0, 35);
    napis(b, u"lPOpis2"_s, 549, 0, 22);
    napis(b, u"lPWartHZm"_s, 573, 0, 48);
    napis(b, u"lPWysHZm"_s, 624, 0, 35);
    napis(b, u"lPCzasEksp"_s, 662, 0, 56);
    // This band is created here and has no earlier step to chain to, so the number formats are
    // applied directly before the captions are set.
    b->onBeforePrint = [this](Band& p, bool&) {
        core::UstawFormatyPasma(p);
        punktPrzedDrukiem();
    };
}

void TEdEM0300R1Form::punktPrzedDrukiem() {
    if (!jest(PPTbl)) return;
    Band* b = qrbPunkty;
    auto pokaz = [b](const QString& k, const QString& t) { b->control<Label>(k)->setCaption(t); };
    auto tekst = [this](const QString& k) { return PPTbl.fieldByName(k).asString(); };
    const int pomiar = PPTbl.fieldByName(u"POMIARID"_s).asInteger();
    // A lookup with find leaves the map unchanged. A point whose component has no entry gets two
    // empty captions, and its readings and heights are then left blank as well.
    const auto it = m_opisy.find(pomiar);
    const auto [o1, o2] = it == m_opisy.end() ? std::pair<QString, QString>{} : it->second;
    pokaz(u"lPPomiarId"_s, QString::number(pomiar));
    pokaz(u"lPNrPom"_s, QString::number(PPTbl.fieldByName(u"NRPOM"_s).asInteger()));
    pokaz(u"lPSymbPnt"_s, tekst(u"SYMBPNT"_s));
    pokaz(u"lPSymbZr"_s, tekst(u"SYMBZR"_s));
    pokaz(u"lPCzynnosc"_s, tekst(u"CZYNNOSC"_s));
    pokaz(u"lPPionTyp"_s, tekst(u"PIONTYP"_s));
    pokaz(u"lPNaraz"_s, tekst(u"CZESCCIALA"_s));
    pokaz(u"lPOpis1"_s, o1);
    // A null reading counts as 0 here, so it is printed as a number and not as the dash used in
    // the component lines. Readings are formatted with 1 digit, heights with 2.
    pokaz(u"lPWartEZm"_s, o1.isEmpty() ? QString() : liczba(wartosc(PPTbl, u"WARTEZM"_s, 0), 1));
    pokaz(u"lPWysEZm"_s, o1.isEmpty() ? QString() : liczba(wartosc(PPTbl, u"WYSEZM"_s, 0), 2));
    pokaz(u"lPOpis2"_s, o2);
    pokaz(u"lPWartHZm"_s, o2.isEmpty() ? QString() : liczba(wartosc(PPTbl, u"WARTHZM"_s, 0), 1));
    pokaz(u"lPWysHZm"_s, o2.isEmpty() ? QString() : liczba(wartosc(PPTbl, u"WYSHZM"_s, 0), 2));
    // The exposure time is printed for every point, whether or not its quantities have captions.
    pokaz(u"lPCzasEksp"_s, core::FormatujLiczbe(wartosc(PPTbl, u"CZASEKSP"_s, 0)));
}

void TEdEM0300R1Form::PrzedDrukiem() {
    // The base's value label of the factor's class stays hidden: the summary has its own headings.
    QRLabel23->setVisible(false);
}

} // namespace kelm::emf
