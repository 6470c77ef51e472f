/*
 * Edits a laser card whose data sits in three linked levels: the card row in Tbl, its lasers in
 * PTbl and the current laser's points in PPTbl. Handlers on the tables drive the work: posting a
 * point computes its three slots, scrolling refreshes labels and column locks, and inserting
 * numbers the new row and fills its defaults. PodsumujKarte then gathers the lasers and points
 * into plain structures, has them assessed, shows the report and may copy the result into the card
 * row. The field handlers use widgets and grid models, so the form has to be built before a table
 * is opened or scrolled.
 */
#include "factors/radiation/laser/cards/laser_card_v2_editor.h"

#include "factors/radiation/laser/cards/laser_card_support.h"

#include "core/number_format.h"
#include "core/utils.h"
#include "core/window_positions.h"
#include "factors/radiation/rules/laser_texts.h"
#include "platform/db/dataset_error.h"
#include "platform/db/dataset_model.h"
#include "platform/db/error_display.h"
#include "platform/ui/prompter.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::radiation {

namespace {

// Suffixes of the slot columns. Index 0 goes with WARTZM1, WARTDOP1 and JEDN1, index 2 with
// WARTZM3, WARTDOP3 and JEDN3; rule functions that take a slot number get the index plus 1.
const QString kSloty[3] = {u"1"_s, u"2"_s, u"3"_s};
const QString kOdleglosc = u"Odległość płaszczyzny\npomiarowej [m]"_s;

// Keeps a null value apart from an entered 0: null gives an empty cell, while 0 goes through the
// number formatting.
QString liczbaLubPusto(const db::Field& f) {
    return f.isNull() ? QString() : core::FormatujLiczbe(f.asFloat());
}

// A slot's value or limit: empty when null or when the row's code of that slot is -1.
void tekstSlotu(db::Field& f, const db::Dataset& Ds, const QString& Kod) {
    // The handler keeps a reference to the dataset and looks the code column up only when text is
    // wanted. The callers therefore may attach it before the JEDN column is added, but the dataset
    // must live as long as its field. Only the text is blanked; the stored number stays.
    f.onGetText = [&Ds, Kod](const db::Field& p, bool) -> QString {
        const db::Field& k = Ds.fieldByName(Kod);
        if (p.isNull() || k.isNull() || k.asInteger() == kSlotNieoceniany) return QString();
        return core::FormatujLiczbe(p.asFloat());
    };
}

QString komunikatBrakuDodawania() {
    return u"UWAGA:\n\rBrak możliwości dodania nowych danych pomiarowych, gdyż wykonano uprzednio operacje "
           u"usuwania danych pomiarowych.\n\rProszę zapisać wprowadzone zmiany poprzez zamknięcie formularza "
           u"danych pomiarowych i następnie otworzyć ponownie je do edycji."_s;
}

// Collects a column's numbers over the rows the dataset holds now. It reads by row index through a
// const reference, so the current row doesn't move.
QList<int> numery(const db::Dataset& Ds, const QString& Pole) {
    QList<int> n;
    const int k = Ds.fieldByName(Pole).index();
    for (int r = 0; r < Ds.recordCount(); ++r)
        n << Ds.valueAt(r, k).toInt();
    return n;
}

} // namespace

// The fields come first because the grids and edits built afterwards are bound to them by name.
// The window size is read last, when the widgets exist.
TEdRadLForm_01::TEdRadLForm_01(QWidget* parent) : TBaseForm(parent) {
    setObjectName(u"EdRadLForm_01"_s);
    setWindowTitle(u"Promieniowanie laserowe"_s);
    // The recalculations keep the current laser and point.
    ZachowajPozycje = true;
    polaTabel();
    zbuduj();
    core::CzytajRozmiarFormy(this);
}

TEdRadLForm_01::~TEdRadLForm_01() {
    // The upper panel is found by its object name, so pGora here must match the name given in
    // zbuduj.
    core::ZapiszRozmiarFormy(this, findChild<QWidget*>(u"pGora"_s));
}

