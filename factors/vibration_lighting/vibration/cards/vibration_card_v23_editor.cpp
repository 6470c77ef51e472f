/*
 * Builds and runs the card editor for activities with three axis accelerations and a time, in a
 * vector-sum layout or a per-axis layout chosen by the version number. The constructor adds the
 * calculated columns to the row dataset, and the grids are then built on them. ObliczKarte turns
 * the rows and the measurement date into one result, which goes to the labels, the report and the
 * card's fields. FormShow sets a flag that stops the opening calculation before it writes. The
 * uncertainty takes a separate path: it is typed into an unbound box and stored when that box is
 * left.
 */
#include "factors/vibration_lighting/vibration/cards/vibration_card_v23_editor.h"

#include "core/delphi.h"
#include "core/number_format.h"
#include "core/options.h"
#include "core/widget_utils.h"
#include "core/window_positions.h"
#include "factors/vibration_lighting/rules/vibration_card_v23.h"
#include "factors/vibration_lighting/rules/vibration_exposure.h"
#include "factors/vibration_lighting/rules/vibration_ratings.h"
#include "platform/db/dataset_model.h"
#include "platform/db/error_display.h"
#include "platform/ui/prompter.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::vibration {

namespace {

// These letters complete the field names (AWRMSX, AWRMSY, AWRMSZ) and the label object names
// (lXeq, lXmax) as well as serving as column headings, so they are tied to the columns of the
// table.
const QString kOsieV23[3] = {u"X"_s, u"Y"_s, u"Z"_s};
// Version 3: the activity's share of the daily exposure and its value for t <= 30 min.
const QString kPolaCz[3] = {u"AWSXcz"_s, u"AWSYcz"_s, u"AWSzcz"_s};
// Kept in the same axis order as kPolaCz and kTytulyOsiV3, because one index picks the field, its
// value and its heading.
const QString kPolaWsp[3] = {u"AWSXwsp"_s, u"AWSYwsp"_s, u"AWSZwsp"_s};
const QString kTytulyOsiV3[3] = {u"1.4 a_wx"_s, u"1.4 a_wy"_s, u"a_wz"_s};

// Reads whichever row the dataset stands on and does not move it, which lets both onCalcFields
// handlers use it on the row they are called for.
WierszDrganV23 wierszBiezacy(const db::Dataset& P) {
    WierszDrganV23 w;
    w.T = P.fieldByName(u"T"_s).asInteger();
    for (int o = 0; o < 3; ++o)
        w.AwRms[size_t(o)] = P.fieldByName(u"AWRMS"_s + kOsieV23[o]).asFloat();
    return w;
}

// A grid with its heading above.
QWidget* zNaglowkiem(QWidget* Rodzic, const QString& Naglowek, QWidget* Siatka) {
    auto* w = new QWidget(Rodzic);
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    auto* n = new QLabel(Naglowek, w);
    n->setWordWrap(true);
    l->addWidget(n);
    // The grid changes its parent to the wrapper, which then owns it, so the splitter gets heading
    // and grid together as one pane.
    Siatka->setParent(w);
    l->addWidget(Siatka, 1);
    return w;
}

} // namespace

// The version is stored in the initialiser list because wersja3() decides in the body which
// calculated fields exist and, in zbuduj(), which widgets are made.
TEdVibV23Form::TEdVibV23Form(Drgania Czynnik, int Wersja, QWidget* parent)
    : TEdVibForm(Czynnik, Czynnik == Drgania::Ogolne ? u"PDRGOP01"_s : u"PDRGKP01"_s, false, parent),
      m_wersja(Wersja) {
    using db::FieldType;
    const bool ogolne = Czynnik == Drgania::Ogolne;
    // Wersja matters for the name only with whole-body vibration; hand-transmitted vibration has a
    // single form here.
    setObjectName(ogolne ? (Wersja == 3 ? u"EdVibOForm02"_s : u"EdVibOForm01"_s) : u"EdVibKForm01"_s);
    setWindowTitle(!ogolne ? u"Drgania miejscowe"_s
                           : (Wersja == 3 ? u"Drgania o działaniu ogólnym"_s : u"Drgania ogólne"_s));
    if (wersja3()) {
        for (const QString& n : kPolaCz)
            PTbl.addCalculatedField(n, FieldType::Float);
        // Only the displayed text passes through FormatujWartDo30Min, which also needs the row's
        // time; the number in the field stays as ObliczPolaWierszaV3 gave it.
        for (const QString& n : kPolaWsp)
            PTbl.addCalculatedField(n, FieldType::Float).onGetText = [this](const db::Field& f, bool) {
                return FormatujWartDo30Min(PTbl.fieldByName(u"T"_s).asInteger(), f.asFloat());
            };
        PTbl.onCalcFields = [](db::Dataset& P) {
            const PolaWierszaV3 p = ObliczPolaWierszaV3(wierszBiezacy(P));
            for (size_t a = 0; a < 3; ++a) {
                P.fieldByName(kPolaCz[a]).setAsFloat(p.AWScz[a]);
                P.fieldByName(kPolaWsp[a]).setAsFloat(p.AWSwsp[a]);
            }
        };
    } else {
        PTbl.addCalculatedField(u"AWS"_s, FieldType::Float);
        // The factor is captured by value, since the handler runs long after the constructor's
        // parameter is gone.
        PTbl.onCalcFields = [Czynnik](db::Dataset& P) {
            P.fieldByName(u"AWS"_s).setAsFloat(SumaWektorowa(Czynnik, wierszBiezacy(P).AwRms));
        };
    }
    // Must follow the calculated fields, because the grid columns refer to them by name.
    zbuduj();
    core::CzytajRozmiarFormy(this);
}

