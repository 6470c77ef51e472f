/*
 * Lays out the printed ultraviolet cards, one form for each card version. Each constructor
 * declares the columns of the card row (Tbl) and of the points (PTbl), then places the result
 * lines and the point columns on the bands; the multiples are calculated fields that TblCalcFields
 * fills. A calculated field's name must therefore agree in its declaration, its result line and
 * TblCalcFields. For version 2 the table kSumyUV keeps these names together.
 */
#include "factors/radiation/ultraviolet/printouts/ultraviolet_printouts.h"

#include "factors/radiation/infrared/printouts/infrared_printouts.h"
#include "factors/radiation/rules/uv_ir_cards.h"

using namespace Qt::StringLiterals;

namespace kelm::radiation {

namespace {

using report::Band;
using report::Label;

constexpr double kWierszUV = 17;

// The heading of the points (labels in one line at y 34, wrapped up to four lines) and their values.
struct KolumnaPunktu {
    const char16_t *naglowek, *kolumna;
    double x, w;
};

// Each column gives a field in Detail and, if naglowek is not null, a heading named lN1, lN2 and
// so on. The number counts columns, not headings, so a column without a heading leaves a gap.
// POMIARID takes x 0 to 30, so the columns have to start to the right of it.
void punktyUV(framework::TRepForm& F, const QList<KolumnaPunktu>& Kolumny) {
    F.PrimaryPMeas->control<Label>(u"lPLp"_s)->setCaption(u"Lp."_s);
    F.Detail->addField(u"POMIARID"_s, u"POMIARID"_s, 0, 0, 30, 16);
    int k = 0;
    for (const KolumnaPunktu& c : Kolumny) {
        const QString nr = QString::number(++k);
        if (c.naglowek) {
            Label* l = F.PrimaryPMeas->addLabel(u"lN"_s + nr, c.x, 34, c.w, kWysNaglowkaPunktow,
                                                  QString::fromUtf16(c.naglowek));
            l->setWordWrap(true);
        }
        F.Detail->addField(QString::fromUtf16(c.kolumna), QString::fromUtf16(c.kolumna), c.x, 0, c.w, 16);
    }
    F.PrimaryPMeas->setHeight(34 + kWysNaglowkaPunktow + 4);
    F.Detail->setHeight(kWierszUV + 2);
}

// Every column in Pola is declared as Float, the exposure times included.
void polaKartyUV(db::Dataset& Tbl, const QStringList& Pola) {
    Tbl.setTableName(u"PPRMNADF"_s);
    for (const QString& n : Pola)
        Tbl.addField(n, db::FieldType::Float);
}

} // namespace

// ---- version 1 -------------------------------------------------------------------------------

TEdRadUR1Form::TEdRadUR1Form() {
    using db::FieldType;
    polaKartyUV(Tbl, {u"WARTZMNAPRKON"_s, u"WARTZMNAPRERYT"_s, u"CZASEKSP"_s, u"CZASEKSPK"_s, u"CZASEKSPE"_s,
                      u"WARTDOPNAPRKON"_s, u"WARTDOPNAPRERYT"_s});
    // Not a column of PPRMNADF: the value comes from TblCalcFields.
    Tbl.addCalculatedField(u"KrotnK"_s, FieldType::Double);
    Tbl.addCalculatedField(u"KrotnE"_s, FieldType::Double);
    Tbl.onCalcFields = [this](db::Dataset&) { TblCalcFields(); };

    PolaPunktowWydruku(PTbl, u"PPRMNADFP"_s);
    PTbl.addField(u"TYPPROM"_s, FieldType::String, 14);
    for (const QString& n : {u"PX"_s, u"PY"_s, u"PZ"_s, u"E1"_s, u"E2"_s, u"E3"_s, u"TS"_s})
        PTbl.addField(n, FieldType::Float);

    QRLabel23->setCaption(u"Wartość"_s);
    uzyjPasma(PrimaryMeas1, Tbl);
    Band* b = PrimaryMeas1;
    const QString jm = u"[J/m²]"_s, s = u"[s]"_s;
    // Lines are 17 apart: the conjunctival time at y 17 is 32 high and ends at 49, so the next
    // line starts at 3 * 17 = 51. The second two-line caption, at 68, likewise moves the last line
    // to 102.
    constexpr double dwie = 2 * kWierszUV - 2; // a caption in two lines
    shKrotnK = OptycznyWierszWyniku(b, {u"1"_s, u"Napromienienie koniunktywalne"_s, u"WARTZMNAPRKON"_s,
                                        u"WARTDOPNAPRKON"_s, u"KrotnK"_s, jm, 0});
    // A line without a limit and a multiple needs no mark, so the returned shape is not kept.
    OptycznyWierszWyniku(b, {u"2"_s, u"Czas ekspozycji dla napromienienia koniunktywalnego"_s, u"CZASEKSPK"_s, {}, {},
                             s, kWierszUV, false, dwie});
    shKrotnE = OptycznyWierszWyniku(b, {u"3"_s, u"Napromienienie erytemalne"_s, u"WARTZMNAPRERYT"_s,
                                        u"WARTDOPNAPRERYT"_s, u"KrotnE"_s, jm, 3 * kWierszUV});
    OptycznyWierszWyniku(b, {u"4"_s, u"Czas ekspozycji dla napromienienia erytemalnego"_s, u"CZASEKSPE"_s, {}, {}, s,
                             4 * kWierszUV, false, dwie});
    OptycznyWierszWyniku(b, {u"5"_s, u"Czas ekspozycji sumaryczny"_s, u"CZASEKSP"_s, {}, {}, s, 6 * kWierszUV});
    b->setHeight(7 * kWierszUV + 2);
    PokazZnaczniki(b, Tbl, {{shKrotnK, u"KrotnK"_s}, {shKrotnE, u"KrotnE"_s}});

    uzyjPasma(Detail, PTbl);
    // The group headings span their columns: x 240 to 405 covers PX, PY and PZ, and 410 to 575
    // covers E1, E2 and E3. Moving those columns below means moving these too.
    PrimaryPMeas->addLabel(u"lWsp"_s, 240, 18, 165, 16, u"Współrzędne pkt. pom."_s);
    PrimaryPMeas->addLabel(u"lWartosci"_s, 410, 18, 165, 16, u"[W/m²]"_s);
    punktyUV(*this, {{u"Opis czynności", u"CZYNNOSC", 35, 200},
                     {u"X", u"PX", 240, 50},
                     {u"Y", u"PY", 295, 50},
                     {u"Z", u"PZ", 350, 55},
                     {u"wartość 1", u"E1", 410, 50},
                     {u"wartość 2", u"E2", 465, 50},
                     {u"wartość 3", u"E3", 520, 55},
                     {u"Typ narażenia", u"TYPPROM", 580, 85},
                     {u"Czas ekspoz. [s]", u"TS", 670, 48}});
}

void TEdRadUR1Form::TblCalcFields() {
    // The limits are read from the card row itself, so the printed multiples rest on the stored
    // limits, not on the program's constants.
    const auto f = [this](const char16_t* n) { return Tbl.fieldByName(QString::fromUtf16(n)).asFloat(); };
    Tbl.fieldByName(u"KrotnK"_s).setAsFloat(KrotnoscKarty(f(u"WARTZMNAPRKON"), f(u"WARTDOPNAPRKON")));
    Tbl.fieldByName(u"KrotnE"_s).setAsFloat(KrotnoscKarty(f(u"WARTZMNAPRERYT"), f(u"WARTDOPNAPRERYT")));
}

// ---- version 2 -------------------------------------------------------------------------------

namespace {

// The sums of a version-2 card with the names of their calculated fields (multiple, quarter limit,
// multiple against it) and the caption of their line.
struct SumaUV {
    const char16_t *opis, *wartosc, *dop, *krotn, *ndnKc, *krotnKc;
};
// The order here is the order of the printed lines. The three effective sums share the limit
// column WARTDOPNAPRSK, but each has its own quarter-limit field for its own line.
const SumaUV kSumyUV[] = {
    {u"Napromienienie skuteczne - twarz", u"WARTPORNAPRSK_T", u"WARTDOPNAPRSK", u"KrotnoscSk_t", u"ndn_sk_kc_t",
     u"KrotnoscSk_kc_t"},
    {u"Napromienienie skuteczne - ręce", u"WARTPORNAPRSK_R", u"WARTDOPNAPRSK", u"KrotnoscSk_r", u"ndn_sk_kc_r",
     u"KrotnoscSk_kc_r"},
    {u"Napromienienie skuteczne - oczy", u"WARTPORNAPRSK", u"WARTDOPNAPRSK", u"KrotnoscSk", u"ndn_sk_kc",
     u"KrotnoscSk_kc"},
    {u"Napromienienie pasmem 315 ÷ 400 nm", u"WARTPORNAPRUVA", u"WARTDOPNAPRUVA", u"KrotnoscUVA", u"ndn_uva_kc",
     u"KrotnoscUVA_kc"},
};

} // namespace

TEdRadUR1Form_01::TEdRadUR1Form_01() {
    using db::FieldType;
    const auto t = [](const char16_t* s) { return QString::fromUtf16(s); };
    polaKartyUV(Tbl, {u"WARTPORNAPRSK"_s, u"WARTPORNAPRSK_T"_s, u"WARTPORNAPRSK_R"_s, u"WARTPORNAPRUVA"_s,
                      u"WARTDOPNAPRSK"_s, u"WARTDOPNAPRUVA"_s});
    // Four sums with three names each give twelve calculated fields.
    for (const SumaUV& s : kSumyUV)
        for (const char16_t* n : {s.krotn, s.ndnKc, s.krotnKc})
            Tbl.addCalculatedField(t(n), FieldType::Double);
    Tbl.onCalcFields = [this](db::Dataset&) { TblCalcFields(); };

    PolaPunktowWydruku(PTbl, u"PPRMNADFP_01"_s);
    PTbl.addField(u"TYPNARAZENIA"_s, FieldType::String, 12);
    PTbl.addField(u"MIERZ_PAR"_s, FieldType::String, 16);
    for (const QString& n : {u"WYSPOM"_s, u"ODLPOM"_s, u"T"_s, u"WARTOSC"_s})
        PTbl.addField(n, FieldType::Float);

    QRLabel23->setCaption(u"Wartość"_s);
    // The (1) points to the note lKc at the foot of the band.
    PrimaryMeas->control<Label>(u"lDopuszczalna"_s)->setCaption(u"dopuszczalna (1)"_s);
    uzyjPasma(PrimaryMeas1, Tbl);
    Band* b = PrimaryMeas1;
    QList<std::pair<report::Shape*, QString>> znaczniki;
    // Each sum takes two lines of 17, so y ends at 8 * 17 = 136; the note then stands at 138 and
    // the band is 156 high.
    double y = 0;
    int nr = 0;
    for (const SumaUV& s : kSumyUV) {
        znaczniki << std::pair{OptycznyWierszWyniku(b, {QString::number(++nr), t(s.opis), t(s.wartosc), t(s.dop),
                                                        t(s.krotn), u"[J/m^2]"_s, y}),
                               t(s.krotn)};
        y += kWierszUV;
        // The line for pregnant women leaves number, value and unit empty and has a mark of its
        // own, tied to the multiple against the quarter limit.
        znaczniki << std::pair{OptycznyWierszWyniku(b, {{}, u"Kc"_s, {}, t(s.ndnKc), t(s.krotnKc), {}, y}),
                               t(s.krotnKc)};
        y += kWierszUV;
    }
    b->addLabel(u"lKc"_s, 0, y + 2, 718, 16, u"(1) - Kc-kobiety w ciąży"_s)->setFontSize(8);
    b->setHeight(y + 20);
    PokazZnaczniki(b, Tbl, znaczniki);

    uzyjPasma(Detail, PTbl);
    // (the measured quantity's column as wide as "napromienienia", the activity's narrower)
    PrimaryPMeas->addLabel(u"lWsp"_s, 310, 18, 190, 16, u"Wsp. punktu pomiarowego"_s);
    // The heading above spans x 310 to 500, that is WYSPOM and ODLPOM; the last column ends at 660
    // + 58 = 718, the width of the note lKc.
    punktyUV(*this, {{u"Opis czynności", u"CZYNNOSC", 35, 175},
                     {u"Miejsce wykonania pomiarów", u"TYPNARAZENIA", 215, 90},
                     {u"Wysokość miejsca pomiarów [m]", u"WYSPOM", 310, 90},
                     {u"Odl. miejsca pomiarów od źródła prom. [m]", u"ODLPOM", 405, 95},
                     {u"Czas ekspoz. [s]", u"T", 505, 50},
                     {u"Mierzone natężenie napromienienia", u"MIERZ_PAR", 560, 95},
                     {u"Wartość zmierzona [W/m^2]", u"WARTOSC", 660, 58}});
}

void TEdRadUR1Form_01::TblCalcFields() {
    const auto t = [](const char16_t* s) { return QString::fromUtf16(s); };
    for (const SumaUV& s : kSumyUV) {
        // One call gives all three results, so the printed quarter limit and the multiple against
        // it come from the same stored limit.
        const KrotnosciUV k = KrotnosciUVv2(Tbl.fieldByName(t(s.wartosc)).asFloat(), Tbl.fieldByName(t(s.dop)).asFloat());
        Tbl.fieldByName(t(s.krotn)).setAsFloat(k.Krotnosc);
        Tbl.fieldByName(t(s.ndnKc)).setAsFloat(k.NdnKc);
        Tbl.fieldByName(t(s.krotnKc)).setAsFloat(k.KrotnoscKc);
    }
}

} // namespace kelm::radiation