void TEdRadLForm_01::polaTabel() {
    using db::FieldType;
    // ---- the card row
    Tbl.setTableName(u"PPRMLAS"_s);
    Tbl.addField(u"PROM"_s, FieldType::SmallInt);
    // On the card row a wavelength below 180 only brings up a warning and the value is kept. The
    // laser table's own DLFALI is stricter and refuses the value.
    Tbl.addField(u"DLFALI"_s, FieldType::Float).onValidate = [this](db::Field& f) {
        if (!f.isNull() && f.asFloat() < 180)
            ui::prompter().warning(
                windowTitle(),
                u"Zła wartość długości fali lasera.\r\nMinimalna długość fali lasera to 180 nm."_s, this);
    };
    for (const QString& n : {u"CZESTPR"_s, u"CZASIMP"_s, u"KATALFA"_s, u"CZASJEDN"_s, u"CZASEKSP"_s})
        Tbl.addField(n, FieldType::Float);
    Tbl.addField(u"OKOSKORA"_s, FieldType::SmallInt);
    // The unit after the number depends on PROM of the same row, which PodsumujKarte fills
    // together with WARTZM.
    Tbl.addField(u"WARTZM"_s, FieldType::Float).onGetText = [this](const db::Field& f, bool) -> QString {
        return core::FormatujLiczbe(f.asFloat()) + DajJednostke(0, Tbl.fieldByName(u"PROM"_s).asInteger());
    };
    for (int n = 0; n < 3; ++n) {
        const QString kod = u"JEDN"_s + kSloty[n];
        tekstSlotu(Tbl.addField(u"WARTZM"_s + kSloty[n], FieldType::Float), Tbl, kod);
        tekstSlotu(Tbl.addField(u"WARTDOP"_s + kSloty[n], FieldType::Float), Tbl, kod);
        // The same code can read differently from card to card, because the text also depends on
        // the row's PROM, OKOSKORA and DLFALI and on the slot number. The loop index is captured
        // by value, so each slot keeps its own number.
        Tbl.addField(kod, FieldType::SmallInt).onGetText = [this, n](const db::Field& f, bool) -> QString {
            if (f.isNull() || f.asInteger() == kSlotNieoceniany) return QString();
            return DajOpisParam(Tbl.fieldByName(u"PROM"_s).asInteger(), f.asInteger(), 0,
                                Tbl.fieldByName(u"OKOSKORA"_s).asInteger(), 1, n + 1,
                                Tbl.fieldByName(u"DLFALI"_s).asFloat());
        };
    }

    // ---- the lasers
    PTbl.setTableName(u"PPRMLASP_01"_s);
    PTbl.addField(u"IDPOM"_s, FieldType::Integer).setRequired(true);
    db::Field& rezim = PTbl.addField(u"REZIMPRACY"_s, FieldType::SmallInt);
    rezim.onGetText = [](const db::Field& f, bool) -> QString {
        return f.isNull() ? QString() : TekstRezimuLasera(f.asInteger());
    };
    // Turns the picked text back into its code. Text that matches neither entry leaves the field
    // as it was, and while m_blokadaRezimu is set nothing is accepted, so the reset in
    // zmianaRezimu can't be answered by a new regime.
    rezim.onSetText = [this](db::Field& f, const QString& t) {
        if (m_blokadaRezimu) return;
        if (t == TekstRezimuLasera(0))
            f.setAsInteger(0);
        else if (t == TekstRezimuLasera(1))
            f.setAsInteger(1);
    };
    rezim.onChange = [this](db::Field&) { zmianaRezimu(); };
    // Both ends belong to the range: 180 and 1000000 pass, 179.9 throws. Null is let through.
    PTbl.addField(u"DLFALI"_s, FieldType::Float).onValidate = [](db::Field& f) {
        if (f.isNull()) return;
        if (f.asFloat() < 180 || f.asFloat() > 1e6)
            throw db::DatasetError(u"Proszę podać długość fali lasera z zakresu: <180,1e6>."_s);
    };
    PTbl.addField(u"ODLZRODLOOD"_s, FieldType::String, 40);
    PTbl.addField(u"ODLZRODLO"_s, FieldType::Float);
    // The key column doubles as a caption: whatever ID holds, the cell reads as the fixed label of
    // the ODLPODLOZE value beside it. The grid column is read-only, so the key can't be typed
    // over.
    PTbl.fieldByName(u"ID"_s).onGetText = [](const db::Field&, bool) { return u"od podłoża:"_s; };
    PTbl.addField(u"ODLPODLOZE"_s, FieldType::Float);
    for (const QString& n : {u"CZESTOT"_s, u"TIMP"_s})
        PTbl.addField(n, FieldType::Float).onGetText = [](const db::Field& f, bool) -> QString {
            return liczbaLubPusto(f);
        };
    PTbl.setKeyFields(u"ID;IDPOM"_s);
    PTbl.setOrderBy(u"ID, IDPOM"_s);
    PTbl.setMaster(&Tbl, u"ID"_s, u"ID"_s);
    // Once a laser has been deleted, inserting is refused until FormShow clears the flag: the user
    // sees the message and DatasetAbort stops the insert. Otherwise the number is worked out here,
    // before the new row exists, and kept for nowyLaser.
    PTbl.beforeInsert = [this](db::Dataset& P) {
        if (m_usunieto) {
            ui::prompter().message(komunikatBrakuDodawania(), this);
            throw db::DatasetAbort();
        }
        m_nastepnyLaser = core::NastepnyNumer(numery(P, u"IDPOM"_s));
    };
    PTbl.onNewRecord = [this](db::Dataset& P) { nowyLaser(P); };
    PTbl.afterScroll = [this](db::Dataset&) { UstawKolumnyImpulsu(); };

    // ---- the points of the current laser
    PPTbl.setTableName(u"PPRMLASPP_01"_s);
    PPTbl.addField(u"IDPOM"_s, FieldType::Integer).setRequired(true);
    PPTbl.addField(u"POMIARID"_s, FieldType::Integer).setRequired(true);
    PPTbl.addField(u"CZYNNOSC"_s, FieldType::String, 75);
    PPTbl.addField(u"PX"_s, FieldType::Float);
    PPTbl.addField(u"PY"_s, FieldType::Float);
    db::Field& organ = PPTbl.addField(u"OKOSKORA"_s, FieldType::SmallInt);
    organ.onGetText = [](const db::Field& f, bool) -> QString {
        return f.isNull() ? QString() : TekstNarazeniaLasera(f.asInteger());
    };
    organ.onSetText = [](db::Field& f, const QString& t) {
        if (t == TekstNarazeniaLasera(0))
            f.setAsInteger(0);
        else if (t == TekstNarazeniaLasera(1))
            f.setAsInteger(1);
    };
    PPTbl.addField(u"KATALFA"_s, FieldType::Float);
    for (const QString& n : {u"TJEDN"_s, u"TCALK"_s, u"WARTZM"_s})
        PPTbl.addField(n, FieldType::Float).onGetText = [](const db::Field& f, bool) -> QString {
            return liczbaLubPusto(f);
        };
    for (int n = 0; n < 3; ++n) {
        const QString kod = u"JEDN"_s + kSloty[n];
        tekstSlotu(PPTbl.addField(u"WARTZM"_s + kSloty[n], FieldType::Float), PPTbl, kod);
        tekstSlotu(PPTbl.addField(u"WARTDOP"_s + kSloty[n], FieldType::Float), PPTbl, kod);
        PPTbl.addField(kod, FieldType::SmallInt).onGetText = [](const db::Field& f, bool) -> QString {
            return f.isNull() ? QString() : TekstJednostkiSlotu(qint16(f.asInteger()));
        };
    }
    PPTbl.setKeyFields(u"ID;IDPOM;POMIARID"_s);
    PPTbl.setOrderBy(u"ID, IDPOM, POMIARID"_s);
    // Points hang on both key parts, so PPTbl follows the current laser and not just the card.
    // POMIARID is therefore numbered within one laser.
    PPTbl.setMaster(&PTbl, u"ID;IDPOM"_s, u"ID;IDPOM"_s);
    PPTbl.beforeInsert = [this](db::Dataset& P) {
        m_nastepnyPunkt = core::NastepnyNumer(numery(P, u"POMIARID"_s));
        // A new point copies the laser's last point.
        m_wzor = {};
        if (P.isEmpty()) return;
        // The rows are ordered by POMIARID, so the last index is taken as the latest point. With 4
        // points, row 3 is the pattern.
        const int r = P.recordCount() - 1;
        const auto v = [&P, r](const QString& n) { return P.valueAt(r, P.fieldByName(n).index()); };
        m_wzor = {true,
                  v(u"OKOSKORA"_s).toInt(),
                  v(u"KATALFA"_s).toDouble(),
                  v(u"TCALK"_s).toDouble(),
                  v(u"TJEDN"_s).toDouble(),
                  v(u"WARTZM"_s)};
    };
    PPTbl.onNewRecord = [this](db::Dataset& P) { nowyPunkt(P); };
    // The slots are filled during the post itself, so they are saved with the inputs they came
    // from. ObliczPunkt must not post the row, or it would call itself again.
    PPTbl.beforePost = [this](db::Dataset&) { ObliczPunkt(); };
    PPTbl.afterScroll = [this](db::Dataset&) { odswiezNarazenie(); };
}