// Widgets that a version does not use are never created and their pointers stay null: lEq and lMax
// outside version 3, pCNP and dbeNP in whole-body version 2. Code that touches them has to test
// the version or the pointer first.
void TEdVibV23Form::zbuduj() {
    // ---- page "Pomiary": the activities and their values, the results
    auto* gora = new QGroupBox(u"Szczegółowe dane pomiarowe"_s);
    gora->setObjectName(u"pGora"_s);
    auto* gl = new QVBoxLayout(gora);
    auto* splitter = new QSplitter(Qt::Horizontal, gora);
    splitter->setObjectName(u"Splitter1"_s);
    if (wersja3()) {
        QList<db::GridColumn> k1{kolumnaSiatki(u"POMIARID"_s, u"1"_s, 4),
                                 kolumnaSiatki(u"CZYNNOSC"_s, u"2"_s, 30)};
        for (const QString& o : kOsieV23)
            k1 << kolumnaSiatki(u"AWRMS"_s + o, o, 6);
        k1 << kolumnaSiatki(u"T"_s, u"T [min]"_s, 6);
        DBGrid1 = siatka(splitter, u"DBGrid1"_s, k1);
        splitter->addWidget(
            zNaglowkiem(splitter, u"Skuteczne skorygowane przyspieszenie drgań [m/s^2]"_s, DBGrid1));
        QList<db::GridColumn> k2{kolumnaSiatki(u"POMIARID"_s, u"1"_s, 4, true)};
        for (int o = 0; o < 3; ++o)
            k2 << kolumnaSiatki(kPolaCz[o], kTytulyOsiV3[o], 7, true);
        for (int o = 0; o < 3; ++o)
            k2 << kolumnaSiatki(kPolaWsp[o], kTytulyOsiV3[o], 7, true);
        DBGrid2 = siatka(splitter, u"DBGrid2"_s, k2);
        splitter->addWidget(zNaglowkiem(splitter,
                                        u"Dzienna ekspozycja na drgania danej czynności [m/s^2] / "
                                        u"Przyspieszenie drgań z uwzględnieniem  współczynnika kierunkowego "
                                        u"dla t<= 30 min [m/s^2]"_s,
                                        DBGrid2));
    } else {
        DBGrid1 = siatka(splitter, u"DBGrid1"_s,
                         {kolumnaSiatki(u"POMIARID"_s, u"1"_s, 4), kolumnaSiatki(u"CZYNNOSC"_s, u"2"_s, 30),
                          kolumnaSiatki(u"T"_s, u"3"_s, 6)});
        QList<db::GridColumn> k2{kolumnaSiatki(u"POMIARID"_s, u"1"_s, 4, true)};
        // The heading number comes from the list's length: POMIARID is already in it, so the axes
        // get 2, 3 and 4, and the fixed 5 of the vector sum follows on. Another column put before
        // the axes would shift these numbers but not the 5.
        for (const QString& o : kOsieV23)
            k2 << kolumnaSiatki(u"AWRMS"_s + o, QString::number(k2.size() + 1), 6);
        k2 << kolumnaSiatki(u"AWS"_s, u"5"_s, 8, true);
        DBGrid2 = siatka(splitter, u"DBGrid2"_s, k2);
        splitter->addWidget(zNaglowkiem(splitter,
                                        (ogolne() ? u"Skuteczne ważone przysp. drgań [m/s^2]"_s
                                                  : u"Skuteczne skorygowane przysp. drgań [m/s^2]"_s) +
                                            u" / Suma wektorowa przysp. drgań [m/s^2]"_s,
                                        DBGrid2));
    }
    gl->addWidget(splitter, 1);
    DodajNaStronie(gora, 1);

    auto* dol = new QWidget;
    dol->setObjectName(u"pWynik"_s);
    auto* dl = new QGridLayout(dol);
    dl->setContentsMargins(0, 0, 0, 0);
    // Next free grid row. Version 3 fills rows 0 and 1 with headings and axis labels, so its
    // result lands in row 2; otherwise the result is in row 0.
    int r = 0;
    if (wersja3()) {
        dl->addWidget(new QLabel(u"Dzienna ekspozycja na drgania [m/s^2]"_s, dol), r, 0);
        dl->addWidget(
            new QLabel(
                u"Maksymalne przyspieszenie drgań kierunkowej składowej dominującej dla t<=30 min [m/s^2]"_s,
                dol),
            r, 1);
        ++r;
        auto* eq = new QHBoxLayout;
        auto* mx = new QHBoxLayout;
        for (int o = 0; o < 3; ++o) {
            lEq[size_t(o)] = new QLabel(u"-"_s, dol);
            lEq[size_t(o)]->setObjectName(u"l"_s + kOsieV23[o] + u"eq"_s);
            eq->addWidget(lEq[size_t(o)]);
            lMax[size_t(o)] = new QLabel(u"-"_s, dol);
            lMax[size_t(o)]->setObjectName(u"l"_s + kOsieV23[o] + u"max"_s);
            mx->addWidget(lMax[size_t(o)]);
        }
        dl->addLayout(eq, r, 0);
        dl->addLayout(mx, r, 1);
        ++r;
    }
    lWynik = new QLabel(dol);
    lWynik->setObjectName(u"lWynik"_s);
    dl->addWidget(lWynik, r, 0);
    dbeWynik = new QLineEdit(dol);
    dbeWynik->setObjectName(u"dbeWynik"_s);
    dbeWynik->setReadOnly(true);
    // Names the same pair of columns that ObliczKarte writes the result to; the two places have to
    // agree.
    PowiazEdycje(dbeWynik, Tbl, kolumna(u"PRZYSPDRGO01", u"PRZYSPDRGK01"));
    dl->addWidget(dbeWynik, r, 1);
    ++r;
    if (wersja3() || !ogolne()) {
        pCNP = new QWidget(dol);
        pCNP->setObjectName(u"pCNP"_s);
        auto* cl = new QHBoxLayout(pCNP);
        cl->setContentsMargins(0, 0, 0, 0);
        cl->addWidget(new QLabel(u"Niepewność [m/s^2]"_s, pCNP));
        dbeNP = new QLineEdit(pCNP);
        dbeNP->setObjectName(u"dbeNP"_s);
        // This box is not bound to the table like dbeWynik, so the event filter is what notices
        // that the user leaves it and starts the storing.
        dbeNP->installEventFilter(this);
        cl->addWidget(dbeNP);
        cl->addStretch(1);
        dl->addWidget(pCNP, r, 0, 1, 2);
    }
    DodajNaStronie(dol);
    DescrData->show();

    // ---- page "Szczegóły": the current activity and the calculation report
    utworzSzczegoly();
}

