/*
 * Lays out the infrasound and ultrasound measurement printouts, ten layouts in one form class
 * chosen by m_uklad. The constructor first declares the card columns and the calculated multiples,
 * then builds one of three table shapes (a band per row, a parameter per row, a band per column)
 * and last the list of activities. While printing, TblCalcFields fills the multiples of the
 * current record, PrzedDrukiem shows the exceedance marks and stars the heading, and the band
 * hooks set the footnote and choose between alternative tables. Column names are put together from
 * a prefix, a band suffix and a group suffix, so the lists of multiples and the layouts must spell
 * them alike. A separate function at the end queries the card table for an exceeded maximum
 * ultrasound level.
 */
#include "factors/noise/printouts/band_printouts.h"

#include "platform/report/fit.h"

#include "core/main_data.h"
#include "core/options.h"
#include "core/utils.h"

#include "factors/noise/printouts/printout_parts.h"
#include "factors/noise/rules/limits.h"
#include "factors/noise/rules/multiples.h"
#include "factors/noise/rules/printouts.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include <algorithm>

using namespace Qt::StringLiterals;

namespace kelm::noise {

namespace {

// Height of one table line and the usable width of the page; the column positions below are chosen
// to end within this width.
constexpr double kLiniaWyd = 17;
constexpr double kSzerWyd = 718;

using report::Band;
using report::Label;

// A heading of several lines, one label each (named nazwa_1, nazwa_2 ...).
void wydLinie(Band* b, const QString& nazwa, double x, double y, double w, const QStringList& t) {
    // Lines of a heading lie 16 apart, one less than table rows. The number added to the name
    // starts at 1 and keeps the labels of one band distinct.
    for (int i = 0; i < t.size(); ++i)
        wydTekst(b, nazwa + u"_"_s + QString::number(i + 1), x, y + 16 * i, w, t[i]);
}

// Runs the band's own hook (the base's number formats) before the printout's; the printout's
// decides whether the band prints.
void wydPoBazie(Band* b, std::function<bool(Band&)> wlasny) {
    // The existing hook is copied before it is replaced; calling b->onBeforePrint from inside the
    // new one would call itself without end. The own hook runs even when the base has refused the
    // band, and it can just turn printing off, so a refusal by the base stands. Assigning
    // onBeforePrint again after this call would drop both.
    Band::BeforePrint baza = b->onBeforePrint;
    b->onBeforePrint = [baza, wlasny = std::move(wlasny)](Band& p, bool& drukuj) {
        if (baza) baza(p, drukuj);
        if (!wlasny(p)) drukuj = false;
    };
}

// Hides a heading label of the base.
void wydUkryj(Band* b, const QString& nazwa) {
    // A band without a control of this name is left as it is, so one list of names can be used on
    // different headings.
    if (report::Control* c = b->control(nazwa)) c->setVisible(false);
}

// Suffixes of the octave columns. They share their index with the printed names in the next list:
// the fourth band is read from ZMPOZ31 but labelled 31.5, so the two lists must keep the same
// order and length.
const QStringList kOktawyWyd = {u"4"_s, u"8"_s, u"16"_s, u"31"_s};
const QStringList kOktawyOpisWyd = {u"4"_s, u"8"_s, u"16"_s, u"31.5"_s};
// Printed names of the third-octave bands, in the order of the index given to SufiksTercji. The
// tables of versions 2 to 4 use the beginning of the list, up to kPasmaTercjowe2, so a new band
// could not be put in at the front without shifting their headings.
const QStringList kTercjeWyd = {u"10"_s, u"12.5"_s, u"16"_s, u"20"_s, u"25"_s, u"31.5"_s,
                                u"40"_s, u"50"_s,   u"63"_s, u"80"_s, u"100"_s};

const QString kTekstRPozGWyd =
    u"Równoważny poziom ciśnienia  akustycznego skorygowany charakterystyką "
    u"częstotliwościową G odniesiony do 8-godzinnego dnia pracy lub tygodnia pracy "_s;

} // namespace

// A multiple of the card row: its field, the measured and admissible columns, the rule and
// whether a mark under its cell shows an exceedance.
struct TEdPasmaRForm::Krotnosc {
    QString pole, zmierzona, dopuszczalna;
    RegulaKrotnosci regula;
    bool znacznik = false;
    bool infraUR2 = false; // the onerous G-weighted rule: tested on the measured value
};

// One line of a parameter table: number and parameter (first line of a row), measured value with
// its uncertainty, the group and its admissible value, the multiple and the unit; wysokosc is the
// height of the row's first line (a long parameter wraps).
struct TEdPasmaRForm::Linia {
    // An empty text means that the cell is not created at all. An empty lp has a further meaning:
    // it marks a line that belongs to the numbered line above it, and linieParametrow places it
    // beside that line's wrapped text.
    QString lp, parametr, zm, np, grupa, dop, krot, jedn;
    double wysokosc = kLiniaWyd;
};

// m_uklad is set before anything else because each step below branches on it. The columns come
// first, then the table of the layout, then the activities. A new layout needs a case here as well
// as in NazwaKlasy, krotnosci, kolumnyKarty and czynnosci.
TEdPasmaRForm::TEdPasmaRForm(Uklad U) : m_uklad(U) {
    kolumnyKarty();
    if (zNiepewnoscia()) qrlRyzykoOpisCNP->setCaption(UwagaONiepewnosciRyzyka());
    switch (m_uklad) {
    case Uklad::InfraR1:
    case Uklad::InfraUR1:
    case Uklad::UltraR1:
    case Uklad::UltraR2:
        tabelaPasmWierszami();
        break;
    case Uklad::Infra2R1:
    case Uklad::Infra3R1:
    case Uklad::InfraUR2:
        tabelaParametrow();
        break;
    case Uklad::Ultra2R1:
    case Uklad::Ultra3R1:
    case Uklad::Ultra4R1:
        tabelaPasmKolumnami();
        break;
    }
    czynnosci();
}

TEdPasmaRForm::~TEdPasmaRForm() = default;

// The names are keys, not just labels: the uncertainty text, the visibility of the footnote and
// the starred heading are looked up by them. Changing a string here therefore changes which rules
// apply to the layout.
QString TEdPasmaRForm::NazwaKlasy() const {
    switch (m_uklad) {
    case Uklad::InfraR1:
        return u"TEdInfraR1Form"_s;
    case Uklad::InfraUR1:
        return u"TEdInfraUR1Form"_s;
    case Uklad::Infra2R1:
        return u"TEdInfra2R1Form"_s;
    case Uklad::Infra3R1:
        return u"TEdInfra3R1Form"_s;
    case Uklad::InfraUR2:
        return u"TEdInfraUR2Form"_s;
    case Uklad::UltraR1:
        return u"TEdUltraR1Form"_s;
    case Uklad::UltraR2:
        return u"TEdUltraR2Form"_s;
    case Uklad::Ultra2R1:
        return u"TEdUltra2R1Form"_s;
    case Uklad::Ultra3R1:
        return u"TEdUltra3R1Form"_s;
    case Uklad::Ultra4R1:
        return u"TEdUltra4R1Form"_s;
    }
    return {};
}

// Whatever is not listed here is handled as ultrasound, which decides the card table in
// kolumnyKarty. An infrasound layout left out of the list would be read from PHALULTF.
bool TEdPasmaRForm::infrasound() const {
    return m_uklad == Uklad::InfraR1 || m_uklad == Uklad::InfraUR1 || m_uklad == Uklad::Infra2R1 ||
           m_uklad == Uklad::Infra3R1 || m_uklad == Uklad::InfraUR2;
}

// The answer comes from the rules' entry for the class name and not from the layout's version; a
// layout without an entry gets no uncertainty remark on the risk in the constructor.
bool TEdPasmaRForm::zNiepewnoscia() const {
    return NiepewnoscDlaWydruku(NazwaKlasy()) != nullptr;
}

QList<TEdPasmaRForm::Krotnosc> TEdPasmaRForm::krotnosci() const {
    using R = RegulaKrotnosci;
    // This list is the one source for the card's measured and admissible columns, for the
    // calculated fields and for their values. The field names are in mixed case here (Krotn4Max)
    // while the layouts ask for KROTN4MAX, so the two meet only where field names are compared
    // without regard to case.
    QList<Krotnosc> k;
    switch (m_uklad) {
    case Uklad::InfraR1:
    case Uklad::InfraUR1:
        for (const QString& f : kOktawyWyd) {
            // For the suffix 4 this gives Krotn4 from ZMPOZ4 and DOPPOZ4. InfraR1 adds Krotn4KM,
            // with the same measured column but the limit DOPPOZ4KM, so it has twelve multiples
            // for the four octaves and InfraUR1 has eight.
            k << Krotnosc{u"Krotn"_s + f, u"ZMPOZ"_s + f, u"DOPPOZ"_s + f, R::Cisnienie, true};
            if (m_uklad == Uklad::InfraR1)
                k << Krotnosc{u"Krotn"_s + f + u"KM"_s, u"ZMPOZ"_s + f, u"DOPPOZ"_s + f + u"KM"_s,
                              R::Cisnienie, true};
            k << Krotnosc{u"Krotn"_s + f + u"Max"_s, u"ZMMAKS"_s + f, u"DOPMAKS"_s + f, R::Cisnienie, true};
        }
        break;
    case Uklad::Infra2R1:
    case Uklad::Infra3R1:
        // Two measured levels give four multiples, each level being compared with the general
        // limit and with that of the protected groups. The G-weighted level goes by the energy
        // rule, the peak level by the pressure rule.
        k << Krotnosc{u"Krotn"_s, u"RPOZG"_s, u"DOPRPOZG"_s, R::Energia}
          << Krotnosc{u"KrotnKM"_s, u"RPOZG"_s, u"DOPRPGKM"_s, R::Energia}
          << Krotnosc{u"KrotnSzcz"_s, u"SZCZPOZ"_s, u"DOPSZCZ"_s, R::Cisnienie}
          << Krotnosc{u"KrotnSzczKM"_s, u"SZCZPOZ"_s, u"DOPSZCZKM"_s, R::Cisnienie};
        break;
    case Uklad::InfraUR2:
        // The last member sends these three to KrotnoscInfraUR2 in TblCalcFields, so the rule
        // R::Energia given beside it is not consulted for them.
        k << Krotnosc{u"Krotn1"_s, u"RPOZG8H"_s, u"DOPRPOZG8H"_s, R::Energia, false, true}
          << Krotnosc{u"KrotnKcMl"_s, u"RPOZG8H"_s, u"DOPRPOZG8HKM"_s, R::Energia, false, true}
          << Krotnosc{u"Krotn2"_s, u"RPOZGTE"_s, u"DOPRPOZGTE"_s, R::Energia, false, true};
        break;
    case Uklad::UltraR1:
    case Uklad::UltraR2:
        for (int i = 0; i < kPasmaTercjowe; ++i) {
            const QString f = SufiksTercji(i);
            // One measured column serves three limits: without a suffix for the general group,
            // with K and with M for the protected ones.
            for (const QString& g : {QString(), u"K"_s, u"M"_s})
                k << Krotnosc{u"Krotn"_s + f + g, u"ZMPOZ"_s + f, u"DOPPOZ"_s + f + g, R::Cisnienie,
                              m_uklad == Uklad::UltraR1};
            if (m_uklad == Uklad::UltraR2)
                k << Krotnosc{u"Krotn"_s + f + u"Max"_s, u"ZMMAKS"_s + f, u"DOPMAKS"_s + f, R::Cisnienie};
        }
        break;
    case Uklad::Ultra2R1:
    case Uklad::Ultra3R1:
    case Uklad::Ultra4R1:
        for (int i = 0; i < kPasmaTercjowe2; ++i) {
            const QString f = SufiksTercji(i);
            // Equivalent levels use the energy rule and maximum levels the difference rule. Each
            // layout ends with four multiples per band, but not the same four: Ultra4R1 has no M
            // multiple, because its K limit is printed for both protected groups, and has instead
            // a second maximum multiple, MaxKc, against DOPMAKS with the suffix K.
            k << Krotnosc{u"Krotn"_s + f, u"LEQ"_s + f, u"DOPPOZ"_s + f, R::Energia}
              << Krotnosc{u"Krotn"_s + f + u"K"_s, u"LEQ"_s + f, u"DOPPOZ"_s + f + u"K"_s, R::Energia};
            if (m_uklad != Uklad::Ultra4R1)
                k << Krotnosc{u"Krotn"_s + f + u"M"_s, u"LEQ"_s + f, u"DOPPOZ"_s + f + u"M"_s, R::Energia};
            k << Krotnosc{u"Krotn"_s + f + u"Max"_s, u"LMAKS"_s + f, u"DOPMAKS"_s + f, R::Roznica};
            if (m_uklad == Uklad::Ultra4R1)
                k << Krotnosc{u"Krotn"_s + f + u"MaxKc"_s, u"LMAKS"_s + f, u"DOPMAKS"_s + f + u"K"_s,
                              R::Roznica};
        }
        break;
    }
    return k;
}

// The card row's columns the layout reads, and its multiples.
void TEdPasmaRForm::kolumnyKarty() {
    using db::FieldType;
    const bool ultra = !infrasound();
    const bool uciazliwy = m_uklad == Uklad::InfraUR1 || m_uklad == Uklad::InfraUR2;
    Tbl.setTableName(ultra ? u"PHALULTF"_s : uciazliwy ? u"PHALINFU"_s : u"PHALINFF"_s);
    QStringList kolumny;
    const QList<Krotnosc> k = krotnosci();
    // Multiples share columns (ZMPOZ4 is the measured value of both Krotn4 and Krotn4KM), so a
    // name is taken once; without the test the same field would be added to the table twice.
    for (const Krotnosc& x : k)
        for (const QString& c : {x.zmierzona, x.dopuszczalna})
            if (!kolumny.contains(c)) kolumny << c;
    // Columns that are not part of a multiple have to be named by hand: the uncertainties, the CNP
    // mark that the footnote's visibility depends on, and the maximum levels of UltraR1.
    switch (m_uklad) {
    case Uklad::Infra3R1:
        kolumny << u"RPOZGNP"_s << u"SZCZPOZNP"_s << u"CNP"_s;
        break;
    case Uklad::InfraUR2:
        kolumny << u"RPOZG8HNP"_s << u"RPOZGTENP"_s;
        break;
    case Uklad::UltraR1:
    case Uklad::UltraR2:
        // For UltraR2 the multiples have already brought in both maximum columns, so the test
        // skips them. The two are added as a pair, which is why looking for the measured one is
        // enough.
        for (int i = 0; i < kPasmaTercjowe; ++i)
            if (!kolumny.contains(u"ZMMAKS"_s + SufiksTercji(i)))
                kolumny << u"ZMMAKS"_s + SufiksTercji(i) << u"DOPMAKS"_s + SufiksTercji(i);
        break;
    case Uklad::Ultra3R1:
    case Uklad::Ultra4R1:
        for (int i = 0; i < kPasmaTercjowe2; ++i)
            kolumny << u"LEQ"_s + SufiksTercji(i) + u"NP"_s << u"LMAKS"_s + SufiksTercji(i) + u"NP"_s;
        kolumny << u"CNP"_s;
        break;
    default:
        break;
    }
    for (const QString& c : kolumny)
        Tbl.addField(c, FieldType::Float);
    Tbl.addField(u"WERSJA"_s, FieldType::SmallInt);
    // Read by stopka for the confidence statement. PRACAKONC in the next line decides which of the
    // two tables of InfraUR2 prints.
    Tbl.addField(u"POZUFNOSC"_s, FieldType::Memo);
    if (m_uklad == Uklad::InfraUR2) Tbl.addField(u"PRACAKONC"_s, FieldType::SmallInt);
    // The calculated fields are declared from the same list that TblCalcFields walks through, so
    // each value it sets has a field to go into.
    for (const Krotnosc& x : k)
        Tbl.addCalculatedField(x.pole, FieldType::Double);
    Tbl.onCalcFields = [this](db::Dataset&) { TblCalcFields(); };

    // The activities have tables of their own. InfraUR1 and InfraUR2 share PINFRAUP, while the
    // other infrasound layouts are split by version between PINFRAFP and PINFRAFP2.
    switch (m_uklad) {
    case Uklad::InfraR1:
    case Uklad::InfraUR1:
        PTbl.setTableName(uciazliwy ? u"PINFRAUP"_s : u"PINFRAFP"_s);
        break;
    case Uklad::Infra2R1:
    case Uklad::Infra3R1:
        PTbl.setTableName(u"PINFRAFP2"_s);
        break;
    case Uklad::InfraUR2:
        PTbl.setTableName(u"PINFRAUP"_s);
        break;
    case Uklad::UltraR1:
    case Uklad::UltraR2:
        PTbl.setTableName(u"PULTRAFP"_s);
        break;
    default:
        PTbl.setTableName(u"PULTRAFP2"_s);
        break;
    }
    // POMIARID is also what czynnosci prints as the number of an activity, so this order makes the
    // printed numbers ascend.
    PTbl.setOrderBy(u"POMIARID"_s);
}

void TEdPasmaRForm::TblCalcFields() {
    for (const Krotnosc& k : krotnosci()) {
        // Both operands are passed as optional values, so that the rule can tell an empty column
        // from a measured 0 and decides itself what multiple results.
        const std::optional<double> zm = wydWartosc(Tbl, k.zmierzona), dop = wydWartosc(Tbl, k.dopuszczalna);
        Tbl.fieldByName(k.pole).setAsFloat(k.infraUR2 ? KrotnoscInfraUR2(zm, dop)
                                                      : KrotnoscWydruku(k.regula, zm, dop));
    }
}

void TEdPasmaRForm::znacznik(Band* b, const QString& Krotnosc, double x, double y) {
    report::Shape* z = b->addShape(u"zn"_s + Krotnosc, report::Shape::Kind::HorLine, x, y + 14, 40, 3);
    z->setVisible(false);
    m_znaczniki << qMakePair(z, Krotnosc);
}

Label* TEdPasmaRForm::etykietaStopki(Band* b, const QString& nazwa, double y) {
    // The label is created empty, as its text depends on the record. Wrapping and stretching let
    // it grow when stopka sets the caption.
    Label* l = wydTekst(b, nazwa, 0, y + 2, kSzerWyd, {});
    l->setWordWrap(true);
    l->setAutoStretch(true);
    return l;
}

// The footnote of a table: shown with the confidence statement, or hidden with the band
// shortened by its height.
void TEdPasmaRForm::stopka(Band& Pasmo, Label* Stopka, double Wysokosc) {
    // The band keeps its height from one record to the next, so the full height is restored first;
    // otherwise each record without a footnote would shorten the band a little more.
    Pasmo.setHeight(Wysokosc);
    // Without a footnote label the && stops here and the rule is not asked. InfraUR2 declares no
    // CNP column, so for it the rule receives an empty value instead of a failed field lookup.
    const bool widoczna = Stopka && StopkaWidoczna(NazwaKlasy(), core::Opcje().RyzykoCNP,
                                                   Tbl.findField(u"CNP"_s) ? wydWartosc(Tbl, u"CNP"_s)
                                                                           : std::optional<double>());
    // The stars beside the uncertainty rows appear and vanish together with the footnote they
    // refer to. They exist in the column layouts with uncertainties; elsewhere the pointers are
    // skipped.
    for (Label* l : {Stopka, lOdnCNP1, lOdnCNP2})
        if (l) l->setVisible(widoczna);
    if (!Stopka) return;
    // The caption is filled in from the current record, so that a statement from an earlier one
    // cannot remain. In the other case the band loses the label's height, and no blank strip is
    // left under the table.
    if (widoczna)
        Stopka->setCaption(core::TekstStopkiNiepewnosci(Tbl.fieldByName(u"POZUFNOSC"_s).asString()));
    else
        Pasmo.setHeight(Wysokosc - Stopka->height());
}

// ---------------------------------------------------------------------------------------
// Tables with one band per row (version 1 of both kinds)

void TEdPasmaRForm::tabelaPasmWierszami() {
    Band* h = PrimaryMeas;
    Band* b = PrimaryMeas1;
    uzyjPasma(b, Tbl);
    // These headings of the base would lie under the layout's own, which have other columns; the
    // base's measured-value labels are kept and moved by the function below.
    for (const QString& n :
         {u"lParametr"_s, u"lWartDop"_s, u"lDopuszczalna"_s, u"lKrotnosc"_s, u"lJednostka"_s})
        wydUkryj(h, n);
    // Moves the base's two measured-value labels into this layout's column instead of adding new
    // ones. The first two texts go into them and a third gets a label of its own; with a single
    // text, value(1) is empty and the second label is blanked.
    auto zmierzona = [&](double x, double y, double w, const QStringList& t) {
        QRLabel23->setGeometry(x, y, w, 16);
        QRLabel23->setCaption(t.value(0));
        report::Control* z = h->control(u"lZmierzona"_s);
        z->setGeometry(x, y + 16, w, 16);
        static_cast<Label*>(z)->setCaption(t.value(1));
        if (t.size() > 2) wydTekst(h, u"lLubObliczona"_s, x, y + 32, w, t[2]);
    };
    const bool infra = infrasound();
    m_wysokosc = 0;
    double y = 0;
    if (infra) {
        // Lp. | band | average level: measured, admissible, multiple | maximum level: the same | unit
        // (the band column as wide as "Częstotliwości", the others after it)
        constexpr double kCz = 35, kZm = 125, kDop = 195, kKr = 295, kZmM = 365, kDopM = 435, kKrM = 510,
                         kJedn = 580;
        // InfraR1 prints a second line under each band for the group CM. Its four bands therefore
        // take 4 x 2 x 17 = 136, to which the legend adds 19; InfraUR1 needs 4 x 17 = 68 and has
        // no legend.
        const bool cm = m_uklad == Uklad::InfraR1;
        wydLinie(h, u"lCzest"_s, kCz, 18, kZm - kCz - 5,
                 {u"Częstotliwości"_s, u"środkowe"_s, u"pasm"_s, u"oktawowych"_s, u"[Hz]"_s});
        wydLinie(h, u"lSredni"_s, kZm, 18, kZmM - kZm - 5,
                 {u"Średni poziom ciśnienia akustycznego"_s, u"za 8 h"_s});
        zmierzona(kZm, 50, kDop - kZm - 5,
                  cm ? QStringList{u"Wartość"_s, u"zmierzona"_s}
                     : QStringList{u"Wartość"_s, u"zmierzona"_s, u"lub obliczona"_s});
        wydLinie(h, u"lDop"_s, kDop, 50, kKr - kDop - 5, {u"Wartość"_s, u"dopuszczalna"_s});
        if (cm) wydTekst(h, u"lOdwolanie"_s, kDop + 87, 66, 20, u"(1)"_s);
        wydTekst(h, u"lKrot"_s, kKr, 50, kZmM - kKr - 5, u"Krotność"_s);
        wydTekst(h, u"lMaks"_s, kZmM, 18, kJedn - kZmM - 5, u"Maksymalny poziom ciśnienia akustycznego"_s);
        wydLinie(h, u"lZmM"_s, kZmM, 50, kDopM - kZmM - 5, {u"Wartość"_s, u"zmierzona"_s});
        wydLinie(h, u"lDopM"_s, kDopM, 50, kKrM - kDopM - 5, {u"Wartość"_s, u"dopuszczalna"_s});
        wydTekst(h, u"lKrotM"_s, kKrM, 50, kJedn - kKrM - 5, u"Krotność"_s);
        wydTekst(h, u"lJedn"_s, kJedn, 18, 60, u"Jedn."_s);
        h->setHeight(100);
        for (int i = 0; i < kPasmaOktawowe; ++i) {
            // f picks the columns and s numbers the row and keeps the label names distinct; the
            // printed frequency comes from the parallel list, as 31 and 31.5 differ.
            const QString f = kOktawyWyd[i], s = QString::number(i + 1);
            wydTekst(b, u"lLp"_s + s, 0, y, kCz - 5, s);
            wydTekst(b, u"lPasmo"_s + s, kCz, y, kZm - kCz - 5, kOktawyOpisWyd[i]);
            wydPole(b, u"ZMPOZ"_s + f, kZm, y, kDop - kZm - 5);
            wydPole(b, u"DOPPOZ"_s + f, kDop, y, kKr - kDop - 5);
            wydPole(b, u"KROTN"_s + f, kKr, y, kZmM - kKr - 5);
            znacznik(b, u"KROTN"_s + f, kKr, y);
            wydPole(b, u"ZMMAKS"_s + f, kZmM, y, kDopM - kZmM - 5);
            wydPole(b, u"DOPMAKS"_s + f, kDopM, y, kKrM - kDopM - 5);
            wydPole(b, u"KROTN"_s + f + u"MAX"_s, kKrM, y, kJedn - kKrM - 5);
            znacznik(b, u"KROTN"_s + f + u"MAX"_s, kKrM, y);
            wydTekst(b, u"lJedn"_s + s, kJedn, y, 60, u"[dB]"_s);
            y += kLiniaWyd;
            // The group's line repeats neither the measured value nor the maximum level, because
            // only the limit of the average level differs. Its limit starts 30 further right to
            // leave room for the letters CM.
            if (cm) {
                wydTekst(b, u"lCM"_s + s, kDop, y, 25, u"CM"_s);
                wydPole(b, u"DOPPOZ"_s + f + u"KM"_s, kDop + 30, y, kKr - kDop - 35);
                wydPole(b, u"KROTN"_s + f + u"KM"_s, kKr, y, kZmM - kKr - 5);
                znacznik(b, u"KROTN"_s + f + u"KM"_s, kKr, y);
                y += kLiniaWyd;
            }
        }
        if (cm) {
            wydTekst(b, u"lLegenda"_s, 0, y + 2, 500,
                     u"(1) - CM - kobiety w ciąży i pracownicy młodociani"_s);
            y += kLiniaWyd + 2;
        }
        b->setHeight(y + 4);
        return;
    }

    // Ultrasound: Lp. | band | measured | admissible (K, Mł) | multiples | unit
    constexpr double kCz = 35, kZm = 175, kDop = 315, kKr = 455, kJedn = 575;
    const QString legenda = u"(1) - K - kobiety w ciąży, Mł - pracownicy młodociani"_s;
    // Used for the base's heading band and for the continuation. The base band already has its own
    // number heading and measured-value labels, so those are added just for another band. The
    // prefix keeps the names of the two sets apart.
    auto naglowki = [&](Band* n, const QString& przedrostek, double y0, bool r2) {
        if (n != h) wydTekst(n, przedrostek + u"Lp"_s, 0, y0, kCz - 5, u"Lp."_s);
        // headings wider than their columns in more lines, between their words
        wydLinie(n, przedrostek + u"Czest"_s, kCz, y0, kZm - kCz - 5,
                 {n == h ? u"Częstotliwości "_s : u"Częstotliwości"_s, u"środkowe pasm"_s, u"tercjowych [kHz]"_s});
        if (n != h)
            wydLinie(n, przedrostek + u"Zm"_s, kZm, y0, kDop - kZm - 5, {u"Wartość równoważna"_s, u"za 8h"_s});
        if (r2) {
            wydLinie(n, przedrostek + u"Dop"_s, kDop, y0, kJedn - kDop - 5,
                     {u"Wartość maksymalnie dopuszczalna"_s});
        } else {
            wydLinie(n, przedrostek + u"Dop"_s, kDop, y0, kKr - kDop - 5,
                     {u"Wartość"_s, u"dopuszczalna za 8h"_s});
            wydTekst(n, przedrostek + u"Odw"_s, kDop + 118, y0 + 16, 20, u"(1)"_s);
            wydTekst(n, przedrostek + u"Krot"_s, kKr, y0, kJedn - kKr - 5, u"Krotność"_s);
        }
        wydTekst(n, przedrostek + u"Jedn"_s, kJedn, y0, 60, u"Jedn."_s);
    };
    // Writes the bands from od up to, but not including, doPasma and returns the height that the
    // report band needs. Three group lines per band make the first four bands 4 x 3 x 17 = 204
    // high, and the legend's line with its margin brings the result to 227.
    auto wiersze = [&](Band* w, int od, int doPasma, double y0) {
        double yy = y0;
        for (int i = od; i < doPasma; ++i) {
            const QString f = SufiksTercji(i), s = QString::number(i + 1);
            wydTekst(w, u"lLp"_s + s, 0, yy, kCz - 5, s);
            wydTekst(w, u"lPasmo"_s + s, kCz, yy, kZm - kCz - 5, kTercjeWyd[i]);
            // UltraR2 lists the maximum levels, one line per band and without multiples; continue
            // skips the three group lines below, which belong to the 8-hour levels.
            if (m_uklad == Uklad::UltraR2) {
                wydPole(w, u"ZMMAKS"_s + f, kZm, yy, kDop - kZm - 5);
                wydPole(w, u"DOPMAKS"_s + f, kDop, yy, kKr - kDop - 5);
                wydTekst(w, u"lJedn"_s + s, kJedn, yy, 60, u"[dB]"_s);
                yy += kLiniaWyd;
                continue;
            }
            wydPole(w, u"ZMPOZ"_s + f, kZm, yy, kDop - kZm - 5);
            wydTekst(w, u"lJedn"_s + s, kJedn, yy, 60, u"[dB]"_s);
            const QStringList grupy{QString(), u"K"_s, u"M"_s}, opisy{QString(), u"K"_s, u"Mł"_s};
            // The column suffix and the printed group sign are kept in two lists because they
            // differ: the columns with the suffix M are printed as Mł. The first group is the
            // general one and has no sign.
            for (int g = 0; g < 3; ++g) {
                if (g > 0) wydTekst(w, u"lGr"_s + s + grupy[g], kDop, yy, 25, opisy[g]);
                wydPole(w, u"DOPPOZ"_s + f + grupy[g], kDop + 30, yy, kKr - kDop - 35);
                wydPole(w, u"KROTN"_s + f + grupy[g], kKr, yy, kJedn - kKr - 5);
                znacznik(w, u"KROTN"_s + f + grupy[g], kKr, yy);
                yy += kLiniaWyd;
            }
        }
        wydTekst(w, u"lLegenda"_s, 0, yy + 2, 500, legenda);
        return yy + kLiniaWyd + 6;
    };
    if (m_uklad == Uklad::UltraR2) {
        static_cast<Label*>(h->control(u"lDanePom"_s))->setCaption(u"Dane pomiarowe   "_s);
        naglowki(h, u"l"_s, 18, true);
        zmierzona(kZm, 18, kDop - kZm - 5, {u"Wartość zmierzona"_s});
        h->setHeight(70);
        b->setHeight(wiersze(b, 0, kPasmaTercjowe, 0));
        return;
    }
    naglowki(h, u"l"_s, 18, false);
    zmierzona(kZm, 18, kDop - kZm - 5, {u"Wartość równoważna"_s, u"za 8h"_s, u"zmierzona"_s});
    h->setHeight(70);
    // The first four bands go into the main table and the rest into the continuation below. Both
    // calls must name the same boundary, or a band would be printed twice or left out.
    b->setHeight(wiersze(b, 0, 4, 0));
    // The continuation, printed once after the table.
    Band* c = QRSubDetail1;
    // The continuation reads the same card record as the main table. Its rows start at 70, beneath
    // its title and the three lines of headings.
    uzyjPasma(c, Tbl);
    wydTekst(c, u"lDaneCd"_s, 0, 0, kSzerWyd, u"Dane pomiarowe c.d."_s)->setBold(true);
    naglowki(c, u"lc"_s, 18, false);
    c->setHeight(wiersze(c, 4, kPasmaTercjowe, 70));
}

// ---------------------------------------------------------------------------------------
// Tables with one parameter per row (G-weighted infrasound)

double TEdPasmaRForm::linieParametrow(Band* b, const QList<Linia>& Linie, double y,
                                      const QString& przedrostek) {
    // Lp. | parameter | measured | uncertainty | group | admissible | multiple and unit (their
    // order by the layout)
    constexpr double kPar = 35, kZm = 255, kNp = 310, kGr = 405, kDop = 450, kA = 515, kB = 615;
    // Infra2R1 has the multiple before the unit, the other layouts the unit first. The headings
    // set in tabelaParametrow have to follow the same order.
    const bool krotnoscPierwsza = m_uklad == Uklad::Infra2R1;
    const double xKrot = krotnoscPierwsza ? kA : kB, xJedn = krotnoscPierwsza ? kB : kA;
    int n = 0;
    // A group's line sits under its parameter's first line, beside the wrapped parameter text.
    double nastepna = y, koniec = y;
    for (const Linia& l : Linie) {
        // nastepna is the next free line and koniec the bottom of the parameter's text. A first
        // row 66 high at 0 puts its group line at 17, and the next numbered row starts at max(34,
        // 66) = 66. Taking nastepna alone would print that row across the wrapped text.
        y = l.lp.isEmpty() ? nastepna : std::max(nastepna, koniec);
        if (!l.lp.isEmpty()) koniec = y + l.wysokosc;
        const QString s = przedrostek + QString::number(++n);
        if (!l.lp.isEmpty()) wydTekst(b, u"lLp"_s + s, 0, y, kPar - 5, l.lp);
        if (!l.parametr.isEmpty()) {
            // The height given for the row is a minimum. If the wrapped text needs more, say 80,
            // koniec becomes 81 and the following numbered row moves down with it.
            Label* p = b->addLabel(u"lPar"_s + s, kPar, y, kZm - kPar - 5, l.wysokosc - 1, l.parametr);
            // as many lines as the parameter needs, its row with it
            koniec = std::max(koniec, y + report::wrapToText(*p, l.parametr) + 1);
        }
        // The exposure time is not a column of the noise card, so this one field is pointed at the
        // session factor's table instead of the band's own.
        if (l.zm == u"CZASEKSP"_s)
            wydPole(b, l.zm, kZm, y, kNp - kZm - 2)->setDataSource(zrodlo(PCzynSesTbl));
        else if (!l.zm.isEmpty())
            wydPole(b, l.zm, kZm, y, kNp - kZm - 2);
        if (!l.np.isEmpty())
            wydPole(b, l.np, kNp, y, kGr - kNp - 5)->setTextHook([this](const QVariant& v) {
                return wydNiepewnosc(NazwaKlasy(), Tbl, v);
            });
        if (!l.grupa.isEmpty()) wydTekst(b, u"lGr"_s + s, kGr, y, kDop - kGr - 2, l.grupa);
        if (!l.dop.isEmpty()) wydPole(b, l.dop, kDop, y, kA - kDop - 5);
        if (!l.krot.isEmpty()) wydPole(b, l.krot, xKrot, y, 95);
        if (!l.jedn.isEmpty()) wydTekst(b, u"lJedn"_s + s, xJedn, y, 95, l.jedn);
        nastepna = y + kLiniaWyd;
    }
    // The last row may end with its group line or with its wrapped text, so the lower of the two
    // is the free position for the legend.
    return std::max(nastepna, koniec);
}

void TEdPasmaRForm::tabelaParametrow() {
    Band* h = PrimaryMeas;
    constexpr double kPar = 35, kZm = 255, kGr = 405, kA = 515, kB = 615;
    const bool r2 = m_uklad == Uklad::Infra2R1;
    // The last argument gives the headings the same order of multiple and unit that
    // linieParametrow uses for the cells.
    const WydNaglowkiTabeli naglowki = wydNaglowkiTabeli(h, kPar, kZm, kGr, kA, kB, r2);
    Label *wartosc = naglowki.Wartosc, *zmierzona = naglowki.Zmierzona;
    wydTekst(h, u"lOdwolanie"_s, kGr + 84, 34, 20, u"(1)"_s);
    if (r2) {
        wydTekst(h, u"lLubObliczona"_s, kZm, 50, kGr - kZm - 5, u"lub obliczona"_s);
        h->setHeight(68);
    } else {
        wartosc->setCaption(u"Wartość zmierzona lub obliczona"_s);
        wartosc->setWordWrap(true);
        wartosc->setHeight(32);
        // The other label now holds the whole wording in two lines, so the base's second line
        // would print over it.
        zmierzona->setVisible(false);
    }

    const QString legenda = u"(1) - Kc-kobiety w ciąży, Mł-młodociani"_s;
    // Shared by the layouts as their third row; the shorter table of InfraUR2 takes a copy and
    // renumbers it.
    const Linia czas{u"3"_s, u"Czas ekspozycji"_s, u"CZASEKSP"_s, {}, {}, {}, {}, u"[min]"_s};
    QList<Linia> wiersze;
    Band* b = PrimaryMeas1;
    uzyjPasma(b, Tbl);
    // This layout builds two complete tables, one with the level over the time at the workstation
    // and one without. The hooks at the end of the branch give opposite answers to the same
    // question, so exactly one table is let through for a record.
    if (m_uklad == Uklad::InfraUR2) {
        const Linia poziom{u"1"_s, kTekstRPozGWyd,  u"RPOZG8H"_s, u"RPOZG8HNP"_s,
                           {},     u"DOPRPOZG8H"_s, u"KROTN1"_s,  u"[dB]"_s,
                           66};
        const Linia grupa{{}, {}, {}, {}, u"Kc/Mł."_s, u"DOPRPOZG8HKM"_s, u"KROTNKCML"_s, {}};
        wiersze << poziom << grupa
                << Linia{u"2"_s,
                         u"Równoważny poziom ciśnienia akustycznego skorygowany charakterystyką "
                         u"częstotliwościową G w czasie pobytu pracownika na stanowisku"_s,
                         u"RPOZGTE"_s,
                         u"RPOZGTENP"_s,
                         {},
                         u"DOPRPOZGTE"_s,
                         u"KROTN2"_s,
                         u"[dB]"_s,
                         66}
                << czas;
        // The prefixes a and b keep the labels of the two tables apart, since the numbering inside
        // linieParametrow starts again at 1 with each call.
        double y = linieParametrow(b, wiersze, 0, u"a"_s);
        wydTekst(b, u"lLegenda"_s, 0, y + 2, 500, legenda);
        y += kLiniaWyd + 2;
        lOpCNP = etykietaStopki(b, u"lOpCNP"_s, y);
        // The full height, footnote included, is kept for stopka, which returns to it for each
        // record. If the parameter texts fit, the rows take 66 + 66 + 17 = 149, the legend 19 and
        // the footnote with its margin 23, in all 191.
        m_wysokosc = y + kLiniaWyd + 6;
        b->setHeight(m_wysokosc);

        // Without concentration work: the table of the 8-hour level alone.
        Band* c = QRSubDetail1;
        uzyjPasma(c, Tbl);
        wydTekst(c, u"lDanePom1"_s, 0, 0, kSzerWyd, u"Dane pomiarowe"_s)->setBold(true);
        wydTekst(c, u"lLp1"_s, 0, 18, 30, u"Lp."_s);
        wydTekst(c, u"lParametr1"_s, kPar, 18, kZm - kPar - 5, u"Parametr"_s);
        m_naglowekDrugiej = c->addLabel(u"QRLabel23a"_s, kZm, 18, kGr - kZm - 5, 32, wartosc->caption());
        m_naglowekDrugiej->setWordWrap(true);
        wydLinie(c, u"lWartDop1"_s, kGr, 18, kA - kGr - 5, {u"Wartość"_s, u"dopuszczalna"_s});
        wydTekst(c, u"lOdwolanie1"_s, kGr + 84, 34, 20, u"(1)"_s);
        wydTekst(c, u"lJednostka1"_s, kA, 18, 95, u"Jednostka"_s);
        wydTekst(c, u"lKrotnosc1"_s, kB, 18, 95, u"Krotność"_s);
        Linia czas2 = czas;
        // Without the row for the time at the workstation the exposure time moves up from third to
        // second place.
        czas2.lp = u"2"_s;
        y = linieParametrow(c, {poziom, grupa, czas2}, 54, u"b"_s);
        wydTekst(c, u"lLegenda1"_s, 0, y + 2, 500, legenda);
        y += kLiniaWyd + 2;
        lOpCNPa = etykietaStopki(c, u"lOpCNPa"_s, y);
        m_wysokoscDrugiej = y + kLiniaWyd + 6;
        c->setHeight(m_wysokoscDrugiej);
        // The heading has to ask the same question as the table beneath it, or it would print
        // without rows. An empty PRACAKONC is passed on as no value, not as 0, and the rule
        // decides what it means.
        wydPoBazie(h, [this](Band&) {
            return TabelaZKoncentracja(Tbl.fieldByName(u"PRACAKONC"_s).isNull()
                                           ? std::nullopt
                                           : std::optional<int>(Tbl.fieldByName(u"PRACAKONC"_s).asInteger()));
        });
        wydPoBazie(b, [this](Band& p) {
            stopka(p, lOpCNP, m_wysokosc);
            return TabelaZKoncentracja(Tbl.fieldByName(u"PRACAKONC"_s).isNull()
                                           ? std::nullopt
                                           : std::optional<int>(Tbl.fieldByName(u"PRACAKONC"_s).asInteger()));
        });
        wydPoBazie(c, [this](Band& p) {
            // The heading is copied at print time because PrzedDrukiem may have changed or starred
            // it since the constructor ran; a copy made while building the layout would still show
            // the design text.
            m_naglowekDrugiej->setCaption(QRLabel23->caption());
            stopka(p, lOpCNPa, m_wysokoscDrugiej);
            return !TabelaZKoncentracja(
                Tbl.fieldByName(u"PRACAKONC"_s).isNull()
                    ? std::nullopt
                    : std::optional<int>(Tbl.fieldByName(u"PRACAKONC"_s).asInteger()));
        });
        return;
    }

    // Infra2R1 leaves the uncertainty names empty, so no such cells are created. Each group line
    // has to follow its parameter directly, because its position is worked out from the line
    // before it.
    wiersze << Linia{u"1"_s,     kTekstRPozGWyd, u"RPOZG"_s, r2 ? QString() : u"RPOZGNP"_s, {}, u"DOPRPOZG"_s,
                     u"KROTN"_s, u"[dB]"_s,      66}
            << Linia{{}, {}, {}, {}, u"Kc/Mł"_s, u"DOPRPGKM"_s, u"KROTNKM"_s, {}}
            << Linia{u"2"_s,
                     u"Szczytowy nieskorygowany poziom ciśnienia akustycznego "_s,
                     u"SZCZPOZ"_s,
                     r2 ? QString() : u"SZCZPOZNP"_s,
                     {},
                     u"DOPSZCZ"_s,
                     u"KROTNSZCZ"_s,
                     u"[dB]"_s,
                     34}
            << Linia{{}, {}, {}, {}, u"Kc/Mł"_s, u"DOPSZCZKM"_s, u"KROTNSZCZKM"_s, {}} << czas;
    double y = linieParametrow(b, wiersze, 0, u"a"_s);
    wydTekst(b, u"lLegenda"_s, 0, y + 2, 500, legenda);
    y += kLiniaWyd + 2;
    if (!r2) {
        lOpCNP = etykietaStopki(b, u"lOpCNP"_s, y);
        y += kLiniaWyd + 2;
    }
    m_wysokosc = y + 4;
    b->setHeight(m_wysokosc);
    // Without uncertainties there is no footnote to switch, so the band of Infra2R1 keeps its
    // fixed height and the base's hook alone.
    if (!r2)
        wydPoBazie(b, [this](Band& p) {
            stopka(p, lOpCNP, m_wysokosc);
            return true;
        });
}

// ---------------------------------------------------------------------------------------
// Tables with one band per column (ultrasound, versions 2 to 4)

void TEdPasmaRForm::tabelaPasmKolumnami() {
    Band* h = PrimaryMeas;
    // Seven bands of 59 starting at 300 end at 713, just within the page width of 718, so a wider
    // column would run over the edge.
    constexpr double kOpis = 35, kPasma = 300, kKol = 59, kGr = 265;
    for (const QString& n : {u"lParametr"_s, u"lWartDop"_s, u"lDopuszczalna"_s, u"lKrotnosc"_s,
                             u"lJednostka"_s, u"lZmierzona"_s})
        wydUkryj(h, n);
    // The measured-value heading is not used (these layouts star their rows instead).
    wydUkryj(h, u"QRLabel23"_s);
    wydTekst(h, u"lCzestotliwosci"_s, kPasma, 18, 7 * kKol, u"Częstotliwości  środkowe pasm tercjowych"_s);
    wydTekst(h, u"lJedn"_s, kOpis, 18, kPasma - kOpis - 5, u"Jedn."_s);
    for (int i = 0; i < kPasmaTercjowe2; ++i)
        wydTekst(h, u"lPasmo"_s + QString::number(i + 1), kPasma + i * kKol, 34, kKol - 3,
                 kTercjeWyd[i] + u"kHz"_s);
    h->setHeight(54);

    const bool np = m_uklad != Uklad::Ultra2R1;
    const bool v4 = m_uklad == Uklad::Ultra4R1;
    Band* b = PrimaryMeas1;
    uzyjPasma(b, Tbl);
    double y = 0;
    int n = 0;
    // A line of the table: number, label (with the reference "(1)" and the group), one field per band.
    auto linia = [&](const QString& lp, const QString& opis, bool odw, const QString& grupa,
                     const QString& przedrostek, const QString& przyrostek) {
        // The counter runs over all lines, numbered or not, so that labels of lines without a
        // printed number still have distinct names.
        const QString s = QString::number(++n);
        if (!lp.isEmpty()) wydTekst(b, u"lLp"_s + s, 0, y, kOpis - 5, lp);
        // A long label takes two lines.
        const double wysokosc = opis.size() > 30 ? 2 * kLiniaWyd : kLiniaWyd;
        // The length of the text decides the height: up to 30 characters take one line of 17, more
        // take 34. "Wartości dopuszczalne [dB]" has 26 and stays on one line. A label with a
        // changed text may therefore shift the lines below it.
        if (!opis.isEmpty()) {
            Label* l = b->addLabel(u"lOpis"_s + s, kOpis, y, kGr - kOpis - 25, wysokosc - 1, opis);
            l->setWordWrap(true);
        }
        if (odw) wydTekst(b, u"lOdw"_s + s, kGr - 25, y, 22, u"(1)"_s);
        if (!grupa.isEmpty()) wydTekst(b, u"lGr"_s + s, kGr, y, kPasma - kGr - 3, grupa);
        for (int i = 0; i < kPasmaTercjowe2; ++i) {
            // The name is joined from three parts, as in KROTN, the band's suffix and MAXKC for
            // the pregnant women's maximum multiple. The result has to match a column or a
            // multiple from kolumnyKarty.
            const QString pole = przedrostek + SufiksTercji(i) + przyrostek;
            report::DataField* f = wydPole(b, pole, kPasma + i * kKol, y, kKol - 3);
            if (przyrostek == u"NP"_s)
                f->setTextHook([this](const QVariant& v) { return wydNiepewnosc(NazwaKlasy(), Tbl, v); });
        }
        y += wysokosc;
    };
    linia(u"1"_s, u"Równoważny poziom ciś. akust.  Leq8h lub Leqw [dB]"_s, false, {}, u"LEQ"_s, {});
    if (np) {
        // linia has already moved y below the row, so the star goes back by two lines to stand
        // beside the label's first line. That holds because the label is longer than 30
        // characters; with a shorter one the star would land a line too high.
        lOdnCNP1 = wydTekst(b, u"lOdnCNP1"_s, kGr, y - 2 * kLiniaWyd, 15, u"*"_s);
        linia({}, {}, false, {}, u"LEQ"_s, u"NP"_s);
    }
    linia({}, u"Wartości dopuszczalne za 8h/tydzień [dB]"_s, false, {}, u"DOPPOZ"_s, {});
    linia({}, u"Krotności"_s, false, {}, u"KROTN"_s, {});
    // Version 4 prints one limit for both protected groups and its multiple. The earlier versions
    // give each group a line, the second without a repeated label, since the limits come from the
    // separate K and M columns.
    if (v4) {
        linia({}, u"Wartości dopuszczalne za 8h/tydzień"_s, true, u"Kc/Mł"_s, u"DOPPOZ"_s, u"K"_s);
        linia({}, u"Krotności"_s, true, u"Kc/Mł"_s, u"KROTN"_s, u"K"_s);
    } else {
        linia({}, u"Wartości dopuszczalne za 8h/tydzień"_s, true, u"Kc"_s, u"DOPPOZ"_s, u"K"_s);
        linia({}, {}, false, u"Mł"_s, u"DOPPOZ"_s, u"M"_s);
        linia({}, u"Krotności"_s, true, u"Kc"_s, u"KROTN"_s, u"K"_s);
        linia({}, {}, false, u"Mł"_s, u"KROTN"_s, u"M"_s);
    }
    linia(u"2"_s, u"Maksymalny poziom ciśnienia akust. Lmax [dB]"_s, false, {}, u"LMAKS"_s, {});
    if (np) {
        // Goes back two lines for the same reason as the first star: the label of the maximum
        // level also takes two.
        lOdnCNP2 = wydTekst(b, u"lOdnCNP2"_s, kGr, y - 2 * kLiniaWyd, 15, u"*"_s);
        linia({}, {}, false, {}, u"LMAKS"_s, u"NP"_s);
    }
    linia({}, u"Wartości dopuszczalne [dB]"_s, false, {}, u"DOPMAKS"_s, {});
    linia({}, u"Krotności"_s, false, {}, u"KROTN"_s, u"MAX"_s);
    // In version 4 the maximum level has a limit of its own for pregnant women, so two more lines
    // follow; the earlier versions have no such column among their multiples.
    if (v4) {
        linia({}, u"Wartości dopuszczalne [dB]"_s, true, u"Kc"_s, u"DOPMAKS"_s, u"K"_s);
        linia({}, u"Krotności"_s, true, u"Kc"_s, u"KROTN"_s, u"MAXKC"_s);
    }
    wydTekst(b, u"lLegenda"_s, 0, y + 2, 500, u"(1) - Kc - kobiety w ciąży, Mł - młodociani"_s);
    y += kLiniaWyd + 2;
    if (np) {
        lOpCNP = etykietaStopki(b, u"lOpCNP"_s, y);
        y += kLiniaWyd + 2;
    }
    m_wysokosc = y + 4;
    b->setHeight(m_wysokosc);
    // The hook is attached where a footnote label exists. It returns true because the table itself
    // is printed either way and just its footnote and height vary.
    if (np)
        wydPoBazie(b, [this](Band& p) {
            stopka(p, lOpCNP, m_wysokosc);
            return true;
        });
}

// ---------------------------------------------------------------------------------------

void TEdPasmaRForm::PrzedDrukiem() {
    // The visibility is set both ways for each mark, so one shown for an earlier record is hidden
    // again when the next multiple does not exceed.
    for (const auto& [znak, krotnosc] : m_znaczniki)
        znak->setVisible(ZnacznikPrzekroczenia(Tbl.fieldByName(krotnosc).asFloat()));
    // The remaining layouts keep the heading they were built with; those with uncertainties in
    // columns have stars beside their rows instead.
    if (m_uklad != Uklad::Infra3R1 && m_uklad != Uklad::InfraUR2) return;
    // The heading of the measured values: its design text (or the factor's label), starred once.
    QString projekt = QRLabel23->caption();
    // The caption may still hold the star from the last pass. If it equals what was set then, the
    // stored design text is used as the starting point, so a second pass gives one star and not
    // two. A caption that differs has been set elsewhere, for instance from the factor's label,
    // and becomes the new starting point.
    if (!m_ustawionyNaglowek.isEmpty() && projekt == m_ustawionyNaglowek) projekt = m_projektNaglowka;
    m_projektNaglowka = projekt;
    m_ustawionyNaglowek = NaglowekWartosciZmierzonej(NazwaKlasy(), projekt, core::Opcje().RyzykoCNP);
    QRLabel23->setCaption(m_ustawionyNaglowek);
}

// ---------------------------------------------------------------------------------------
// The activities

void TEdPasmaRForm::czynnosci() {
    uzyjPasma(Detail, PTbl);
    Band* h = PrimaryPMeas;
    Band* d = Detail;
    // The stored number of the activity serves as its printed ordinal number; it is not counted
    // while printing.
    wydPole(d, u"POMIARID"_s, 0, 0, 30);
    switch (m_uklad) {
    case Uklad::InfraR1:
    case Uklad::InfraUR1: {
        // The time column begins behind eight columns of 70, at 35 + 560 = 595, and takes the
        // remaining 123 of the page.
        constexpr double kPasmo = 35, kKol = 70, kCzas = 35 + 8 * 70;
        wydLinie(h, u"lPSr"_s, kPasmo, 18, 4 * kKol - 5,
                 {u"Średni poziom ciśnienia akustycznego [dB]"_s, u"(za czas ekspozycji)"_s});
        wydTekst(h, u"lPMaks"_s, kPasmo + 4 * kKol, 18, 4 * kKol - 5,
                 u"Maksymalny poziom ciśnienia akustycznego [dB]"_s);
        for (int i = 0; i < 8; ++i) {
            wydTekst(h, u"lPPasmo"_s + QString::number(i + 1), kPasmo + i * kKol, 50, kKol - 5,
                     kOktawyOpisWyd[i % 4] + u" Hz"_s);
            // The first four columns hold the average levels and the last four the maximum ones of
            // the same octaves: i = 1 reads SPL8 and i = 5 reads SPL8MAX, both under the heading 8
            // Hz.
            wydPole(d, u"SPL"_s + kOktawyWyd[i % 4] + (i >= 4 ? u"MAX"_s : QString()), kPasmo + i * kKol, 0,
                    kKol - 5);
        }
        wydLinie(h, u"lPCzas"_s, kCzas, 18, kSzerWyd - kCzas, {u"Czas"_s, u"eksp."_s, u"[min]"_s});
        h->setHeight(70);
        wydPole(d, u"T"_s, kCzas, 0, kSzerWyd - kCzas);
        double x = kPasmo;
        // InfraR1 puts a caption before the description, so the field moves right by 40 and
        // becomes narrower by as much, ending at the same page edge.
        if (m_uklad == Uklad::InfraR1) {
            wydTekst(d, u"lOpis"_s, kPasmo, kLiniaWyd, 35, u"Opis:"_s);
            x += 40;
        }
        report::DataField* opis = wydPole(d, u"CZYNNOSC"_s, x, kLiniaWyd, kSzerWyd - x);
        opis->setWordWrap(true);
        opis->setAutoStretch(true);
        d->setHeight(2 * kLiniaWyd);
        break;
    }
    case Uklad::Infra2R1:
    case Uklad::Infra3R1:
    case Uklad::InfraUR2: {
        // InfraUR2 has a column for concentration work and none for the peak level. The
        // description gives up width for the former, and the G-weighted level takes over the space
        // of the latter.
        const bool uc = m_uklad == Uklad::InfraUR2;
        constexpr double kOpis = 35, kKonc = 250, kPoz = 360, kSzcz = 510, kCzas = 640;
        double wysNaglowka = 100;
        wydTekst(h, u"lPOpis"_s, kOpis, 18, (uc ? kKonc : kPoz) - kOpis - 5, u"Opis czynności"_s);
        if (uc) {
            Label* k = h->addLabel(u"lPKonc"_s, kKonc, 18, kPoz - kKonc - 5, 48,
                                   u"Wymagana szczególna koncentracja ?"_s);
            k->setWordWrap(true);
            Label* p = h->addLabel(u"lPPozG"_s, kPoz, 18, kCzas - kPoz - 5, 64,
                                   u"Równoważny poziom ciśnienia akustycznego skorygowany charakterystyką "
                                   u"częstotliwościową G w czasie ekspozycji [dB]"_s);
            p->setWordWrap(true);
        } else {
            // each heading wrapped in its column, the units under the longer one
            Label* p1 = wydTekst(h, u"lPPozG_1"_s, kPoz, 18, kSzcz - kPoz - 5, u"Równoważny poziom ciśnienia"_s);
            // dol follows the bottom of the wrapped heading, so the second part starts where the
            // first really ends, whether the narrow column breaks it into one line or more.
            double dol = 18 + report::wrapToText(*p1, p1->caption());
            Label* p = h->addLabel(u"lPPozG_2"_s, kPoz, dol, kSzcz - kPoz - 5, 48,
                                   u"akustycznego skorygowany charakterystyką częstotliwościową G w czasie "
                                   u"ekspozycji"_s);
            dol += report::wrapToText(*p, p->caption());
            wydTekst(h, u"lPSzcz_1"_s, kSzcz, 18, kCzas - kSzcz - 5, u"Szczytowy"_s);
            Label* s = h->addLabel(u"lPSzcz_2"_s, kSzcz, 34, kCzas - kSzcz - 5, 48,
                                   u"nieskorygowany poziom ciśnienia akustycznego"_s);
            // The units stand on one line under the longer of the two headings, and not higher
            // than 82. At that minimum the heading band is 82 + 18 = 100 high, the same as the
            // starting value used for InfraUR2.
            dol = std::max({82.0, dol, 34 + report::wrapToText(*s, s->caption())});
            wydTekst(h, u"lPPozG_3"_s, kPoz, dol, kSzcz - kPoz - 5, u"[dB]"_s);
            wydTekst(h, u"lPSzcz_3"_s, kSzcz, dol, kCzas - kSzcz - 5, u"[dB]"_s);
            wysNaglowka = dol + 18;
        }
        wydLinie(h, u"lPCzas"_s, kCzas, 18, kSzerWyd - kCzas, {u"Czas"_s, u"ekspoz."_s, u"[min]"_s});
        h->setHeight(wysNaglowka);
        report::DataField* opis = wydPole(d, u"CZYNNOSC"_s, kOpis, 0, (uc ? kKonc : kPoz) - kOpis - 5);
        opis->setWordWrap(true);
        opis->setAutoStretch(true);
        if (uc)
            wydPole(d, u"PRACAKONC"_s, kKonc, 0, kPoz - kKonc - 5)->setTextHook([](const QVariant& v) {
                // A null is passed on as no value, because toInt would turn it into 0 and an
                // activity without an answer could not be told from one answered with 0.
                return TekstPracyKoncentracji(v.isNull() ? std::nullopt : std::optional<int>(v.toInt()));
            });
        wydPole(d, u"POZG"_s, kPoz, 0, (uc ? kCzas : kSzcz) - kPoz - 5);
        if (!uc) wydPole(d, u"SZCZPOZ"_s, kSzcz, 0, kCzas - kSzcz - 5);
        wydPole(d, u"T"_s, kCzas, 0, kSzerWyd - kCzas);
        break;
    }
    case Uklad::UltraR1:
    case Uklad::UltraR2: {
        constexpr double kPasmo = 35, kKol = 62;
        wydTekst(h, u"lPTytul"_s, kPasmo, 18, kSzerWyd - kPasmo,
                 u"Zmierzone poziomy ciśnienia akustycznego w pasmach tercjowych [dB]"_s);
        // The first heading line is taken by the title across the bands, so the base's number
        // heading is hidden and a new one is set on the second line, level with the frequencies.
        wydUkryj(h, u"lPLp"_s);
        wydTekst(h, u"lPLp2"_s, 0, 34, 30, u"Lp."_s);
        const QStringList naglowki{u"10kHz"_s, u"12.5kHz"_s, u"16kHz"_s, u"20kHz"_s, u"25kHz"_s, u"31.kHz"_s,
                                   u"40kHz"_s, u"50kHz"_s,   u"63kHz"_s, u"80kHz"_s, u"100kHz"_s};
        for (int i = 0; i < kPasmaTercjowe; ++i) {
            wydTekst(h, u"lPPasmo"_s + QString::number(i + 1), kPasmo + i * kKol, 34, kKol - 3, naglowki[i]);
            // The levels go on the second line of the activity; the first holds the description,
            // the time and its unit.
            wydPole(d, u"SPL"_s + SufiksTercji(i), kPasmo + i * kKol, kLiniaWyd, kKol - 3);
        }
        h->setHeight(52);
        report::DataField* opis = wydPole(d, u"CZYNNOSC"_s, kPasmo, 0, 500);
        opis->setWordWrap(true);
        opis->setAutoStretch(true);
        wydPole(d, u"T"_s, 560, 0, 60);
        wydTekst(d, u"lMin"_s, 625, 0, 60, u"[min]"_s);
        d->setHeight(2 * kLiniaWyd);
        break;
    }
    // The three layouts of versions 2 to 4 share this form. Seven columns of 48 from 270 end at
    // 606, just before the time column at 610.
    default: {
        constexpr double kOpis = 35, kPasma = 270, kKol = 48, kCzas = 610, kDzien = 664;
        wydTekst(h, u"lPOpis"_s, kOpis, 18, kSzerWyd - kOpis, u"Opis czynności"_s);
        for (int i = 0; i < kPasmaTercjowe2; ++i)
            wydTekst(h, u"lPPasmo"_s + QString::number(i + 1), kPasma + i * kKol, 34, kKol - 3,
                     kTercjeWyd[i] + u"kHz"_s)
                ->setFontSize(8);
        Label* czas =
            h->addLabel(u"lPCzas"_s, kCzas, 34, kDzien - kCzas - 4, 48, u"Czas ekspozycji  t [min]"_s);
        Label* dzien = h->addLabel(u"lPDzien"_s, kDzien, 34, kSzerWyd - kDzien, 48, u"Dzień tygodnia"_s);
        for (Label* l : {czas, dzien}) {
            l->setWordWrap(true);
            l->setFontSize(8);
        }
        // The two texts on the left name the two lines of values under each description: the
        // equivalent levels come first and the maximum ones below them, the order in which the
        // loop further down places the fields.
        Label* leq = h->addLabel(u"lPLeqt"_s, kOpis, 50, kPasma - kOpis - 5, 32,
                                 u"Poziom ciśnienia akustycznego w pasmach tercjowych Leqt [dB]:"_s);
        leq->setWordWrap(true);
        Label* lmax =
            h->addLabel(u"lPLmax"_s, kOpis, 82, kPasma - kOpis - 5, 32,
                        u"Maksymalny poziom ciśnienia akustycznego w pasmach tercjowych Lmax [dB]:"_s);
        lmax->setWordWrap(true);
        h->setHeight(116);
        report::DataField* opis = wydPole(d, u"CZYNNOSC"_s, kOpis, 0, kSzerWyd - kOpis);
        opis->setWordWrap(true);
        for (int i = 0; i < kPasmaTercjowe2; ++i) {
            wydPole(d, u"LEQT"_s + SufiksTercji(i), kPasma + i * kKol, kLiniaWyd, kKol - 3);
            wydPole(d, u"LMAX"_s + SufiksTercji(i), kPasma + i * kKol, 2 * kLiniaWyd, kKol - 3);
        }
        wydPole(d, u"T"_s, kCzas, kLiniaWyd, kDzien - kCzas - 4);
        wydPole(d, u"DZIEN"_s, kDzien, kLiniaWyd, kSzerWyd - kDzien);
        // Three lines: the description, the equivalent levels with time and weekday, and the
        // maximum levels.
        d->setHeight(3 * kLiniaWyd);
        break;
    }
    }
}

// ---------------------------------------------------------------------------------------

bool UltraPrzekroczonyMaks(int IdPCzynSes) {
    // The columns are listed in pairs, measured then admissible, and are read back by position:
    // band i is found at 2i and 2i + 1, so band 3 is at 6 and 7. Both loops must keep the same
    // order.
    QStringList kolumny;
    for (int i = 0; i < kPasmaTercjowe; ++i)
        kolumny << u"ZMMAKS"_s + SufiksTercji(i) << u"DOPMAKS"_s + SufiksTercji(i);
    db::Transaction tr(core::MainData().Karty(), db::Transaction::Snapshot);
    db::Query q(tr, u"SELECT "_s + kolumny.join(u", "_s) + u" FROM PHALULTF WHERE ID = :ID"_s);
    q.bind(u"ID"_s, IdPCzynSes).exec();
    // A card without an ultrasound row counts as having no exceedance.
    if (!q.next()) return false;
    DaneHalasUltra dane;
    for (int i = 0; i < kPasmaTercjowe; ++i) {
        dane.Pasma[i].ZmMaks = q.value(2 * i).toFloat();
        dane.Pasma[i].DopMaks = q.value(2 * i + 1).toFloat();
    }
    // The rule returns the index of a band, and 0 is a valid one (the 10 kHz band), so the test
    // has to be for 0 or more; a negative result means that no band exceeds its limit.
    return DajPasmoPrzekrMaks(dane) >= 0;
}

} // namespace kelm::noise
