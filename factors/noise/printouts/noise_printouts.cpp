/*
 * Builds and fills the printed noise measurement card in five layouts, harmful and onerous, chosen
 * by one value fixed at construction. The constructor first declares the dataset fields, then lays
 * out headings, measurement table, warning and activities once. What depends on the data is
 * settled later: the multiples when the card row is calculated, the heading star and warning text
 * before printing, the markers, footnote and weekday column in hooks run as their bands print. The
 * layouts share one set of column positions and differ in rows, column order and optional parts,
 * so a change to one part usually has to be matched in another.
 */
#include "factors/noise/printouts/noise_printouts.h"

#include "core/options.h"
#include "core/utils.h"
#include "factors/noise/printouts/printout_parts.h"
#include "factors/noise/rules/limits.h"
#include "factors/noise/rules/printouts.h"

using namespace Qt::StringLiterals;

namespace kelm::noise {

namespace {

// Vertical step from one line of the measurement table to the next.
constexpr double kWiersz = 17;

// Columns of the measurement table (left, width).
constexpr double kLp = 0, kParametr = 35, kZm = 255, kNp = 302, kGrupa = 415, kDop = 456, kKolA = 515,
                 kKolB = 615;

using report::Band;
using report::Label;

// One multiple to calculate: the field that receives it, the fields of the measured level and of
// the limit, and the rule that compares them.
struct Krotnosc {
    QString pole, zmierzona, dopuszczalna;
    RegulaKrotnosci regula;
};

// Runs the band's own hook (the base's number formats) before the printout's.
void poBazie(Band* b, std::function<void(Band&)> wlasny) {
    // The earlier hook is copied before it is replaced, so repeated calls build a chain instead of
    // dropping it. The own hook runs last, so its settings win, but it isn't given the print flag
    // and can't stop the band.
    Band::BeforePrint baza = b->onBeforePrint;
    b->onBeforePrint = [baza, wlasny = std::move(wlasny)](Band& p, bool& drukuj) {
        if (baza) baza(p, drukuj);
        wlasny(p);
    };
}

} // namespace

// One line of the measurement table: number and parameter (first line of a row only), measured
// value with its uncertainty, the group and its admissible value, the multiple and the unit.
struct TEdNoiseRForm::Linia {
    // The members zm, np, dop and krot hold dataset field names; lp, parametr, grupa and jedn hold
    // text printed as it stands. An empty member leaves its cell out.
    QString lp, parametr, zm, np, grupa, dop, krot, jedn;
    // Set when the line's multiple gets a marker that shows on an exceeded limit.
    bool znacznik = false;
};

TEdNoiseRForm::TEdNoiseRForm(Uklad U) : m_uklad(U) {
    using db::FieldType;
    // The layout decides the table: onerous cards read PHALU, harmful ones PHALF. The same choice
    // selects the activity table below.
    Tbl.setTableName(uciazliwy() ? u"PHALU"_s : u"PHALF"_s);
    QStringList kolumny{u"ZMPOZ"_s,   u"ZMMAKS"_s,    u"ZMSZCZ"_s,   u"DOPPOZ"_s,
                        u"DOPMAKS"_s, u"DOPMAKSKM"_s, u"DOPSZCZ"_s,  u"DOPSZCZKM"_s,
                        u"ZMPOZNP"_s, u"ZMMAKSNP"_s,  u"ZMSZCZNP"_s, u"CNP"_s};
    // The separate exposure limits and the action thresholds are declared for harmful layouts
    // only, so code reading them must stay behind the same condition.
    if (!uciazliwy()) kolumny << u"DOPPOZK"_s << u"DOPPOZM"_s << u"PROGDZPOZ"_s << u"PROGDZSZCZ"_s;
    for (const QString& k : kolumny)
        Tbl.addField(k, FieldType::Float);
    Tbl.addField(u"WERSJA"_s, FieldType::SmallInt);
    Tbl.addField(u"OKRESPOM"_s, FieldType::SmallInt);
    Tbl.addField(u"POZUFNOSC"_s, FieldType::Memo);
    PTbl.setTableName(uciazliwy() ? u"PHALUP"_s : u"PHALFP"_s);
    // Prints the activities in the order of their numbers.
    PTbl.setOrderBy(u"POMIARID"_s);
    // The peak multiple is spelled differently in the onerous layouts, and TblCalcFields repeats
    // both spellings. The table rows name these fields in capitals, KROTN for Krotn, and so rely
    // on a lookup that ignores case.
    for (const QString& k : {u"Krotn"_s, u"KrotnK"_s, u"KrotnM"_s, u"KrotnMax"_s, u"KrotnMaxKM"_s,
                             uciazliwy() ? u"KrotnSzCz"_s : u"KrotnSzcz"_s, u"KrotnSzczKM"_s})
        Tbl.addCalculatedField(k, FieldType::Double);
    Tbl.onCalcFields = [this](db::Dataset&) { TblCalcFields(); };
    if (zNiepewnoscia()) qrlRyzykoOpisCNP->setCaption(UwagaONiepewnosciRyzyka());
    naglowki();
    tabela();
    ostrzezenie();
    czynnosci();
}

TEdNoiseRForm::~TEdNoiseRForm() = default;

// This name is the key passed to the rules for uncertainty texts, the footnote and the starred
// heading, so it has to match the names they know.
QString TEdNoiseRForm::NazwaKlasy() const {
    switch (m_uklad) {
    case Uklad::R1:
        return u"TEdNoiseR1Form"_s;
    case Uklad::R2:
        return u"TEdNoiseR2Form"_s;
    case Uklad::R3:
        return u"TEdNoiseR3Form"_s;
    case Uklad::UR1:
        return u"TEdNoiseUR1Form"_s;
    case Uklad::UR2:
        return u"TEdNoiseUR2Form"_s;
    }
    return {};
}

// Fills the multiples by walking a list of field pairs. One measured value may serve several
// limits: in a harmful layout ZMPOZ is compared with DOPPOZ, DOPPOZK and DOPPOZM, giving Krotn,
// KrotnK and KrotnM.
void TEdNoiseRForm::TblCalcFields() {
    using R = RegulaKrotnosci;
    QList<Krotnosc> krotnosci{{u"Krotn"_s, u"ZMPOZ"_s, u"DOPPOZ"_s, R::Energia},
                              {u"KrotnMax"_s, u"ZMMAKS"_s, u"DOPMAKS"_s, R::Cisnienie}};
    if (uciazliwy()) {
        krotnosci << Krotnosc{u"KrotnSzCz"_s, u"ZMSZCZ"_s, u"DOPSZCZ"_s, R::Cisnienie};
    } else {
        krotnosci << Krotnosc{u"KrotnK"_s, u"ZMPOZ"_s, u"DOPPOZK"_s, R::Energia}
                  << Krotnosc{u"KrotnM"_s, u"ZMPOZ"_s, u"DOPPOZM"_s, R::Energia}
                  << Krotnosc{u"KrotnSzcz"_s, u"ZMSZCZ"_s, u"DOPSZCZ"_s, R::Cisnienie};
    }
    // The version 1 layouts print no group lines for maximum and peak levels, so these two
    // multiples are left out there.
    if (m_uklad != Uklad::R1 && m_uklad != Uklad::UR1)
        krotnosci << Krotnosc{u"KrotnMaxKM"_s, u"ZMMAKS"_s, u"DOPMAKSKM"_s, R::Cisnienie}
                  << Krotnosc{u"KrotnSzczKM"_s, u"ZMSZCZ"_s, u"DOPSZCZKM"_s, R::Cisnienie};
    for (const Krotnosc& k : krotnosci)
        Tbl.fieldByName(k.pole).setAsFloat(
            KrotnoscWydruku(k.regula, wydWartosc(Tbl, k.zmierzona), wydWartosc(Tbl, k.dopuszczalna)));
}

// ---------------------------------------------------------------------------------------
// The measurement table

void TEdNoiseRForm::naglowki() {
    // Decides which of the last two columns holds the multiple and which the unit. The same
    // expression stands in tabela(); if they differed, values would print under the wrong heading.
    const bool krotnoscPrzedJednostka = m_uklad == Uklad::R1 || m_uklad == Uklad::R2 || m_uklad == Uklad::UR1;
    const WydNaglowkiTabeli naglowki =
        wydNaglowkiTabeli(PrimaryMeas, kParametr, kZm, kGrupa, kKolA, kKolB, krotnoscPrzedJednostka);
    Label *wartosc = naglowki.Wartosc, *zmierzona = naglowki.Zmierzona;
    // Refers to the legend that tabela() prints under the table, on the same condition.
    if (!uciazliwy()) wydTekst(PrimaryMeas, u"lOdwolanie"_s, kGrupa + 84, 34, 20, u"(1)"_s);
    switch (m_uklad) {
    case Uklad::R3:
    case Uklad::UR2:
        // One heading, starred when the uncertainty is printed.
        wartosc->setCaption(m_uklad == Uklad::R3 ? u"Wartość zmierzona lub obliczona"_s
                                                 : u"Wartość zmierzona"_s);
        wartosc->setWordWrap(true);
        wartosc->setHeight(32);
        // The wrapped heading above now carries the whole text, so the separate second line is
        // hidden.
        zmierzona->setVisible(false);
        break;
    case Uklad::R1:
    case Uklad::R2:
        // Adds a third heading line at 50, which is why the band height is set to 68.
        wydTekst(PrimaryMeas, u"lLubObliczona"_s, kZm, 50, kGrupa - kZm - 5, u"lub obliczona"_s);
        PrimaryMeas->setHeight(68);
        break;
    case Uklad::UR1:
        break;
    }
}

// First collects the lines as data, then places them in one loop, so a layout differs only in
// which lines it adds. The first harmful version has six lines and the third has eight.
void TEdNoiseRForm::tabela() {
    uzyjPasma(PrimaryMeas1, Tbl);
    const bool np = zNiepewnoscia();
    const bool km = m_uklad != Uklad::R1 && m_uklad != Uklad::UR1;
    QList<Linia> linie;
    // The first line of a parameter; the lines of a group's own limit under it. The onerous
    // layouts mark exceeded multiples: version 1 each of the three, later the groups' ones.
    auto parametr = [&](const QString& lp, const QString& nazwa, const QString& zm, const QString& dop,
                        const QString& krot) {
        // The uncertainty field is named after the measured one, ZMPOZ giving ZMPOZNP.
        linie << Linia{lp, nazwa, zm, zm + u"NP"_s, {}, dop, krot, u"[dB]"_s, m_uklad == Uklad::UR1};
    };
    auto grupa = [&](const QString& nazwa, const QString& dop, const QString& krot) {
        linie << Linia{{}, {}, {}, {}, nazwa, dop, krot, {}, m_uklad == Uklad::UR2};
    };
    if (uciazliwy()) {
        parametr(u"1"_s, u"Równoważny poziom dźwięku A"_s, u"ZMPOZ"_s, u"DOPPOZ"_s, u"KROTN"_s);
    } else {
        parametr(u"1"_s, u"Poziom ekspozycji"_s, u"ZMPOZ"_s, u"DOPPOZ"_s, u"KROTN"_s);
        grupa(u"Kc"_s, u"DOPPOZK"_s, u"KROTNK"_s);
        grupa(u"Mł"_s, u"DOPPOZM"_s, u"KROTNM"_s);
    }
    parametr(u"2"_s, u"Maksymalny poziom dźwięku A"_s, u"ZMMAKS"_s, u"DOPMAKS"_s, u"KROTNMAX"_s);
    if (km) grupa(u"Kc/Mł"_s, u"DOPMAKSKM"_s, u"KROTNMAXKM"_s);
    parametr(u"3"_s, u"Szczytowy poziom dźwięku C"_s, u"ZMSZCZ"_s, u"DOPSZCZ"_s, u"KROTNSZCZ"_s);
    if (km) grupa(u"Kc/Mł"_s, u"DOPSZCZKM"_s, u"KROTNSZCZKM"_s);
    // Exposure time has no uncertainty, limit or multiple, so those cells stay empty.
    linie << Linia{u"4"_s, u"Czas ekspozycji"_s, u"CZASEKSP"_s, {}, {}, {}, {}, u"[min]"_s};

    const bool krotnoscPrzedJednostka = m_uklad == Uklad::R1 || m_uklad == Uklad::R2 || m_uklad == Uklad::UR1;
    const double xKrot = krotnoscPrzedJednostka ? kKolA : kKolB;
    const double xJedn = krotnoscPrzedJednostka ? kKolB : kKolA;
    Band* b = PrimaryMeas1;
    double y = 0;
    int n = 0;
    for (const Linia& l : linie) {
        // The counter also runs over group lines, which keeps the control names unique within the
        // band.
        const QString s = QString::number(++n);
        if (!l.lp.isEmpty()) wydTekst(b, u"lLp"_s + s, kLp, y, kParametr - kLp - 5, l.lp);
        if (!l.parametr.isEmpty()) wydTekst(b, u"lPar"_s + s, kParametr, y, kZm - kParametr - 5, l.parametr);
        // Exposure time comes from the session factor's table, not from the measurement row like
        // the other values.
        if (l.zm == u"CZASEKSP"_s)
            wydPole(b, l.zm, kZm, y, kNp - kZm - 2, zrodlo(PCzynSesTbl));
        else if (!l.zm.isEmpty())
            wydPole(b, l.zm, kZm, y, kNp - kZm - 2);
        // The hook formats the uncertainty when the field prints, because the text depends on the
        // current card row.
        if (np && !l.np.isEmpty())
            wydPole(b, l.np, kNp, y, kGrupa - kNp - 5)->setTextHook([this](const QVariant& v) {
                return wydNiepewnosc(NazwaKlasy(), Tbl, v);
            });
        if (!l.grupa.isEmpty()) wydTekst(b, u"lGr"_s + s, kGrupa, y, kDop - kGrupa - 2, l.grupa);
        if (!l.dop.isEmpty()) wydPole(b, l.dop, kDop, y, kKolA - kDop - 5);
        if (!l.krot.isEmpty()) {
            wydPole(b, l.krot, xKrot, y, 95);
            if (l.znacznik) {
                // Created hidden just under the multiple; MasterMeasBeforePrint shows it when the
                // limit is exceeded.
                report::Shape* z =
                    b->addShape(u"zn"_s + l.krot, report::Shape::Kind::HorLine, xKrot, y + 14, 40, 3);
                z->setVisible(false);
                m_znaczniki << qMakePair(z, l.krot);
            }
        }
        if (!l.jedn.isEmpty()) wydTekst(b, u"lJedn"_s + s, xJedn, y, 95, l.jedn);
        y += kWiersz;
    }
    if (!uciazliwy()) {
        wydTekst(b, u"lLegenda"_s, 0, y + 2, 500, u"(1) - Kc-kobiety w ciąży, Mł-młodociani"_s);
        y += kWiersz + 2;
    }
    if (np) {
        // Created empty, since visibility and text depend on the record. Where it isn't created,
        // lOpCNP stays null and the band hook stops early.
        lOpCNP = wydTekst(b, u"lOpCNP"_s, 0, y + 2, 718, {});
        lOpCNP->setWordWrap(true);
        lOpCNP->setAutoStretch(true);
        y += kWiersz + 2;
    }
    // Full height with the footnote included. Eight lines take 136, the legend brings it to 155, a
    // footnote to 174, and the margin to 178.
    m_wysokoscTabeli = y + 4;
    b->setHeight(m_wysokoscTabeli);
    poBazie(b, [this](Band& p) { MasterMeasBeforePrint(p); });
}

void TEdNoiseRForm::MasterMeasBeforePrint(report::Band& Pasmo) {
    // Runs before the footnote check because layouts without a footnote can have markers too.
    for (const auto& [znak, krotnosc] : m_znaczniki)
        znak->setVisible(ZnacznikPrzekroczenia(Tbl.fieldByName(krotnosc).asFloat()));
    if (!lOpCNP) return;
    // Restores the full height first, as an earlier record without a footnote may have shortened
    // the band.
    Pasmo.setHeight(m_wysokoscTabeli);
    const std::optional<double> cnp = wydWartosc(Tbl, u"CNP"_s);
    if (StopkaWidoczna(NazwaKlasy(), core::Opcje().RyzykoCNP, cnp)) {
        lOpCNP->setVisible(true);
        lOpCNP->setCaption(core::TekstStopkiNiepewnosci(Tbl.fieldByName(u"POZUFNOSC"_s).asString()));
    } else {
        lOpCNP->setVisible(false);
        Pasmo.setHeight(m_wysokoscTabeli - lOpCNP->height());
    }
}

// The action-threshold warning under the table (harmful noise from version 3).
void TEdNoiseRForm::ostrzezenie() {
    // Only this layout creates qrlProg; PrzedDrukiem returns on the same condition before using
    // it.
    if (m_uklad != Uklad::R3) return;
    uzyjPasma(QRSubDetail1, Tbl);
    QRSubDetail1->setHeight(20);
    wydTekst(QRSubDetail1, u"lUwaga"_s, 0, 2, 60, u"Uwaga !"_s)->setBold(true);
    qrlProg = wydTekst(QRSubDetail1, u"qrlProg"_s, 65, 2, 653, {});
}

void TEdNoiseRForm::PrzedDrukiem() {
    // The heading of the measured values: its design text (or the factor's label), starred once.
    QString projekt = QRLabel23->caption();
    // If the caption is still the one set last time, work restarts from the remembered design
    // text, so printing twice doesn't star it twice. Any other caption is taken as a new design
    // text.
    if (!m_ustawionyNaglowek.isEmpty() && projekt == m_ustawionyNaglowek) projekt = m_projektNaglowka;
    m_projektNaglowka = projekt;
    m_ustawionyNaglowek = NaglowekWartosciZmierzonej(NazwaKlasy(), projekt, core::Opcje().RyzykoCNP);
    QRLabel23->setCaption(m_ustawionyNaglowek);

    if (m_uklad != Uklad::R3) return;
    std::optional<QString> tekst;
    // Without a measurement row and a session factor row there is nothing to judge, and the text
    // stays unset.
    if (Tbl.isOpen() && !Tbl.isEmpty() && !PCzynSesTbl.isEmpty()) {
        const db::Field& data = PCzynSesTbl.fieldByName(u"DATAPOM"_s);
        DaneHalasFiz progi;
        progi.ProgDzPoz = static_cast<float>(Tbl.fieldByName(u"PROGDZPOZ"_s).asFloat());
        progi.ProgDzSzcz = static_cast<float>(Tbl.fieldByName(u"PROGDZSZCZ"_s).asFloat());
        // Adjusts the thresholds in place, so it must come before the exposure threshold is passed
        // on.
        PoprawProgiHalasFiz(progi);
        tekst = OstrzezenieProguDzialania(data.isNull() ? QDate() : data.asDateTime().date(),
                                          Tbl.fieldByName(u"ZMPOZ"_s).asFloat(), progi.ProgDzPoz,
                                          Tbl.fieldByName(u"DOPPOZ"_s).asFloat());
    }
    // Switching the band off also removes its fixed "Uwaga !" label when there is no warning.
    QRSubDetail1->setEnabled(tekst.has_value());
    qrlProg->setCaption(tekst.value_or(QString()));
}

// ---------------------------------------------------------------------------------------
// The activities

void TEdNoiseRForm::czynnosci() {
    // Lays out the headings and the activity row from the same column positions. Columns are 118
    // wide and start 120 apart, for example 262 and 382.
    uzyjPasma(Detail, PTbl);
    const bool r3 = m_uklad == Uklad::R3;
    Band* h = PrimaryPMeas;
    constexpr double kOpis = 35, kDzien = 198, kL = 262, kM = 382, kC = 502, kT = 622, kSzer = 118;
    wydTekst(h, u"lPOpis"_s, kOpis, 18, kDzien - kOpis - 5, u"Opis czynności"_s);
    if (r3) {
        Label* dzien = h->addLabel(u"lPDzien"_s, kDzien, 18, kL - kDzien - 5, 32, u"Dzień tygodnia"_s);
        dzien->setWordWrap(true);
        // Everything belonging to the weekday column is collected here, the heading, dividing
        // lines and row field, so that it can be shown or hidden together.
        m_kolumnaDnia << dzien;
        const struct {
            double x;
            QString gora, dol;
        } kolumny[] = {{kL, u"Równoważny poziom"_s, u"dźwięku A [dB]"_s},
                       {kM, u"Maksymalny poziom "_s, u"dźwięku A [dB]"_s},
                       {kC, u"Szczytowy poziom"_s, u"dźwięku C [dB]"_s},
                       {kT, u"Czas ekspoz."_s, u"[min]"_s}};
        int i = 0;
        for (const auto& k : kolumny) {
            wydTekst(h, u"lPG"_s + QString::number(++i), k.x, 18, kSzer, k.gora);
            wydTekst(h, u"lPD"_s + QString::number(i), k.x, 34, kSzer, k.dol);
        }
        // The lines dividing the weekday column from its neighbours.
        for (double x : {kDzien - 3, kL - 3}) {
            // The position goes into the name to tell the two lines apart: lnDzien195 and
            // lnDzien259.
            report::Shape* l = h->addShape(u"lnDzien"_s + QString::number(int(x)),
                                           report::Shape::Kind::VertLine, x - 1, 18, 3, 32);
            m_kolumnaDnia << l;
        }
        h->setHeight(52);
    } else {
        const struct {
            double x;
            QStringList linie;
        } kolumny[] = {{kL, {u"Równoważny"_s, u"poziom"_s, u"dźwięku A"_s, u"[dB]"_s}},
                       {kM, {u"Maksymalny"_s, u"poziom"_s, u"dźwięku A"_s, u"[dB]"_s}},
                       {kC, {u"Szczytowy"_s, u"poziom"_s, u"dźwięku C"_s, u"[dB]"_s}},
                       {kT, {u"Czas"_s, u"ekspoz."_s, u"[min]"_s}}};
        int i = 0;
        for (const auto& k : kolumny) {
            ++i;
            // Heading lines are 16 apart from 18 down, so the fourth starts at 66 and fits the
            // band height of 84.
            for (int j = 0; j < k.linie.size(); ++j)
                wydTekst(h, u"lP%1_%2"_s.arg(i).arg(j + 1), k.x, 18 + 16 * j, kSzer, k.linie[j]);
        }
        h->setHeight(84);
    }
    Band* d = Detail;
    wydPole(d, u"POMIARID"_s, 0, 0, kOpis - 5);
    report::DataField* opis = wydPole(d, u"CZYNNOSC"_s, kOpis, 0, kDzien - kOpis - 5);
    // Long descriptions wrap and stretch instead of being cut at the column edge.
    opis->setWordWrap(true);
    opis->setAutoStretch(true);
    if (r3) m_kolumnaDnia << wydPole(d, u"DZIEN"_s, kDzien, 0, kL - kDzien - 5);
    wydPole(d, u"L"_s, kL, 0, kSzer);
    wydPole(d, u"M"_s, kM, 0, kSzer);
    wydPole(d, u"C"_s, kC, 0, kSzer);
    wydPole(d, u"T"_s, kT, 0, 96);
    // The hook sits on the heading band, so the column's visibility is settled before the activity
    // rows below it print.
    if (r3) poBazie(h, [this](Band&) { MasterPMeasBeforePrint(); });
}

void TEdNoiseRForm::MasterPMeasBeforePrint() {
    // The weekday column belongs to weekly exposure only.
    const bool tydzien = Tbl.isOpen() && !Tbl.isEmpty() && Tbl.fieldByName(u"OKRESPOM"_s).asInteger() == 1;
    for (report::Control* c : m_kolumnaDnia)
        c->setVisible(tydzien);
}

} // namespace kelm::noise