// Builds the pages and keeps pointers to the widgets and to two grid models, whose column titles
// and read-only flags change later with the regime and the exposure.
void TEdRadLForm_01::zbuduj() {
    const auto siatka = [this](QWidget* Rodzic, const QString& Nazwa, db::Dataset& Ds,
                               const QList<db::GridColumn>& Kolumny, bool Edycja) {
        return SiatkaKartyLasera(Rodzic, Nazwa, Ds, Kolumny, Edycja, m_modele);
    };
    const auto kolumna = [](const QString& Pole, const QString& Tytul, int Szerokosc, bool Odczyt = false,
                            QStringList Lista = {}) {
        return db::gridColumn(Pole, Tytul, Szerokosc, Odczyt, std::move(Lista));
    };

    // ---- page "Pomiary": the lasers and their points
    auto* gora = new QWidget;
    gora->setObjectName(u"pGora"_s);
    auto* gl = new QVBoxLayout(gora);
    gl->setContentsMargins(0, 0, 0, 0);
    gl->addWidget(new QLabel(u"Opis lasera oraz płaszczyzn pomiarowych"_s, gora));
    std::tie(DBGrid1, m_model1) = siatka(gora, u"DBGrid1"_s, PTbl,
                                         {kolumna(u"IDPOM"_s, u"Lp."_s, 4),
                                          kolumna(u"REZIMPRACY"_s, u"Reżim pracy lasera"_s, 10, false,
                                                  {TekstRezimuLasera(0), TekstRezimuLasera(1)}),
                                          kolumna(u"DLFALI"_s, u"Długość fali [nm]"_s, 8),
                                          // The four under one caption: each column's title starts with it.
                                          kolumna(u"ODLZRODLOOD"_s, kOdleglosc + u"\nopis"_s, 22),
                                          kolumna(u"ODLZRODLO"_s, kOdleglosc + u"\nwartość"_s, 6),
                                          kolumna(u"ID"_s, kOdleglosc + u"\nopis"_s, 10, true),
                                          kolumna(u"ODLPODLOZE"_s, kOdleglosc + u"\nwartość"_s, 6),
                                          kolumna(u"CZESTOT"_s, u"Częstotliwość pracy lasera [Hz]"_s, 10),
                                          kolumna(u"TIMP"_s, u"Czas poj. impulsu [s]"_s, 10)},
                                         true);
    gl->addWidget(DBGrid1, 1);
    gl->addWidget(new QLabel(
        u"Punkty pomiarowe, w których wystąpiło MAKSIMUM na poszczególnych płaszczyznach"_s, gora));
    // The measured quantity: the caption of the points' WARTZM column (kept by name, not shown).
    lParametr = new QLabel(gora);
    lParametr->setObjectName(u"lParametr"_s);
    lParametr->hide();
    // The last column starts with the quantity name for regime 0; UstawOpisyZagrozen replaces the
    // title when the regime calls for another.
    std::tie(DBGrid2, m_model2) = siatka(
        gora, u"DBGrid2"_s, PPTbl,
        {kolumna(u"POMIARID"_s, u"Nr"_s, 4), kolumna(u"CZYNNOSC"_s, u"Czynność"_s, 20),
         kolumna(u"PX"_s, u"X"_s, 5), kolumna(u"PY"_s, u"Y"_s, 5),
         kolumna(u"OKOSKORA"_s, u"Narażenie"_s, 6, false, {TekstNarazeniaLasera(1), TekstNarazeniaLasera(0)}),
         kolumna(u"KATALFA"_s, u"Kąt alfa [mrad]"_s, 8), kolumna(u"TJEDN"_s, u"jednorazowy"_s, 10),
         kolumna(u"TCALK"_s, u"całkowity "_s, 10), kolumna(u"WARTZM"_s, DajNazweWielk(0), 12)},
        true);
    // The previous index is the cell just left, so the alpha angle is settled when the user moves
    // off the exposure column and not while a choice is still being made there.
    connect(DBGrid2->selectionModel(), &QItemSelectionModel::currentChanged, this,
            db::guard(
                [this](const QModelIndex&, const QModelIndex& Poprzedni) {
                    if (Poprzedni.isValid() && Poprzedni.column() == m_model2->columnOf(u"OKOSKORA"_s))
                        opuszczonaKolumnaNarazenia();
                },
                this));
    gl->addWidget(DBGrid2, 1);
    DodajNaStronie(gora, 1);

    // ---- the points' assessed values
    auto* ocena = new QGroupBox(u"Wartość do oceny"_s);
    ocena->setObjectName(u"pOcena"_s);
    auto* ol = new QVBoxLayout(ocena);
    auto* etykiety = new QHBoxLayout;
    // One number column and three per slot, 10 in all. Every one is read-only, since these values
    // come from ObliczPunkt.
    QList<db::GridColumn> k3{kolumna(u"POMIARID"_s, u"Nr"_s, 4, true)};
    for (int n = 0; n < 3; ++n) {
        lParam[size_t(n)] = new QLabel(ocena);
        lParam[size_t(n)]->setObjectName(u"lParam"_s + kSloty[n]);
        etykiety->addWidget(lParam[size_t(n)], 1);
        k3 << kolumna(u"WARTZM"_s + kSloty[n], u"Wartość do oceny"_s, 10, true)
           << kolumna(u"WARTDOP"_s + kSloty[n], u"Wartość MDE"_s, 10, true)
           << kolumna(u"JEDN"_s + kSloty[n], u"Jednostka"_s, 9, true);
    }
    ol->addLayout(etykiety);
    // This grid shows the same PPTbl as DBGrid2, so both work on one current point. Its model
    // needs no later changes and isn't kept in a member of its own.
    DBGrid3 = siatka(ocena, u"DBGrid3"_s, PPTbl, k3, false).first;
    ol->addWidget(DBGrid3, 1);
    DodajNaStronie(ocena, 1);

    // ---- the card row
    auto* karta = new QWidget;
    karta->setObjectName(u"pKarta"_s);
    auto* kl = new QGridLayout(karta);
    kl->setContentsMargins(0, 0, 0, 0);
    // Makes a read-only edit bound to a card column and named after it. dbeWARTZM and its like can
    // also occur on the details page, bound to PPTbl, so a search by name should start from the
    // right page.
    const auto wynik = [this, karta](const QString& Kolumna) {
        auto* e = new QLineEdit(karta);
        e->setObjectName(u"dbe"_s + Kolumna);
        e->setReadOnly(true);
        PowiazEdycje(e, Tbl, Kolumna);
        return e;
    };
    kl->addWidget(new QLabel(u"Wartość zmierzona:"_s, karta), 0, 0);
    kl->addWidget(wynik(u"WARTZM"_s), 0, 1);
    kl->addWidget(new QLabel(u"Nr lasera:"_s, karta), 0, 2);
    lbNrLaser = new QLabel(karta);
    lbNrLaser->setObjectName(u"lbNrLaser"_s);
    kl->addWidget(lbNrLaser, 0, 3);
    kl->addWidget(new QLabel(u"Nr pkt. pom.:"_s, karta), 0, 4);
    lbNrPom = new QLabel(karta);
    lbNrPom->setObjectName(u"lbNrPom"_s);
    kl->addWidget(lbNrPom, 0, 5);
    kl->addWidget(new QLabel(u"Wartość do oceny"_s, karta), 1, 1);
    kl->addWidget(new QLabel(u"Wartość MDE"_s, karta), 1, 2);
    kl->addWidget(new QLabel(u"Zagrożenie"_s, karta), 1, 3, 1, 3);
    // Grid rows 0 and 1 hold the measured value and the captions, so slot 1 lands in row 2 and
    // slot 3 in row 4.
    for (int n = 0; n < 3; ++n) {
        kl->addWidget(wynik(u"WARTZM"_s + kSloty[n]), n + 2, 1);
        kl->addWidget(wynik(u"WARTDOP"_s + kSloty[n]), n + 2, 2);
        kl->addWidget(wynik(u"JEDN"_s + kSloty[n]), n + 2, 3, 1, 3);
    }
    DodajNaStronie(karta);
    DescrData->show();

    // ---- page "Szczegóły": the current point and the report
    auto* szczegoly = new QWidget(PageControl1);
    szczegoly->setObjectName(u"TabSheet2"_s);
    auto* s = new QHBoxLayout(szczegoly);
    auto* pola = new QGridLayout;
    int r = 0;
    // Adds one caption and edit pair and moves r to the next row, so the order of calls is the
    // order on screen. A label passed in is used instead of a new one when its text must change
    // later.
    const auto edycja = [&](const QString& Opis, const QString& Kolumna, QLabel* Etykieta = nullptr) {
        pola->addWidget(Etykieta ? Etykieta : new QLabel(Opis, szczegoly), r, 0);
        auto* e = new QLineEdit(szczegoly);
        e->setObjectName(u"dbe"_s + Kolumna);
        PowiazEdycje(e, PPTbl, Kolumna);
        pola->addWidget(e, r++, 1);
    };
    edycja(u"Czynność :"_s, u"CZYNNOSC"_s);
    pola->addWidget(new QLabel(u"Narażenie :"_s, szczegoly), r, 0);
    cbOKOSKORA = new QComboBox(szczegoly);
    cbOKOSKORA->setObjectName(u"cbOKOSKORA"_s);
    // The list order is the reverse of the codes: index 0 stands for code 1 and index 1 for code
    // 0. The handler below and odswiezNarazenie both translate, so a change of order has to be
    // made in all three places.
    cbOKOSKORA->addItems({TekstNarazeniaLasera(1), TekstNarazeniaLasera(0)});
    connect(cbOKOSKORA, &QComboBox::activated, this,
            db::guard(
                [this](int i) {
                    if (!PPTbl.isOpen() || PPTbl.isEmpty() || TylkoDoOdczytu()) return;
                    // The choice is posted at once, which runs ObliczPunkt through beforePost, so
                    // the slots match the new exposure without a further step.
                    PPTbl.edit();
                    PPTbl.fieldByName(u"OKOSKORA"_s).setAsInteger(i == 0 ? 1 : 0);
                    PPTbl.post();
                },
                this));
    pola->addWidget(cbOKOSKORA, r++, 1);
    edycja(u"X :"_s, u"PX"_s);
    edycja(u"Y :"_s, u"PY"_s);
    edycja(u"Kąt alfa [mrad] :"_s, u"KATALFA"_s);
    lParametr2 = new QLabel(szczegoly);
    lParametr2->setObjectName(u"lParametr2"_s);
    edycja({}, u"WARTZM"_s, lParametr2);
    edycja(u"Jednorazowy czas ekspozycji :"_s, u"TJEDN"_s);
    edycja(u"Całkowity czas ekspozycji :"_s, u"TCALK"_s);
    // The six edits before it, the combo and the last edit fill rows 0 to 7, so the empty row 8
    // takes the spare height.
    pola->setRowStretch(r, 1);
    s->addLayout(pola);
    // MeasInfo is set up by this call, so the lines that use it have to follow.
    UtworzMeasInfo(szczegoly);
    MeasInfo->setToolTip(u"Informacje z danymi obliczeń"_s);
    s->addWidget(MeasInfo, 1);
    PageControl1->addTab(szczegoly, u"Szczegóły"_s);
}

