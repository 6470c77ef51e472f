/*
 * Lays out and fills the three worker-group bands of the energy expenditure card, with the list of
 * activities beside them. The constructor describes both tables and builds each band once through
 * pasmo, which creates the controls from the line list of linieGrupyEnerg. Before a band prints,
 * przedPasmem reads the group flags of the card row, withholds the band or computes its multiples,
 * and finds the controls again through the same list. Both passes therefore depend on the same
 * group number, version and line order.
 */
#include "factors/climate_load/physical_effort/printouts/energ_printouts.h"

#include "core/number_format.h"
#include "factors/climate_load/common/printout_support.h"
#include "factors/climate_load/rules/physical_effort.h"

using namespace Qt::StringLiterals;

namespace kelm::climate_load {

namespace {

using report::Band;

// Vertical step from one printed line to the next, in the units of the control positions.
constexpr double kWierszEnerg = 17;
// The values are used as numbers: they index drukowane in przedPasmem and go into the control
// names, so the men's controls carry 0, the women's 1 and the juveniles' 2. A change of order here
// needs the same change in drukowane.
enum GrupaWydrukuEnerg { geMezczyzni, geKobiety, geMlodociani };

// One printed line of a group: its number and parameter (first line of a value only), the card
// column measured, the limit with its prefix, the multiple and its mark.
struct LiniaEnerg {
    // Krotnosc and Znak hold names of controls, not texts: pasmo creates the controls under them
    // and przedPasmem looks them up again. An empty Lp marks a further limit for the value above,
    // and pasmo then prints no number, parameter or measured value.
    QString Lp, Parametr, Kolumna, Prefiks, Limit, Krotnosc, Znak;
    // Points at the member of the computed multiples that belongs to this line, which lets
    // przedPasmem fill every group in one loop without a switch.
    double KrotnosciWydrukuWysilku::*Wartosc;
};

// Keeps the limit a float on its way to the text; widened to double, 5.2f would be about
// 5.1999998.
QString limitEnerg(float v) {
    return core::FormatujLiczbeSingle(v);
}

// Builds the lines in print order from the limits of the version. Their number depends on a flag
// of those limits and their position becomes part of control names, so the list must come out the
// same when the band is built and when it is filled.
QList<LiniaEnerg> linieGrupyEnerg(int Grupa, int Wersja) {
    using K = KrotnosciWydrukuWysilku;
    const LimityWysilku& l = LimityWydrukuWysilku(Wersja);
    const QString minutowy = u"Wydatek energetyczny minutowy"_s, zmiana8 = u"Wydatek energetyczny 8h"_s;
    QList<LiniaEnerg> linie;
    switch (Grupa) {
    case geMezczyzni:
        linie << LiniaEnerg{
            u"1"_s,      zmiana8, u"WARTZMNAZMROB"_s, {}, limitEnerg(l.ZmianaM), u"KrotnZm8M"_s,
            u"shKr8M"_s, &K::Zm8M};
        if (l.MinutaDlaWszystkichDoroslych)
            linie << LiniaEnerg{u"2"_s,         minutowy,      u"WARTZMNAMIN"_s, {}, limitEnerg(l.MinM),
                                u"KrotnMinM"_s, u"shKrMinM"_s, &K::MinM};
        break;
    case geKobiety:
        linie << LiniaEnerg{u"1"_s,        minutowy,     u"WARTZMNAMIN"_s, {}, limitEnerg(l.MinK),
                            u"KrotnMin"_s, u"shKrMin"_s, &K::Min};
        // This limit applies to the minute value of the line above, hence the empty number,
        // parameter and column. With the flag set the women's band has four lines, otherwise
        // three.
        if (l.MinutaDlaWszystkichDoroslych)
            linie << LiniaEnerg{
                {}, {}, {}, u"Kc"_s, limitEnerg(l.MinKC), u"KrotnMinKc"_s, u"shKrMinKc"_s, &K::MinKc};
        linie << LiniaEnerg{
            u"2"_s,      zmiana8, u"WARTZMNAZMROB"_s, {}, limitEnerg(l.ZmianaK), u"KrotnZm8K"_s,
            u"shKr8K"_s, &K::Zm8K};
        linie << LiniaEnerg{{},           {},       {}, u"Kc"_s, limitEnerg(l.ZmianaKC), u"KrotnZm8Kc"_s,
                            u"shKr8Kc"_s, &K::Zm8Kc};
        break;
    // Eight lines: four limits for the minute value, then four for the 6 h value. Only the first
    // line of each four names a measured column.
    default:
        linie << LiniaEnerg{u"1"_s,
                            minutowy,
                            u"WARTZMNAMIN"_s,
                            u"Ch<18 "_s,
                            limitEnerg(l.MinCh18),
                            u"KrotnCh18Min"_s,
                            u"shKrCh18"_s,
                            &K::Ch18Min};
        linie << LiniaEnerg{
            {}, {}, {}, u"Dz<18 "_s, limitEnerg(l.MinDz18), u"KrotnDz18Min"_s, u"shKrDz18"_s, &K::Dz18Min};
        linie << LiniaEnerg{
            {}, {}, {}, u"Ch<16   "_s, limitEnerg(l.MinCh16), u"KrotnCh16Min"_s, u"shKrCh16"_s, &K::Ch16Min};
        linie << LiniaEnerg{
            {}, {}, {}, u"Dz<16 "_s, limitEnerg(l.MinDz16), u"KrotnDz16Min"_s, u"shKrDz16"_s, &K::Dz16Min};
        linie << LiniaEnerg{u"2"_s,
                            u"Wydatek energetyczny 6h"_s,
                            u"WARTZMNA6H"_s,
                            u"Ch<18 "_s,
                            limitEnerg(l.H6Ch18),
                            u"KrotnZm6Ch18"_s,
                            u"shKrZmCh18"_s,
                            &K::Zm6Ch18};
        linie << LiniaEnerg{
            {}, {}, {}, u"Dz<18 "_s, limitEnerg(l.H6Dz18), u"KrotnZm6Dz18"_s, u"shKrZmDz18"_s, &K::Zm6Dz18};
        linie << LiniaEnerg{
            {}, {}, {}, u"Ch<16   "_s, limitEnerg(l.H6Ch16), u"KrotnZm6Ch16"_s, u"shKrZmCh16"_s, &K::Zm6Ch16};
        linie << LiniaEnerg{
            {}, {}, {}, u"Dz<16 "_s, limitEnerg(l.H6Dz16), u"KrotnZm6Dz16"_s, u"shKrZmDz16"_s, &K::Zm6Dz16};
        break;
    }
    return linie;
}

// Explains the prefixes that linieGrupyEnerg puts before the limits. The men's lines have none, so
// their note is empty and pasmo reserves no room for it.
QString notkaGrupyEnerg(int Grupa) {
    if (Grupa == geKobiety) return u"(1) Kc: Kobiety w ciąży"_s;
    if (Grupa == geMlodociani)
        return u"(1)  Ch<18/Dz<18 - Chłopcy/Dziewczęta poniżej 18 r. życia;  Ch<16/Dz<16 - "
               u"Chłopcy/Dziewczęta "
               u"poniżej 16 r. życia; "_s;
    return {};
}

} // namespace

TEdEnergRepForm::TEdEnergRepForm(int Wersja) : m_wersja(Wersja) {
    using db::FieldType;
    Tbl.setTableName(u"PWYSFIZ"_s);
    for (const QString& k : {u"WARTZMNAZMROB"_s, u"WARTZMNAMIN"_s, u"WARTZMNA6H"_s})
        Tbl.addField(k, FieldType::Float).setDisplayFormat(u"0.0"_s);
    // These columns get no printed field of their own: przedPasmem reads the group flags to choose
    // the bands and JEDNOSTKA to find the unit text.
    for (const QString& k : {u"KOBIETY"_s, u"KOBCIEZ"_s, u"MEZCZYZNI"_s, u"CHLPC18"_s, u"DZIEWCZ18"_s,
                             u"CHLPC16"_s, u"DZIEWCZ16"_s, u"JEDNOSTKA"_s})
        Tbl.addField(k, FieldType::SmallInt);
    PTbl.setTableName(u"PWFIZP"_s);
    PTbl.addField(u"POMIARID"_s, FieldType::Integer);
    PTbl.addField(u"CZYNNOSC"_s, FieldType::String, 75);
    PTbl.addField(u"T"_s, FieldType::SmallInt);
    PTbl.addField(u"WEMIN"_s, FieldType::Float).setDisplayFormat(u"0.0"_s);
    PTbl.setOrderBy(u"POMIARID"_s);

    // The results band itself is not printed: each group band carries its own heads.
    PrimaryMeas->setEnabled(false);
    pasmo(PrimaryMeas1, u"Dane pomiarowe mężczyzn:"_s, geMezczyzni);
    pasmo(QRSubDetail1, u"Dane pomiarowe kobiet:"_s, geKobiety);
    pasmo(QRSubDetail2, u"Dane pomiarowe młodocianych:"_s, geMlodociani);

    uzyjPasma(Detail, PTbl);
    szczegoly(PrimaryPMeas, Detail,
              {
                  {u"CZYNNOSC"_s, u"Opis czynności"_s, {}, 35, 450},
                  {u"WEMIN"_s, u"Wydatek"_s, u"minutowy"_s, 490, 110},
                  {u"T"_s, u"Czas trwania"_s, u"[min]"_s, 605, 113},
              });
}

// Builds one group band from top to bottom: the title at 0, the heads at 18 and 34, the lines from
// 52. The texts of the multiples and units depend on the card row, so they are left for
// przedPasmem to set.
void TEdEnergRepForm::pasmo(Band* b, const QString& Tytul, int Grupa) {
    uzyjPasma(b, Tbl);
    const QString g = QString::number(Grupa);
    napisWydruku(b, u"lTytul"_s + g, 0, 0, 718, Tytul)->setBold(true);
    const struct {
        QString nazwa, gora, dol;
        double x, w;
    } glowki[] = {{u"lLp"_s, u"Lp."_s, {}, 0, 30},
                  {u"lParametr"_s, u"Parametr"_s, {}, 35, 250},
                  {u"lZmierzona"_s, u"Wartość"_s, u"zmierzona"_s, 290, 100},
                  {u"lDopuszczalna"_s, u"Wartość"_s, u"dopuszczalna"_s, 395, 100},
                  {u"lKrotnosc"_s, u"Krotność"_s, {}, 500, 100},
                  {u"lJednostka"_s, u"Jednostka"_s, {}, 605, 113}};
    for (const auto& h : glowki) {
        napisWydruku(b, h.nazwa + g, h.x, 18, h.w, h.gora);
        if (!h.dol.isEmpty()) napisWydruku(b, h.nazwa + u"D"_s + g, h.x, 34, h.w, h.dol);
    }
    double y = 52;
    int n = 0;
    for (const LiniaEnerg& l : linieGrupyEnerg(Grupa, m_wersja)) {
        // The label names count from 0, but n is raised here, so the field name below counts from
        // 1: the first men's line has lLpW0_0 and WARTZMNAZMROB0_1. The unit labels are looked up
        // by this name later, so przedPasmem must count from 0 as well.
        const QString i = g + u"_"_s + QString::number(n++);
        if (!l.Lp.isEmpty()) {
            napisWydruku(b, u"lLpW"_s + i, 0, y, 30, l.Lp);
            napisWydruku(b, u"lPar"_s + i, 35, y, 250, l.Parametr);
            b->addField(l.Kolumna + g + u"_"_s + QString::number(n), l.Kolumna, 290, y, 100, 16);
        }
        napisWydruku(b, u"lDop"_s + i, 395, y, 100, l.Prefiks + l.Limit);
        napisWydruku(b, l.Krotnosc, 500, y, 80);
        b->addShape(l.Znak, report::Shape::Kind::Ellipse, 584, y + 3, 10, 10)->setFill(Qt::black);
        napisWydruku(b, u"JednPomiaru"_s + i, 605, y, 113);
        y += kWierszEnerg;
    }
    const QString notka = notkaGrupyEnerg(Grupa);
    if (!notka.isEmpty()) {
        napisWydruku(b, u"lNotka"_s + g, 0, y + 4, 718, notka);
        y += kWierszEnerg + 4;
    }
    // For juveniles the eight lines end at 52 + 8 * 17 = 188, the note at 192 moves y on to 209,
    // and the band becomes 213 high.
    b->setHeight(y + 4);
    poBazieWydruku(b, [this, Grupa](Band& p, bool& drukuj) { przedPasmem(p, drukuj, Grupa); });
}

void TEdEnergRepForm::przedPasmem(Band& p, bool& Drukuj, int Grupa) {
    const auto flaga = [this](const char16_t* k) {
        // Only the stored value 1 counts as a group being present; other numbers leave it out.
        return Tbl.fieldByName(QString::fromUtf16(k)).asInteger() == 1;
    };
    GrupyWysilku g;
    g.Mezczyzni = flaga(u"MEZCZYZNI");
    g.Kobiety = flaga(u"KOBIETY");
    g.KobCiez = flaga(u"KOBCIEZ");
    g.Chlpc18 = flaga(u"CHLPC18");
    g.Dziewcz18 = flaga(u"DZIEWCZ18");
    g.Chlpc16 = flaga(u"CHLPC16");
    g.Dziewcz16 = flaga(u"DZIEWCZ16");
    const PasmaWydrukuWysilku pasma = DajPasmaWydrukuWysilku(g);
    const bool drukowane[] = {pasma.Mezczyzni, pasma.Kobiety, pasma.Mlodociani};
    // This can only withhold the band: a refusal already in Drukuj stands whatever the flags say.
    Drukuj = Drukuj && drukowane[Grupa];
    if (!Drukuj) return;
    // The multiples are worked out from the measured values of the row and the limits of the
    // version, not read from the table.
    const KrotnosciWydrukuWysilku k = ObliczKrotnosciWydrukuWysilku(
        m_wersja, Tbl.fieldByName(u"WARTZMNAZMROB"_s).asFloat(), Tbl.fieldByName(u"WARTZMNAMIN"_s).asFloat(),
        Tbl.fieldByName(u"WARTZMNA6H"_s).asFloat());
    const QString jednostka = JednPomiaruWysilku(Tbl.fieldByName(u"JEDNOSTKA"_s).asInteger());
    int n = 0;
    for (const LiniaEnerg& l : linieGrupyEnerg(Grupa, m_wersja)) {
        const double v = k.*l.Wartosc;
        p.control<report::Label>(l.Krotnosc)->setCaption(core::FormatujLiczbe(v));
        // The mark is decided on the number itself and not on its formatted text, so rounding in
        // the text cannot switch it.
        p.control(l.Znak)->setVisible(ZnakKrotnosciWysilku(v));
        p.control<report::Label>(u"JednPomiaru"_s + QString::number(Grupa) + u"_"_s + QString::number(n++))
            ->setCaption(jednostka);
    }
}

} // namespace kelm::climate_load
