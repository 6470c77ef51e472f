/*
 * Edits a version 1 vibration card, whose activities hold an effective and a peak acceleration for
 * each axis. Per-row values are calculated fields of PTbl, worked out whenever the dataset asks
 * for them, while ObliczKarte takes all rows together and writes the card's results to Tbl. The
 * rules themselves are in ObliczPolaWierszaV1 and ObliczKarteV1; the code here carries values
 * between them, the datasets and the widgets. The constructor declares the fields, then builds the
 * pages, then reads back the window size.
 */
#include "factors/vibration_lighting/vibration/cards/vibration_card_v1_editor.h"

#include "core/window_positions.h"
#include "factors/vibration_lighting/rules/vibration_card_v1.h"
#include "platform/db/dataset_model.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::vibration {

namespace {

const QString kVibOsie[3] = {u"X"_s, u"Y"_s, u"Z"_s};

// The card's activities as the rules take them, in the dataset's order.
QList<WierszDrganV1> vibWierszeV1(const db::Dataset& P) {
    QList<WierszDrganV1> w;
    // A closed table counts as a card without activities.
    if (!P.isOpen()) return w;
    const auto i = [&P](const QString& n) { return P.fieldByName(n).index(); };
    const int id = i(u"POMIARID"_s), t = i(u"T"_s);
    for (int r = 0; r < P.recordCount(); ++r) {
        WierszDrganV1 a;
        a.PomiarId = P.valueAt(r, id).toInt();
        a.T = P.valueAt(r, t).toInt();
        for (int o = 0; o < 3; ++o) {
            a.AwRms[size_t(o)] = P.valueAt(r, i(u"AWRMS"_s + kVibOsie[o])).toDouble();
            a.AwPeak[size_t(o)] = P.valueAt(r, i(u"AWPEAK"_s + kVibOsie[o])).toDouble();
        }
        w << a;
    }
    return w;
}

} // namespace

// The true passed to the base class declares the AWPEAK columns, which the calculated fields, the
// second grid and vibWierszeV1 all read.
TEdVibV1Form::TEdVibV1Form(Drgania Czynnik, QWidget* parent)
    : TEdVibForm(Czynnik, Czynnik == Drgania::Ogolne ? u"PDRGOP"_s : u"PDRGKP"_s, true, parent) {
    using db::FieldType;
    const bool ogolne = Czynnik == Drgania::Ogolne;
    setObjectName(ogolne ? u"EdVibOForm"_s : u"EdVibKForm"_s);
    setWindowTitle(ogolne ? u"Drgania ogólne"_s : u"Drgania miejscowe"_s);
    // Adds twelve fields, four for each axis, such as KX, AweqX, DopX and KrX. They belong to PTbl
    // and are separate from the KX and AWEQX columns of the card row in Tbl.
    for (const QString& o : kVibOsie)
        for (const QString& p : {u"K"_s, u"Aweq"_s, u"Dop"_s, u"Kr"_s})
            PTbl.addCalculatedField(p + o, FieldType::Float);
    // Works from the accelerations and time of the one row it is given. Czynnik is captured by
    // value because the handler outlives the constructor.
    PTbl.onCalcFields = [Czynnik](db::Dataset& P) {
        WierszDrganV1 w;
        w.T = P.fieldByName(u"T"_s).asInteger();
        for (int o = 0; o < 3; ++o) {
            w.AwRms[size_t(o)] = P.fieldByName(u"AWRMS"_s + kVibOsie[o]).asFloat();
            w.AwPeak[size_t(o)] = P.fieldByName(u"AWPEAK"_s + kVibOsie[o]).asFloat();
        }
        const PolaWierszaV1 p = ObliczPolaWierszaV1(Czynnik, w);
        for (int o = 0; o < 3; ++o) {
            const size_t a = size_t(o);
            P.fieldByName(u"K"_s + kVibOsie[o]).setAsFloat(p.K[a]);
            P.fieldByName(u"Aweq"_s + kVibOsie[o]).setAsFloat(p.Aweq[a]);
            P.fieldByName(u"Dop"_s + kVibOsie[o]).setAsFloat(p.Dop[a]);
            P.fieldByName(u"Kr"_s + kVibOsie[o]).setAsFloat(p.Kr[a]);
        }
    };
    // Comes after the calculated fields, because the second grid shows the K columns, and before
    // the size is read, because the panels are created here.
    zbuduj();
    core::CzytajRozmiarFormy(this);
}

