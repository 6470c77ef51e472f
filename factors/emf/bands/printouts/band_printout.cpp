/*
 * Describes the printout of each band in kWydruki and builds the report from that row: result
 * lines from the band's card table and columns from its detail table. The constructor declares the
 * fields of both tables, then wyniki and szczegoly lay out the labels and fields. While the data
 * is read, TblCalcFields works out the multiples; PrzedDrukiem then uses them to show or hide the
 * red bars collected in m_znaczniki. Rows are found by the numeric value of PasmoEM, so the order
 * of kWydruki matters.
 */
#include "factors/emf/bands/printouts/band_printout.h"

#include "platform/report/fit.h"

#include <cmath>

#include "platform/report/band.h"
#include "platform/report/controls.h"

using namespace Qt::StringLiterals;
using kelm::report::Band;

namespace kelm::emf {

namespace {

// One printed result line: the parameter, its measured column, its admissible column and its
// multiple field (both empty: the measured value only), its unit.
struct LiniaWyniku {
    // Texts are tested by their first character, so a part that does not apply must be u"" and not
    // a null pointer.
    const char16_t* Parametr;
    const char16_t* Zmierzona;
    const char16_t* Dopuszczalna;
    // Name of a calculated field, not of a column in the band's table: TRepPasmaEM adds it and
    // TblCalcFields fills it. It must differ from the other names in the same band.
    const char16_t* Krotnosc;
    // Object name of the red bar that goes with the multiple; unused when Krotnosc is empty.
    const char16_t* Znacznik;
    const char16_t* Jednostka;
};

// One printed detail column: its title lines and its field.
struct KolumnaWydruku {
    QStringList Tytul;
    const char16_t* Pole;
    // Least width in pixels; szczegoly widens the column when a heading line needs more.
    double Szer;
};

// An initializer_list only refers to its elements. They last as long as kWydruki because its rows
// are initialised in place with braces; a row assembled from temporary lists elsewhere would be
// left pointing at dead elements.
struct OpisWydrukuEM {
    const char16_t* Klasa;
    std::initializer_list<LiniaWyniku> Wyniki;
    std::initializer_list<KolumnaWydruku> Kolumny;
};

// Has to stay above kWydruki, whose rows copy it: objects set up at program start within one
// source file are initialised in the order they are defined.
const QStringList kTytulCzasu = {u"Czas"_s, u"ekspoz."_s, u"[godz]"_s};

// clang-format off
const OpisWydrukuEM kWydruki[] = {
    {u"TEdEM0HR1Form",
     {{u"Największe zmierzone natężenie pola magnet. dla ciała", u"HCZ", u"HCD", u"KrotnHC", u"KrHCShape", u"[kA/m]"},
      {u"Obliczona doza całkowita dla ciała", u"DCZ", u"DCD", u"KrotnDC", u"KrDCShape", u"[(kA/m)²h]"},
      {u"Największe zmierzone natężenie pola magnet. dla kończyn", u"HKZ", u"HKD", u"KrotnHK", u"KrHKShape", u"[kA/m]"},
      {u"Obliczona doza całkowita dla kończyn", u"DKZ", u"DKD", u"KrotnDK", u"KrDKShape", u"[(kA/m)²h]"}},
     {{{u"Pion"_s}, u"PIONNUM", 30}, {{u"Typ"_s, u"pionu"_s}, u"PIONTYP", 35}, {{u"Narażenie"_s}, u"CZESCCIALA", 55},
      {{u"Symbol źródła"_s}, u"SYMBZR", 70}, {{u"Opis czynności"_s}, u"CZYNNOSC", 220},
      {{u"Natężenie"_s, u"pola magn."_s, u"[kA/m]"_s}, u"WARTHMAKS", 70}, {{u"Wysokość"_s, u"[m]"_s}, u"WYSHMAKS", 55},
      {kTytulCzasu, u"CZASEKSPGODZ", 55}}},
    {u"TEdEM50HR1Form",
     {{u"Największe zmierzone natężenie pola magnet. dla ciała", u"H50CZ", u"H50CD", u"KrotnHC", u"KrHCShape", u"[A/m]"},
      {u"Obliczona doza całkowita dla ciała", u"D50CZ", u"D50CD", u"KrotnDC", u"KrDCShape", u"[(A/m)²h]"},
      {u"Największe zmierzone natężenie pola magnet. dla kończyn", u"H50KZ", u"H50KD", u"KrotnHK", u"KrHKShape", u"[A/m]"},
      {u"Obliczona doza całkowita dla kończyn", u"D50KZ", u"D50KD", u"KrotnDK", u"KrDKShape", u"[(A/m)²h]"},
      {u"Największe zmierzone natężenie pola elektrycznego", u"E50CZ", u"E50CD", u"KrotnE", u"KrEShape", u"[kV/m]"},
      {u"Prąd pojemnościowy", u"P50CZ", u"", u"", u"", u"[mA]"}},
     {{{u"Pion"_s}, u"PIONNUM", 30}, {{u"Typ"_s, u"pionu"_s}, u"PIONTYP", 35}, {{u"Symbol żródła"_s}, u"SYMBZR", 60},
      {{u"Narażenie"_s}, u"STREFACIALA", 55}, {{u"Opis czynności"_s}, u"CZYNNOSC", 160},
      {{u"Natężenie"_s, u"pola elektr."_s, u"[kV/m]"_s}, u"WARTEMAKS", 65}, {{u"Wys."_s, u"[m]"_s}, u"WYSEMAKS", 35},
      {{u"Natężenie"_s, u"pola magn."_s, u"[A/m]"_s}, u"WARTHMAKS", 65}, {{u"Wys."_s, u"[m]"_s}, u"WYSHMAKS", 35},
      {kTytulCzasu, u"CZASEKSPGODZ", 50}}},
    {u"TEdEM100KR1Form",
     {{u"Największe zmierzone natężenie pola elektrycznego", u"WARTEZM", u"WARTEDOP", u"KrotnE", u"KrEShape", u"[V/m]"},
      {u"Obliczona doza całkowita pola elektrycznego", u"WARTDEZM", u"WARTDEDOP", u"KrotnDE", u"KrDEShape", u"[(V/m)²h]"},
      {u"Największe zmierzone natężenie pola magnetycznego", u"WARTHZM", u"WARTHDOP", u"KrotnH", u"KrHShape", u"[A/m]"},
      {u"Obliczona doza całkowita pola magnetycznego", u"WARTDHZM", u"WARTDHDOP", u"KrotnDH", u"KrDHShape", u"[(A/m)²h]"}},
     {{{u"Pion"_s}, u"PIONNUM", 30}, {{u"Typ"_s, u"pionu"_s}, u"PIONTYP", 35}, {{u"Symbol źródła"_s}, u"SYMBZR", 60},
      {{u"Opis czynności"_s}, u"CZYNNOSC", 200}, {{u"Natężenie"_s, u"pola elektr."_s, u"[V/m]"_s}, u"WARTEMAKS", 65},
      {{u"Wys."_s, u"[m]"_s}, u"WYSEMAKS", 35}, {{u"Natężenie"_s, u"pola magn."_s, u"[A/m]"_s}, u"WARTHMAKS", 65},
      {{u"Wys."_s, u"[m]"_s}, u"WYSHMAKS", 35}, {kTytulCzasu, u"CZASEKSPGODZ", 50}}},
    {u"TEdEM10MR1Form",
     {{u"Największe zmierzone natężenie pola elektrycznego", u"E10ZM", u"E10DOP", u"KrotnE", u"KrEShape", u"[V/m]"},
      {u"Największe zmierzone natężenie pola magnetycznego", u"H10ZM", u"H10DOP", u"KrotnH", u"KrHShape", u"[A/m]"}},
     {{{u"Pion"_s}, u"PIONNUM", 30}, {{u"Typ"_s, u"pionu"_s}, u"PIONTYP", 35}, {{u"Symbol źródła"_s}, u"SYMBZR", 60},
      {{u"Opis czynności"_s}, u"CZYNNOSC", 200}, {{u"Natężenie"_s, u"pola elektr."_s, u"[V/m]"_s}, u"WARTEMAKS", 65},
      {{u"Wys."_s, u"[m]"_s}, u"WYSEMAKS", 35}, {{u"Natężenie"_s, u"pola magn."_s, u"[A/m]"_s}, u"WARTHMAKS", 65},
      {{u"Wys."_s, u"[m]"_s}, u"WYSHMAKS", 35}, {kTytulCzasu, u"CZASEKSPGODZ", 50}}},
    {u"TEdEM300MR1Form",
     {{u"Największe zmierzone natężenie pola elektrycznego", u"WARTEZM", u"WARTEDOP", u"Krotn", u"KrShape", u"[V/m]"},
      {u"Czas ekspozycji", u"WARTTZM", u"", u"", u"", u"[godz]"}},
     {{{u"Pion"_s}, u"PIONNUM", 30}, {{u"Typ pionu"_s}, u"PIONTYP", 50}, {{u"Symbol źródła"_s}, u"SYMBZR", 70},
      {{u"Opis czynności"_s}, u"CZYNNOSC", 260}, {{u"Natężenie"_s, u"pola elektr."_s, u"[V/m]"_s}, u"WARTEMAKS", 70},
      {{u"Wys."_s, u"[m]"_s}, u"WYSEMAKS", 45}, {kTytulCzasu, u"CZASEKSPGODZ", 55}}},
    {u"TEdEM300GR1Form",
     {{u"Największa zmierzona gęstość strumienia mocy", u"PZM", u"PDOP", u"KrP", u"KrPShape", u"[W/m²]"},
      {u"Sumaryczny czas ekspozycji", u"TZM", u"", u"", u"", u"[godz]"}},
     {{{u"Pion"_s}, u"PIONNUM", 30}, {{u"Typ pionu"_s}, u"PIONTYP", 50}, {{u"Symbol źródła"_s}, u"SYMBZR", 70},
      {{u"Opis czynności"_s}, u"CZYNNOSC", 260}, {{u"Gęstość"_s, u"strum. mocy"_s, u"[W/m²]"_s}, u"WARTPMAKS", 70},
      {{u"Wys."_s, u"[m]"_s}, u"WYSPMAKS", 45}, {kTytulCzasu, u"CZASEKSPGODZ", 55}}},
};
// clang-format on

const OpisWydrukuEM& opisWydruku(PasmoEM p) {
    // The enum value is the index, so the rows must stand in the order of PasmoEM starting at 0. A
    // new band needs its row at the matching position.
    return kWydruki[int(p)];
}

QString tw(const char16_t* s) {
    return QString::fromUtf16(s);
}

constexpr double kWiersz = 18;

} // namespace

QString KlasaWydrukuEM(PasmoEM Pasmo) {
    return tw(opisWydruku(Pasmo).Klasa);
}

double KrotnoscWydrukuEM(double Zmierzona, double Dopuszczalna) {
    // An admissible value of 0 or below gives 0 instead of a division, and therefore no red bar: 6
    // against 4 gives 1.5, 6 against 0 gives 0.
    return Dopuszczalna > 0 ? Zmierzona / Dopuszczalna : 0.0;
}

// The classes made here correspond to the Klasa names in kWydruki, so a new band has to be entered
// in both places. GHz300 falls to the last return, which also gives every path a result.
std::unique_ptr<TRepPasmaEM> UtworzWydrukEM(PasmoEM Pasmo) {
    switch (Pasmo) {
    case PasmoEM::Stat:
        return std::make_unique<TEdEM0HR1Form>();
    case PasmoEM::Hz50:
        return std::make_unique<TEdEM50HR1Form>();
    case PasmoEM::kHz100:
        return std::make_unique<TEdEM100KR1Form>();
    case PasmoEM::MHz10:
        return std::make_unique<TEdEM10MR1Form>();
    case PasmoEM::MHz300:
        return std::make_unique<TEdEM300MR1Form>();
    case PasmoEM::GHz300:
        break;
    }
    return std::make_unique<TEdEM300GR1Form>();
}

TRepPasmaEM::TRepPasmaEM(PasmoEM Pasmo) : m_pasmo(Pasmo) {
    using db::FieldType;
    const OpisPasmaEM& pasmo = OpisPasma(Pasmo);
    Tbl.setTableName(tw(pasmo.Tabela));
    // Field names come from the same column rows that the measurement's map uses, so printing and
    // storing follow one description. The field kind is the one small integer; the rest are
    // floating point.
    for (const KolumnaPasmaEM& k : pasmo.Kolumny)
        Tbl.addField(tw(k.Nazwa), k.Co == KolumnaPasmaEM::RodzajPola ? FieldType::SmallInt : FieldType::Float);
    // Lines that print a measured value alone have an empty Krotnosc and get no calculated field.
    // TblCalcFields makes the same test, since it looks up by name the fields added here.
    for (const LiniaWyniku& l : opisWydruku(Pasmo).Wyniki)
        if (*l.Krotnosc) Tbl.addCalculatedField(tw(l.Krotnosc), FieldType::Double);
    Tbl.onCalcFields = [this](db::Dataset&) { TblCalcFields(); };

    PTbl.setTableName(tw(pasmo.TabelaSzczeg));
    PTbl.addField(u"POMIARID"_s, FieldType::Integer);
    for (const KolumnaWydruku& k : opisWydruku(Pasmo).Kolumny) {
        const QString pole = tw(k.Pole);
        // The type is decided by name: the names listed are text of size 75, PIONNUM is a small
        // integer and whatever remains is a float. A new text column in kWydruki must be added to
        // this list, or it is declared as a number.
        const bool tekst = pole == u"PIONTYP"_s || pole == u"SYMBZR"_s || pole == u"CZYNNOSC"_s ||
                           pole == u"CZESCCIALA"_s || pole == u"STREFACIALA"_s;
        PTbl.addField(pole, pole == u"PIONNUM"_s ? FieldType::SmallInt : tekst ? FieldType::String : FieldType::Float,
                      tekst ? 75 : 0);
    }
    PTbl.setOrderBy(u"POMIARID"_s);
    wyniki();
    szczegoly();
}

// Runs through onCalcFields and sets the multiples from the measured and admissible columns of the
// current record, so they follow the stored values and are not read from the table. A measured 12
// against an admissible 8 gives 1.5.
void TRepPasmaEM::TblCalcFields() {
    for (const LiniaWyniku& l : opisWydruku(m_pasmo).Wyniki)
        if (*l.Krotnosc)
            Tbl.fieldByName(tw(l.Krotnosc))
                .setAsFloat(KrotnoscWydrukuEM(Tbl.fieldByName(tw(l.Zmierzona)).asFloat(),
                                              Tbl.fieldByName(tw(l.Dopuszczalna)).asFloat()));
}

void TRepPasmaEM::wyniki() {
    Band* b = PrimaryMeas1;
    uzyjPasma(b, Tbl);
    int n = 0;
    double y = 0;
    for (const LiniaWyniku& l : opisWydruku(m_pasmo).Wyniki) {
        // The number printed in the first column also ends the label names, which keeps them
        // distinct from line to line.
        const QString nr = QString::number(n + 1);
        b->addLabel(u"lLpM"_s + nr, 0, y, 30, 16, nr);
        // a parameter too long for its column takes two lines, its row with it
        report::Label* parametr = b->addLabel(u"lParM"_s + nr, 35, y, 250, 16, tw(l.Parametr));
        // The row is 18 high unless the wrapped parameter needs more: a text height of 16 gives
        // 18, while 32 gives 34 and moves the following lines down.
        const double wiersz = std::max<double>(kWiersz, report::wrapToText(*parametr, tw(l.Parametr)) + 2);
        b->addField(u"f"_s + tw(l.Zmierzona), tw(l.Zmierzona), 290, y, 100, 16);
        if (*l.Dopuszczalna) b->addField(u"f"_s + tw(l.Dopuszczalna), tw(l.Dopuszczalna), 395, y, 100, 16);
        if (*l.Krotnosc) {
            b->addField(u"f"_s + tw(l.Krotnosc), tw(l.Krotnosc), 500, y, 100, 16);
            // Starts at the multiple's left edge and covers the bottom of its field, from y + 14
            // to y + 17.
            report::Shape* z = b->addShape(tw(l.Znacznik), report::Shape::Kind::Rectangle, 500, y + 14, 40, 3);
            z->setPen(Qt::red);
            z->setFill(Qt::red);
            // No record has been read while the report is being built, so the bar starts hidden.
            // The pair stored below tells PrzedDrukiem which field decides about it.
            z->setVisible(false);
            m_znaczniki << std::pair{z, tw(l.Krotnosc)};
        }
        b->addLabel(u"lJedM"_s + nr, 605, y, 113, 16, tw(l.Jednostka));
        ++n;
        y += wiersz;
    }
    // Taken from the summed row heights, so that wrapped parameters still fit in the band.
    b->setHeight(y + 2);
}

void TRepPasmaEM::szczegoly() {
    uzyjPasma(Detail, PTbl);
    Detail->addField(u"fPOMIARID"_s, u"POMIARID"_s, 0, 0, 30, 16);
    // The measurement number takes 0 to 30, so the described columns begin at 35.
    double x = 35;
    int linie = 1;
    for (const KolumnaWydruku& k : opisWydruku(m_pasmo).Kolumny) {
        const QString pole = tw(k.Pole);
        // a column as wide as its widest heading line
        double szer = k.Szer;
        for (const QString& t : k.Tytul)
            szer = std::max(szer, std::ceil(report::textWidthPx(t, QuickReport.font())) + 1);
        // Heading lines go downwards from 18 in steps of 16, so the second stands at 34. The line
        // number in the name keeps the labels of one column apart.
        for (int i = 0; i < k.Tytul.size(); ++i)
            PrimaryPMeas->addLabel(u"lP"_s + pole + QString::number(i), x, 18 + 16 * i, szer, 16, k.Tytul[i]);
        Detail->addField(u"f"_s + pole, pole, x, 0, szer, 16);
        linie = std::max(linie, int(k.Tytul.size()));
        x += szer + 3;
    }
    // The column with the most heading lines sets the height for all: three lines give 18 + 48 + 2
    // = 68.
    PrimaryPMeas->setHeight(18 + 16 * linie + 2);
}

// Has to run once the data is there, as it reads the calculated multiples of the current record. A
// closed or empty table hides the bars without a field being looked up, and a multiple of exactly
// 1 shows none. Visibility is set both ways, so a bar from an earlier run does not linger.
void TRepPasmaEM::PrzedDrukiem() {
    // The bar marks a multiple above 1.
    for (const auto& [znak, krotnosc] : m_znaczniki)
        znak->setVisible(Tbl.isOpen() && !Tbl.isEmpty() && Tbl.fieldByName(krotnosc).asFloat() > 1);
}

} // namespace kelm::emf