// No laser, a closed table and a null regime all count as regime 0, so callers need no check of
// their own.
int TEdRadLForm_01::rezim() const {
    if (!PTbl.isOpen() || PTbl.isEmpty()) return 0;
    const db::Field& f = PTbl.fieldByName(u"REZIMPRACY"_s);
    return f.isNull() ? 0 : f.asInteger();
}

// Fills a fresh laser row. It starts in regime 0 with frequency and pulse time 0, the same state
// zmianaRezimu restores, and the wavelength 1000 lies inside the range DLFALI accepts.
void TEdRadLForm_01::nowyLaser(db::Dataset& P) {
    P.fieldByName(u"ID"_s).setAsInteger(Tbl.fieldByName(u"ID"_s).asInteger());
    P.fieldByName(u"IDPOM"_s).setAsInteger(m_nastepnyLaser);
    P.fieldByName(u"REZIMPRACY"_s).setAsInteger(0);
    P.fieldByName(u"ODLZRODLOOD"_s).setAsString(u"od urządzenia laserowego:"_s);
    for (const QString& n : {u"ODLZRODLO"_s, u"ODLPODLOZE"_s, u"CZESTOT"_s, u"TIMP"_s})
        P.fieldByName(n).setAsFloat(0);
    P.fieldByName(u"DLFALI"_s).setAsFloat(1000);
    DodanoWiersze = true;
}