void TEdVibV1Form::zbuduj() {
    // ---- page "Pomiary": the activities and their values in two grids, the dominant plane
    auto* gora = new QGroupBox(u"Szczegółowe dane pomiarowe"_s);
    gora->setObjectName(u"pGora"_s);
    auto* gl = new QVBoxLayout(gora);
    auto* splitter = new QSplitter(Qt::Horizontal, gora);
    splitter->setObjectName(u"Splitter1"_s);
    DBGrid1 = siatka(splitter, u"DBGrid1"_s,
                     {kolumnaSiatki(u"POMIARID"_s, u"1"_s, 4), kolumnaSiatki(u"CZYNNOSC"_s, u"2"_s, 30),
                      kolumnaSiatki(u"T"_s, u"3"_s, 6)});
    QList<db::GridColumn> wartosci{kolumnaSiatki(u"POMIARID"_s, u"1"_s, 4, true)};
    // Titles continue from the list's size: with POMIARID already in it, AWRMSX becomes "2" and KZ
    // "10". The K columns are read-only since onCalcFields computes them.
    for (const QString& p : {u"AWRMS"_s, u"AWPEAK"_s, u"K"_s})
        for (const QString& o : kVibOsie)
            wartosci << kolumnaSiatki(p + o, QString::number(wartosci.size() + 1), 6, p == u"K"_s);
    DBGrid2 = siatka(splitter, u"DBGrid2"_s, wartosci);
    gl->addWidget(splitter, 1);
    DodajNaStronie(gora, 1);

    auto* dol = new QWidget;
    dol->setObjectName(u"pPlaszczyzna"_s);
    auto* dl = new QHBoxLayout(dol);
    dl->setContentsMargins(0, 0, 0, 0);
    dl->addWidget(new QLabel(u"Dominująca płaszczyzna drgań:"_s, dol));
    lPlaszczyzna = new QLabel(u"-"_s, dol);
    lPlaszczyzna->setObjectName(u"lPlaszczyzna"_s);
    dl->addWidget(lPlaszczyzna);
    dl->addStretch(1);
    DodajNaStronie(dol);
    DescrData->show();

    // ---- page "Szczegóły": the current activity and the calculation report
    utworzSzczegoly();
}

void TEdVibV1Form::FormShow() {
    // Must run before the label is set: for a status of 0 or 1 it resets the plane to 0, and the
    // label then shows that value and not the earlier one.
    TEdVibForm::FormShow();
    // The plane of the stored card; the report waits for the first calculation.
    if (kartaOtwarta())
        lPlaszczyzna->setText(
            OpisPlaszczyzny(Tbl.fieldByName(kolumna(u"PLASZDRGO", u"PLASZDRGK")).asInteger()));
}

// Calculates from the activity rows, then stores and shows the outcome. Only the storing depends
// on edytujKarte, so a read-only card still gets its plane, report and status on screen while its
// row stays unchanged.
void TEdVibV1Form::ObliczKarte() {
    const WynikKartyV1 k = ObliczKarteV1(m_czynnik, vibWierszeV1(PTbl));
    if (edytujKarte()) {
        for (int o = 0; o < 3; ++o) {
            Tbl.fieldByName(u"AWEQ"_s + kVibOsie[o]).setAsFloat(k.AWEQ[size_t(o)]);
            Tbl.fieldByName(u"K"_s + kVibOsie[o]).setAsFloat(k.K[size_t(o)]);
        }
        Tbl.fieldByName(kolumna(u"WSPSZCZOK", u"WSPSZCZKK")).setAsFloat(k.WspSzcz);
        Tbl.fieldByName(kolumna(u"PLASZDRGO", u"PLASZDRGK")).setAsInteger(k.Plasz);
        // The sign is kept, because a negative result marks activities of several crest-factor
        // classes; KrotnoscKarty and DrugaLiniaWynikuV1 both depend on it.
        Tbl.fieldByName(kolumna(u"PRZYSPDRGO", u"PRZYSPDRGK")).setAsFloat(k.Przysp);
    }
    lPlaszczyzna->setText(k.OpisPlaszczyzny);
    BladDanych = k.Blad;
    MeasInfo->setPlainText(k.MeasInfo.join(u'\n'));
    // Appended and not assigned, so text already in TekstStatusu stays in front.
    TekstStatusu += k.Opis;
    CzasEksp = k.CzasEksp;
    // The base FormShow tests this same field, and zeroes the results while it is 0 or 1.
    Status = k.Status;
    // Stays last, after the row and the status have received their new values.
    OdswiezEdycje();
}

} // namespace kelm::vibration
