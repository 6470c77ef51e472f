/*
 * Lays out and fills the printed reports of lighting measurements: illuminance, uniformity, glare,
 * flicker and colour rendering. Each constructor declares the columns it needs, places labels and
 * fields on the bands of the base report and installs hooks. Tbl holds the card's result row, from
 * which onCalcFields derives further printed values; PTbl, where used, holds the rows under it,
 * and PPTbl the readings of one PTbl row. At print time the report's hook opens PPTbl, the results
 * band's hook sets texts, mark and height, and the after-print hook closes PPTbl. Controls are
 * looked up by name, so renaming one means changing its lookups too.
 */
#include "factors/vibration_lighting/lighting/printouts/lighting_printouts.h"

#include "core/delphi.h"
#include "core/main_data.h"
#include "core/number_format.h"
#include "core/options.h"
#include "core/report_data.h"
#include "core/utils.h"
#include "factors/vibration_lighting/rules/lighting_limits.h"
#include "framework/printout_layout.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

using namespace Qt::StringLiterals;

namespace kelm::lighting {

namespace {

using report::Band;
using report::Label;

// Row step of the results bands: controls are 16 high, so one unit stays free between rows.
constexpr double kLwWiersz = 17;
// Columns of the results band (those of the base's headings).
constexpr double kLwPar = 35, kLwZm = 290, kLwDop = 395, kLwKrot = 500, kLwZnak = 575, kLwJedn = 605;

// The height is fixed at 16, one text line; callers with longer text turn on word wrap or set a
// height afterwards. The name must be unique enough in the band to be found again with
// control<Label>().
Label* lwNapis(Band* b, const QString& nazwa, double x, double y, double w, const QString& tekst = {}) {
    return b->addLabel(nazwa, x, y, w, 16, tekst);
}

// The column name doubles as the control's name, so the same column placed twice on one band would
// give two controls of one name.
report::DataField* lwPole(Band* b, const QString& kolumna, double x, double y, double w) {
    return b->addField(kolumna, kolumna, x, y, w, 16);
}

// A multiple printed with the format of the printout, whatever the band's number formats.
void lwKrotnosc(Band* b, const QString& kolumna, double y, const QString& format) {
    // The width is 575 - 500 - 5 = 70, which ends the number 5 units before the mark. A null
    // multiple prints as nothing instead of as a zero.
    lwPole(b, kolumna, kLwKrot, y, kLwZnak - kLwKrot - 5)->setTextHook([format](const QVariant& v) {
        return v.isNull() ? QString() : core::FormatFloat(format, v.toDouble());
    });
}

// The first line of the results: number, parameter, measured value (a field unless empty), the
// required value and the multiple in the printout's format.
void lwWierszWyniku(Band* b, const QString& parametr, const QString& zm, const QString& dop,
                    const QString& format) {
    lwNapis(b, u"lLp1"_s, 0, 0, 30, u"1"_s);
    lwNapis(b, u"lPar1"_s, kLwPar, 0, kLwZm - kLwPar - 5, parametr);
    // With an empty zm the measured column stays free, and the caller puts a label of its own
    // there; glare version 2 does this with lOswOlsn.
    if (!zm.isEmpty()) lwPole(b, zm, kLwZm, 0, kLwDop - kLwZm - 5);
    lwPole(b, dop, kLwDop, 0, kLwKrot - kLwDop - 5);
    // The table behind the band must declare the calculated field Krotn, since the column name is
    // fixed here.
    lwKrotnosc(b, u"Krotn"_s, 0, format);
}

report::Shape* lwZnak(Band* b, const QString& nazwa, double y) {
    // A 10 by 10 circle, lowered by 3 so that it sits in the middle of a row 16 high: 3 + 10 + 3.
    // It starts hidden and only UstawZnacznik shows it.
    report::Shape* s = b->addShape(nazwa, report::Shape::Kind::Ellipse, kLwZnak, y + 3, 10, 10);
    s->setVisible(false);
    return s;
}

// Runs the band's own hook (the base's number formats) first when Baza, then the printout's.
void lwPoBazie(Band* b, bool Baza, std::function<void(Band&, bool&)> wlasny) {
    // The present hook is copied before it is replaced; the new one would otherwise have no way to
    // reach it. Only a hook set before this call is kept, so anything that installs one must run
    // first.
    Band::BeforePrint baza = Baza ? b->onBeforePrint : Band::BeforePrint();
    // Both hooks get the same drukuj flag, so the printout's hook sees the decision of the base's
    // and can overrule it.
    b->onBeforePrint = [baza, wlasny = std::move(wlasny)](Band& p, bool& drukuj) {
        if (baza) baza(p, drukuj);
        wlasny(p, drukuj);
    };
}

// The base's headings of the results band: captions by name (empty: hidden).
void lwNaglowki(Band* b, std::initializer_list<std::pair<const char16_t*, const char16_t*>> podpisy) {
    for (const auto& [nazwa, podpis] : podpisy) {
        // The label is used without a check, so each name passed in must be that of a label the
        // band already has.
        auto* l = b->control<Label>(QString::fromUtf16(nazwa));
        // A null caption means hide; an empty string would instead leave a visible label without
        // text.
        if (!podpis)
            l->setVisible(false);
        else
            l->setCaption(QString::fromUtf16(podpis));
    }
}

// A column of a detail band: its heading lines and its field.
struct LwKolumna {
    // Names the dataset column, the field control and, with a prefix and a line number, the
    // heading labels.
    QString kolumna;
    // One entry for each printed line of the heading; long entries are not split here.
    QStringList naglowek;
    double x, w;
};

// Places the heading lines on one band and the field on the other at the same x and width, which
// keeps them aligned. The heading band takes the height of the tallest heading: with y0 = 18 and
// three lines, 18 + 48 + 2 = 68. This overwrites any earlier height, so a caller that needs more
// room must set it afterwards.
void lwKolumny(Band* naglowek, Band* wiersz, double y0, const QList<LwKolumna>& kolumny) {
    double wys = 0;
    for (const LwKolumna& k : kolumny) {
        // Labels are named lN, the column, then the line index from 0, as in lNOSWOLSN0; glare
        // version 2 finds its headings by these names.
        for (int i = 0; i < k.naglowek.size(); ++i)
            lwNapis(naglowek, u"lN"_s + k.kolumna + QString::number(i), k.x, y0 + 16 * i, k.w, k.naglowek[i]);
        wys = std::max(wys, y0 + 16.0 * k.naglowek.size());
        lwPole(wiersz, k.kolumna, k.x, 0, k.w)->setWordWrap(true);
    }
    naglowek->setHeight(wys + 2);
}

double lwWartosc(const db::Dataset& Ds, const QString& kolumna) {
    return Ds.fieldByName(kolumna).asFloat();
}

// True when there is a current row to read. The open test comes first, so emptiness is asked only
// of an open dataset.
bool lwKarta(const db::Dataset& Ds) {
    return Ds.isOpen() && !Ds.isEmpty();
}

// The per-plane summary of a room row's readings: the plane numbers and the two fields' lines.
void lwMemo(report::Memo* m, const QStringList& linie) {
    m->setLines(linie);
}

} // namespace

// Sets the visibility on every call, because one shape serves successive prints and would
// otherwise keep the state of the previous card.
void UstawZnacznik(report::Shape* Znak, Znacznik Z) {
    Znak->setVisible(Z != Znacznik::Brak);
    switch (Z) {
    case Znacznik::Zielony:
        Znak->setFill(QColor(0, 255, 0));
        break;
    case Znacznik::Zolty:
        Znak->setFill(QColor(255, 255, 0));
        break;
    case Znacznik::Czerwony:
        Znak->setFill(QColor(255, 0, 0));
        break;
    // The shape is hidden by now, so its old fill colour can stay.
    case Znacznik::Brak:
        break;
    }
}

// ---------------------------------------------------------------------------------------
// Illuminance and uniformity, version 1

TEdLighPlaszczyznyR1::TEdLighPlaszczyznyR1(bool Rownomiernosc) : m_rownomiernosc(Rownomiernosc) {
    using db::FieldType;
    // TblCalcFields makes the same choice of columns from m_rownomiernosc; the two must stay in
    // step or the multiple would be computed from columns that were never declared.
    const QString wynik = Rownomiernosc ? u"OSWROWN"_s : u"OSWNATZ"_s;
    const QString dop = Rownomiernosc ? u"WARTDOPOSWR"_s : u"WARTDOPOSWN"_s;
    Tbl.setTableName(Rownomiernosc ? u"POSWROWN"_s : u"POSWNATZ"_s);
    Tbl.addField(wynik, FieldType::Float);
    Tbl.addField(dop, FieldType::Float);
    Tbl.addField(u"NRPLASZCZ"_s, FieldType::Integer);
    Tbl.addField(u"NAZWAPLASZCZ"_s, FieldType::String, 40);
    // Not stored in the table: TblCalcFields fills it from the result and the required value, and
    // both the printed multiple and the mark read it.
    Tbl.addCalculatedField(u"Krotn"_s, FieldType::Double);
    Tbl.onCalcFields = [this](db::Dataset&) { TblCalcFields(); };
    PTbl.setTableName(Rownomiernosc ? u"POSWRP"_s : u"POSWNP"_s);
    PTbl.addField(u"POMIARID"_s, FieldType::Integer);
    PTbl.addField(u"CZYNNOSC"_s, FieldType::String, 75);
    // The readings are illuminances on the uniformity card too, so this column does not depend on
    // Rownomiernosc.
    PTbl.addField(u"OSWNATZ"_s, FieldType::Float);
    PTbl.addField(u"NRPLASZCZ"_s, FieldType::Integer);
    PTbl.addField(u"NAZWAPLASZCZ"_s, FieldType::String, 40);
    PTbl.setOrderBy(u"POMIARID"_s);

    if (Rownomiernosc)
        lwNaglowki(PrimaryMeas, {{u"lParametr", u"Parametr: "},
                                 {u"QRLabel23", u"Równomierność"},
                                 {u"lZmierzona", u"oświetlenia"}});
    else
        lwNaglowki(PrimaryMeas, {{u"lParametr", u"Parametr :"},
                                 {u"QRLabel23", u"Średnie natęże-"},
                                 {u"lZmierzona", u"nie oświetlenia"}});
    uzyjPasma(PrimaryMeas1, Tbl);
    Band* b = PrimaryMeas1;
    lwWierszWyniku(b, Rownomiernosc ? u"Równomierność oświetlenia"_s : u"Średnie natężenie oświetlenia"_s,
                   wynik, dop, u"0.000"_s);
    KrShape = lwZnak(b, u"KrShape"_s, 0);
    lwNapis(b, u"lJedn1"_s, kLwJedn, 0, 113, Rownomiernosc ? u"b.w."_s : u"[Lx]"_s);
    lwNapis(b, u"lNrPl"_s, kLwPar, 20, 60, Rownomiernosc ? u"Numer"_s : u"Nuner"_s);
    lwNapis(b, u"lNrPl2"_s, kLwPar, 36, 60, u"płaszcz."_s);
    lwPole(b, u"NRPLASZCZ"_s, 100, 28, 60);
    lwNapis(b, u"lNazwaPl"_s, 170, 28, 115, u"Nazwa płaszczyzny"_s);
    lwPole(b, u"NAZWAPLASZCZ"_s, kLwZm, 28, 428);
    b->setHeight(56);
    // The uniformity card prints no mark.
    if (!Rownomiernosc)
        lwPoBazie(b, true, [this](Band&, bool&) {
            // The mark follows the multiple. With no card there is nothing to judge, and Brak
            // hides the shape.
            UstawZnacznik(KrShape, lwKarta(Tbl) ? ZnacznikNatezeniaV1(Tbl.fieldByName(u"Krotn"_s).asFloat())
                                                : Znacznik::Brak);
        });

    uzyjPasma(Detail, PTbl);
    lwPole(Detail, u"POMIARID"_s, 0, 0, 30);
    // The columns fill the width of 718 with gaps of 5: 35 to 335, 340 to 400, 405 to 605, 610 to
    // 718. Widening one means moving those to its right.
    lwKolumny(PrimaryPMeas, Detail, 18,
              {{u"CZYNNOSC"_s, {u"Opis czynności"_s}, kLwPar, 300},
               {u"NRPLASZCZ"_s, {u"Numer"_s, u"płaszcz."_s}, 340, 60},
               {u"NAZWAPLASZCZ"_s, {u"Nazwa płaszczyzny"_s}, 405, 200},
               {u"OSWNATZ"_s, {u"Natężenie"_s, u"oświetlenia"_s, u"[Lx]"_s}, 610, 108}});
}

// Runs through Tbl.onCalcFields, so the multiple is derived anew from the row being calculated and
// needs no order of calls from the printing code.
void TEdLighPlaszczyznyR1::TblCalcFields() {
    const QString wynik = m_rownomiernosc ? u"OSWROWN"_s : u"OSWNATZ"_s;
    const QString dop = m_rownomiernosc ? u"WARTDOPOSWR"_s : u"WARTDOPOSWN"_s;
    Tbl.fieldByName(u"Krotn"_s).setValue(KrotnoscWydruku(lwWartosc(Tbl, wynik), lwWartosc(Tbl, dop)));
}

// ---------------------------------------------------------------------------------------
// Illuminance and uniformity, version 2

TEdLighPomieszczeniaR2::TEdLighPomieszczeniaR2(bool Rownomiernosc)
    : m_rownomiernosc(Rownomiernosc), m_podsumowanie(Rownomiernosc) {
    using db::FieldType;
    // The flag picks the table and a parallel set of columns. Those with OT feed the row of the
    // immediate surroundings, and the one with NP is the uncertainty shared by both rows.
    Tbl.setTableName(Rownomiernosc ? u"POSWROWN"_s : u"POSWNATZ"_s);
    for (const QString& k :
         Rownomiernosc
             ? QStringList{u"OSWROWN"_s, u"OSWROWNOT"_s, u"WARTDOPOSWR"_s, u"WARTDOPOSWROT"_s, u"OSWROWNNP"_s}
             : QStringList{u"OSWNATZ"_s, u"OSWNATZOT"_s, u"WARTDOPOSWN"_s, u"WARTDOPOSWNOT"_s, u"OSWNATNP"_s})
        Tbl.addField(k, FieldType::Float);
    Tbl.addField(u"NRPLASZCZ"_s, FieldType::Integer);
    Tbl.addField(u"NAZWAPLASZCZ"_s, FieldType::String, 40);
    // Only the illuminance card names the worst-case room, so only it reads this column; the
    // uniformity branch of PasmoWynikowBeforePrint returns before reaching it.
    if (!Rownomiernosc) Tbl.addField(u"NAZWAPOMIESZ"_s, FieldType::String, 255);
    // Decides on the illuminance card whether the uncertainty is printed beside the values.
    Tbl.addField(u"WERSJA"_s, FieldType::SmallInt);
    Tbl.addField(u"POZUFNOSC"_s, FieldType::String, 250);
    Tbl.addCalculatedField(u"Krotn"_s, FieldType::Double);
    Tbl.addCalculatedField(u"KrotnOt"_s, FieldType::Double);
    Tbl.onCalcFields = [this](db::Dataset&) { TblCalcFields(); };
    PTbl.setTableName(Rownomiernosc ? u"POSWRP_01"_s : u"POSWNP_01"_s);
    PTbl.addField(u"ID"_s, FieldType::Integer);
    PTbl.addField(u"IDPOM"_s, FieldType::Integer);
    // Key into DNDSOSW1, used by UwagiBeforePrint to look up the norm's requirement for the room
    // type.
    PTbl.addField(u"IDDNDSOSW1"_s, FieldType::Integer);
    PTbl.addField(u"NAZWA"_s, FieldType::String, 255);
    PTbl.addField(u"WARTDOPNAT"_s, FieldType::Float);
    PTbl.setOrderBy(u"IDPOM"_s);
    PPTbl.setTableName(Rownomiernosc ? u"POSWRPP_01"_s : u"POSWNPP_01"_s);
    PPTbl.addField(u"ID"_s, FieldType::Integer);
    PPTbl.addField(u"IDPOM"_s, FieldType::Integer);
    PPTbl.addField(u"POMIARID"_s, FieldType::Integer);
    PPTbl.addField(u"CZYNNOSC"_s, FieldType::String, 75);
    PPTbl.addField(u"NRPLASZCZ"_s, FieldType::Integer);
    PPTbl.addField(u"NAZWAPLASZCZ"_s, FieldType::String, 40);
    PPTbl.addField(u"MIEJSCEPOM"_s, FieldType::String, 15);
    PPTbl.addField(u"OSWNATZ"_s, FieldType::Float);
    // The order starts with the column that links to PTbl, then keeps the readings of one room in
    // the order of their numbers.
    PPTbl.setOrderBy(u"IDPOM,POMIARID"_s);
    PPTbl.setReadOnly(true);
    // Ties the readings to the current PTbl row by card and room, so the sub-band under a room and
    // the count passed to the summary concern that room alone.
    PPTbl.setMaster(&PTbl, u"ID;IDPOM"_s, u"ID;IDPOM"_s);

    // ---- the results
    const QString zm = Rownomiernosc ? u"Równom. oświetlenia"_s : u"Śr. natęż."_s;
    if (Rownomiernosc)
        lwNaglowki(PrimaryMeas, {{u"lParametr", u"Parametr: "},
                                 {u"QRLabel23", nullptr},
                                 {u"lZmierzona", nullptr},
                                 {u"lWartDop", u"Wartość wymagana"},
                                 {u"lDopuszczalna", nullptr}});
    else
        lwNaglowki(PrimaryMeas, {{u"lParametr", u"Parametr :"},
                                 {u"QRLabel23", nullptr},
                                 {u"lZmierzona", nullptr},
                                 {u"lWartDop", u"Eksploat."},
                                 {u"lDopuszczalna", u"natęż. ośw."}});
    uzyjPasma(PrimaryMeas1, Tbl);
    Band* b = PrimaryMeas1;
    lwNapis(b, u"lLp1"_s, 0, 0, 30, u"1"_s);
    lwNapis(b, u"lTytul"_s, kLwPar, 0, 400,
            Rownomiernosc ? u"Równomierność oświetlenia"_s : u"Średnie natężenie oświetlenia"_s);
    const QString wiersze[2] = {u"Pole zadania"_s, u"Pole bezpośredniego otoczenia "_s};
    const QString dop[2] = {Rownomiernosc ? u"WARTDOPOSWR"_s : u"WARTDOPOSWN"_s,
                            Rownomiernosc ? u"WARTDOPOSWROT"_s : u"WARTDOPOSWNOT"_s};
    // The title takes row 0, the task area y = 17 and the surroundings y = 34. Control names end
    // in 1 and 2 accordingly, and lPole2 is looked up again below.
    for (int i = 0; i < 2; ++i) {
        const double y = kLwWiersz * (i + 1);
        const QString n = QString::number(i + 1);
        lwNapis(b, u"lPole"_s + n, kLwPar, y, 150, wiersze[i]);
        // Kept in a member because QuickReportBeforePrint rewrites the caption according to the
        // uncertainty option.
        lZmierzona[size_t(i)] = lwNapis(b, u"lZm"_s + n, 190, y, kLwZm - 195, zm);
        lwPole(b, dop[i], kLwDop, y, kLwKrot - kLwDop - 5);
        // Two calculated fields, one for each row, since each area has its own required value.
        lwKrotnosc(b, i == 0 ? u"Krotn"_s : u"KrotnOt"_s, y, u"0.00"_s);
        lwNapis(b, u"lJedn"_s + n, kLwJedn, y, 113, Rownomiernosc ? u"b.w."_s : u"[lx]"_s);
    }
    // Labels rather than data fields, because the text can join the value with its uncertainty;
    // PasmoWynikowBeforePrint writes both.
    qrPoleZadNP = lwNapis(b, u"qrPoleZadNP"_s, kLwZm, kLwWiersz, kLwDop - kLwZm - 5);
    qrPoleOtNP = lwNapis(b, u"qrPoleOtNP"_s, kLwZm, 2 * kLwWiersz, kLwDop - kLwZm - 5);
    // The marks take the same y as their rows, 17 and 34, so they line up with the values they
    // judge.
    KrShape = lwZnak(b, u"KrShape"_s, kLwWiersz);
    KrShapeOt = lwZnak(b, u"KrShapeOt"_s, 2 * kLwWiersz);
    lwNapis(b, u"lNrPl"_s, kLwPar, 58, 60, u"Nuner"_s);
    lwNapis(b, u"lNrPl2"_s, kLwPar, 74, 60, u"płaszcz."_s);
    lwPole(b, u"NRPLASZCZ"_s, 100, 66, 60);
    lwNapis(b, u"lNazwaPl"_s, 170, 66, 115, u"Nazwa płaszczyzny"_s);
    lwPole(b, u"NAZWAPLASZCZ"_s, kLwZm, 66, 428);
    // The uncertainty footnote. On the illuminance card its place at 133 is close to lRodzaj at
    // 131, which is why the band's hook moves the worst-case lines when it shows them.
    lOpCNP = lwNapis(b, u"lOpCNP"_s, 0, Rownomiernosc ? 100 : 133, 718);
    lOpCNP->setWordWrap(true);
    lRodzaj = lwNapis(b, u"lRodzaj"_s, 0, 131, 718,
                      u" Rodzaj wnętrza (strefy), zadania lub czynności - dla najgorszego przypadku:"_s);
    lPom = lwNapis(b, u"lPom"_s, 0, 153, 718);
    if (Rownomiernosc) {
        // Hidden once and for all here: for uniformity the band's hook returns before the code
        // that shows these two labels.
        lRodzaj->setVisible(false);
        lPom->setVisible(false);
    }
    // Only a starting height; PasmoWynikowBeforePrint sets the real one when there is a card.
    b->setHeight(Rownomiernosc ? kWysokoscPasmaRownOlsn : 131);
    // Uniformity prints its values without the base's formats.
    lwPoBazie(b, !Rownomiernosc, [this](Band& p, bool&) { PasmoWynikowBeforePrint(p); });
    // The surroundings' name is longer than its column: it wraps there, what lies under it moves down.
    framework::CaleTeksty(b, {b->control<Label>(u"lPole2"_s)});

    // ---- the remarks (illuminance)
    if (!Rownomiernosc) {
        // A child of the results band, so the remarks print straight after the results. Its hook
        // may drop the whole band.
        qrbUwagi = QuickReport.addChild(u"qrbUwagi"_s, PrimaryMeas1, 36);
        lwNapis(qrbUwagi, u"lUwagi"_s, 0, 2, 60, u"Uwagi"_s)->setBold(true);
        report::DataField* u = lwPole(qrbUwagi, u"UWAGI"_s, 0, 18, 718);
        // The remarks come from PCzynSesTbl, not from the Tbl behind the results band, so the
        // field needs its own data source.
        u->setDataSource(zrodlo(PCzynSesTbl));
        u->setWordWrap(true);
        u->setAutoStretch(true);
        qrbUwagi->onBeforePrint = [this](Band&, bool& drukuj) { UwagiBeforePrint(drukuj); };
    }

    // ---- the room/task types
    uzyjPasma(Detail, PTbl);
    lwPole(Detail, u"IDPOM"_s, 0, 0, 30);
    // The rows are numbered by IDPOM, and on the uniformity card that number is presented as the
    // zone's.
    if (Rownomiernosc) PrimaryPMeas->control<Label>(u"lPLp"_s)->setCaption(u"Nr strefy"_s);
    lwKolumny(PrimaryPMeas, Detail, 18,
              {{u"NAZWA"_s, {u" Rodzaj wnętrza (strefy), zadania lub czynności"_s}, kLwPar, 450},
               {u"WARTDOPNAT"_s,
                {Rownomiernosc ? u"Eksploatacyjna wartość natężenia oświetlenia [lx]"_s
                               : u"Eksploatacyjne natężenie oświetlenia [lx]"_s},
                490,
                228}});
    // The summary must be reset for each room row before its readings print, or planes of the
    // previous room would run into the next. Uniformity does so after the room band has printed,
    // illuminance just before; both moments precede the readings. Zacznij gets the number of
    // readings to expect, so PPTbl must be open and on this room by then.
    if (Rownomiernosc)
        Detail->onAfterPrint = [this](Band&, bool) { m_podsumowanie.Zacznij(PPTbl.recordCount()); };
    else
        lwPoBazie(Detail, true, [this](Band&, bool&) { m_podsumowanie.Zacznij(PPTbl.recordCount()); });

    // ---- the readings of a type and their summary per plane
    qrbOdczyty = QuickReport.addSubDetail(u"qrbOdczyty"_s, kLwWiersz, Detail);
    qrbOdczyty->setDataSource(zrodlo(PPTbl));
    // A room without readings gets no empty reading line.
    qrbOdczyty->setPrintIfEmpty(false);
    qrbOdczyty->onBeforePrint = [](Band& p, bool&) { core::UstawFormatyPasma(p); };
    qrbOdczytyNaglowek = QuickReport.addSubDetailHeader(u"qrbOdczytyNaglowek"_s, qrbOdczyty, 36);
    lwPole(qrbOdczyty, u"POMIARID"_s, 20, 0, 30);
    lwNapis(qrbOdczytyNaglowek, u"lONr"_s, 20, 2, 30, u"Nr"_s);
    QList<LwKolumna> kolumny{{u"CZYNNOSC"_s, {u"Opis czynności"_s}, 55, 235},
                             {u"NRPLASZCZ"_s, {u"Numer płaszcz."_s}, 295, 95},
                             {u"NAZWAPLASZCZ"_s, {u"Nazwa płaszczyzny"_s}, 395, 130},
                             {u"MIEJSCEPOM"_s, {u"Rodzaj pola"_s}, 530, 80},
                             {u"OSWNATZ"_s,
                              {Rownomiernosc ? u"Natężenie oświetlenia"_s : u"Natężenie oświetlenia [lx]"_s},
                              615,
                              103}};
    // One heading line from y0 = 2 gives a height of 2 + 16 + 2 = 20, which replaces the 36 the
    // band was created with.
    lwKolumny(qrbOdczytyNaglowek, qrbOdczyty, 2, kolumny);
    // Gathers the summary as a by-product of printing: a reading is added after its line has
    // printed, so the footer that follows finds them complete. A line that was suppressed is left
    // out of the summary.
    qrbOdczyty->onAfterPrint = [this](Band&, bool wydrukowane) {
        if (!wydrukowane || !lwKarta(PPTbl)) return;
        m_podsumowanie.DodajOdczyt(PPTbl.fieldByName(u"NRPLASZCZ"_s).asInteger(),
                                   PPTbl.fieldByName(u"MIEJSCEPOM"_s).asString(),
                                   PPTbl.fieldByName(u"OSWNATZ"_s).asFloat());
    };
    // The summary's lead-in on a line of its own, the captions of its columns under it.
    qrbPodsumowanie = QuickReport.addSubDetailFooter(u"qrbPodsumowanie"_s, qrbOdczyty, 56);
    Band* f = qrbPodsumowanie;
    lwNapis(f, u"lPlaszczyzny"_s, 20, 2, 400,
            Rownomiernosc ? u"Równomierność oświetlenia dla płaszczyzn(y):"_s
                          : u"Średnie natężenie oświetlenia dla płaszczyzn(y):"_s);
    // The three memos stand side by side at the same y, one for each column of the summary, and
    // grow with the number of lines.
    qrmPlasz = f->addMemo(u"qrmPlasz"_s, 20, 36, 100, 16);
    lwNapis(f, u"lZadania"_s, 130, 18, 200, u"w polu zadania:"_s);
    qrmZadania = f->addMemo(u"qrmZadania"_s, 130, 36, 200, 16);
    lOtoczenia = lwNapis(f, u"lOtoczenia"_s, 340, 18, 300, u"w polu bezpośredniego otoczenia:"_s);
    qrmOtoczenia = f->addMemo(u"qrmOtoczenia"_s, 340, 36, 200, 16);
    for (report::Memo* m : {qrmPlasz, qrmZadania, qrmOtoczenia})
        m->setAutoStretch(true);
    // The memos are filled only now, when the readings of the room have passed through
    // DodajOdczyt. Filling them earlier would print the lines of a partial summary.
    f->onBeforePrint = [this](Band&, bool&) {
        lwMemo(qrmPlasz, m_podsumowanie.Plaszczyzny());
        lwMemo(qrmZadania, m_podsumowanie.Zadania());
        lwMemo(qrmOtoczenia, m_podsumowanie.Otoczenia());
        lOtoczenia->setVisible(m_podsumowanie.PokazOtoczenie());
    };

    // The base's hook is saved and called first, then the readings are opened. Assigning without
    // the saved copy would drop whatever the base prepares.
    report::Report::Hook przed = QuickReport.onBeforePrint;
    QuickReport.onBeforePrint = [this, przed](report::Report& rap) {
        if (przed) przed(rap);
        QuickReportBeforePrint();
    };
    report::Report::Hook po = QuickReport.onAfterPrint;
    // Same chaining at the end: the base finishes first and PPTbl is closed last.
    QuickReport.onAfterPrint = [this, po](report::Report& rap) {
        if (po) po(rap);
        QuickReportAfterPrint();
    };
}

TEdLighPomieszczeniaR2::~TEdLighPomieszczeniaR2() = default;

// Computes one multiple for the task area and one for the surroundings, each from its own value
// and its own requirement. The columns must be among those the constructor declared for the same
// flag.
void TEdLighPomieszczeniaR2::TblCalcFields() {
    const bool r = m_rownomiernosc;
    Tbl.fieldByName(u"Krotn"_s)
        .setValue(KrotnoscWydruku(lwWartosc(Tbl, r ? u"OSWROWN"_s : u"OSWNATZ"_s),
                                  lwWartosc(Tbl, r ? u"WARTDOPOSWR"_s : u"WARTDOPOSWN"_s)));
    Tbl.fieldByName(u"KrotnOt"_s)
        .setValue(KrotnoscWydruku(lwWartosc(Tbl, r ? u"OSWROWNOT"_s : u"OSWNATZOT"_s),
                                  lwWartosc(Tbl, r ? u"WARTDOPOSWROT"_s : u"WARTDOPOSWNOT"_s)));
}

// Runs once for each preparation of the report, after the base's hook. The present caption is both
// input and output, so a second preparation starts from the text the first one left.
void TEdLighPomieszczeniaR2::QuickReportBeforePrint() {
    const bool cnp = core::Opcje().RyzykoCNP;
    for (Label* l : lZmierzona)
        l->setCaption(PodpisWartosciZmierzonej(l->caption(), cnp));
    // The readings of the card's types, for this preparation.
    PPTbl.close();
    // PPTbl follows PTbl as its master, so without an open PTbl it stays closed and the readings
    // have no data.
    if (PTbl.isOpen()) {
        // Limits the readings to the card being printed, on top of the link to the room. With no
        // card the parameter is still bound, as 0.
        PPTbl.setCondition(
            u"ID = :ID"_s,
            {{u"ID"_s, Tbl.isOpen() && !Tbl.isEmpty() ? Tbl.fieldByName(u"ID"_s).asInteger() : 0}});
        PPTbl.open(core::MainData().Karty());
    }
}

// Leaves no reading open between prints; the next preparation opens them again with its own card
// number.
void TEdLighPomieszczeniaR2::QuickReportAfterPrint() {
    PPTbl.close();
}

// Fills what plain data fields cannot show: values with uncertainty, marks, the footnote, the
// worst-case room and the height of the band. It runs just before the band prints, so the new
// height applies to this very print.
void TEdLighPomieszczeniaR2::PasmoWynikowBeforePrint(report::Band& Pasmo) {
    // Without a row to read, the band keeps its present texts and height.
    if (!lwKarta(Tbl)) return;
    const bool r = m_rownomiernosc;
    const bool cnp = core::Opcje().RyzykoCNP;
    // Illuminance gives the uncertainty only for data of a version above 1.
    const bool niepewnosc = cnp && (r || Tbl.fieldByName(u"WERSJA"_s).asInteger() > 1);
    // One uncertainty per card: the same number goes to the task area and to the surroundings.
    const double np = lwWartosc(Tbl, r ? u"OSWROWNNP"_s : u"OSWNATNP"_s);
    qrPoleZadNP->setCaption(
        TekstWartosciZmierzonej(lwWartosc(Tbl, r ? u"OSWROWN"_s : u"OSWNATZ"_s), np, niepewnosc));
    qrPoleOtNP->setCaption(
        TekstWartosciZmierzonej(lwWartosc(Tbl, r ? u"OSWROWNOT"_s : u"OSWNATZOT"_s), np, niepewnosc));
    // The two cards are judged differently. Uniformity compares the value itself with a threshold
    // that differs between task area and surroundings; illuminance goes by the multiple of the
    // required value and uses one rule for both rows.
    if (r) {
        UstawZnacznik(KrShape, ZnacznikRownomiernosciV2(lwWartosc(Tbl, u"OSWROWN"_s), kProgRownZadania));
        UstawZnacznik(KrShapeOt,
                      ZnacznikRownomiernosciV2(lwWartosc(Tbl, u"OSWROWNOT"_s), kProgRownOtoczenia));
    } else {
        UstawZnacznik(KrShape, ZnacznikNatezeniaV2(Tbl.fieldByName(u"Krotn"_s).asFloat()));
        UstawZnacznik(KrShapeOt, ZnacznikNatezeniaV2(Tbl.fieldByName(u"KrotnOt"_s).asFloat()));
    }
    // The footnote follows the option alone, while the uncertainty beside an illuminance also
    // depends on WERSJA.
    lOpCNP->setVisible(cnp);
    lOpCNP->setCaption(core::TekstStopkiNiepewnosci(Tbl.fieldByName(u"POZUFNOSC"_s).asString()));
    if (r) {
        // The constant height includes the footnote, so its height is taken off when the footnote
        // is hidden; a footnote 16 high makes the band 16 shorter.
        Pasmo.setHeight(cnp ? kWysokoscPasmaRownOlsn : kWysokoscPasmaRownOlsn - lOpCNP->height());
        return;
    }
    // The layout depends on the number of room rows, taken as 0 while PTbl is closed, and on
    // whether the footnote needs room. Height, positions and visibility come from one result, so
    // they cannot disagree.
    const UkladPasmaWynikow u = UkladPasmaNatezeniaV2(PTbl.isOpen() ? PTbl.recordCount() : 0, cnp);
    Pasmo.setHeight(u.Wysokosc);
    lRodzaj->setVisible(u.PokazNajgorszy);
    lPom->setVisible(u.PokazNajgorszy);
    // Positions and name matter only when the lines are shown, so a hidden pair keeps its old
    // values.
    if (u.PokazNajgorszy) {
        lRodzaj->setTop(u.GoraEtykiety);
        lPom->setTop(u.GoraPom);
        lPom->setCaption(Tbl.fieldByName(u"NAZWAPOMIESZ"_s).asString().trimmed());
    }
}

// Decides whether the remarks band prints. It reads the current PTbl row, so only that row's
// required illuminance and room type take part in the decision.
void TEdLighPomieszczeniaR2::UwagiBeforePrint(bool& Drukuj) {
    // Set first, so that each early return below leaves the band out.
    Drukuj = false;
    if (!lwKarta(PCzynSesTbl) || !lwKarta(PTbl)) return;
    const QString uwagi = PCzynSesTbl.fieldByName(u"UWAGI"_s).asString();
    // These tests need no database, so the query runs only when there are remarks that could
    // print.
    if (Primary->isEnabled() || uwagi.isEmpty()) return;
    // The norm's requirement of the room row's type (its id is bound, never pasted).
    std::optional<int> norma;
    // A transaction local to this call. It is declared before the query, so the query object is
    // destroyed first, while its transaction still exists.
    db::Transaction tr(core::MainData().Karty(), db::Transaction::Snapshot);
    // A requirement of 0 or NULL fails the condition and gives no row, so it ends the same way as
    // an unknown id: norma stays empty.
    db::Query q(tr, u"SELECT DOPNATZ FROM DNDSOSW1 WHERE ID = :Id AND DOPNATZ <> 0"_s);
    q.bind(u"Id"_s, PTbl.fieldByName(u"IDDNDSOSW1"_s).asInteger()).exec();
    if (q.next()) norma = q.value(u"DOPNATZ"_s).toInt();
    // Passes the missing norm on as an empty optional, so DrukujUwagi can tell it from a number.
    Drukuj = DrukujUwagi(Primary->isEnabled(), uwagi, norma, PTbl.fieldByName(u"WARTDOPNAT"_s).asFloat());
}

// ---------------------------------------------------------------------------------------
// Glare, version 1

TEdLighOR1Form::TEdLighOR1Form() {
    using db::FieldType;
    Tbl.setTableName(u"POSWOLSN"_s);
    for (const QString& k : {u"OSWOLSN"_s, u"WARTDOPOSWO"_s, u"OSWNATZ"_s})
        Tbl.addField(k, FieldType::Float);
    // Numeric codes that do not print as they are; TblCalcFields turns each into the text of the
    // matching calculated field below.
    for (const QString& k : {u"KATOPR"_s, u"PLAOPR"_s, u"KLASAOLSN"_s, u"TYPOPR"_s})
        Tbl.addField(k, FieldType::SmallInt);
    Tbl.addCalculatedField(u"Krotn"_s, FieldType::Double);
    Tbl.addCalculatedField(u"KatOprS"_s, FieldType::String, 9);
    Tbl.addCalculatedField(u"PlaOprS"_s, FieldType::String, 12);
    Tbl.addCalculatedField(u"KlasaOlsnS"_s, FieldType::String, 52);
    Tbl.addCalculatedField(u"TypOprS"_s, FieldType::String, 15);
    Tbl.onCalcFields = [this](db::Dataset&) { TblCalcFields(); };

    uzyjPasma(PrimaryMeas1, Tbl);
    Band* b = PrimaryMeas1;
    lwWierszWyniku(b, u"Luminancja"_s, u"OSWOLSN"_s, u"WARTDOPOSWO"_s, u"0.000"_s);
    lwNapis(b, u"lLp2"_s, 0, kLwWiersz, 30, u"2"_s);
    lwNapis(b, u"lPar2"_s, kLwPar, kLwWiersz, kLwZm - kLwPar - 5, u"Natężenie oświetlenia"_s);
    lwPole(b, u"OSWNATZ"_s, kLwZm, kLwWiersz, kLwDop - kLwZm - 5);
    // Two rows and a margin of 4: 2 * 17 + 4 = 38.
    b->setHeight(2 * kLwWiersz + 4);

    // The other parameters of the luminaire.
    uzyjPasma(QRSubDetail1, Tbl);
    Band* i = QRSubDetail1;
    lwNapis(i, u"lInne"_s, 0, 4, 718, u"Inne parametry"_s)->setBold(true);
    lwNapis(i, u"lILp"_s, 0, 22, 30, u"Lp."_s);
    lwNapis(i, u"lINazwa"_s, kLwPar, 22, 250, u"Nazwa"_s);
    lwNapis(i, u"lIWartosc"_s, kLwZm, 22, 428, u"Wartość"_s);
    const struct {
        QString nazwa, pole;
    } inne[] = {{u"Klasa olśnienia"_s, u"KlasaOlsnS"_s},
                {u"Kąt oprawy"_s, u"KatOprS"_s},
                {u"Płaszczyzna oprawy"_s, u"PlaOprS"_s},
                {u"Typ oprawy oświetleniowej"_s, u"TypOprS"_s}};
    // The rows start under the headings and fall at 40, 57, 74 and 91. The loop leaves y at 108,
    // so the band becomes 112 high; a further entry in the list adds 17 by itself.
    double y = 40;
    int n = 0;
    for (const auto& p : inne) {
        const QString s = QString::number(++n);
        lwNapis(i, u"lILp"_s + s, 0, y, 30, s);
        lwNapis(i, u"lIN"_s + s, kLwPar, y, 250, p.nazwa);
        // Each field names one of the calculated text columns, so an entry added to the list needs
        // a column declared in Tbl and filled in TblCalcFields.
        lwPole(i, p.pole, kLwZm, y, 428);
        y += kLwWiersz;
    }
    i->setHeight(y + 4);
}

// Derives the multiple of the luminance and the four texts from the codes in the same row. The
// texts must fit the lengths declared in the constructor, for example 9 characters for KatOprS.
void TEdLighOR1Form::TblCalcFields() {
    Tbl.fieldByName(u"Krotn"_s)
        .setValue(KrotnoscWydruku(lwWartosc(Tbl, u"OSWOLSN"_s), lwWartosc(Tbl, u"WARTDOPOSWO"_s)));
    Tbl.fieldByName(u"KatOprS"_s).setAsString(TekstKataOprawy(Tbl.fieldByName(u"KATOPR"_s).asInteger()));
    Tbl.fieldByName(u"PlaOprS"_s)
        .setAsString(TekstPlaszczyznyOprawy(Tbl.fieldByName(u"PLAOPR"_s).asInteger()));
    Tbl.fieldByName(u"KlasaOlsnS"_s)
        .setAsString(TekstKlasyOlsnienia(Tbl.fieldByName(u"KLASAOLSN"_s).asInteger()));
    Tbl.fieldByName(u"TypOprS"_s).setAsString(TekstTypuOprawy(Tbl.fieldByName(u"TYPOPR"_s).asInteger()));
}

// ---------------------------------------------------------------------------------------
// Glare, version 2

TEdLighOR2Form::TEdLighOR2Form() {
    using db::FieldType;
    Tbl.setTableName(u"POSWOLSN"_s);
    for (const QString& k : {u"OSWOLSN"_s, u"WARTDOPOSWO"_s, u"OSWOLSNNP"_s})
        Tbl.addField(k, FieldType::Float);
    // Input of the footnote's text, read by PasmoWynikowBeforePrint.
    Tbl.addField(u"POZUFNOSC"_s, FieldType::String, 250);
    Tbl.addCalculatedField(u"Krotn"_s, FieldType::Double);
    Tbl.onCalcFields = [this](db::Dataset&) { TblCalcFields(); };
    PTbl.setTableName(u"POSWOP_01"_s);
    PTbl.addField(u"POMIARID"_s, FieldType::Integer);
    PTbl.addField(u"CZYNNOSC"_s, FieldType::String, 75);
    PTbl.addField(u"OSWOLSN"_s, FieldType::Float);
    PTbl.addField(u"NAZWAZRODLA"_s, FieldType::String, 80);
    PTbl.setOrderBy(u"POMIARID"_s);

    // The base's two heading lines for the measured value are hidden because a single wrapping
    // label, qrWartZm, takes their place; its caption can then be changed as a whole at print
    // time.
    lwNaglowki(PrimaryMeas,
               {{u"QRLabel23", nullptr}, {u"lZmierzona", nullptr}, {u"lDopuszczalna", u"graniczna"}});
    qrWartZm = lwNapis(PrimaryMeas, u"qrWartZm"_s, kLwZm, 18, kLwDop - kLwZm - 5, u"Wartość zmierzona"_s);
    qrWartZm->setWordWrap(true);
    qrWartZm->setHeight(32);
    uzyjPasma(PrimaryMeas1, Tbl);
    Band* b = PrimaryMeas1;
    // The empty measured column leaves the place for lOswOlsn, whose text joins the luminance with
    // its uncertainty.
    lwWierszWyniku(b, u"Maksymalna luminancja  źródła światła L"_s, {}, u"WARTDOPOSWO"_s, u"0.00"_s);
    b->control<Label>(u"lPar1"_s)->setWordWrap(true);
    lOswOlsn = lwNapis(b, u"lOswOlsn"_s, kLwZm, 0, kLwDop - kLwZm - 5);
    KrShape = lwZnak(b, u"KrShape"_s, 0);
    lwNapis(b, u"lJedn1"_s, kLwJedn, 0, 113, u" [kcd/m  ] "_s);
    lOpCNP = lwNapis(b, u"lOpCNP"_s, 0, 100, 718);
    lOpCNP->setWordWrap(true);
    b->setHeight(kWysokoscPasmaRownOlsn);
    // With false the base's hook for this band is dropped, so the measured value is formatted only
    // by PasmoWynikowBeforePrint.
    lwPoBazie(b, false, [this](Band& p, bool&) { PasmoWynikowBeforePrint(p); });
    report::Report::Hook przed = QuickReport.onBeforePrint;
    // The heading must be rewritten before the first band prints, hence the report's hook and not
    // that of the results band.
    QuickReport.onBeforePrint = [this, przed](report::Report& rap) {
        if (przed) przed(rap);
        QuickReportBeforePrint();
    };

    uzyjPasma(Detail, PTbl);
    lwPole(Detail, u"POMIARID"_s, 0, 0, 30);
    lwKolumny(PrimaryPMeas, Detail, 18,
              {{u"CZYNNOSC"_s, {u"Opis czynności "_s}, kLwPar, 200},
               {u"OSWOLSN"_s, {u"Zmierzona luminancja  źródła światła L [kcd/m  ] "_s}, 240, 170},
               {u"NAZWAZRODLA"_s,
                {u" Rodzaj (nazwa)  źródła olśnienia i jego położenie względem oczu pracownika"_s},
                415,
                303}});
    for (const QString& k : {u"lNOSWOLSN0"_s, u"lNNAZWAZRODLA0"_s})
        PrimaryPMeas->control<Label>(k)->setWordWrap(true);
    for (const QString& k : {u"lNOSWOLSN0"_s, u"lNNAZWAZRODLA0"_s})
        PrimaryPMeas->control<Label>(k)->setHeight(32);
    PrimaryPMeas->setHeight(52);
}

void TEdLighOR2Form::TblCalcFields() {
    Tbl.fieldByName(u"Krotn"_s)
        .setValue(KrotnoscWydruku(lwWartosc(Tbl, u"OSWOLSN"_s), lwWartosc(Tbl, u"WARTDOPOSWO"_s)));
}

// The caption is replaced by one derived from itself and the option, so it carries over from one
// preparation to the next.
void TEdLighOR2Form::QuickReportBeforePrint() {
    qrWartZm->setCaption(PodpisWartosciZmierzonej(qrWartZm->caption(), core::Opcje().RyzykoCNP));
}

// Completes the results band for the card about to print. With no card it changes nothing.
void TEdLighOR2Form::PasmoWynikowBeforePrint(report::Band& Pasmo) {
    if (!lwKarta(Tbl)) return;
    const bool cnp = core::Opcje().RyzykoCNP;
    // The luminance with the uncertainty field OSWOLSNNP beside it.
    lOswOlsn->setCaption(core::FormatujLiczbe(lwWartosc(Tbl, u"OSWOLSN"_s)) +
                         TekstNiepewnosciOlsnienia(lwWartosc(Tbl, u"OSWOLSNNP"_s), cnp));
    // Unlike the uniformity mark, this one is taken from the calculated multiple, so it depends on
    // TblCalcFields having run for the row.
    UstawZnacznik(KrShape, ZnacznikOlsnieniaV2(Tbl.fieldByName(u"Krotn"_s).asFloat()));
    lOpCNP->setVisible(cnp);
    lOpCNP->setCaption(core::TekstStopkiNiepewnosci(Tbl.fieldByName(u"POZUFNOSC"_s).asString()));
    // The band is as high as the constant with the footnote, and lower by the label's own height
    // without it.
    Pasmo.setHeight(cnp ? kWysokoscPasmaRownOlsn : kWysokoscPasmaRownOlsn - lOpCNP->height());
}

// ---------------------------------------------------------------------------------------
// Flicker

TEdLighTR1Form::TEdLighTR1Form() {
    using db::FieldType;
    Tbl.setTableName(u"POSWTETN"_s);
    Tbl.addField(u"RODZMASZYNT"_s, FieldType::SmallInt);
    Tbl.addField(u"TYPOPRAWY"_s, FieldType::String, 30);
    // One-character answers, printed as stored under the heading Tak/Nie.
    for (const QString& k : {u"OPRZASIL"_s, u"OPRSTROB"_s, u"OPRZAPLON"_s})
        Tbl.addField(k, FieldType::String, 1);
    Tbl.addCalculatedField(u"OpisEfektu"_s, FieldType::String, 200);
    Tbl.onCalcFields = [this](db::Dataset&) { TblCalcFields(); };

    // This card holds answers instead of measurements, so the headings for value, requirement,
    // multiple and unit are hidden and one column remains.
    lwNaglowki(PrimaryMeas, {{u"lParametr", u"Parametr"},
                             {u"QRLabel23", u"Tak/Nie"},
                             {u"lZmierzona", nullptr},
                             {u"lWartDop", nullptr},
                             {u"lDopuszczalna", nullptr},
                             {u"lKrotnosc", nullptr},
                             {u"lJednostka", nullptr}});
    uzyjPasma(PrimaryMeas1, Tbl);
    Band* b = PrimaryMeas1;
    const struct {
        QString nazwa, pole;
    } parametry[] = {
        {u"Zasilanie trójfazowe"_s, u"OPRZASIL"_s},
        {u"Oprawa wyposażona w układ antystroboskopowy"_s, u"OPRSTROB"_s},
        {u"Oprawa wyposażona w elektroniczny układ zapłonowy o podwyższonej częstotliwości pracy"_s,
         u"OPRZAPLON"_s},
    };
    // Descriptions may wrap to two lines, so labels are 32 high and rows are two steps apart: 0,
    // 34 and 68. The loop ends at 102, which makes the band 104 high.
    double y = 0;
    int n = 0;
    for (const auto& p : parametry) {
        const QString s = QString::number(++n);
        lwNapis(b, u"lLp"_s + s, 0, y, 30, s);
        Label* l = b->addLabel(u"lPar"_s + s, kLwPar, y, kLwZm - kLwPar - 5, 32, p.nazwa);
        l->setWordWrap(true);
        lwPole(b, p.pole, kLwZm, y, 100);
        y += 2 * kLwWiersz;
    }
    b->setHeight(y + 2);

    // The luminaire's type above the table, the observed effect under it.
    uzyjPasma(QRSubDetail1, Tbl);
    lwNapis(QRSubDetail1, u"lEfekt"_s, 0, 4, 718, u"Obserwowany efekt (powiązany z typem maszyny):"_s)
        ->setBold(true);
    report::DataField* opis = lwPole(QRSubDetail1, u"OpisEfektu"_s, 0, 22, 718);
    // The description can be up to 200 characters, so the field wraps and the band stretches with
    // it from its base height of 42.
    opis->setWordWrap(true);
    opis->setAutoStretch(true);
    QRSubDetail1->setHeight(42);
    Label* typ = lwNapis(PrimaryMeas, u"lTypOprawy"_s, 0, 18, 150, u"Dane pomiarowe oprawy :"_s);
    typ->setBold(true);
    // PrimaryMeas is the heading band and is not bound to Tbl by this constructor, so the field is
    // given its data source directly.
    lwPole(PrimaryMeas, u"TYPOPRAWY"_s, 160, 18, 558)->setDataSource(zrodlo(Tbl));
    // The luminaire's type takes y = 18 to 34, so the three headings still visible move under it
    // to 40. The band then needs 40 + 16 + 4 = 60.
    for (const QString& k : {u"lLp"_s, u"lParametr"_s, u"QRLabel23"_s})
        PrimaryMeas->control(k)->setTop(40);
    PrimaryMeas->setHeight(60);
}

// Derives the text of the observed effect from the machine code and a date. The dates come from
// two other tables, so they must be open and on the right row when Tbl calculates; otherwise that
// date counts as none.
void TEdLighTR1Form::TblCalcFields() {
    // A date that is NULL or the empty date (day 0) counts as none.
    const auto data = [](const db::Dataset& Ds, const QString& Kolumna) {
        // A table without a current row is treated like a missing date, so the column is read only
        // when there is a row.
        if (!lwKarta(Ds) || Ds.fieldByName(Kolumna).isNull()) return QDate();
        const QDate d = Ds.fieldByName(Kolumna).asDate();
        return d == core::toQDate(0) ? QDate() : d;
    };
    // DataOpisuTetnienia settles which of the two dates counts, DATAPOM or DATA, and the result
    // goes with the machine code into the choice of the text.
    Tbl.fieldByName(u"OpisEfektu"_s)
        .setAsString(OpisEfektuTetnieniaWydruku(
            Tbl.fieldByName(u"RODZMASZYNT"_s).asInteger(),
            DataOpisuTetnienia(data(PCzynSesTbl, u"DATAPOM"_s), data(OSesPomTbl, u"DATA"_s))));
}

// ---------------------------------------------------------------------------------------
// Colour rendering, version 1

TEdLighBR1Form::TEdLighBR1Form() {
    using db::FieldType;
    Tbl.setTableName(u"POSWBARW"_s);
    Tbl.addField(u"OSWBARW"_s, FieldType::Float);
    Tbl.addField(u"WARTDOPOSWB"_s, FieldType::Float);
    // A category code; only its description, from OpisKategoriiBarw, is printed.
    Tbl.addField(u"RODZPOMIESZB"_s, FieldType::Integer);
    Tbl.addCalculatedField(u"Krotn"_s, FieldType::Double);
    Tbl.addCalculatedField(u"OpisPomieszczS"_s, FieldType::String, 81);
    Tbl.onCalcFields = [this](db::Dataset&) { TblCalcFields(); };

    uzyjPasma(PrimaryMeas1, Tbl);
    Band* b = PrimaryMeas1;
    lwWierszWyniku(b, u"Wskaźnik oddawania barw Ra"_s, u"OSWBARW"_s, u"WARTDOPOSWB"_s, u"0.000"_s);
    // One row and a margin: 17 + 4 = 21.
    b->setHeight(kLwWiersz + 4);

    uzyjPasma(QRSubDetail1, Tbl);
    lwNapis(QRSubDetail1, u"lUwaga"_s, 0, 4, 60, u"Uwaga:"_s)->setBold(true);
    lwNapis(QRSubDetail1, u"lGrupa"_s, 65, 4, 300, u"Stanowisko zostało zakwalifikowane do grupy:"_s);
    report::DataField* opis = lwPole(QRSubDetail1, u"OpisPomieszczS"_s, 65, 22, 653);
    opis->setWordWrap(true);
    QRSubDetail1->setHeight(42);
}

// Fills the multiple of the colour index and the description of the room category from the same
// row of Tbl.
void TEdLighBR1Form::TblCalcFields() {
    Tbl.fieldByName(u"Krotn"_s)
        .setValue(KrotnoscWydruku(lwWartosc(Tbl, u"OSWBARW"_s), lwWartosc(Tbl, u"WARTDOPOSWB"_s)));
    Tbl.fieldByName(u"OpisPomieszczS"_s)
        .setAsString(OpisKategoriiBarw(Tbl.fieldByName(u"RODZPOMIESZB"_s).asInteger()));
}

// ---------------------------------------------------------------------------------------
// Colour rendering, version 2

TEdLighBR2Form::TEdLighBR2Form() {
    using db::FieldType;
    Tbl.setTableName(u"POSWBARW"_s);
    Tbl.addField(u"OSWBARW"_s, FieldType::Float);
    Tbl.addField(u"WARTDOPOSWB"_s, FieldType::Float);
    // The worst-case room, shown by PasmoWynikowBeforePrint only when the layout asks for it.
    Tbl.addField(u"NAZWAPOM"_s, FieldType::String, 255);
    Tbl.addCalculatedField(u"Krotn"_s, FieldType::Double);
    Tbl.onCalcFields = [this](db::Dataset&) { TblCalcFields(); };
    PTbl.setTableName(u"POSWBP_01"_s);
    PTbl.addField(u"ID"_s, FieldType::Integer);
    PTbl.addField(u"POMIARID"_s, FieldType::Integer);
    PTbl.addField(u"POMNAZWA"_s, FieldType::String, 255);
    PTbl.addField(u"WYMRA"_s, FieldType::Float);
    PTbl.setOrderBy(u"POMIARID"_s);
    PPTbl.setTableName(u"POSWBPP_01"_s);
    PPTbl.addField(u"ID"_s, FieldType::Integer);
    PPTbl.addField(u"POMIARID"_s, FieldType::Integer);
    PPTbl.addField(u"NRPOM"_s, FieldType::Integer);
    PPTbl.addField(u"CZYNNOSC"_s, FieldType::String, 75);
    PPTbl.addField(u"NAZWAZRODLA"_s, FieldType::String, 40);
    PPTbl.addField(u"WYZRA"_s, FieldType::Float);
    // Sorted by the linking column first, then by the number printed before each light source.
    PPTbl.setOrderBy(u"POMIARID,NRPOM"_s);
    PPTbl.setReadOnly(true);
    // Binds the light sources to the card and measurement of the current PTbl row, so each row
    // prints its own sources.
    PPTbl.setMaster(&PTbl, u"ID;POMIARID"_s, u"ID;POMIARID"_s);

    lwNaglowki(PrimaryMeas, {{u"lZmierzona", u"wyznaczona"}, {u"lDopuszczalna", u"wymagana"}});
    uzyjPasma(PrimaryMeas1, Tbl);
    Band* b = PrimaryMeas1;
    lwWierszWyniku(b, u"Wskaźnik oddawania barw Ra"_s, u"OSWBARW"_s, u"WARTDOPOSWB"_s, u"0.00"_s);
    KrShape = lwZnak(b, u"KrShape"_s, 0);
    lRodzaj = lwNapis(b, u"lRodzaj"_s, 0, 78, 718,
                      u" Rodzaj wnętrza (strefy), zadania lub czynności - dla najgorszego przypadku:"_s);
    lPom = lwNapis(b, u"lPom"_s, 0, 95, 718);
    // A provisional height, lower than the worst-case lines at 78 and 95 need; the band's hook
    // replaces it from the number of rows.
    b->setHeight(82);
    lwPoBazie(b, true, [this](Band& p, bool&) { PasmoWynikowBeforePrint(p); });

    uzyjPasma(Detail, PTbl);
    lwPole(Detail, u"POMIARID"_s, 0, 0, 30);
    // The second heading has two lines, so the heading band becomes 18 + 32 + 2 = 52 high and the
    // first column simply leaves its second line blank.
    lwKolumny(PrimaryPMeas, Detail, 18,
              {{u"POMNAZWA"_s, {u" Rodzaj wnętrza (strefy), zadania lub czynności"_s}, kLwPar, 450},
               {u"WYMRA"_s, {u"Wskaźnik oddawania barw Ra"_s, u"wymagany"_s}, 490, 228}});

    // Hung under Detail, so the light sources print after the row they belong to.
    Band* z = QuickReport.addSubDetail(u"qrbZrodla"_s, kLwWiersz, Detail);
    z->setDataSource(zrodlo(PPTbl));
    z->setPrintIfEmpty(false);
    z->onBeforePrint = [](Band& p, bool&) { core::UstawFormatyPasma(p); };
    Band* zn = QuickReport.addSubDetailHeader(u"qrbZrodlaNaglowek"_s, z, 36);
    lwPole(z, u"NRPOM"_s, 20, 0, 30);
    lwNapis(zn, u"lZNr"_s, 20, 2, 30, u"Nr"_s);
    lwKolumny(zn, z, 2,
              {{u"CZYNNOSC"_s, {u"Czynność"_s}, 55, 235},
               {u"NAZWAZRODLA"_s, {u"Nazwa/typ źródła światła"_s}, 295, 300},
               {u"WYZRA"_s, {u"wyznaczony"_s}, 600, 118}});

    report::Report::Hook przed = QuickReport.onBeforePrint;
    // The base's hook runs first. PPTbl is closed before its condition changes and opened again
    // only when its master PTbl is open, so the sources of an earlier card cannot remain.
    QuickReport.onBeforePrint = [this, przed](report::Report& rap) {
        if (przed) przed(rap);
        PPTbl.close();
        if (!PTbl.isOpen()) return;
        // The card's number is bound as a parameter; without a card 0 is bound instead of reading
        // a field that has no row.
        PPTbl.setCondition(u"ID = :ID"_s,
                           {{u"ID"_s, lwKarta(Tbl) ? Tbl.fieldByName(u"ID"_s).asInteger() : 0}});
        PPTbl.open(core::MainData().Karty());
    };
    report::Report::Hook po = QuickReport.onAfterPrint;
    // Closes the sources only after the base's own closing steps.
    QuickReport.onAfterPrint = [this, po](report::Report& rap) {
        if (po) po(rap);
        PPTbl.close();
    };
}

TEdLighBR2Form::~TEdLighBR2Form() = default;

void TEdLighBR2Form::TblCalcFields() {
    Tbl.fieldByName(u"Krotn"_s)
        .setValue(KrotnoscWydruku(lwWartosc(Tbl, u"OSWBARW"_s), lwWartosc(Tbl, u"WARTDOPOSWB"_s)));
}

// Sets the mark, the height and the worst-case lines from the current card and the number of PTbl
// rows. It runs after the base's hook, so its height is the one that counts.
void TEdLighBR2Form::PasmoWynikowBeforePrint(report::Band& Pasmo) {
    if (!lwKarta(Tbl)) return;
    // The mark compares the index with its requirement directly instead of reading Krotn.
    UstawZnacznik(KrShape, ZnacznikBarwV2(lwWartosc(Tbl, u"OSWBARW"_s), lwWartosc(Tbl, u"WARTDOPOSWB"_s)));
    const UkladPasmaWynikow u = UkladPasmaBarwV2(PTbl.isOpen() ? PTbl.recordCount() : 0);
    Pasmo.setHeight(u.Wysokosc);
    // Only visibility changes here; the two labels keep the positions given in the constructor, so
    // the height from UkladPasmaBarwV2 has to cover 95 + 16 = 111 when they are shown.
    lRodzaj->setVisible(u.PokazNajgorszy);
    lPom->setVisible(u.PokazNajgorszy);
    lPom->setCaption(Tbl.fieldByName(u"NAZWAPOM"_s).asString().trimmed());
}

} // namespace kelm::lighting
