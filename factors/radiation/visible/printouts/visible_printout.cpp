/*
 * Lays out the printed visible radiation card and fills it from two tables: Tbl with the card row
 * and PTbl with its measured rows. The constructor declares the columns, places labels and fields
 * in the bands and hangs one hook on the results band and one on the band of measured rows. The
 * hooks set the captions that depend on the data, such as the quantity and its unit. TblCalcFields
 * supplies the multiples, which are not columns of the card table.
 */
#include "factors/radiation/visible/printouts/visible_printout.h"

#include "factors/radiation/rules/visible_card.h"
#include "factors/radiation/rules/visible_radiation.h"

using namespace Qt::StringLiterals;

namespace kelm::radiation {

namespace {

using report::Band;
using report::Label;

constexpr double kWdWiersz = 17;
// Columns of the results band (those of the base's headings).
constexpr double kWdPar = 35, kWdZm = 290, kWdDop = 395, kWdKrot = 500, kWdJedn = 605;

Label* wdNapis(Band* b, const QString& nazwa, double x, double y, double w, const QString& tekst = {}) {
    return b->addLabel(nazwa, x, y, w, 16, tekst);
}

// The column name serves twice, as the name of the control and as the column it shows.
report::DataField* wdPole(Band* b, const QString& kolumna, double x, double y, double w) {
    return b->addField(kolumna, kolumna, x, y, w, 16);
}

} // namespace

TEdPromWidzR1Form::TEdPromWidzR1Form() {
    using db::FieldType;
    Tbl.setTableName(u"PPRMWIDZ"_s);
    for (const QString& n : {u"WYMIARZRF"_s, u"T"_s, u"WARTZM"_s, u"WARTZMDOP"_s, u"WYMIARZRT"_s, u"TI"_s,
                             u"WARTZMLS"_s, u"WARTDOPLS"_s})
        Tbl.addField(n, FieldType::Float);
    Tbl.addField(u"WERSJA"_s, FieldType::SmallInt);
    // The multiples are not read from PPRMWIDZ: TblCalcFields fills them through onCalcFields and
    // finds them by these names.
    Tbl.addCalculatedField(u"KrotnF"_s, FieldType::Double);
    Tbl.addCalculatedField(u"KrotnT"_s, FieldType::Double);
    Tbl.onCalcFields = [this](db::Dataset&) { TblCalcFields(); };

    PTbl.setTableName(u"PPRMWIDZP"_s);
    PTbl.addField(u"POMIARID"_s, FieldType::Integer);
    PTbl.addField(u"CZYNNOSC"_s, FieldType::String, 75);
    PTbl.addField(u"ZAGR"_s, FieldType::String, 20);
    for (const QString& n : {u"ODLZR"_s, u"WYSZR"_s, u"T"_s, u"WYMIARZR"_s, u"WARTSR"_s})
        PTbl.addField(n, FieldType::Float);
    // Keeps the rows of one card together and runs them by POMIARID.
    PTbl.setOrderBy(u"ID, POMIARID"_s);

    // ---- the results: four numbered lines, the thermal two only with a thermal hazard
    QRLabel23->setCaption(u"Wartość wyznaczona"_s);
    PrimaryMeas->control<Label>(u"lZmierzona"_s)->setVisible(false);
    uzyjPasma(PrimaryMeas1, Tbl);
    Band* b = PrimaryMeas1;
    wdNapis(b, u"lLp1"_s, 0, 0, 30, u"1"_s);
    lParamF = wdNapis(b, u"lParamF"_s, kWdPar, 0, kWdZm - kWdPar - 5);
    // The width runs to the next column less 5, here 395 - 290 - 5 = 100, so neighbouring values
    // keep a gap. Moving a column constant therefore resizes the column before it as well.
    wdPole(b, u"WARTZM"_s, kWdZm, 0, kWdDop - kWdZm - 5);
    wdPole(b, u"WARTZMDOP"_s, kWdDop, 0, kWdKrot - kWdDop - 5);
    wdPole(b, u"KrotnF"_s, kWdKrot, 0, kWdJedn - kWdKrot - 5);
    lJedn = wdNapis(b, u"lJedn"_s, kWdJedn, 0, 113);
    wdNapis(b, u"lLp2"_s, 0, kWdWiersz, 30, u"2"_s);
    wdNapis(b, u"lCzasF"_s, kWdPar, kWdWiersz, kWdZm - kWdPar - 5, u"Całkowity czas ekspozycji "_s);
    wdPole(b, u"T"_s, kWdZm, kWdWiersz, kWdDop - kWdZm - 5);
    wdNapis(b, u"lJednT"_s, kWdJedn, kWdWiersz, 113, u"[s]"_s);
    QList<report::Control*> termiczne;
    termiczne << wdNapis(b, u"lLp3"_s, 0, 2 * kWdWiersz, 30, u"3"_s);
    termiczne << (lTermSkut = wdNapis(b, u"lTermSkut"_s, kWdPar, 2 * kWdWiersz, kWdZm - kWdPar - 5));
    termiczne << wdPole(b, u"WARTZMLS"_s, kWdZm, 2 * kWdWiersz, kWdDop - kWdZm - 5);
    termiczne << wdPole(b, u"WARTDOPLS"_s, kWdDop, 2 * kWdWiersz, kWdKrot - kWdDop - 5);
    termiczne << wdPole(b, u"KrotnT"_s, kWdKrot, 2 * kWdWiersz, kWdJedn - kWdKrot - 5);
    termiczne << (lTermSkutJedn = wdNapis(b, u"lTermSkutJedn"_s, kWdJedn, 2 * kWdWiersz, 113));
    termiczne << wdNapis(b, u"lLp4"_s, 0, 3 * kWdWiersz, 30, u"4"_s);
    termiczne << wdNapis(b, u"lCzasT"_s, kWdPar, 3 * kWdWiersz, kWdZm - kWdPar - 5,
                         u"Czas jednorazowej ekspozycji"_s);
    termiczne << wdPole(b, u"TI"_s, kWdZm, 3 * kWdWiersz, kWdDop - kWdZm - 5);
    termiczne << wdNapis(b, u"lJednTi"_s, kWdJedn, 3 * kWdWiersz, 113, u"[s]"_s);
    // 4 * 17 + 2 = 70 holds all four lines. The hook below only hides the thermal two and leaves
    // this height as it is.
    b->setHeight(4 * kWdWiersz + 2);
    framework::PoHakuBazy(b, [this, termiczne](Band&, bool&) {
        // With the table closed or empty the values and the variant count as 0, so no field is
        // read from a missing row.
        const bool karta = Tbl.isOpen() && !Tbl.isEmpty();
        const auto f = [this, karta](const QString& n) { return karta ? Tbl.fieldByName(n).asFloat() : 0.0; };
        const int wersja = karta ? Tbl.fieldByName(u"WERSJA"_s).asInteger() : 0;
        lParamF->setCaption(DajParFotochem(wersja, float(f(u"T"_s)), float(f(u"WYMIARZRF"_s))));
        lJedn->setCaption(DajJednFotochem(wersja, float(f(u"T"_s)), float(f(u"WYMIARZRF"_s))));
        const QString symbol = DajSymbolJednTerm(wersja);
        // The text is split at its first space: the part before it joins the caption and the rest
        // becomes the unit, so "A [b c]" would give "A" and "[b c]".
        lTermSkut->setCaption(u"Skuteczna luminancja energetyczna "_s + symbol.section(u' ', 0, 0));
        lTermSkutJedn->setCaption(symbol.section(u' ', 1));
        // The same test as on the entry panel: a time or an angular size other than 0 means a
        // thermal hazard. Visibility is set both ways, so the result does not depend on what an
        // earlier run of the hook left.
        const bool termiczne_ = !(f(u"TI"_s) == 0 && f(u"WYMIARZRT"_s) == 0);
        for (report::Control* c : termiczne)
            c->setVisible(termiczne_);
    });

    // ---- the measured rows
    uzyjPasma(Detail, PTbl);
    // One entry places both the heading in PrimaryPMeas and the field in Detail, which keeps them
    // in line. The columns stand 5 apart: 35 + 75 = 110 and the next starts at 115, while the last
    // ends at 600, before the parameter column at 605.
    const struct {
        const char16_t *naglowek, *kolumna;
        double x, w;
    } kolumny[] = {{u"Odl. miejsca pomiaru od źródła prom. [m]", u"ODLZR", 35, 75},
                   {u"Wysokość miejsca pomiaru [m]", u"WYSZR", 115, 65},
                   {u"Rodzaj zagrożenia oczu", u"ZAGR", 185, 80},
                   {u"Opis czynności", u"CZYNNOSC", 270, 130},
                   {u"Czas eksp. [s]", u"T", 405, 55},
                   {u"Wymiar kątowy źródła [mrad]", u"WYMIARZR", 465, 60},
                   {u"Wartość średnia zmierzona", u"WARTSR", 530, 70}};
    wdPole(Detail, u"POMIARID"_s, 0, 0, 30);
    int k = 0;
    for (const auto& c : kolumny) {
        const QString nr = QString::number(++k);
        wdNapis(PrimaryPMeas, u"lN"_s + nr, c.x, 18, c.w, QString::fromUtf16(c.naglowek))->setWordWrap(true);
        wdPole(Detail, QString::fromUtf16(c.kolumna), c.x, 0, c.w);
    }
    wdNapis(PrimaryPMeas, u"lNParJedn"_s, 605, 18, 113, u"Mierzony parametr i jego jednostka"_s)->setWordWrap(true);
    lParJedn = wdNapis(Detail, u"lParJedn"_s, 605, 0, 113);
    lParJedn->setWordWrap(true);
    // The headings start at 18; three lines of 16 and 2 spare make 68. A heading that wraps to
    // more lines needs more height.
    PrimaryPMeas->setHeight(18 + 16 * 3 + 2);
    Detail->setHeight(2 * kWdWiersz + 2);
    framework::PoHakuBazy(Detail, [this](Band&, bool&) {
        // The variant belongs to the card, so it comes from Tbl, while hazard, time and angular
        // size come from the measured row. A row whose ZAGR differs from kZagrTerm gets the
        // photochemical quantity.
        const int wersja = Tbl.isOpen() && !Tbl.isEmpty() ? Tbl.fieldByName(u"WERSJA"_s).asInteger() : 0;
        if (PTbl.fieldByName(u"ZAGR"_s).asString() == QString::fromUtf16(kZagrTerm))
            lParJedn->setCaption(DajParJednTerm(wersja));
        else
            lParJedn->setCaption(DajParJednFotochem(wersja, float(PTbl.fieldByName(u"T"_s).asFloat()),
                                                    float(PTbl.fieldByName(u"WYMIARZR"_s).asFloat())));
    });
}

void TEdPromWidzR1Form::TblCalcFields() {
    const auto f = [this](const char16_t* n) { return Tbl.fieldByName(QString::fromUtf16(n)).asFloat(); };
    // A limit of 0 or less gives a multiple of 0 instead of a division; 3 against a limit of 4
    // gives 0.75.
    const double dopF = f(u"WARTZMDOP"), dopT = f(u"WARTDOPLS");
    Tbl.fieldByName(u"KrotnF"_s).setAsFloat(dopF > 0 ? f(u"WARTZM") / dopF : 0);
    Tbl.fieldByName(u"KrotnT"_s).setAsFloat(dopT > 0 ? f(u"WARTZMLS") / dopT : 0);
}

} // namespace kelm::radiation