void TEdRadLForm_01::nowyPunkt(db::Dataset& P) {
    P.fieldByName(u"ID"_s).setAsInteger(Tbl.fieldByName(u"ID"_s).asInteger());
    P.fieldByName(u"IDPOM"_s).setAsInteger(PTbl.fieldByName(u"IDPOM"_s).asInteger());
    P.fieldByName(u"POMIARID"_s).setAsInteger(m_nastepnyPunkt);
    // Until the first post computes them, the slots are marked as not assessed and so show as
    // empty.
    for (const QString& n : kSloty)
        P.fieldByName(u"JEDN"_s + n).setAsInteger(kSlotNieoceniany);
    if (!m_wzor.Jest) {
        P.fieldByName(u"OKOSKORA"_s).setAsInteger(0);
        for (const QString& n : {u"KATALFA"_s, u"TCALK"_s, u"TJEDN"_s})
            P.fieldByName(n).setAsFloat(0);
        return;
    }
    P.fieldByName(u"OKOSKORA"_s).setAsInteger(m_wzor.OkoSkora);
    P.fieldByName(u"TCALK"_s).setAsFloat(m_wzor.TCalk);
    P.fieldByName(u"TJEDN"_s).setAsFloat(m_wzor.TJedn);
    P.fieldByName(u"WARTZM"_s).setValue(m_wzor.WartZm);
    // The angle is carried over only for exposure code 1. A pattern with code 1 and angle 15 gives
    // 15; with code 0 the new point gets 0.
    P.fieldByName(u"KATALFA"_s).setAsFloat(m_wzor.OkoSkora == 1 ? m_wzor.KatAlfa : 0);
}

