/*
 * Builds the layout of the microclimate cards in the form constructors and leaves what depends on
 * the record to hooks run at printing. A constructor declares the fields of Tbl, the card, and
 * PTbl, its activity rows, then puts labels and fields on the base form's bands. Multiples and
 * cold-stress values are calculated fields, filled through onCalcFields. The before-print hooks
 * set number formats, show the red ellipse and drop the results band that does not apply; they run
 * after the base's own hook, so its formats can still be overridden.
 */
#include "factors/climate_load/microclimate/printouts/microclimate_printouts.h"

#include "core/number_format.h"
#include "core/report_data.h"
#include "factors/climate_load/microclimate/panels/mklim_zimny_panel.h"
#include "factors/climate_load/rules/microclimate_cold.h"
#include "platform/db/dataset_error.h"
#include "platform/db/display_format.h"
#include "platform/report/display_format.h"

using namespace Qt::StringLiterals;

namespace kelm::climate_load {

namespace {

using db::FieldType;
using report::Band;
using report::DataField;
using report::Label;

// Pitch of the result lines; labels and fields are 16 high, which leaves one unit between lines.
constexpr double kWierszMk = 17;
// The columns of the base's results heading.
constexpr double kLpMk = 0, kParametrMk = 35, kWartoscMk = 290, kDopMk = 395, kKrotnMk = 500, kJednMk = 605;

Label* napisMk(Band* b, const QString& nazwa, double x, double y, double w, const QString& tekst = {}) {
    return b->addLabel(nazwa, x, y, w, 16, tekst);
}

// The control takes the column's name unless nazwa is given. A separate name lets one column stand
// in two bands, as IREQMIN and IREQMINZ do on the cold card, and still be found by name.
DataField* poleMk(Band* b, const QString& kolumna, double x, double y, double w, const QString& nazwa = {}) {
    return b->addField(nazwa.isEmpty() ? kolumna : nazwa, kolumna, x, y, w, 16);
}

// Runs the band's own hook (the base's number formats) before the printout's.
void poBazieMk(Band* b, std::function<void(Band&, bool&)> wlasny) {
    // The present hook is copied out before the assignment replaces it, otherwise the base's
    // formats would be lost. Calling this again on a band wraps the earlier pair, so hooks run in
    // the order they were added.
    Band::BeforePrint baza = b->onBeforePrint;
    b->onBeforePrint = [baza, wlasny = std::move(wlasny)](Band& p, bool& drukuj) {
        if (baza) baza(p, drukuj);
        wlasny(p, drukuj);
    };
}

// The names must exist in the band, because the control found is used without a null test.
void ukryjMk(Band* b, std::initializer_list<const char16_t*> nazwy) {
    for (const char16_t* n : nazwy)
        b->control(QString::fromUtf16(n))->setVisible(false);
}

// One result line: number, parameter, the measured value and, when named, the limit, the
// multiple and the unit.
struct WynikMk {
    // lp, parametr and jednostka are printed texts, while wartosc, dopuszczalna and krotnosc are
    // column names. An empty member leaves its place on the line blank.
    QString lp, parametr, wartosc, dopuszczalna, krotnosc, jednostka;
};

// The suffix goes into the control names only and never into the column read: with lp "1" and
// suffix "Z" the labels are lLpW1Z, lParW1Z and lJednW1Z, and the column Krotn is shown by a field
// named KrotnZ.
void wierszWyniku(Band* b, const WynikMk& w, double y, const QString& przyrostek = {}) {
    const QString n = w.lp + przyrostek;
    if (!w.lp.isEmpty()) napisMk(b, u"lLpW"_s + n, kLpMk, y, kParametrMk - 5, w.lp);
    if (!w.parametr.isEmpty())
        napisMk(b, u"lParW"_s + n, kParametrMk, y, kWartoscMk - kParametrMk - 5, w.parametr);
    if (!w.wartosc.isEmpty()) poleMk(b, w.wartosc, kWartoscMk, y, 100, w.wartosc + przyrostek);
    if (!w.dopuszczalna.isEmpty()) poleMk(b, w.dopuszczalna, kDopMk, y, 100, w.dopuszczalna + przyrostek);
    if (!w.krotnosc.isEmpty()) poleMk(b, w.krotnosc, kKrotnMk, y, 100, w.krotnosc + przyrostek);
    if (!w.jednostka.isEmpty()) napisMk(b, u"lJednW"_s + n, kJednMk, y, 113, w.jednostka);
}

// A multiple is printed with three decimals whatever its size.
void formatKrotnosci(Band& b, std::initializer_list<const char16_t*> pola) {
    // A name that is not on the band is skipped, so one list can serve bands with different
    // fields.
    for (const char16_t* p : pola)
        if (auto* f = b.control<DataField>(QString::fromUtf16(p))) f->setDisplayFormat(u"0.000"_s);
}

// The results band with the WBGT or WCI lines; shKr marks a multiple above 1.
report::Shape* wynikiZKrotnoscia(framework::TRepForm& F, std::initializer_list<WynikMk> wiersze) {
    // The ellipse goes round the multiple of the last line, so the line that carries Krotn must
    // come last in the list. The returned shape stays hidden until the print hook has seen the
    // record.
    Band* b = F.PrimaryMeas1;
    double y = 0;
    for (const WynikMk& w : wiersze) {
        wierszWyniku(b, w, y);
        y += kWierszMk;
    }
    b->setHeight(y + 4);
    // After the loop y is one line past the last one, so y - kWierszMk is that line's top. With
    // three lines y is 51, the last line starts at 34 and the ellipse at 32.
    report::Shape* sh = b->addShape(u"shKr"_s, report::Shape::Kind::Ellipse, kKrotnMk - 5, y - kWierszMk - 2,
                                    70, kWierszMk + 2);
    sh->setPen(Qt::red, 1);
    sh->setVisible(false);
    // The hook outlives this function, so it captures pointers to the form's dataset and to the
    // shape instead of the local references.
    db::Dataset* tbl = &F.Tbl;
    poBazieMk(b, [tbl, sh](Band& p, bool&) {
        formatKrotnosci(p, {u"Krotn"});
        const double krotnosc = tbl->fieldByName(u"Krotn"_s).asFloat();
        // Visibility is set on each run of the hook, in both directions, so a mark from an earlier
        // record does not stay. A multiple of exactly 1 is not marked.
        sh->setVisible(krotnosc > 1.0);
        // The ellipse holds the whole number (its line crosses no digit): at least its own width,
        // wider for a wider number, centred on it.
        if (const auto* pole = p.control<DataField>(u"Krotn"_s)) {
            // The width is measured on the text as it will be printed, in the field's own font, so
            // this format must stay the same as the one set by formatKrotnosci.
            const double tekst = report::textWidthPx(report::formatValue(u"0.000"_s, krotnosc), pole->font());
            // A text 40 wide gives 20 * 1.42 + 3 = 31.4, so the half width stays 35 and the
            // ellipse runs from 495 to 565 as first placed. A text 80 wide gives 59.8: left 500 +
            // 40 - 59.8 = 480.2 and width 119.6, centred on 540.
            const double polowa = std::max(35.0, tekst / 2 * 1.42 + 3);
            sh->setLeft(kKrotnMk + std::max(30.0, tekst / 2) - polowa);
            sh->setWidth(2 * polowa);
        }
    });
    return sh;
}

// A column of the detail rows: its heading lines and its field.
struct KolumnaMk {
    // Both the column read from the activity table and the stem of the heading label names.
    QString kolumna;
    QStringList naglowek;
    double x, w;
};

// The detail rows under their headings; Rozmiar (points) for narrow columns, 0 the base's font.
QList<DataField*> szczegolyMk(Band* naglowek, Band* wiersz, const QList<KolumnaMk>& kolumny,
                              double Rozmiar = 0) {
    QList<DataField*> pola;
    // The row number stands in the L.p. place left of the columns. It is not in the returned list
    // and keeps the base's font even when Rozmiar is given.
    poleMk(wiersz, u"POMIARID"_s, 0, 0, 30);
    int linie = 1;
    for (const KolumnaMk& k : kolumny) {
        // narrow columns: the heading takes the whole column, the gap to the next included
        const double szer = Rozmiar > 0 ? k.w + 2 : k.w;
        for (int i = 0; i < k.naglowek.size(); ++i) {
            // Heading lines start at 18 and follow every 14; the index in the name keeps them
            // apart, for example lPTA0, lPTA1 and lPTA2 for the air temperature.
            Label* l = napisMk(naglowek, u"lP"_s + k.kolumna + QString::number(i), k.x, 18 + i * 14, szer,
                               k.naglowek[i]);
            if (Rozmiar > 0) {
                l->setFontSize(Rozmiar);
                l->setAlignment(Qt::AlignHCenter); // clear of the neighbouring headings
            }
        }
        linie = std::max(linie, int(k.naglowek.size()));
        DataField* f = poleMk(wiersz, k.kolumna, k.x, 0, k.w);
        if (Rozmiar > 0) f->setFontSize(Rozmiar);
        pola << f;
    }
    // The tallest heading decides: with three lines the last starts at 46 and ends at 62, and the
    // band becomes 64 high.
    naglowek->setHeight(22 + linie * 14);
    // The fields go back in column order so that a caller can add its own text hooks.
    return pola;
}

// Detail floats with two decimals.
void dwaMiejscaMk(Band* b) {
    poBazieMk(b, [](Band& p, bool&) { core::UstawFormatyPasmaDwaMiejsca(p); });
}

// Tbl must have WARTZM and WARTDOP as fields, since the calculation looks them up by name.
// Assigning onCalcFields replaces any handler set before.
void krotnoscWydruku(db::Dataset& Tbl) {
    Tbl.addCalculatedField(u"Krotn"_s, FieldType::Float);
    Tbl.onCalcFields = [](db::Dataset& T) {
        T.fieldByName(u"Krotn"_s)
            .setAsFloat(DajKrotnoscWydruku(T.fieldByName(u"WARTZM"_s).asFloat(),
                                           T.fieldByName(u"WARTDOP"_s).asFloat()));
    };
}

// An empty flag counts as no outdoor work and any non-zero value as outdoor work. The Tak/Nie
// text, the choice of results band and the pWCI column all ask here, so they cannot disagree.
bool pracaNaZewnWydruku(const db::Field& F) {
    return !F.isNull() && F.asInteger() != 0;
}

} // namespace

// ---------------------------------------------------------------------------------------
// Hot

TEdMH1R1Form::TEdMH1R1Form() {
    Tbl.setTableName(u"PMKLMGRC"_s);
    for (const QString& k : {u"WARTZM"_s, u"WARTDOP"_s})
        Tbl.addField(k, FieldType::Float);
    // WARTZM is the measured index and WARTDOP its limit; Krotn is worked out for the printout and
    // is not a stored column.
    krotnoscWydruku(Tbl);
    PTbl.setTableName(u"PMIKRGP"_s);
    PTbl.addField(u"POMIARID"_s, FieldType::Integer);
    PTbl.addField(u"CZYNNOSC"_s, FieldType::String, 75);
    PTbl.addField(u"MIEJSCE"_s, FieldType::String, 10);
    for (const QString& k : {u"TG"_s, u"TNW"_s, u"TA"_s, u"WBGT"_s, u"TPOM"_s})
        PTbl.addField(k, FieldType::Float);
    PTbl.setOrderBy(u"POMIARID"_s);

    QRLabel23->setCaption(u"Wartość"_s);
    uzyjPasma(PrimaryMeas1, Tbl);
    shKr = wynikiZKrotnoscia(
        *this, {{u"1"_s, u"Wskaźnik WBGT"_s, u"WARTZM"_s, u"WARTDOP"_s, u"Krotn"_s, u"[°C]"_s}});

    uzyjPasma(Detail, PTbl);
    // Each entry gives column, heading lines, left edge and width. Neighbouring columns are 5
    // apart, and the last one ends at 645.
    szczegolyMk(PrimaryPMeas, Detail,
                {{u"CZYNNOSC"_s, {u"Opis czynności"_s}, 35, 200},
                 {u"MIEJSCE"_s, {u"Miejsce"_s, u"pomiaru"_s}, 240, 80},
                 {u"TG"_s, {u"Tg"_s, u"[°C]"_s}, 325, 60},
                 {u"TNW"_s, {u"Tnw"_s, u"[°C]"_s}, 390, 60},
                 {u"TA"_s, {u"Temp."_s, u"pow."_s, u"[°C]"_s}, 455, 60},
                 {u"WBGT"_s, {u"Wsk."_s, u"WBGT"_s, u"[°C]"_s}, 520, 60},
                 {u"TPOM"_s, {u"Czas"_s, u"pom."_s, u"[min]"_s}, 585, 60}});
    dwaMiejscaMk(Detail);
}

// ---------------------------------------------------------------------------------------
// Cold, version 1

TEdMC1R1Form::TEdMC1R1Form() {
    Tbl.setTableName(u"PMKLMZIM"_s);
    for (const QString& k : {u"VAR"_s, u"TA"_s, u"WARTZM"_s, u"WARTDOP"_s})
        Tbl.addField(k, FieldType::Float);
    krotnoscWydruku(Tbl);
    PTbl.setTableName(u"PMIKRZP"_s);
    PTbl.addField(u"POMIARID"_s, FieldType::Integer);
    PTbl.addField(u"CZYNNOSC"_s, FieldType::String, 75);
    for (const QString& k : {u"VAR"_s, u"TA"_s, u"WARTZM"_s, u"TPOM"_s})
        PTbl.addField(k, FieldType::Float);
    PTbl.setOrderBy(u"POMIARID"_s);

    uzyjPasma(PrimaryMeas1, Tbl);
    // Air speed and temperature have no limit, so their limit and multiple stay blank. The WCI
    // line has to remain last, because the red ellipse is placed on the last line.
    shKr = wynikiZKrotnoscia(
        *this, {{u"1"_s, u"Prędkość ruchu powietrza"_s, u"VAR"_s, {}, {}, u"[m/s]"_s},
                {u"2"_s, u"Temperatura powietrza"_s, u"TA"_s, {}, {}, u"[°C]"_s},
                {u"3"_s, u"Wskaźnik WCI"_s, u"WARTZM"_s, u"WARTDOP"_s, u"Krotn"_s, u"[kcal/m2h]"_s}});

    uzyjPasma(Detail, PTbl);
    szczegolyMk(PrimaryPMeas, Detail,
                {{u"CZYNNOSC"_s, {u"Opis czynności"_s}, 35, 260},
                 {u"VAR"_s, {u"Prędk. ruchu"_s, u"powietrza"_s, u"[m/s]"_s}, 300, 100},
                 {u"TA"_s, {u"Temperatura"_s, u"powietrza"_s, u"[°C]"_s}, 405, 100},
                 {u"WARTZM"_s, {u"Wskaźnik WCI"_s}, 510, 100},
                 {u"TPOM"_s, {u"Czas"_s, u"ekspoz."_s, u"[min]"_s}, 615, 100}});
    dwaMiejscaMk(Detail);
}

// ---------------------------------------------------------------------------------------
// Cold, versions 2 and 3

TEdMCIREQR1Form::TEdMCIREQR1Form(int Wersja) : m_wersja(Wersja) {
    Tbl.setTableName(u"PMKLMZIM"_s);
    for (const QString& k : {u"WARTZM"_s, u"WARTDOP"_s, u"ICLR"_s, u"IREQMIN"_s, u"IREQN"_s})
        Tbl.addField(k, FieldType::Float);
    Tbl.addField(u"PRACANAZEWN"_s, FieldType::SmallInt);
    Tbl.addField(u"DOZWCZAS"_s, FieldType::String, 21);
    Tbl.addCalculatedField(u"Krotn"_s, FieldType::Float);
    Tbl.addCalculatedField(u"KrotnWCI"_s, FieldType::Float);
    // Both multiples come from one call, as the clothing and the outdoor index are judged together
    // by the rule. The fields are looked up by name on each calculation.
    Tbl.onCalcFields = [](db::Dataset& T) {
        const auto v = [&T](const char16_t* n) { return T.fieldByName(QString::fromUtf16(n)).asFloat(); };
        const KrotnosciWydrukuZimny k =
            DajKrotnosciWydrukuZimny(v(u"ICLR"), v(u"IREQMIN"), v(u"WARTZM"), v(u"WARTDOP"));
        T.fieldByName(u"Krotn"_s).setAsFloat(k.Krotn);
        T.fieldByName(u"KrotnWCI"_s).setAsFloat(k.KrotnWCI);
    };

    PTbl.setTableName(u"PMIKRZP"_s);
    PTbl.addField(u"POMIARID"_s, FieldType::Integer);
    PTbl.addField(u"CZYNNOSC"_s, FieldType::String, 75);
    PTbl.addField(u"PRACANAZEWN"_s, FieldType::SmallInt).onGetText = [](const db::Field& f, bool) {
        return pracaNaZewnWydruku(f) ? u"Tak"_s : u"Nie"_s;
    };
    // Apart from TPOM, which is only printed, these are the inputs that ObliczIREQ reads by name
    // along with PRACANAZEWN. Leaving one out of the field list would break the computation of the
    // row.
    for (const QString& k : {u"TPOM"_s, u"M"_s, u"W"_s, u"TA"_s, u"TR"_s, u"P"_s, u"VWALK"_s, u"VAR"_s,
                             u"RH"_s, u"ICL"_s, u"V10"_s})
        PTbl.addField(k, FieldType::Float);
    // The names are those ObliczIREQ writes to, so they must not be changed here alone.
    for (const QString& k : {u"pIREQmin"_s, u"pIREQn"_s, u"pICLmin"_s, u"pICLn"_s, u"pWCI"_s})
        PTbl.addCalculatedField(k, FieldType::Float);
    PTbl.addCalculatedField(u"pTallowed"_s, FieldType::String, 16);
    // An error of the computation leaves the row's values empty, as in the editor.
    PTbl.onCalcFields = [this](db::Dataset& P) {
        // The card version serves as the computation mode, 2 or 3. Only a dataset error is
        // swallowed, so one refused row does not stop the printing of the others; other exceptions
        // pass through.
        try {
            ThofrmMKlimZimny::ObliczIREQ(P, m_wersja);
        } catch (const db::DatasetError&) {
        }
    };
    PTbl.setOrderBy(u"POMIARID"_s);
    wyniki();
    wynikiZewn();
    szczegoly();
}

void TEdMCIREQR1Form::wyniki() {
    // Without outdoor work: the clothing line alone.
    PrimaryMeas->control<Label>(u"lLp"_s)->setCaption(u"L.p."_s);
    QRLabel23->setCaption(u"Wartość"_s);
    ukryjMk(PrimaryMeas, {u"lZmierzona"});
    PrimaryMeas->control<Label>(u"lDopuszczalna"_s)->setCaption(u"kryterialna"_s);
    uzyjPasma(PrimaryMeas1, Tbl);
    // The limit is left blank because this line has two criteria, which are put under each other
    // in that column below. The multiple refers to the minimum one.
    wierszWyniku(
        PrimaryMeas1,
        {u"1"_s, u"Podstawowa izolacyjność cieplna odzieży"_s, u"ICLR"_s, {}, u"Krotn"_s, u"[clo]"_s}, 0);
    // The 100 wide limit column is split into a caption of 57 and, from 60 on, a value of 40. The
    // neutral value takes a second line, so the band is two lines high.
    napisMk(PrimaryMeas1, u"lIclMin"_s, kDopMk, 0, 57, u"Icl min"_s);
    poleMk(PrimaryMeas1, u"IREQMIN"_s, kDopMk + 60, 0, 40);
    napisMk(PrimaryMeas1, u"lIclN"_s, kDopMk, kWierszMk, 57, u"Icl neutral"_s);
    poleMk(PrimaryMeas1, u"IREQN"_s, kDopMk + 60, kWierszMk, 40);
    PrimaryMeas1->setHeight(2 * kWierszMk + 4);
    db::Dataset* tbl = &Tbl;
    // The heading band and the results band share this hook so that they disappear together. It
    // only ever clears drukuj, which leaves a refusal by the base's hook in force. KrotnWCI is not
    // on these bands and is skipped.
    const auto bezZewn = [tbl](Band& p, bool& drukuj) {
        formatKrotnosci(p, {u"Krotn", u"KrotnWCI"});
        if (pracaNaZewnWydruku(tbl->fieldByName(u"PRACANAZEWN"_s))) drukuj = false;
    };
    poBazieMk(PrimaryMeas, bezZewn);
    poBazieMk(PrimaryMeas1, bezZewn);
}

void TEdMCIREQR1Form::wynikiZewn() {
    // With outdoor work: the second results band with its own heading.
    Band* b = QRSubDetail1;
    uzyjPasma(b, Tbl);
    napisMk(b, u"lDanePomZ"_s, 0, 0, 718, u"Dane pomiarowe"_s)->setBold(true);
    napisMk(b, u"lLpZ"_s, kLpMk, 18, 30, u"L.p."_s);
    napisMk(b, u"lParametrZ"_s, kParametrMk, 18, 250, u"Parametr"_s);
    // Kept in a variable because its caption is replaced at printing.
    Label* wartosc = napisMk(b, u"lWartoscZ"_s, kWartoscMk, 18, 100, u"Wartość"_s);
    napisMk(b, u"lWartDopZ"_s, kDopMk, 18, 100, u"Wartość"_s);
    napisMk(b, u"lKryterialnaZ"_s, kDopMk, 34, 100, u"kryterialna"_s);
    napisMk(b, u"lKrotnoscZ"_s, kKrotnMk, 18, 100, u"Krotność"_s);
    napisMk(b, u"lJednostkaZ"_s, kJednMk, 18, 113, u"Jednostka"_s);
    // The second heading line starts at 34 and is 16 high, so the first result line at 52 clears
    // it.
    double y = 52;
    // The suffix Z keeps the control names of this band apart from those of PrimaryMeas1, which
    // shows the same columns.
    wierszWyniku(
        b, {u"1"_s, u"Podstawowa izolacyjność cieplna odzieży"_s, u"ICLR"_s, {}, u"Krotn"_s, u"[clo]"_s}, y,
        u"Z"_s);
    napisMk(b, u"lIclMinZ"_s, kDopMk, y, 57, u"Icl min"_s);
    poleMk(b, u"IREQMIN"_s, kDopMk + 60, y, 40, u"IREQMINZ"_s);
    napisMk(b, u"lIclNZ"_s, kDopMk, y + kWierszMk, 57, u"Icl neutral"_s);
    poleMk(b, u"IREQN"_s, kDopMk + 60, y + kWierszMk, 40, u"IREQNZ"_s);
    y += 2 * kWierszMk;
    const bool v3 = m_wersja == 3;
    // WARTZM and WARTDOP hold the WCI on a version 2 card and the wind-chill temperature on a
    // version 3 card, so only the caption and the unit change here.
    wierszWyniku(b,
                 {u"2"_s, v3 ? u"Wskaźnik twc"_s : u"Wskaźnik WCI"_s, u"WARTZM"_s, u"WARTDOP"_s,
                  u"KrotnWCI"_s, v3 ? u"[°C]"_s : u"[kcal/m2h]"_s},
                 y, u"Z"_s);
    y += kWierszMk;
    if (v3) {
        wierszWyniku(b, {u"3"_s, u"Dozwolony czas narażenia "_s, u"DOZWCZAS"_s, {}, {}, u"[min]"_s}, y,
                     u"Z"_s);
        y += kWierszMk;
    }
    // Version 3 ends at 52 + 34 + 17 + 17 = 120 and gets a height of 124; version 2, without the
    // allowed time, gets 107.
    b->setHeight(y + 4);
    db::Dataset* tbl = &Tbl;
    Label* etykieta = QRLabel23;
    poBazieMk(b, [tbl, wartosc, etykieta](Band& p, bool& drukuj) {
        for (const char16_t* k : {u"KrotnZ", u"KrotnWCIZ"})
            if (auto* f = p.control<DataField>(QString::fromUtf16(k))) f->setDisplayFormat(u"0.000"_s);
        // The caption is copied at printing and not in the constructor, so a later change of
        // QRLabel23 shows here too.
        wartosc->setCaption(etykieta->caption());
        // The reverse of the test in wyniki(), so the two result bands never print for the same
        // card.
        if (!pracaNaZewnWydruku(tbl->fieldByName(u"PRACANAZEWN"_s))) drukuj = false;
    });
}

void TEdMCIREQR1Form::szczegoly() {
    const bool v3 = m_wersja == 3;
    uzyjPasma(Detail, PTbl);
    double x = 35;
    QList<KolumnaMk> k;
    // Columns are laid from left to right: w is the step to the next column, of which 2 is kept as
    // the gap. x is shared by reference, so the order of the calls is the order on paper.
    const auto dodaj = [&k, &x](const QString& kolumna, QStringList naglowek, double w) {
        k << KolumnaMk{kolumna, std::move(naglowek), x, w - 2};
        x += w;
    };
    // Version 3 has two more columns, so its common columns are narrower. It uses 35 + 78 + 17 *
    // 32 = 657 before the last column, version 2 uses 35 + 90 + 15 * 34 = 635.
    const double n = v3 ? 32 : 34;
    dodaj(u"CZYNNOSC"_s, {u"Opis czynności"_s}, v3 ? 78 : 90);
    dodaj(u"TPOM"_s, {u"Czas"_s, u"eksp."_s, u"[min]"_s}, n);
    dodaj(u"PRACANAZEWN"_s, {u"Praca"_s, u"na zew-"_s, u"nątrz?"_s}, n);
    dodaj(u"M"_s, {u"Meta-"_s, u"bolizm"_s, u"[W/m2]"_s}, n);
    dodaj(u"W"_s, {u"Moc"_s, u"mech."_s, u"[W/m2]"_s}, n);
    dodaj(u"TA"_s, {u"Temp."_s, u"powie-"_s, u"trza"_s, u"[°C]"_s}, n);
    dodaj(u"TR"_s, {u"Temp."_s, u"prom."_s, u"[°C]"_s}, n);
    dodaj(u"P"_s, {u"Przepu-"_s, u"szczal."_s, u"odzieży"_s, u"[l/m2s]"_s}, n);
    dodaj(u"VWALK"_s, {u"Prędk."_s, u"chodze-"_s, u"nia"_s, u"[m/s]"_s}, n);
    dodaj(u"VAR"_s, {u"Wzgl."_s, u"prędk."_s, u"powie-"_s, u"trza"_s, u"[m/s]"_s}, n);
    dodaj(u"RH"_s, {u"Wzgl."_s, u"wilg."_s, u"powie-"_s, u"trza"_s, u"[%]"_s}, n);
    dodaj(u"ICL"_s, {u"Izol."_s, u"podst."_s, u"odzieży"_s, u"[clo]"_s}, n);
    dodaj(u"pIREQmin"_s, {u"IREQ"_s, u"min."_s, u"[clo]"_s}, n);
    dodaj(u"pIREQn"_s, {u"IREQ"_s, u"neutral"_s, u"[clo]"_s}, n);
    dodaj(u"pICLmin"_s, {u"Icl"_s, u"min."_s, u"[clo]"_s}, n);
    dodaj(u"pICLn"_s, {u"Icl"_s, u"neutral"_s, u"[clo]"_s}, n);
    if (v3) {
        dodaj(u"pWCI"_s, {u" twc "_s, u"[°C]"_s}, n);
        dodaj(u"V10"_s, {u"Prędk."_s, u"pow. na"_s, u"wys."_s, u"10 m"_s, u"[km/h]"_s}, n);
        // The last column takes what is left up to the right edge at 718: 61 here, and 83 for pWCI
        // in version 2. Widening an earlier column shrinks it.
        dodaj(u"pTallowed"_s, {u"Dozwol."_s, u"czas"_s, u"narażen."_s, u"[min]"_s}, 718 - x);
    } else {
        dodaj(u"pWCI"_s, {u"WCI"_s, u"[kcal/"_s, u"m2h]"_s}, 718 - x);
    }
    const QList<DataField*> pola = szczegolyMk(PrimaryPMeas, Detail, k, 6.5);
    db::Dataset* ptbl = &PTbl;
    for (DataField* f : pola)
        if (f->name() == u"pWCI"_s)
            f->setTextHook([ptbl](const QVariant& v) {
                // Outdoor work is tested before null, so an indoor row shows the dash whether or
                // not it was computed. An outdoor row that the computation refused stays blank.
                if (!pracaNaZewnWydruku(ptbl->fieldByName(u"PRACANAZEWN"_s))) return u" - "_s;
                if (v.isNull()) return QString();
                return db::formatFloatDisplay(core::DajFormatLiczby(v.toDouble()), v.toDouble());
            });
}

// ---------------------------------------------------------------------------------------
// Moderate

TEdMU1R1Form::TEdMU1R1Form() {
    Tbl.setTableName(u"PMKLMUMIAR"_s);
    for (const QString& k : {u"WARTZMPMV"_s, u"WARTZMPPD"_s})
        Tbl.addField(k, FieldType::Float);
    PTbl.setTableName(u"PMIKRUP"_s);
    PTbl.addField(u"POMIARID"_s, FieldType::Integer);
    PTbl.addField(u"CZYNNOSC"_s, FieldType::String, 75);
    for (const QString& k :
         {u"M"_s, u"W"_s, u"ICL"_s, u"TA"_s, u"TR"_s, u"VAR"_s, u"PA"_s, u"WARTZMPMV"_s, u"WARTZMPPD"_s})
        PTbl.addField(k, FieldType::Float);
    PTbl.setOrderBy(u"POMIARID"_s);

    // No limit and no multiple.
    ukryjMk(PrimaryMeas, {u"lWartDop", u"lDopuszczalna", u"lKrotnosc"});
    uzyjPasma(PrimaryMeas1, Tbl);
    wierszWyniku(PrimaryMeas1, {u"1"_s, u"Wskaźnik PMV"_s, u"WARTZMPMV"_s, {}, {}, u"[ ]"_s}, 0);
    wierszWyniku(PrimaryMeas1, {u"2"_s, u"Wskaźnik PPD"_s, u"WARTZMPPD"_s, {}, {}, u"[ ]"_s}, kWierszMk);
    PrimaryMeas1->setHeight(2 * kWierszMk + 4);

    uzyjPasma(Detail, PTbl);
    QList<KolumnaMk> k;
    const struct {
        QString kolumna;
        QStringList naglowek;
    } kolumny[] = {
        {u"M"_s, {u"Metabolizm"_s, u"[W/m2]"_s}},
        {u"W"_s, {u"Praca"_s, u"zewnętrzna"_s}},
        {u"ICL"_s, {u"Oporność"_s, u"cieplna odzieży"_s, u"[m2°C/W]"_s}},
        {u"TA"_s, {u"Temp."_s, u"powietrza"_s, u"[°C]"_s}},
        {u"TR"_s, {u"Śrenia"_s, u"temp. prom."_s, u"[°C]"_s}},
        {u"VAR"_s, {u"Prędkość"_s, u"przepływu"_s, u"powietrza [m/s]"_s}},
        {u"PA"_s, {u"Ciśnienie"_s, u"pary wodnej"_s, u"[Pa]"_s}},
        {u"WARTZMPMV"_s, {u"Wskaźnik"_s, u"PMV"_s}},
        {u"WARTZMPPD"_s, {u"Wskaźnik"_s, u"PPD"_s}},
    };
    // Nine equal columns at a step of 76 put the last at 643, ending at 716. The heading takes 75
    // of each step, as szczegolyMk adds 2 for small fonts.
    double x = 35;
    for (const auto& c : kolumny) {
        k << KolumnaMk{c.kolumna, c.naglowek, x, 73};
        x += 76;
    }
    szczegolyMk(PrimaryPMeas, Detail, k, 7.5);
    // The nine value columns fill the width, so the activity description goes on a second line of
    // the row, from 80 to the right edge at 718.
    napisMk(Detail, u"lOpis"_s, 35, kWierszMk, 40, u"Opis :"_s);
    poleMk(Detail, u"CZYNNOSC"_s, 80, kWierszMk, 638);
    // The row has to be two lines high to hold the description line.
    Detail->setHeight(2 * kWierszMk + 2);
}

} // namespace kelm::climate_load
