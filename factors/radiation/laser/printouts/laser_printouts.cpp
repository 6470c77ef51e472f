/*
 * Lays out two printed laser reports, one for each card version, by binding dataset columns to
 * bands in the constructors and working out texts, multiples and visibility during printing. Each
 * constructor declares its columns, places the labels and fields that read them, then installs
 * hooks that run as the report or a band prints. In both versions TblCalcFields derives the
 * multiples from the card row, and a code column selects the wording. Version 2 adds a third
 * level: PPTbl holds the points of the current PTbl laser, is opened once the report's earlier
 * start hook has run, and is closed after printing. Its point headings are rewritten for each
 * laser, so their captions and visibility must not be taken as fixed.
 */
#include "factors/radiation/laser/printouts/laser_printouts.h"

#include "platform/report/fit.h"

#include "core/main_data.h"
#include "core/number_format.h"
#include "core/report_data.h"
#include "factors/radiation/rules/laser_cards.h"
#include "factors/radiation/rules/laser_texts.h"

using namespace Qt::StringLiterals;

namespace kelm::radiation {

namespace {

using report::Band;
using report::Label;

// Row pitch: labels and fields are 16 high, so 17 leaves a gap of one unit between rows.
constexpr double kLpWiersz = 17;
// Columns of the results band (those of the base's headings).
constexpr double kLpPar = 35, kLpZm = 290, kLpDop = 395, kLpKrot = 500, kLpJedn = 605;
// Suffixes that turn a base name into a slot's column, such as WARTDOP and "2" into WARTDOP2.
// Index n holds slot number n + 1.
const QString kLpSloty[3] = {u"1"_s, u"2"_s, u"3"_s};

// The height is fixed at one line; callers whose text wraps raise it afterwards.
Label* lpNapis(Band* b, const QString& nazwa, double x, double y, double w, const QString& tekst = {}) {
    return b->addLabel(nazwa, x, y, w, 16, tekst);
}

// The column name is also used as the name of the control.
report::DataField* lpPole(Band* b, const QString& kolumna, double x, double y, double w) {
    return b->addField(kolumna, kolumna, x, y, w, 16);
}

// Tells whether there is a row to read. Callers test this before touching field values and put a
// fallback in place of a closed or empty dataset.
bool lpKarta(const db::Dataset& Ds) {
    return Ds.isOpen() && !Ds.isEmpty();
}

// A value printed through FormatujLiczbe, empty when the code in KodFn is -1.
report::DataField::TextHook wartoscSlotu(std::function<int()> Kod) {
    // The code is asked for at print time, not captured, because hooks are installed in the
    // constructor, before there is a row to print. A null value prints as empty without asking for
    // the code.
    return [Kod = std::move(Kod)](const QVariant& v) {
        return v.isNull() || Kod() == kSlotNieoceniany ? QString() : core::FormatujLiczbe(v.toDouble());
    };
}

// Folds a closed dataset, an empty one and a null code into the single unrated code, so callers
// need just one comparison.
int kodPola(const db::Dataset& Ds, const QString& Pole) {
    if (!lpKarta(Ds)) return kSlotNieoceniany;
    const db::Field& f = Ds.fieldByName(Pole);
    return f.isNull() ? kSlotNieoceniany : f.asInteger();
}

} // namespace

// ---- version 1 -------------------------------------------------------------------------------

TEdRadLR1Form::TEdRadLR1Form() {
    using db::FieldType;
    Tbl.setTableName(u"PPRMLAS"_s);
    for (const QString& n : {u"WARTZM"_s, u"WARTDOP"_s, u"CZASEKSP"_s, u"DLFALI"_s, u"SRWIAZKI"_s})
        Tbl.addField(n, FieldType::Float);
    Tbl.addField(u"JEDNPOM"_s, FieldType::SmallInt);
    // These three columns are not stored in the table: TblCalcFields fills them from JEDNPOM,
    // WARTZM and WARTDOP.
    Tbl.addCalculatedField(u"OpisWart"_s, FieldType::String, 60);
    Tbl.addCalculatedField(u"Jedn"_s, FieldType::String, 20);
    Tbl.addCalculatedField(u"Krotn"_s, FieldType::Double);
    Tbl.onCalcFields = [this](db::Dataset&) { TblCalcFields(); };

    PTbl.setTableName(u"PPRMLASP"_s);
    PTbl.addField(u"POMIARID"_s, FieldType::Integer);
    PTbl.addField(u"CZYNNOSC"_s, FieldType::String, 75);
    for (const QString& n : {u"LAMBDA"_s, u"TIMP"_s, u"LICZIMP"_s, u"D"_s, u"PX"_s, u"PY"_s, u"PZ"_s, u"THETA"_s,
                             u"ALFA"_s, u"E1"_s, u"E2"_s, u"E3"_s, u"EIMP"_s, u"TS"_s})
        PTbl.addField(n, FieldType::Float);
    PTbl.addField(u"TYPNARAZENIA"_s, FieldType::String, 14);
    PTbl.setOrderBy(u"ID, POMIARID"_s);

    // ---- the card's values
    QRLabel23->setCaption(u"Wartość zmierzona"_s);
    PrimaryMeas->control<Label>(u"lZmierzona"_s)->setVisible(false);
    uzyjPasma(PrimaryMeas1, Tbl);
    Band* b = PrimaryMeas1;
    // The red mark spans x 498 to 568 on the first row, starting two units left of the multiple.
    // It stays hidden until the band hook finds a multiple above 1.
    KrShape = b->addShape(u"KrShape"_s, report::Shape::Kind::Rectangle, kLpKrot - 2, 0, 70, 16);
    KrShape->setFill(QColor(255, 0, 0));
    KrShape->setPen(QColor(255, 0, 0));
    KrShape->setVisible(false);
    lpNapis(b, u"lLp1"_s, 0, 0, 30, u"1"_s);
    lpPole(b, u"OpisWart"_s, kLpPar, 0, kLpZm - kLpPar - 5);
    lpPole(b, u"WARTZM"_s, kLpZm, 0, kLpDop - kLpZm - 5);
    lpPole(b, u"WARTDOP"_s, kLpDop, 0, kLpKrot - kLpDop - 5);
    lpPole(b, u"Krotn"_s, kLpKrot, 0, kLpJedn - kLpKrot - 5);
    lpPole(b, u"Jedn"_s, kLpJedn, 0, 113);
    // These rows carry a value and a unit but no limit or multiple, so those two columns stay
    // blank beside them.
    const struct {
        const char16_t *opis, *kolumna, *jednostka;
    } wiersze[] = {{u"Czas ekspozycji", u"CZASEKSP", u"[s]"},
                   {u"Długość promieniowanej fali", u"DLFALI", u"[nm]"},
                   {u"Średnica wiązki", u"SRWIAZKI", u"[mm]"}};
    double y = kLpWiersz;
    int n = 2;
    for (const auto& w : wiersze) {
        // Numbering starts at 2 because the measured value took row 1. The number also ends the
        // control names, giving lLp2 to lLp4.
        const QString nr = QString::number(n++);
        lpNapis(b, u"lLp"_s + nr, 0, y, 30, nr);
        lpNapis(b, u"lPar"_s + nr, kLpPar, y, kLpZm - kLpPar - 5, QString::fromUtf16(w.opis));
        lpPole(b, QString::fromUtf16(w.kolumna), kLpZm, y, kLpDop - kLpZm - 5);
        lpNapis(b, u"lJedn"_s + nr, kLpJedn, y, 113, QString::fromUtf16(w.jednostka));
        y += kLpWiersz;
    }
    // After three rows y has gone from 17 to 68, so the band is 70 high; a further entry in the
    // list makes it grow by itself.
    b->setHeight(y + 2);
    // Visibility is set on each print of the band because it depends on the current row. A
    // multiple of exactly 1 is not marked, and neither is a missing limit, for which the multiple
    // is 0.
    framework::PoHakuBazy(b, [this](Band&, bool&) {
        KrShape->setVisible(lpKarta(Tbl) && Tbl.fieldByName(u"Krotn"_s).asFloat() > 1);
    });

    // ---- the measuring points: a heading and a block of three lines per point
    uzyjPasma(Detail, PTbl);
    // A null naglowek puts the column under the heading to its left; a null znacznik means no
    // small marker stands before the value.
    struct Kolumna {
        const char16_t *naglowek, *znacznik, *kolumna;
        double x, w;
    };
    // The outer index is the printed line within a point's block, and x and w apply both to the
    // heading and to the marker with its value.
    const QList<QList<Kolumna>> linie{
        {{u"Opis czynności", nullptr, u"CZYNNOSC", kLpPar, 683}},
        {{u"Długość fali [nm]", u"(l)", u"LAMBDA", kLpPar, 85},
         {u"Czas impulsu [s]", u"(t)", u"TIMP", 125, 80},
         {u"Liczba impulsów", u"(l. imp.)", u"LICZIMP", 210, 95},
         {u"Średn. wiązki [mm]", u"(d)", u"D", 310, 85},
         {u"Współrzędne pkt. pom.", u"(x)", u"PX", 400, 60},
         {nullptr, u"(y)", u"PY", 465, 60},
         {nullptr, u"(z)", u"PZ", 530, 60},
         {u"Kąt rozb. [mrad]", nullptr, u"THETA", 595, 60},
         {u"Kąt widz. [mrad]", nullptr, u"ALFA", 660, 58}},
        {{u"Wartości zmierzone", u"(1)", u"E1", kLpPar, 85},
         {nullptr, u"(2)", u"E2", 125, 80},
         {nullptr, u"(3)", u"E3", 210, 95},
         {u"Ekspozycja impulsu", nullptr, u"EIMP", 310, 85},
         {u"Narażenie", nullptr, u"TYPNARAZENIA", 400, 125},
         {u"Czas ekspozycji [s]", nullptr, u"TS", 530, 120}}};
    lpPole(Detail, u"POMIARID"_s, 0, 0, 30);
    int k = 0;
    // Each line of headings as high as its longest heading wrapped; a heading spans the columns
    // after it that have none.
    double gora = 18;
    // k keeps counting across lines, so the names lN and lZn with their numbers do not repeat from
    // one line to the next.
    for (int l = 0; l < linie.size(); ++l) {
        double wysokosc = 16;
        for (qsizetype i = 0; i < linie[l].size(); ++i) {
            const Kolumna& c = linie[l][i];
            const QString nr = QString::number(++k);
            double x = c.x;
            if (c.naglowek) {
                double w = c.w;
                // The width is stretched to the right edge of the last column without a heading.
                // For the coordinates heading at 400, the y column gives 465 + 60 - 400 = 125,
                // then the z column gives 530 + 60 - 400 = 190.
                for (qsizetype j = i + 1; j < linie[l].size() && !linie[l][j].naglowek; ++j)
                    w = linie[l][j].x + linie[l][j].w - c.x;
                Label* n = lpNapis(PrimaryPMeas, u"lN"_s + nr, c.x, gora, w, QString::fromUtf16(c.naglowek));
                wysokosc = std::max(wysokosc, report::wrapToText(*n, n->caption()));
            }
            if (c.znacznik) {
                lpNapis(Detail, u"lZn"_s + nr, x, kLpWiersz * l, 30, QString::fromUtf16(c.znacznik))->setFontSize(7);
                // Makes room for the marker, with more for the longer one before LICZIMP. The
                // comparison is of text, not of pointers, because one side is a QString.
                x += c.kolumna == u"LICZIMP"_s ? 38 : 18;
            }
            // The field loses the width its marker took, so the column's right edge stays put:
            // LAMBDA moves from 35 to 53 and narrows from 85 to 67, still ending at 120.
            lpPole(Detail, QString::fromUtf16(c.kolumna), x, kLpWiersz * l, c.w - (x - c.x));
        }
        gora += wysokosc;
    }
    // The height is known only after the loop, since wrapped headings decide how far gora has
    // moved.
    PrimaryPMeas->setHeight(gora + 2);
    // The 3 is the number of lines in linie and must change with it, or an added line would fall
    // outside the band's 55 units.
    Detail->setHeight(kLpWiersz * 3 + 4);
}

// JEDNPOM indexes two parallel lists, so code 1 yields the second description together with
// [J/m^2]. QStringList::value returns an empty string for an index out of range, so an unknown
// code prints no text.
void TEdRadLR1Form::TblCalcFields() {
    const int j = Tbl.fieldByName(u"JEDNPOM"_s).asInteger();
    static const QStringList opisy{u"Natężenie napromienienia E"_s, u"Natężenie napromienienia N"_s,
                                   u"Luminancja energetyczna Le"_s, u"Luminancja energetyczna zintegrowana Lei"_s};
    static const QStringList jednostki{u"[W/m^2]"_s, u"[J/m^2]"_s, u"[W/(m^2sr)]"_s, u"[J/(m^2sr)]"_s};
    Tbl.fieldByName(u"OpisWart"_s).setAsString(opisy.value(j));
    Tbl.fieldByName(u"Jedn"_s).setAsString(jednostki.value(j));
    const double dop = Tbl.fieldByName(u"WARTDOP"_s).asFloat();
    // A limit of zero or below gives 0 instead of a division. A measured 5 against a limit of 2
    // gives 2.5, which the band hook marks red.
    Tbl.fieldByName(u"Krotn"_s).setAsFloat(dop > 0 ? Tbl.fieldByName(u"WARTZM"_s).asFloat() / dop : 0);
}

// ---- version 2 -------------------------------------------------------------------------------

TEdRadLR1Form_01::TEdRadLR1Form_01() {
    using db::FieldType;
    Tbl.setTableName(u"PPRMLAS"_s);
    for (const QString& n : {u"PROM"_s, u"OKOSKORA"_s})
        Tbl.addField(n, FieldType::SmallInt);
    Tbl.addField(u"DLFALI"_s, FieldType::Float);
    Tbl.addField(u"WARTZM"_s, FieldType::Float);
    // Each slot brings a measured value, a limit and a code from the table, plus a multiple that
    // TblCalcFields works out.
    for (const QString& s : kLpSloty) {
        Tbl.addField(u"WARTZM"_s + s, FieldType::Float);
        Tbl.addField(u"WARTDOP"_s + s, FieldType::Float);
        Tbl.addField(u"JEDN"_s + s, FieldType::SmallInt);
        Tbl.addCalculatedField(u"Krotn"_s + s, FieldType::Double);
    }
    Tbl.onCalcFields = [this](db::Dataset&) { TblCalcFields(); };

    PTbl.setTableName(u"PPRMLASP_01"_s);
    PTbl.addField(u"ID"_s, FieldType::Integer);
    PTbl.addField(u"IDPOM"_s, FieldType::Integer);
    PTbl.addField(u"REZIMPRACY"_s, FieldType::SmallInt);
    PTbl.addField(u"ODLZRODLOOD"_s, FieldType::String, 40);
    for (const QString& n : {u"DLFALI"_s, u"ODLZRODLO"_s, u"ODLPODLOZE"_s, u"CZESTOT"_s, u"TIMP"_s})
        PTbl.addField(n, FieldType::Float);
    PTbl.setOrderBy(u"ID, IDPOM"_s);

    PPTbl.setTableName(u"PPRMLASPP_01"_s);
    PPTbl.addField(u"ID"_s, FieldType::Integer);
    PPTbl.addField(u"IDPOM"_s, FieldType::Integer);
    PPTbl.addField(u"POMIARID"_s, FieldType::Integer);
    PPTbl.addField(u"CZYNNOSC"_s, FieldType::String, 75);
    PPTbl.addField(u"OKOSKORA"_s, FieldType::SmallInt);
    for (const QString& n : {u"PX"_s, u"PY"_s, u"KATALFA"_s, u"TJEDN"_s, u"TCALK"_s, u"WARTZM"_s})
        PPTbl.addField(n, FieldType::Float);
    for (const QString& s : kLpSloty) {
        PPTbl.addField(u"WARTZM"_s + s, FieldType::Float);
        PPTbl.addField(u"WARTDOP"_s + s, FieldType::Float);
        PPTbl.addField(u"JEDN"_s + s, FieldType::SmallInt);
    }
    // The order also decides which point is row 0, and QRSubDetail3BeforePrint takes the laser's
    // headings from that row.
    PPTbl.setOrderBy(u"IDPOM, POMIARID"_s);
    PPTbl.setReadOnly(true);
    // Both columns are needed for the link: ID ties a point to the card and IDPOM to one laser of
    // that card.
    PPTbl.setMaster(&PTbl, u"ID;IDPOM"_s, u"ID;IDPOM"_s);

    // ---- the card's values: the measured value and the three hazards
    QRLabel23->setCaption(u"Wartość zmierzona"_s);
    PrimaryMeas->control<Label>(u"lZmierzona"_s)->setVisible(false);
    PrimaryMeas->control<Label>(u"lWartDop"_s)->setCaption(u"MDE"_s);
    PrimaryMeas->control<Label>(u"lDopuszczalna"_s)->setVisible(false);
    // Nothing is placed in the unit column of this version's card rows, so its heading is hidden
    // too.
    PrimaryMeas->control<Label>(u"lJednostka"_s)->setVisible(false);
    uzyjPasma(PrimaryMeas1, Tbl);
    Band* b = PrimaryMeas1;
    lpNapis(b, u"lLp1"_s, 0, 0, 30, u"1"_s);
    // PROM holds a code; the hook prints the name of the quantity in its place, as the title of
    // the measured value's row.
    lpPole(b, u"PROM"_s, kLpPar, 0, kLpZm - kLpPar - 5)->setTextHook([](const QVariant& v) {
        return v.isNull() ? QString() : DajNazweWielk(v.toInt());
    });
    lpPole(b, u"WARTZM"_s, kLpZm, 0, kLpDop - kLpZm - 5);
    for (int n = 0; n < 3; ++n) {
        const double y = kLpWiersz * (n + 1);
        const QString s = kLpSloty[n], kod = u"JEDN"_s + s;
        // Row 1 is the measured value, so slot n + 1 is printed as number n + 2. The labels are
        // kept because the band hook hides the number of an unrated slot.
        lLp[size_t(n)] = lpNapis(b, u"lLp"_s + QString::number(n + 2), 0, y, 30, QString::number(n + 2));
        lZagrozenie[size_t(n)] = lpNapis(b, u"lZagrozenie"_s + s, kLpPar, y, kLpZm - kLpPar - 5);
        lZagrozenie[size_t(n)]->setWordWrap(true);
        // The column name is captured by value because the hook outlives this pass of the loop.
        const auto kodKarty = [this, kod] { return kodPola(Tbl, kod); };
        lpPole(b, u"WARTZM"_s + s, kLpZm, y, kLpDop - kLpZm - 5)->setTextHook(wartoscSlotu(kodKarty));
        report::DataField* dop = lpPole(b, u"WARTDOP"_s + s, kLpDop, y, kLpKrot - kLpDop - 5);
        report::DataField* krotn = lpPole(b, u"Krotn"_s + s, kLpKrot, y, kLpJedn - kLpKrot - 5);
        // The first slot's limit and multiple are always printed.
        if (n > 0) {
            dop->setTextHook(wartoscSlotu(kodKarty));
            krotn->setTextHook(wartoscSlotu(kodKarty));
        }
    }
    b->setHeight(kLpWiersz * 4 + 2);
    // An empty description means an unrated slot, and its number is then hidden. Numbers are fixed
    // and do not close up: with only the second slot unrated, the rows show 1, 2 and 4.
    framework::PoHakuBazy(b, [this](Band&, bool&) {
        for (int n = 0; n < 3; ++n) {
            const QString t = DajOpisZagrozenia(u"JEDN"_s + kLpSloty[n], n + 1);
            lZagrozenie[size_t(n)]->setCaption(t);
            lLp[size_t(n)]->setVisible(!t.isEmpty());
        }
    });

    // ---- one band per laser, with its headings
    uzyjPasma(Detail, PTbl);
    // The separate heading band is switched off because the headings here are placed in the
    // laser's own band and repeat with it.
    PrimaryPMeas->setEnabled(false);
    Band* d = Detail;
    lpNapis(d, u"lLaserTytul"_s, 0, 2, 718, u"Szczegółowe dane pomiarowe"_s)->setBold(true);
    // The distance heading runs from 245 to 505 and covers four controls below it: the reference
    // text, its distance, a fixed label and the distance from the floor.
    const struct {
        const char16_t* naglowek;
        double x, w;
    } laser[] = {{u"Lp.", 0, 30},
                 {u"Reżim pracy lasera", 35, 110},
                 {u"Długość fali [nm]", 150, 90},
                 {u"Odległość płaszczyzny pomiarowej [m]", 245, 260},
                 {u"Częstotliwość pracy lasera [Hz]", 510, 100},
                 {u"Czas pojedynczego impulsu [s]", 615, 103}};
    int k = 0;
    for (const auto& l : laser) {
        Label* n = lpNapis(d, u"lL"_s + QString::number(++k), l.x, 20, l.w, QString::fromUtf16(l.naglowek));
        n->setWordWrap(true);
        // Two lines of 16 units: the headings end at 52, just above the values at 54.
        n->setHeight(32);
    }
    const double yl = 54;
    lpPole(d, u"IDPOM"_s, 0, yl, 30);
    lpPole(d, u"REZIMPRACY"_s, 35, yl, 110)->setTextHook([](const QVariant& v) {
        return v.isNull() ? QString() : TekstRezimuLasera(v.toInt());
    });
    lpPole(d, u"DLFALI"_s, 150, yl, 90);
    lpPole(d, u"ODLZRODLOOD"_s, 245, yl, 140);
    lpPole(d, u"ODLZRODLO"_s, 385, yl, 35);
    lpNapis(d, u"lOdPodloza"_s, 425, yl, 50, u"od podłoża"_s);
    lpPole(d, u"ODLPODLOZE"_s, 475, yl, 30);
    lpPole(d, u"CZESTOT"_s, 510, yl, 100);
    lpPole(d, u"TIMP"_s, 615, yl, 103);
    d->setHeight(yl + kLpWiersz + 2);

    // ---- the points of a laser under their heading
    qrbPunkty = QuickReport.addSubDetail(u"qrbPunkty"_s, kLpWiersz, Detail);
    qrbPunkty->setDataSource(zrodlo(PPTbl));
    qrbPunkty->setPrintIfEmpty(false);
    qrbPunkty->onBeforePrint = [](Band& p, bool&) { core::UstawFormatyPasma(p); };
    // 68 leaves two units under the lowest labels, which end at 66: 36 + 30, 44 + 22 and 20 + 46.
    qrbNaglowekPunktow = QuickReport.addSubDetailHeader(u"QRSubDetail3"_s, qrbPunkty, 68);
    Band* h = qrbNaglowekPunktow;
    lpNapis(h, u"lPunktyTytul"_s, 0, 2, 718, u"Szczegółowe dane pomiarowe dla lasera"_s)->setBold(true);
    // The last column has no fixed heading, because lWielkosc stands at the same x and width with
    // a name that depends on the laser.
    const struct {
        const char16_t *naglowek, *kolumna;
        double x, w;
    } punkt[] = {{u"Nr pkt. pom.", u"POMIARID", 0, 30},     {u"Czynność", u"CZYNNOSC", 32, 70},
                 {u"X", u"PX", 104, 24},                     {u"Y", u"PY", 130, 24},
                 {u"Narażenie", u"OKOSKORA", 156, 40},       {u"Kąt alfa [mrad]", u"KATALFA", 198, 36},
                 {u"jednorazowy", u"TJEDN", 236, 44},        {u"całkowity ", u"TCALK", 282, 44},
                 {nullptr, u"WARTZM", 328, 54}};
    k = 0;
    for (const auto& p : punkt) {
        const QString nr = QString::number(++k);
        if (p.naglowek) {
            Label* n = lpNapis(h, u"lP"_s + nr, p.x, 36, p.w, QString::fromUtf16(p.naglowek));
            n->setFontSize(7);
            n->setWordWrap(true);
            n->setHeight(30);
        }
        report::DataField* f = lpPole(qrbPunkty, QString::fromUtf16(p.kolumna), p.x, 0, p.w);
        f->setFontSize(7);
        if (p.kolumna == u"OKOSKORA"_s)
            f->setTextHook([](const QVariant& v) { return v.isNull() ? QString() : TekstNarazeniaLasera(v.toInt()); });
    }
    lpNapis(h, u"lWspolrzedne"_s, 104, 20, 50, u"Współrzędne pkt. pom."_s)->setFontSize(7);
    lpNapis(h, u"lCzasEksp"_s, 236, 20, 90, u"Czas ekspozycji [s]"_s)->setFontSize(7);
    // Created without text; QRSubDetail3BeforePrint supplies the caption for each laser.
    lWielkosc = lpNapis(h, u"lWielkosc"_s, 328, 20, 54);
    lWielkosc->setFontSize(7);
    lWielkosc->setWordWrap(true);
    lWielkosc->setHeight(46);
    const QString kolumny[3] = {u"Wartość do oceny"_s, u"Wartość MDE"_s, u"Jednostka"_s};
    for (int n = 0; n < 3; ++n) {
        // Slot blocks start at 384, 496 and 608. Three columns of 36 at a pitch of 37 fill each,
        // so the last ends at 608 + 74 + 36 = 718, the width of the title line.
        const double x = 384 + 112 * n;
        const QString s = kLpSloty[n], kod = u"JEDN"_s + s;
        lNaglowek[size_t(n)] = lpNapis(h, u"lZagrozeniePunktu"_s + s, x, 20, 110);
        lNaglowek[size_t(n)]->setFontSize(7);
        lNaglowek[size_t(n)]->setWordWrap(true);
        for (int c = 0; c < 3; ++c) {
            Label* l = lpNapis(h, u"lK"_s + s + QString::number(c + 1), x + 37 * c, 44, 36, kolumny[c]);
            l->setFontSize(7);
            l->setWordWrap(true);
            l->setHeight(22);
            lKolumny[size_t(n)][size_t(c)] = l;
        }
        // Here the code comes from the point's row, not from the card as in the results band, so
        // one point may leave a slot blank that another fills.
        const auto kodPunktu = [this, kod] { return kodPola(PPTbl, kod); };
        // The explicit QString gives both list elements one type even if the concatenation yields
        // a builder expression. The measured value goes in the block's first column and the limit
        // in the second.
        for (const QString& p : {QString(u"WARTZM"_s + s), QString(u"WARTDOP"_s + s)}) {
            report::DataField* f = lpPole(qrbPunkty, p, x + (p.startsWith(u"WARTZM"_s) ? 0 : 37), 0, 36);
            f->setFontSize(7);
            f->setTextHook(wartoscSlotu(kodPunktu));
        }
        report::DataField* j = lpPole(qrbPunkty, kod, x + 74, 0, 36);
        j->setFontSize(7);
        j->setTextHook([](const QVariant& v) {
            return v.isNull() ? QString() : TekstJednostkiSlotu(qint16(v.toInt()));
        });
    }
    h->onBeforePrint = [this](Band& p, bool&) {
        core::UstawFormatyPasma(p);
        QRSubDetail3BeforePrint();
    };

    // Assigning the hook replaces the one already there, so that one is copied and called first.
    // The order matters: QuickReportBeforePrint opens the points only if PTbl is open by then, and
    // it reads the card's ID from Tbl.
    report::Report::Hook przed = QuickReport.onBeforePrint;
    QuickReport.onBeforePrint = [this, przed](report::Report& rap) {
        if (przed) przed(rap);
        QuickReportBeforePrint();
    };
    // Chained in the same way; the earlier hook runs while PPTbl is still open.
    report::Report::Hook po = QuickReport.onAfterPrint;
    QuickReport.onAfterPrint = [this, po](report::Report& rap) {
        if (po) po(rap);
        QuickReportAfterPrint();
    };
}

TEdRadLR1Form_01::~TEdRadLR1Form_01() = default;

// Works out each slot's multiple on its own; a limit of zero or below gives 0, so one slot without
// a limit does not affect the others.
void TEdRadLR1Form_01::TblCalcFields() {
    for (const QString& s : kLpSloty) {
        const double dop = Tbl.fieldByName(u"WARTDOP"_s + s).asFloat();
        Tbl.fieldByName(u"Krotn"_s + s)
            .setAsFloat(dop > 0 ? Tbl.fieldByName(u"WARTZM"_s + s).asFloat() / dop : 0);
    }
}

// Returns an empty text for an unrated slot, which the band hook reads as a sign to hide the row
// number. Leaving early also keeps the later reads away from a closed or empty Tbl. Slot counts
// from 1 and must belong to the same slot as PoleKodu.
QString TEdRadLR1Form_01::DajOpisZagrozenia(const QString& PoleKodu, int Slot) const {
    const int kod = kodPola(Tbl, PoleKodu);
    if (kod == kSlotNieoceniany) return {};
    return u"Zagrożenie "_s + DajOpisParam(Tbl.fieldByName(u"PROM"_s).asInteger(), kod, 1,
                                            Tbl.fieldByName(u"OKOSKORA"_s).asInteger(), 1, Slot,
                                            Tbl.fieldByName(u"DLFALI"_s).asFloat());
}

// Rewrites the headings for the laser about to print. The mode code r names the measured quantity
// and is passed for both leading arguments of the hazard label. Without a laser or a point, zeros
// stand in and the slots count as unrated.
void TEdRadLR1Form_01::QRSubDetail3BeforePrint() {
    const int r = lpKarta(PTbl) ? PTbl.fieldByName(u"REZIMPRACY"_s).asInteger() : 0;
    lWielkosc->setCaption(DajNazweWielk(r));
    // The headings come from the laser's first point (the band prints before it).
    const bool punkt = lpKarta(PPTbl);
    // Row 0 is addressed directly, so the result does not depend on which point is current.
    const int organ = punkt ? PPTbl.valueAt(0, PPTbl.fieldByName(u"OKOSKORA"_s).index()).toInt() : 0;
    const double dlFali = lpKarta(PTbl) ? PTbl.fieldByName(u"DLFALI"_s).asFloat() : 0;
    for (int n = 0; n < 3; ++n) {
        // A laser without points yields a null value, which is treated like the unrated code:
        // empty heading, column labels hidden.
        const QVariant kod = punkt ? PPTbl.valueAt(0, PPTbl.fieldByName(u"JEDN"_s + kLpSloty[n]).index()) : QVariant();
        const bool oceniany = !kod.isNull() && kod.toInt() != kSlotNieoceniany;
        lNaglowek[size_t(n)]->setCaption(oceniany ? EtykietaZagrozeniaLasera(r, r, organ, n + 1, dlFali) : QString());
        // Each laser switches its column headings on or off for itself.
        for (Label* l : lKolumny[size_t(n)])
            l->setVisible(oceniany);
    }
}

// Closes the points first so that a repeated preparation starts with the condition of the present
// card. If PTbl is not open, they stay closed and the heading hook falls back to its defaults.
void TEdRadLR1Form_01::QuickReportBeforePrint() {
    // The points of the card, for this preparation.
    PPTbl.close();
    if (PTbl.isOpen()) {
        // The condition narrows the points to one card, and the master link then picks those of
        // each laser. With no card row the ID is 0.
        PPTbl.setCondition(u"ID = :ID"_s,
                           {{u"ID"_s, lpKarta(Tbl) ? Tbl.fieldByName(u"ID"_s).asInteger() : 0}});
        PPTbl.open(core::MainData().Karty());
    }
}

// Undoes the opening made by QuickReportBeforePrint, so the points are read afresh for the next
// report.
void TEdRadLR1Form_01::QuickReportAfterPrint() {
    PPTbl.close();
}

} // namespace kelm::radiation
