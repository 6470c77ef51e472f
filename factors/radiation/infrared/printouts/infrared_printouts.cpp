/*
 * Lays out the printed infrared cards: one form class for versions 2 and 3 and another for version
 * 1. Each constructor declares the columns of the results table Tbl and the points table PTbl,
 * sets up calculated fields, and places labels and fields on the bands. While printing, the
 * calculation hooks fill in multiples and point values, and the band hooks then use them to show
 * markers and adjust heights. Column names tie it together: a name declared on a dataset is also
 * the name of the field control and the key for its marker.
 */
#include "factors/radiation/infrared/printouts/infrared_printouts.h"

#include "platform/report/fit.h"

#include "core/delphi.h"
#include "core/number_format.h"
#include "factors/radiation/infrared/cards/uv_ir_card_support.h"
#include "factors/radiation/rules/uv_ir_cards.h"

using namespace Qt::StringLiterals;

namespace kelm::radiation {

namespace {

using report::Band;
using report::Label;

// Columns of the results band (those of the base's headings).
constexpr double kPar = 35, kZm = 290, kDop = 395, kKrot = 500, kJedn = 605, kWiersz = 17;

// Heights above one line of 16 turn on word wrap, so a caller gets a multi-line label just by
// passing a larger height.
Label* napis(Band* b, const QString& nazwa, double x, double y, double w, const QString& tekst = {}, double h = 16) {
    Label* l = b->addLabel(nazwa, x, y, w, h, tekst);
    if (h > 16) l->setWordWrap(true);
    return l;
}

// The column name is also used as the control's name, which is how the points band later finds its
// CZYNNOSC field. A column should therefore appear once per band.
report::DataField* pole(Band* b, const QString& kolumna, double x, double y, double w) {
    return b->addField(kolumna, kolumna, x, y, w, 16);
}

QString tekstU(const char16_t* s) {
    return QString::fromUtf16(s);
}

// Must be asked before reading fields outside a record loop, as a closed or empty dataset has no
// current row.
bool maWiersz(const db::Dataset& D) {
    return D.isOpen() && !D.isEmpty();
}

// The base's headings of the results band: the quantity, its value, the limit ("NDN").
void naglowkiWyniku(framework::TRepForm& F, const QString& Wartosc, const QString& Dopuszczalna,
                    const QString& Dopuszczalna2 = {}) {
    // Hides lZmierzona and shows lDopuszczalna only when a second limit caption is given. A form
    // that wants lZmierzona must turn it back on after this call.
    F.QRLabel23->setCaption(Wartosc);
    F.PrimaryMeas->control<Label>(u"lZmierzona"_s)->setVisible(false);
    F.PrimaryMeas->control<Label>(u"lWartDop"_s)->setCaption(Dopuszczalna);
    auto* d = F.PrimaryMeas->control<Label>(u"lDopuszczalna"_s);
    d->setVisible(!Dopuszczalna2.isEmpty());
    d->setCaption(Dopuszczalna2);
}

// A null prints as blank rather than as zero, so a missing multiple can be told from a real 0.000.
QString trzyMiejsca(const QVariant& v) {
    return v.isNull() ? QString() : core::FormatFloat(u"0.000"_s, v.toDouble());
}

} // namespace

// Adds one results row and returns its red marker, or null when the row has no multiple. Empty
// column names leave their cell out, so the same function serves rows that show just a value.
report::Shape* OptycznyWierszWyniku(Band* b, const OpcjeWierszaWyniku& W) {
    report::Shape* znak = nullptr;
    if (!W.Krotnosc.isEmpty()) {
        // The marker spans x 498 to 568 on the row's height, behind the area where the multiple's
        // field starts at 500. It is added before that field.
        znak = b->addShape(u"sh"_s + W.Krotnosc, report::Shape::Kind::Rectangle, kKrot - 2, W.y, 70, 16);
        znak->setFill(QColor(255, 0, 0));
        znak->setPen(QColor(255, 255, 255));
    }
    const QString nr = W.Nr;
    // The row position is part of the label names, so rows on one band need different y values to
    // keep their names distinct.
    if (!nr.isEmpty()) napis(b, u"lLp"_s + nr + u"_"_s + QString::number(int(W.y)), 0, W.y, 30, nr);
    napis(b, u"lOpis"_s + QString::number(int(W.y)), kPar, W.y, kZm - kPar - 5, W.Opis, W.WysOpisu);
    // Each cell ends 5 units before the next column: the measured value starts at 290 and is 395 -
    // 290 - 5 = 100 wide.
    if (!W.Zmierzona.isEmpty()) pole(b, W.Zmierzona, kZm, W.y, kDop - kZm - 5);
    if (!W.Dopuszczalna.isEmpty()) pole(b, W.Dopuszczalna, kDop, W.y, kKrot - kDop - 5);
    if (!W.Krotnosc.isEmpty()) {
        report::DataField* k = pole(b, W.Krotnosc, kKrot, W.y, kJedn - kKrot - 5);
        if (W.TrzyMiejsca) k->setTextHook(trzyMiejsca);
    }
    napis(b, u"lJedn"_s + QString::number(int(W.y)), kJedn, W.y, 113, W.Jednostka);
    return znak;
}

// Declares the columns that the points tables of all versions have in common; each form adds its
// own afterwards.
void PolaPunktowWydruku(db::Dataset& PTbl, const QString& Tabela) {
    PTbl.setTableName(Tabela);
    PTbl.addField(u"POMIARID"_s, db::FieldType::Integer);
    PTbl.addField(u"CZYNNOSC"_s, db::FieldType::String, 75);
    // Sorting by POMIARID within ID prints the points in the order of their numbers.
    PTbl.setOrderBy(u"ID, POMIARID"_s);
}

// The list of markers is copied into the hook, but the dataset is held by reference, so it must
// live as long as the band can print.
void PokazZnaczniki(Band* Pasmo, db::Dataset& Tbl, QList<std::pair<report::Shape*, QString>> Znaczniki) {
    framework::PoHakuBazy(Pasmo, [&Tbl, Znaczniki](Band&, bool&) {
        // Visibility is decided anew each time the band is printed. The row check comes first, so
        // with no data the markers are hidden and no field is read.
        for (const auto& [znak, krotnosc] : Znaczniki)
            znak->setVisible(maWiersz(Tbl) && ZnacznikKrotnosci(Tbl.fieldByName(krotnosc).asFloat()));
    });
}

// ---- versions 3 and 2 ------------------------------------------------------------------------

TEdRadIR1Form02::TEdRadIR1Form02() : TEdRadIR1Form02(3) {}

// Version 2 uses the same layout code; the number passed on switches off the stimulus parts and
// changes the retina unit.
TEdRadIR1Form01::TEdRadIR1Form01() : TEdRadIR1Form02(2) {}

TEdRadIR1Form02::TEdRadIR1Form02(int Wersja) : m_wersja(Wersja) {
    using db::FieldType;
    // Controls the places where the versions differ in layout: the BODZIEC column, the retina
    // unit, the stimulus column and the footnote.
    const bool v3 = Wersja != 2;
    Tbl.setTableName(u"PPRMPODC"_s);
    for (const QString& n : {u"WARTPORROGOWKI"_s, u"WARTPORSIATKOWKI"_s, u"WARTPORSKORY"_s, u"WARTDOPROGOWKI"_s,
                             u"WARTDOPSIATKOWKI"_s, u"WARTDOPSKORY"_s, u"WARTPORSKORY_R"_s, u"WARTDOPSKORY_R"_s})
        Tbl.addField(n, FieldType::Float);
    for (const QString& n : {u"Krotnosc_rog"_s, u"Krotnosc_siat"_s, u"Krotnosc_st"_s, u"Krotnosc_sr"_s})
        Tbl.addCalculatedField(n, FieldType::Double);
    // The hook keeps a pointer to this form, and the calculated columns it fills must be declared
    // under exactly the names it uses.
    Tbl.onCalcFields = [this](db::Dataset&) { TblCalcFields(); };

    PolaPunktowWydruku(PTbl, u"PPRPODCP_01"_s);
    PTbl.addField(u"TYPNARAZENIA"_s, FieldType::String, 12);
    PTbl.addField(u"ZAGROZENIETERM"_s, FieldType::String, 18);
    for (const QString& n : {u"WYSPOM"_s, u"ODLPOM"_s, u"T"_s, u"WARTOSCZM"_s, u"ALFA"_s})
        PTbl.addField(n, FieldType::Float);
    // Declared for version 3 only; the matching print column is added under the same condition, so
    // no control refers to a missing field.
    if (v3) PTbl.addField(u"BODZIEC"_s, FieldType::SmallInt);
    for (const QString& n : {u"ParMierz"_s, u"ParPor"_s})
        PTbl.addCalculatedField(n, FieldType::String, 18);
    for (const QString& n : {u"WartoscPor"_s, u"WartoscNDN"_s, u"Krotnosc"_s})
        PTbl.addCalculatedField(n, FieldType::Double);
    PTbl.onCalcFields = [this](db::Dataset&) { PTblCalcFields(); };

    // ---- the card's results: four quantities
    naglowkiWyniku(*this, u"Wartość parametru do oceny"_s, u"NDN"_s);
    QRLabel23->setHeight(48); // wrapped in three lines, over the hidden "zmierzona"
    QRLabel23->setWordWrap(true);
    // 18 above the heading, 48 for its three lines and 2 below give a band of 68.
    PrimaryMeas->setHeight(18 + 48 + 2);
    PrimaryMeas->control<Label>(u"lParametr"_s)->setCaption(u"Parametr do oceny i jego jednostka"_s);
    PrimaryMeas->control<Label>(u"lJednostka"_s)->setVisible(false);
    uzyjPasma(PrimaryMeas1, Tbl);
    Band* b = PrimaryMeas1;
    // Each entry also names the form member that receives the row's marker, so the loop can fill
    // shKr_siat and the others directly.
    const struct {
        const char16_t *opis, *zm, *dop, *krotn;
        report::Shape** znak;
        double wysOpisu = 16;
    } wiersze[] = {{v3 ? u"Zagrożenie term. siatkówki [W*m^-2*sr^-1]" : u"Zagrożenie term. siatkówki [W*cm^-2*sr^-1]",
                    u"WARTPORSIATKOWKI", u"WARTDOPSIATKOWKI", u"Krotnosc_siat", &shKr_siat},
                   {u"Zagrożenie term. rogówki i soczewki [W/m^2]", u"WARTPORROGOWKI", u"WARTDOPROGOWKI",
                    u"Krotnosc_rog", &shKr_rog, 2 * kWiersz - 2},
                   {u"Zagrożenie term. skóry twarzy [J/m^2]", u"WARTPORSKORY", u"WARTDOPSKORY", u"Krotnosc_st",
                    &shKr_st},
                   {u"Zagrożenie term. skóry rąk [J/m^2]", u"WARTPORSKORY_R", u"WARTDOPSKORY_R", u"Krotnosc_sr",
                    &shKr_sr}};
    QList<std::pair<report::Shape*, QString>> znaczniki;
    int n = 0;
    double y = 0;
    for (const auto& w : wiersze) {
        *w.znak = OptycznyWierszWyniku(b, {QString::number(++n), tekstU(w.opis), tekstU(w.zm), tekstU(w.dop),
                                           tekstU(w.krotn), QString(), y, true, w.wysOpisu});
        znaczniki << std::pair{*w.znak, tekstU(w.krotn)};
        // A row advances by its description height plus 1. The heights 16, 32, 16, 16 put the rows
        // at 0, 17, 50 and 67, and y ends at 84, for a band height of 86.
        y += w.wysOpisu + kWiersz - 16;
    }
    b->setHeight(y + 2);
    // Called once all rows exist, because the hook receives a copy of the list and would miss
    // markers added later.
    PokazZnaczniki(b, Tbl, znaczniki);

    // ---- the points: two lines each
    uzyjPasma(Detail, PTbl);
    struct Kolumna {
        const char16_t *naglowek, *kolumna;
        double x, w;
    };
    const QList<Kolumna> linia1{{u"Opis czynności", u"CZYNNOSC", 35, 200},
                                {u"Miejsce wykonania pomiarów", u"TYPNARAZENIA", 240, 90},
                                {u"Zagrożenie termiczne", u"ZAGROZENIETERM", 335, 110},
                                {u"Wysokość miejsca pomiarów [m]", u"WYSPOM", 450, 85},
                                {u"Odl. miejsca pomiarów od źródła prom. [m]", u"ODLPOM", 540, 100},
                                {u"Czas ekspoz. [s]", u"T", 645, 73}};
    QList<Kolumna> linia2{{u"Mierzony parametr i jego jednostka", u"ParMierz", 35, 110},
                          {u"Wartość zmierzona", u"WARTOSCZM", 150, 70},
                          {u"Wielkość kątowa źródła [mrad]", u"ALFA", 225, 70}};
    // The stimulus column fits between 295, where the angular size ends, and 375. Version 2 leaves
    // that gap empty, so the remaining columns keep their positions.
    if (v3) linia2 << Kolumna{u"Bodziec świetlny*", u"BODZIEC", 300, 70};
    linia2 << Kolumna{u"Parametr do oceny i jego jednostka", u"ParPor", 375, 110}
           << Kolumna{u"Wartość parametru do oceny", u"WartoscPor", 490, 75}
           << Kolumna{u"Wartość NDN", u"WartoscNDN", 570, 75} << Kolumna{u"Krotność", u"Krotnosc", 650, 68};
    napis(PrimaryPMeas, u"lWsp"_s, 450, 18, 190, u"Wsp. punktu pomiarowego"_s);
    pole(Detail, u"POMIARID"_s, 0, 0, 30);
    // The counter runs on across both lines, which keeps the heading names lN1, lN2 and so on
    // unique within the band.
    int k = 0;
    for (int l = 0; l < 2; ++l) {
        for (const Kolumna& c : l == 0 ? linia1 : linia2) {
            const QString nr = QString::number(++k);
            // The second line of headings starts below the first by the heading height plus 2,
            // while the data lines are only 17 apart.
            napis(PrimaryPMeas, u"lN"_s + nr, c.x, 34 + (kWysNaglowkaPunktow + 2) * l, c.w, tekstU(c.naglowek),
                  kWysNaglowkaPunktow);
            report::DataField* f = pole(Detail, tekstU(c.kolumna), c.x, kWiersz * l, c.w);
            // These columns need text that the raw value does not give. The angular size passes on
            // whether it was null, whereas a null stimulus prints as blank.
            if (tekstU(c.kolumna) == u"ALFA"_s)
                f->setTextHook([](const QVariant& v) { return TekstAlfy(v.isNull(), v.toDouble()); });
            else if (tekstU(c.kolumna) == u"BODZIEC"_s)
                f->setTextHook([](const QVariant& v) { return v.isNull() ? QString() : TekstBodzca(v.toInt()); });
            else if (tekstU(c.kolumna) == u"Krotnosc"_s)
                f->setTextHook(trzyMiejsca);
        }
    }
    PrimaryPMeas->setHeight(34 + (kWysNaglowkaPunktow + 2) * 2 + 2);
    Detail->setHeight(kWiersz * 2 + 4);
    // A long activity wraps in its column; the point's second line goes under it.
    auto* opis = Detail->control<report::DataField>(u"CZYNNOSC"_s);
    // Collects the second-line controls by position, so it has to run after all fields are placed
    // and before any print moves them.
    std::vector<report::Control*> drugaLinia;
    for (const auto& c : Detail->controls())
        if (c->top() >= kWiersz) drugaLinia.push_back(c.get());
    framework::PoHakuBazy(Detail, [this, opis, drugaLinia](report::Band& b, bool&) {
        // Back to one line for each point, so that the height of a long activity does not carry
        // over to the next one.
        opis->setHeight(16);
        // A text height of 16 keeps the second line at 17 and the band at 38. A height of 48 moves
        // the line to 49 and makes the band 49 + 17 + 4 = 70.
        const double gora =
            std::max<double>(kWiersz, report::wrapToText(*opis, PTbl.fieldByName(u"CZYNNOSC"_s).asString()) + 1);
        for (report::Control* c : drugaLinia)
            c->setTop(gora);
        b.setHeight(gora + kWiersz + 4);
    });
    if (v3) {
        uzyjPasma(QRSubDetail3, Tbl);
        QRSubDetail3->addLabel(u"lBodziec"_s, 0, 2, 718, 16,
                               u"*) Bodziec świetlny: słaby, gdy luminancja świetlna <= 10000 cdm-2; silny, gdy "
                               u"luminancja świetlna > 10000 cdm-2"_s)
            ->setFontSize(8);
        QRSubDetail3->setHeight(20);
    }
}

// Runs for the results record and derives each multiple from its measured value and limit, which
// gives the fields and the red markers the same number to work with.
void TEdRadIR1Form02::TblCalcFields() {
    const auto f = [this](const char16_t* n) { return Tbl.fieldByName(tekstU(n)).asFloat(); };
    const auto krotn = [&](const char16_t* k, const char16_t* zm, const char16_t* dop) {
        Tbl.fieldByName(tekstU(k)).setAsFloat(KrotnoscKarty(f(zm), f(dop), false));
    };
    krotn(u"Krotnosc_siat", u"WARTPORSIATKOWKI", u"WARTDOPSIATKOWKI");
    krotn(u"Krotnosc_rog", u"WARTPORROGOWKI", u"WARTDOPROGOWKI");
    krotn(u"Krotnosc_st", u"WARTPORSKORY", u"WARTDOPSKORY");
    krotn(u"Krotnosc_sr", u"WARTPORSKORY_R", u"WARTDOPSKORY_R");
}

// Takes the version stored by the constructor, so one method serves both forms although their
// point rules may differ.
void TEdRadIR1Form02::PTblCalcFields() {
    // The values the card editor shows, by the same rules.
    WpiszWartosciPunktuIR(PTbl, WartosciPunktuEdytoraIR(m_wersja, PunktIRZWiersza(PTbl)));
}

// ---- version 1 -------------------------------------------------------------------------------

TEdRadIR1Form::TEdRadIR1Form() {
    using db::FieldType;
    // Version 1 reads the same results table as the later versions but uses its own columns, and
    // its points come from a different table.
    Tbl.setTableName(u"PPRMPODC"_s);
    for (const QString& n : {u"WARTZMNAPROKO"_s, u"WARTZMNAPRSKORA"_s, u"WARTDOPNAPOKO"_s, u"WARTDOPNAPSK"_s,
                             u"CZASEKSPOKO"_s, u"CZASEKSPSKORA"_s})
        Tbl.addField(n, FieldType::Float);
    Tbl.addCalculatedField(u"KrotnOko"_s, FieldType::Double);
    Tbl.addCalculatedField(u"KrotnSkora"_s, FieldType::Double);
    Tbl.onCalcFields = [this](db::Dataset&) { TblCalcFields(); };

    PolaPunktowWydruku(PTbl, u"PPRPODCP"_s);
    PTbl.addField(u"TYPNARAZENIA"_s, FieldType::String, 5);
    for (const QString& n : {u"PX"_s, u"PY"_s, u"PZ"_s, u"E1"_s, u"E2"_s, u"E3"_s, u"TS"_s})
        PTbl.addField(n, FieldType::Float);
    PTbl.addCalculatedField(u"Esr"_s, FieldType::Double);
    // The mean is not stored with the point but worked out for each record; the hook uses only the
    // dataset passed to it, so it needs no access to the form.
    PTbl.onCalcFields = [](db::Dataset& P) { P.fieldByName(u"Esr"_s).setAsFloat(ObliczPunktIRv1(PunktIRv1ZWiersza(P)).Esr); };

    naglowkiWyniku(*this, u"Wartość"_s, u"Wartość"_s, u"dopuszczalna"_s);
    // Has to follow naglowkiWyniku, which hides this heading; here the measured value needs its
    // second caption line.
    PrimaryMeas->control<Label>(u"lZmierzona"_s)->setVisible(true);
    uzyjPasma(PrimaryMeas1, Tbl);
    Band* b = PrimaryMeas1;
    shKrO = OptycznyWierszWyniku(b, {u"1"_s, u"Natężenie napromienienia dla oka"_s, u"WARTZMNAPROKO"_s,
                                     u"WARTDOPNAPOKO"_s, u"KrotnOko"_s, u"[W/m²]"_s, 0, true});
    shKrS = OptycznyWierszWyniku(b, {u"2"_s, u"Natężenie napromienienia dla skóry"_s, u"WARTZMNAPRSKORA"_s,
                                     u"WARTDOPNAPSK"_s, u"KrotnSkora"_s, u"[W/m²]"_s, kWiersz, true});
    // The time rows have neither limit nor multiple, so no marker is created and the returned null
    // can be ignored.
    OptycznyWierszWyniku(b, {u"3"_s, u"Czas ekspozycji dla oka"_s, u"CZASEKSPOKO"_s, {}, {}, u"[s]"_s, 2 * kWiersz});
    OptycznyWierszWyniku(b, {u"4"_s, u"Czas ekspozycji dla skóry"_s, u"CZASEKSPSKORA"_s, {}, {}, u"[s]"_s,
                             3 * kWiersz});
    // Four rows at 0, 17, 34 and 51 need 4 * 17 = 68, and 2 more leave a small gap below.
    b->setHeight(kWiersz * 4 + 2);
    PokazZnaczniki(b, Tbl, {{shKrO, u"KrotnOko"_s}, {shKrS, u"KrotnSkora"_s}});

    uzyjPasma(Detail, PTbl);
    const struct {
        const char16_t *naglowek, *kolumna;
        double x, w;
    } kolumny[] = {{u"Opis czynności", u"CZYNNOSC", 35, 220},   {u"Typ narażenia", u"TYPNARAZENIA", 260, 70},
                   {u"X", u"PX", 335, 60},                      {u"Y", u"PY", 400, 60},
                   {u"Z", u"PZ", 465, 60},                      {u"Wartość średnia [W/m²]", u"Esr", 530, 100},
                   {u"Czas ekspoz. [s]", u"TS", 635, 83}};
    napis(PrimaryPMeas, u"lWsp"_s, 335, 18, 190, u"Wsp. punktu pomiarowego"_s);
    pole(Detail, u"POMIARID"_s, 0, 0, 30);
    int k = 0;
    // Version 1 has a single line per point, so headings and fields share x and width, and no
    // height adjustment is needed while printing.
    for (const auto& c : kolumny) {
        const QString nr = QString::number(++k);
        napis(PrimaryPMeas, u"lN"_s + nr, c.x, 34, c.w, tekstU(c.naglowek), 32);
        pole(Detail, tekstU(c.kolumna), c.x, 0, c.w);
    }
    PrimaryPMeas->setHeight(34 + 34 + 2);
    // One data line of 17 plus 2; the later versions need 38 for their two lines.
    Detail->setHeight(kWiersz + 2);
}

// Only eye and skin have multiples here. Their names must match those given to the result rows and
// to PokazZnaczniki, since both look the values up by name.
void TEdRadIR1Form::TblCalcFields() {
    const auto f = [this](const char16_t* n) { return Tbl.fieldByName(tekstU(n)).asFloat(); };
    Tbl.fieldByName(u"KrotnOko"_s).setAsFloat(KrotnoscKarty(f(u"WARTZMNAPROKO"), f(u"WARTDOPNAPOKO")));
    Tbl.fieldByName(u"KrotnSkora"_s).setAsFloat(KrotnoscKarty(f(u"WARTZMNAPRSKORA"), f(u"WARTDOPNAPSK")));
}

} // namespace kelm::radiation