void TEdRadLForm_01::zmianaRezimu() {
    UstawKolumnyImpulsu();
    // Only a row being edited is cleared. A row being inserted gets its zeros from nowyLaser, and
    // a regime other than 0 keeps the frequency and pulse time entered.
    if (rezim() != 0 || PTbl.state() != db::DatasetState::Edit) return;
    m_blokadaRezimu = true;
    PTbl.fieldByName(u"CZESTOT"_s).setAsFloat(0);
    PTbl.fieldByName(u"TIMP"_s).setAsFloat(0);
    m_blokadaRezimu = false;
}

void TEdRadLForm_01::opuszczonaKolumnaNarazenia() {
    if (!PPTbl.isOpen() || PPTbl.isEmpty()) return;
    const bool skora = PPTbl.fieldByName(u"OKOSKORA"_s).asInteger() == 0;
    // Testing for a value other than 0 keeps the row from going into edit each time the cell is
    // left. The change isn't posted here, so it is saved with the row's next post.
    if (skora && !TylkoDoOdczytu() && PPTbl.fieldByName(u"KATALFA"_s).asFloat() != 0) {
        PPTbl.edit();
        PPTbl.fieldByName(u"KATALFA"_s).setAsFloat(0);
    }
    m_model2->column(u"KATALFA"_s).readOnly = skora;
}

void TEdRadLForm_01::odswiezNarazenie() {
    const bool punkt = PPTbl.isOpen() && !PPTbl.isEmpty();
    const db::Field* f = punkt ? &PPTbl.fieldByName(u"OKOSKORA"_s) : nullptr;
    // Index -1 leaves the combo blank when there is no current point or its exposure is null.
    cbOKOSKORA->setCurrentIndex(!f || f->isNull() ? -1 : (f->asInteger() == 1 ? 0 : 1));
}

// Adds to the end of the report shown. The line lasts until the next PodsumujKarte, which replaces
// the whole text.
void TEdRadLForm_01::DopiszDoRaportu(const QString& Linia) {
    MeasInfo->appendPlainText(Linia);
}

// Rebuilds the captions from the stored slot codes of the current point. All three are cleared
// first, so a slot that isn't assessed, or a laser without points, leaves no text of the point
// shown before.
void TEdRadLForm_01::UstawOpisyZagrozen() {
    for (QLabel* l : lParam)
        l->clear();
    const int r = rezim();
    if (PPTbl.isOpen() && !PPTbl.isEmpty()) {
        const int o = PPTbl.fieldByName(u"OKOSKORA"_s).asInteger();
        const double l = PTbl.fieldByName(u"DLFALI"_s).asFloat();
        for (int n = 0; n < 3; ++n)
            if (PPTbl.fieldByName(u"JEDN"_s + kSloty[n]).asInteger() != kSlotNieoceniany)
                lParam[size_t(n)]->setText(EtykietaZagrozeniaLasera(r, r, o, n + 1, l));
    }
    lParametr->setText(DajNazweWielk(r));
    lParametr2->setText(DajNazweWielk(r));
    m_model2->column(u"WARTZM"_s).title = DajNazweWielk(r);
    // The title was changed directly in the column description, so the view has to be told to
    // redraw its header.
    emit m_model2->headerDataChanged(Qt::Horizontal, 0, m_model2->columnCount() - 1);
}

// Runs on each laser scroll and regime change. Frequency and pulse time can be typed only when the
// regime isn't 0.
void TEdRadLForm_01::UstawKolumnyImpulsu() {
    UstawOpisyZagrozen();
    const bool ciagly = rezim() == 0;
    m_model1->column(u"CZESTOT"_s).readOnly = ciagly;
    m_model1->column(u"TIMP"_s).readOnly = ciagly;
}