bool TEdVibV23Form::eventFilter(QObject* watched, QEvent* event) {
    // The event goes on to the base class whatever dbeNPExit returns, so a wrong text does not
    // hold the focus here; dbeNPExit fetches it back itself.
    if (dbeNP && watched == dbeNP && core::OpuszczaPole(event) && !dbeNP->isReadOnly())
        db::guarded([this] { dbeNPExit(); }, this);
    return TEdVibForm::eventFilter(watched, event);
}

bool TEdVibV23Form::dbeNPExit() {
    // Qt sets the modified flag on typing and clears it in setText, so a box that was merely
    // filled from the card passes without a check or a write.
    if (!dbeNP || !dbeNP->isModified()) return true;
    const std::optional<double> u = core::TryStrToFloat(dbeNP->text().trimmed());
    if (!u) {
        ui::prompter().message(u"Niepoprawny format danych, pole: Niepewność"_s, this);
        // Deferred to the next turn of the event loop, because the focus change that led here is
        // still under way. With dbeNP as the context object, the call is dropped if the box is
        // destroyed first.
        QTimer::singleShot(0, dbeNP, [e = dbeNP] { e->setFocus(); });
        return false;
    }
    // From here pokazNiepewnosc may refill the box. After a wrong text the flag stays set, so the
    // next exit checks it again.
    dbeNP->setModified(false);
    if (edytujKarte()) Tbl.fieldByName(u"CNP"_s).setAsFloat(*u);
    return true;
}