// Computes the current point from its own fields and those of its laser, and writes the three
// slots. The point must already be in edit or insert state. It writes none of the fields it reads,
// so a second run in the same post starts from the same inputs.
void TEdRadLForm_01::ObliczPunkt() {
    const auto p = [this](const char16_t* n) { return PPTbl.fieldByName(QString::fromUtf16(n)).asFloat(); };
    const auto l = [this](const char16_t* n) { return PTbl.fieldByName(QString::fromUtf16(n)).asFloat(); };
    WejsciePunktuLasera we;
    we.Rezim = PTbl.fieldByName(u"REZIMPRACY"_s).asInteger();
    we.DlFali = l(u"DLFALI");
    we.Czestot = l(u"CZESTOT");
    we.TImp = l(u"TIMP");
    we.OkoSkora = PPTbl.fieldByName(u"OKOSKORA"_s).asInteger();
    we.KatAlfa = p(u"KATALFA");
    we.TJedn = p(u"TJEDN");
    we.TCalk = p(u"TCALK");
    we.WartZm = p(u"WARTZM");
    const SlotyLasera s = ObliczPunktLasera(we);
    lParam[1]->clear();
    lParam[2]->clear();
    for (int n = 0; n < 3; ++n) {
        const SlotLasera& x = s[size_t(n)];
        PPTbl.fieldByName(u"JEDN"_s + kSloty[n]).setAsInteger(x.Jedn);
        PPTbl.fieldByName(u"WARTZM"_s + kSloty[n]).setAsFloat(x.WartZm);
        PPTbl.fieldByName(u"WARTDOP"_s + kSloty[n]).setAsFloat(x.WartDop);
        if (x.Jedn != kSlotNieoceniany)
            lParam[size_t(n)]->setText(
                EtykietaZagrozeniaLasera(we.Rezim, x.Jedn, we.OkoSkora, n + 1, we.DlFali));
    }
}

// Copies the lasers and their points out of the tables, so the summary works without moving
// through them. Numbers come from the raw values, while the t members take the display texts,
// formatted as in the grids.
QList<LaserV2> TEdRadLForm_01::lasery() {
    QList<LaserV2> w;
    if (!PTbl.isOpen()) return w;
    const auto i = [](const db::Dataset& Ds, const QString& n) { return Ds.fieldByName(n).index(); };
    for (int r = 0; r < PTbl.recordCount(); ++r) {
        LaserV2 l;
        const auto v = [&](const QString& n) { return PTbl.valueAt(r, i(PTbl, n)); };
        const auto t = [&](const QString& n) { return PTbl.displayTextAt(r, i(PTbl, n)); };
        l.IdPom = v(u"IDPOM"_s).toInt();
        l.Rezim = v(u"REZIMPRACY"_s).toInt();
        l.DlFali = v(u"DLFALI"_s).toDouble();
        l.Czestot = v(u"CZESTOT"_s).toDouble();
        l.TImp = v(u"TIMP"_s).toDouble();
        l.tDlFali = t(u"DLFALI"_s);
        l.tCzestot = t(u"CZESTOT"_s);
        l.tTImp = t(u"TIMP"_s);
        w << l;
    }
    if (!PPTbl.isOpen()) return w;
    // Must stay alive through the loop: the rows read there may belong to any laser of the card,
    // not just the current one.
    framework::WszystkiePodwiersze wszystkie(PPTbl, PTbl, u"ID;IDPOM"_s);
    for (int r = 0; r < PPTbl.recordCount(); ++r) {
        const auto v = [&](const QString& n) { return PPTbl.valueAt(r, i(PPTbl, n)); };
        const auto t = [&](const QString& n) { return PPTbl.displayTextAt(r, i(PPTbl, n)); };
        PunktLaseraV2 p;
        p.PomiarId = v(u"POMIARID"_s).toInt();
        p.OkoSkora = v(u"OKOSKORA"_s).toInt();
        p.KatAlfa = v(u"KATALFA"_s).toDouble();
        p.TJedn = v(u"TJEDN"_s).toDouble();
        p.TCalk = v(u"TCALK"_s).toDouble();
        p.WartZm = v(u"WARTZM"_s).toDouble();
        for (int n = 0; n < 3; ++n) {
            const QVariant kod = v(u"JEDN"_s + kSloty[n]);
            SlotLasera& s = p.Sloty[size_t(n)];
            // Without this test a null code would turn into 0 and pass for an assessed slot.
            s.Jedn = kod.isNull() ? kSlotNieoceniany : qint16(kod.toInt());
            s.WartZm = v(u"WARTZM"_s + kSloty[n]).toDouble();
            s.WartDop = v(u"WARTDOP"_s + kSloty[n]).toDouble();
        }
        p.tOkoSkora = t(u"OKOSKORA"_s);
        p.tKatAlfa = t(u"KATALFA"_s);
        p.tTJedn = t(u"TJEDN"_s);
        p.tTCalk = t(u"TCALK"_s);
        p.tWartZm = t(u"WARTZM"_s);
        const int idPom = v(u"IDPOM"_s).toInt();
        // Each point goes to the laser with its IDPOM: a point with IDPOM 2 is added to laser 2,
        // whatever place that laser has in the list.
        for (LaserV2& l : w)
            if (l.IdPom == idPom) l.Punkty << p;
    }
    return w;
}

// Assesses the whole card, then shows the report, the status text and the numbers of the laser and
// point the result came from. Kopiuj also allows writing the card row; FormShow passes false to
// show the report without changing stored results.
void TEdRadLForm_01::PodsumujKarte(bool Kopiuj) {
    PrzeliczacDaneSzcz = false;
    // The card row's values reach the lasers and points as their master's change: the current
    // laser and point are taken back afterwards.
    const db::Bookmark laser = PTbl.isOpen() ? PTbl.bookmark() : 0;
    const db::Bookmark punkt = PPTbl.isOpen() ? PPTbl.bookmark() : 0;
    const PodsumowanieLaseraV2 w = PodsumujKarteLasera(lasery());
    MeasInfo->setPlainText(w.Raport.join(u'\n'));
    TekstStatusu = w.Opis;
    BladDanych = w.Blad;
    lbNrLaser->setText(w.Wskazany ? QString::number(w.IdPom) : QString());
    lbNrPom->setText(w.Wskazany ? QString::number(w.PomiarId) : QString());
    // The row is written only if the summary gave something to copy and the card can be edited. It
    // is left in edit state, as nothing here posts it.
    if (Kopiuj && w.Przepisany && !TylkoDoOdczytu() && Tbl.isOpen() && !Tbl.isEmpty()) {
        const KartaLaseraV2& k = w.Karta;
        if (!Tbl.isEditing()) Tbl.edit();
        const auto f = [this](const QString& n) -> db::Field& { return Tbl.fieldByName(n); };
        f(u"PROM"_s).setAsInteger(k.Prom);
        f(u"DLFALI"_s).setAsFloat(k.DlFali);
        f(u"CZESTPR"_s).setAsFloat(k.CzestPr);
        f(u"CZASIMP"_s).setAsFloat(k.CzasImp);
        f(u"OKOSKORA"_s).setAsInteger(k.OkoSkora);
        f(u"KATALFA"_s).setAsFloat(k.KatAlfa);
        f(u"CZASJEDN"_s).setAsFloat(k.CzasJedn);
        f(u"CZASEKSP"_s).setAsFloat(k.CzasEksp);
        f(u"WARTZM"_s).setAsFloat(k.WartZm);
        for (int n = 0; n < 3; ++n) {
            f(u"JEDN"_s + kSloty[n]).setAsInteger(k.Sloty[size_t(n)].Jedn);
            f(u"WARTZM"_s + kSloty[n]).setAsFloat(k.Sloty[size_t(n)].WartZm);
            f(u"WARTDOP"_s + kSloty[n]).setAsFloat(k.Sloty[size_t(n)].WartDop);
        }
    }
    // The laser goes first, because moving it changes which points PPTbl holds; a point set
    // earlier would be lost. Bookmark 0 means there was no position to return to.
    if (laser != 0 && PTbl.bookmark() != laser) PTbl.gotoBookmark(laser);
    if (punkt != 0 && PPTbl.bookmark() != punkt) PPTbl.gotoBookmark(punkt);
    Status = 3;
    PrzeliczacDaneSzcz = true;
    OdswiezEdycje();
}

// Recomputes and posts the points in PPTbl one by one, then sums up the card. In read-only mode
// the stored slots are used as they are and only the summary runs. The switch turned off here is
// turned on again by PodsumujKarte.
void TEdRadLForm_01::ObliczKarte() {
    if (!PPTbl.isOpen() || PPTbl.isEmpty()) return;
    const db::Bookmark b = PPTbl.bookmark();
    PrzeliczacDaneSzcz = false;
    if (!TylkoDoOdczytu()) {
        PPTbl.first();
        while (!PPTbl.eof()) {
            PPTbl.edit();
            ObliczPunkt();
            // Posting runs ObliczPunkt once more through beforePost, with the same inputs and so
            // the same slots.
            PPTbl.post();
            PPTbl.next();
        }
        // The loop ends past the last row, so the user's point has to be brought back before the
        // summary remembers the position.
        PPTbl.gotoBookmark(b);
    }
    PodsumujKarte(true);
}

// Points were already computed when they were posted, so only the summary is needed here.
void TEdRadLForm_01::ObliczDaneSzcz() {
    PodsumujKarte(true);
}

void TEdRadLForm_01::PTblAfterDelete() {
    // Set before the base class runs, so whatever follows the deletion already finds inserting
    // blocked.
    m_usunieto = true;
    TBaseForm::PTblAfterDelete();
}

void TEdRadLForm_01::FormShow() {
    TBaseForm::FormShow();
    m_blokadaRezimu = false;
    m_usunieto = false;
    if (!TylkoDoOdczytu() && Tbl.isOpen() && !Tbl.isEmpty()) {
        Tbl.edit();
        // This test must come before PodsumujKarte, which sets Status to 3 and would hide that the
        // card had no results yet.
        if (Status == 0 || Status == 1) {
            Tbl.fieldByName(u"WARTZM"_s).setAsFloat(0);
            for (const QString& n : kSloty) {
                Tbl.fieldByName(u"WARTZM"_s + n).setAsFloat(0);
                Tbl.fieldByName(u"WARTDOP"_s + n).setAsFloat(0);
                Tbl.fieldByName(u"JEDN"_s + n).setAsInteger(0);
            }
        }
    }
    PodsumujKarte(false);
    // PodsumujKarte returns to the laser it found, so the move to the first one comes after it.
    // The captions, locks and combo are then set for that laser and its point.
    PTbl.first();
    UstawKolumnyImpulsu();
    odswiezNarazenie();
    OdswiezEdycje();
}

} // namespace kelm::radiation