void TEdVibV23Form::pokazNiepewnosc() {
    if (!kartaOtwarta()) return;
    // A modified text is one still being typed or just rejected; setText would replace it and
    // clear the flag.
    if (dbeNP && !dbeNP->isModified()) dbeNP->setText(Tbl.fieldByName(u"CNP"_s).displayText());
}

void TEdVibV23Form::FormShow() {
    TEdVibForm::FormShow();
    // Has to be set before ObliczKarte, which clears it after one use. For a whole-body card with
    // Status 3 and a stored result of 0 the flag is dropped again, and the same call then writes.
    // edytujKarte stands last in that condition, so editing starts only when the other tests hold.
    PierwszeObliczenie = true;
    // A computed card without a result gets its results written at once.
    if (ogolne() && Status == 3 && kartaOtwarta() && Tbl.fieldByName(u"PRZYSPDRGO01"_s).asFloat() == 0 &&
        edytujKarte())
        PierwszeObliczenie = false;
    ObliczKarte();
    // The status text stays the opening one until a row changes.
    TekstStatusu.clear();
    if (PTbl.isOpen()) PTbl.first();
    if (pCNP) {
        const bool cnp = core::Opcje().RyzykoCNP;
        if (ogolne()) {
            pCNP->setVisible(cnp);
        } else {
            // A closed card counts as version 0, and toInt also gives 0 for a text that is no
            // number; both hide the panel through w >= 2.
            const int w = kartaOtwarta() ? Tbl.fieldByName(u"WERSJA"_s).asString().trimmed().toInt() : 0;
            pCNP->setVisible(cnp && w >= 2 && OdDnia(dataPomiaru(), DataProguDzialania));
        }
    }
    pokazNiepewnosc();
}

// Chooses one of three rules by factor and version, shows the outcome, and only then decides
// whether to store it. Labels and report are therefore filled even when nothing is written.
void TEdVibV23Form::ObliczKarte() {
    const QList<WierszDrganV23> w = wierszeV23();
    const QDate data = dataPomiaru();
    WynikKartyV23 k;
    if (!ogolne()) {
        k = ObliczKarteMiejscoweV2(w, data);
    } else if (!wersja3()) {
        // This rule also needs the juveniles' limit already on the card, so it is read before the
        // fields are overwritten below; a closed card passes 0.
        const double zapisana = kartaOtwarta() ? Tbl.fieldByName(u"WARTDOPOK01"_s).asFloat() : 0.0;
        k = ObliczKarteOgolneV2(w, zapisana, data);
    } else {
        const WynikKartyV3 k3 = ObliczKarteOgolneV3(w, data);
        for (size_t o = 0; o < 3; ++o) {
            lEq[o]->setText(k3.OpisA8[o]);
            lMax[o]->setText(k3.OpisA30[o]);
        }
        // Only the part common to the versions is carried on, and k3 ends with this branch, so the
        // axis texts have to reach their labels before this point.
        k = k3;
    }
    lWynik->setText(k.OpisWyniku);
    BladDanych = k.Blad;
    MeasInfo->setPlainText(k.MeasInfo.join(u'\n'));
    // Appended, so that text gathered before the call is kept; FormShow empties it after its own
    // calculation.
    TekstStatusu += k.Opis;
    // The early return also leaves CzasEksp and Status at the values they had.
    if (PierwszeObliczenie) {
        // The calculation at show writes nothing.
        PierwszeObliczenie = false;
        OdswiezEdycje();
        return;
    }
    // When edytujKarte returns false no field is written, yet CzasEksp and Status below still
    // follow the new result.
    if (edytujKarte()) {
        Tbl.fieldByName(kolumna(u"PRZYSPDRGO01", u"PRZYSPDRGK01")).setAsFloat(k.Przysp01);
        Tbl.fieldByName(kolumna(u"WARTDOPOK01", u"WARTDOPKK01")).setAsFloat(k.WartDopK01);
        Tbl.fieldByName(kolumna(u"WARTDOPOM01", u"WARTDOPKM01")).setAsFloat(k.WartDopM01);
        // The daily exposure is kept by whole-body version 3 and hand-transmitted version 2.
        if (wersja3() || !ogolne())
            Tbl.fieldByName(kolumna(u"ROWNPRZYSPDRGO", u"ROWNPRZYSPDRGK")).setAsFloat(k.RownPrzysp);
    }
    CzasEksp = k.CzasEksp;
    Status = k.Status;
    pokazNiepewnosc();
    OdswiezEdycje();
}

} // namespace kelm::vibration
