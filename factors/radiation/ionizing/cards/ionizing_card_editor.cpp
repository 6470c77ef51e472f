/*
 * Edits the card of ionizing radiation sources. The card row (Tbl) carries one device and one
 * substance, and its measuring rows (PTbl) hold the sources these are picked from. A double click
 * on a source opens a dialog that borrows the matching input panel from the shared TfrmPromJon
 * form, fills it from the current row and, on OK, writes the row back. The editor then posts that
 * row and rescores the substances together, and ObliczKarte copies the highest-scoring source of
 * each kind to the card. The panel belongs to the other form, so each way out of the dialog has to
 * hand it back.
 */
#include "factors/radiation/ionizing/cards/ionizing_card_editor.h"

#include "core/bit_btn_with_color.h"
#include "core/delphi.h"
#include "core/number_format.h"
#include "core/window_positions.h"
#include "core/window_style.h"
#include "factors/radiation/ionizing/panels/ionizing_panel.h"
#include "factors/radiation/rules/ionizing_points.h"
#include "framework/card_dispatch.h"
#include "platform/db/dataset_delegate.h"
#include "platform/db/dataset_model.h"
#include "platform/db/error_display.h"
#include "platform/ui/help_service.h"
#include "platform/ui/prompter.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::ionizing {

namespace {

// Both tables have these columns under the same names, so ObliczKarte can copy a source to the
// card by name alone. The values are combo box indexes, with -1 for nothing chosen.
const QStringList kKolumnyUrz{u"EMAXURZ"_s, u"IMAX"_s, u"BLOKADA"_s};
// The order is significant: column i is loaded from and saved to combo box i of
// TfrmPromJon::WyborySubstancji(). Reordering one without the other would store choices in the
// wrong columns.
const QStringList kKolumnySubst{u"TYPCZYNNOSCI"_s, u"RODZPRM"_s,      u"POLOKRES"_s,
                                u"EMAXSUBST"_s,    u"ROWNWARTEKSP"_s, u"MAXZASIEGPRMBETA"_s};
// The position gives the stored kind: TYP is the index plus 1, so 1 is a device and 2 a substance.
// The dialog's combo box is filled from the same list and relies on this offset.
const QStringList kRodzaje{u"Urządzenie"_s, u"Substancja"_s};

// A null reads as -1, the index of a combo box with nothing selected. A plain asInteger could not
// tell a missing choice from the valid first entry, 0.
int liczba(const db::Dataset& D, const QString& Pole) {
    const db::Field& f = D.fieldByName(Pole);
    return f.isNull() ? -1 : f.asInteger();
}

// A card row's points: a blank while its source has no name and 0 points.
void punktyKarty(db::Field& Punkty, const QString& Nazwa) {
    // The handler outlives this call, so the column name is captured by value. Both conditions
    // must hold for a blank: a named source that scored 0 still shows "0".
    Punkty.onGetText = [Nazwa](const db::Field& f, bool) {
        const bool bez = f.dataset().fieldByName(Nazwa).asString().isEmpty() && f.asInteger() == 0;
        return bez ? u" "_s : QString::number(f.asInteger());
    };
}

// Takes the current row of P, so the caller must position the dataset first. It picks out the
// fields that the joint scoring of substances works on.
radiation::ZrodloJon zrodlo(const db::Dataset& P) {
    radiation::ZrodloJon z;
    z.Typ = liczba(P, u"TYP"_s);
    z.WartRyzyka = P.fieldByName(u"WARTRYZYKA"_s).asInteger();
    z.Grupa = liczba(P, u"GRUPA"_s);
    z.Aktyw = P.fieldByName(u"AKTYW"_s).asFloat();
    z.AktywPrzedz = liczba(P, u"AKTYWPRZEDZ"_s);
    return z;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The card editor

TEdPromJonForm::TEdPromJonForm(QWidget* parent) : TBaseForm(parent) {
    setObjectName(u"EdPromJonForm"_s);
    setWindowTitle(u"Promieniowanie jonizujące"_s);
    // The card's device and substance are those of its sources: the entry page's are not kept.
    ZachowajWpisaneBezWierszy = false;
    // The fields have to exist before zbuduj, which binds the grid columns and the summary edits
    // to them by name.
    polaTabel();
    zbuduj();
    core::CzytajRozmiarFormy(this);
}

TEdPromJonForm::~TEdPromJonForm() {
    core::ZapiszRozmiarFormy(this);
    // The dialog gives its borrowed panel back before the tables go.
    delete EdPromJonSzczForm;
    // The model is owned by a member, and members are destroyed before the child widgets.
    // Detaching it here keeps the grid from holding a model that is already gone.
    DBGridChrono->setModel(nullptr);
}

// Declares the columns of the card row and of its sources, links the two by ID and sets what an
// unfilled source row contains.
void TEdPromJonForm::polaTabel() {
    using db::FieldType;
    Tbl.setTableName(u"PPRMJON"_s);
    Tbl.addField(u"NAZWAURZ"_s, FieldType::String, TfrmPromJon::kDlugoscNazwy);
    punktyKarty(Tbl.addField(u"WARTRYZYKAURZ"_s, FieldType::SmallInt), u"NAZWAURZ"_s);
    for (const QString& n : kKolumnyUrz)
        Tbl.addField(n, FieldType::SmallInt);
    Tbl.addField(u"NAZWASUBST"_s, FieldType::String, TfrmPromJon::kDlugoscNazwy);
    punktyKarty(Tbl.addField(u"WARTRYZYKASUBST"_s, FieldType::SmallInt), u"NAZWASUBST"_s);
    Tbl.addField(u"GRUPA"_s, FieldType::SmallInt);
    Tbl.addField(u"AKTYW"_s, FieldType::Float);
    Tbl.addField(u"AKTYWPRZEDZ"_s, FieldType::SmallInt);
    for (const QString& n : kKolumnySubst)
        Tbl.addField(n, FieldType::SmallInt);
    Tbl.addField(u"PRZEKRDAWKA"_s, FieldType::SmallInt);

    PTbl.setTableName(u"PPRMJONP"_s);
    PTbl.addField(u"POMIARID"_s, FieldType::Integer).setRequired(true);
    // Turns the stored kind into its caption: 2 looks up index 1, "Substancja". The -1 of an
    // unfilled row looks up index -2, for which QList::value returns an empty string, so no range
    // check is needed.
    PTbl.addField(u"TYP"_s, FieldType::SmallInt).onGetText = [](const db::Field& f, bool) {
        return f.isNull() ? QString() : kRodzaje.value(f.asInteger() - 1);
    };
    PTbl.addField(u"NAZWA"_s, FieldType::String, TfrmPromJon::kDlugoscNazwy);
    PTbl.addField(u"WARTRYZYKA"_s, FieldType::SmallInt);
    for (const QString& n : kKolumnyUrz)
        PTbl.addField(n, FieldType::SmallInt);
    PTbl.addField(u"GRUPA"_s, FieldType::SmallInt);
    PTbl.addField(u"AKTYW"_s, FieldType::Float);
    PTbl.addField(u"AKTYWPRZEDZ"_s, FieldType::SmallInt);
    for (const QString& n : kKolumnySubst)
        PTbl.addField(n, FieldType::SmallInt);
    // POMIARID tells apart the sources of one card, and ID ties them to it. Ordering by the same
    // pair keeps row positions steady while other columns are edited, which EdytujZrodlo depends
    // on.
    PTbl.setKeyFields(u"ID;POMIARID"_s);
    PTbl.setOrderBy(u"ID, POMIARID"_s);
    PTbl.setMaster(&Tbl, u"ID"_s, u"ID"_s);
    // Leaves a row that describes no source yet: kind and choices -1, no name, 0 points.
    // typWiersza reports -1 for such a row, so the dialog opens blank and OK fills this row in.
    NumerujWierszePTbl([](db::Dataset& P, int) {
        P.fieldByName(u"TYP"_s).setAsInteger(-1);
        P.fieldByName(u"NAZWA"_s).setAsString(QString());
        P.fieldByName(u"WARTRYZYKA"_s).setAsInteger(0);
        P.fieldByName(u"AKTYW"_s).setAsFloat(0);
        for (const QString& n : kKolumnyUrz + kKolumnySubst + QStringList{u"GRUPA"_s, u"AKTYWPRZEDZ"_s})
            P.fieldByName(n).setAsInteger(-1);
    });
}

// Builds the sources grid and, below it, the read-only summary of the card's device and substance.
void TEdPromJonForm::zbuduj() {
    auto* gora = new QWidget;
    gora->setObjectName(u"pSzczegoly"_s);
    auto* gl = new QVBoxLayout(gora);
    gl->setContentsMargins(0, 0, 0, 0);
    gl->addWidget(new QLabel(u"Szczegółowe dane pomiarowe"_s, gora));
    DBGridChrono = new QTableView(gora);
    DBGridChrono->setObjectName(u"DBGridChrono"_s);
    DBGridChrono->setToolTip(u"Aby dodać, edytować dane kliknij dwukrotnie na wybrany wiersz tabeli"_s);
    m_model = std::make_unique<db::DatasetModel>(&PTbl);
    db::GridColumn nr = db::gridColumn(u"POMIARID"_s, u"Num.\npom."_s, 5);
    nr.color = ui::toQColor(65535);
    m_model->setColumns({nr, db::gridColumn(u"TYP"_s, u"Rodzaj źródła promieniowania"_s, 14, true),
                         db::gridColumn(u"NAZWA"_s, u"Nazwa źródła promieniowania"_s, 32, true),
                         db::gridColumn(u"WARTRYZYKA"_s, u"Wartość potencjalnego ryzyka zawodowego"_s, 12, true)});
    db::attachDatasetView(DBGridChrono, m_model.get());
    // Mouse events of a scroll area arrive at its viewport, not at the view itself, so the filter
    // has to be installed there.
    DBGridChrono->viewport()->installEventFilter(this);
    gl->addWidget(DBGridChrono, 1);
    DodajNaStronie(gora, 1);

    // The summary: the card's device and substance.
    auto* suma = new QWidget;
    suma->setObjectName(u"pSuma"_s);
    suma->setToolTip(u"Zbiorcze zestawienie wyników pomiarów"_s);
    auto* g = new QGridLayout(suma);
    g->setContentsMargins(0, 0, 0, 0);
    g->addWidget(new QLabel(u"Źródło promieniowania jonizującego"_s, suma), 0, 0, 1, 3);
    // Counts grid columns: first for the three headings in row 1, then restarted at 1 for each
    // source line, whose caption takes column 0.
    int k = 0;
    for (const QString& t : {u"Rodzaj"_s, u"Nazwa"_s, u"Wartość potencjalnego ryzyka zawodowego"_s})
        g->addWidget(new QLabel(t, suma), 1, k++);
    // One summary line per kind: its caption, then the card columns with the name and the points.
    // A line needs no other code, as the edits are made and bound from these names.
    const struct {
        QString opis, nazwa, punkty;
    } wiersze[] = {{u"Urządzenie"_s, u"NAZWAURZ"_s, u"WARTRYZYKAURZ"_s},
                   {u"Substancja"_s, u"NAZWASUBST"_s, u"WARTRYZYKASUBST"_s}};
    int r = 2;
    for (const auto& w : wiersze) {
        g->addWidget(new QLabel(w.opis, suma), r, 0);
        k = 1;
        for (const QString& kol : {w.nazwa, w.punkty}) {
            auto* e = new QLineEdit(suma);
            e->setObjectName(u"dbe"_s + kol);
            e->setReadOnly(true);
            QFont f = e->font();
            f.setBold(true);
            e->setFont(f);
            // The edits show card fields and are read-only: their values come from the sources
            // through ObliczKarte and are not typed in.
            PowiazEdycje(e, Tbl, kol);
            g->addWidget(e, r, k++);
        }
        ++r;
    }
    DodajNaStronie(suma);
    DescrData->show();
}

bool TEdPromJonForm::eventFilter(QObject* watched, QEvent* event) {
    if (DBGridChrono && watched == DBGridChrono->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        db::guarded([this] { EdytujZrodlo(); }, this);
        // The event ends here, so the grid does not also act on the double click with its own
        // handling.
        return true;
    }
    return TBaseForm::eventFilter(watched, event);
}

// Empties the card's result for the chosen kinds. The card is put into edit mode and left there
// without a post. An empty name with 0 points makes the points show as blank, through the handler
// set in punktyKarty.
void TEdPromJonForm::wyczyscWynik(bool Urzadzenie, bool Substancja) {
    if (!Tbl.isEditing()) Tbl.edit();
    if (Urzadzenie) {
        Tbl.fieldByName(u"NAZWAURZ"_s).setAsString(QString());
        Tbl.fieldByName(u"WARTRYZYKAURZ"_s).setAsInteger(0);
        for (const QString& n : kKolumnyUrz)
            Tbl.fieldByName(n).setAsInteger(-1);
    }
    if (Substancja) {
        Tbl.fieldByName(u"NAZWASUBST"_s).setAsString(QString());
        Tbl.fieldByName(u"WARTRYZYKASUBST"_s).setAsInteger(0);
        Tbl.fieldByName(u"AKTYW"_s).setAsFloat(0);
        for (const QString& n : kKolumnySubst + QStringList{u"GRUPA"_s, u"AKTYWPRZEDZ"_s})
            Tbl.fieldByName(n).setAsInteger(-1);
    }
}

void TEdPromJonForm::FormShow() {
    TBaseForm::FormShow();
    // The old result is dropped only when the card may be changed. A read-only card, or one opened
    // with another status, shows its stored values.
    if ((Status == 0 || Status == 1) && !TylkoDoOdczytu() && Tbl.isOpen() && !Tbl.isEmpty()) {
        wyczyscWynik(true, true);
        // A card that already has sources (copied with its measurement) shows their result.
        if (PTbl.isOpen() && !PTbl.isEmpty()) PrzeliczKarte();
    }
    OdswiezEdycje();
}

// Derives the card's device and substance entirely from its sources, one best source for each
// kind. Without an open card row, or in read-only mode, the data stays as it is and only the
// status text and the edits are refreshed.
void TEdPromJonForm::ObliczKarte() {
    BladDanych = false;
    const bool karta = Tbl.isOpen() && !Tbl.isEmpty() && !TylkoDoOdczytu();
    // Starting below 0 lets a source with 0 points still be chosen when it is the only one of its
    // kind.
    int najUrz = -1, najSubst = -1;
    if (karta && PTbl.isOpen()) {
        // The result is the sources' best of each kind: a kind without a source has none (a
        // device or substance no longer among the sources is not left on the card).
        bool Urz = false, Subst = false;
        for (int r = 0; r < PTbl.recordCount(); ++r) {
            // Reads the column by row number, so this first pass finds out which kinds occur
            // without moving the current row.
            const int typ = PTbl.valueAt(r, PTbl.fieldByName(u"TYP"_s).index()).toInt();
            Urz = Urz || typ == 1;
            Subst = Subst || typ == 2;
        }
        if (!Urz || !Subst) wyczyscWynik(!Urz, !Subst);
        for (int r = 0; r < PTbl.recordCount(); ++r) {
            // liczba and fieldByName read the current row, so each source is made current for the
            // length of the callback.
            PTbl.withRow(r, [&] {
                const int typ = liczba(PTbl, u"TYP"_s);
                const int pkt = PTbl.fieldByName(u"WARTRYZYKA"_s).asInteger();
                // Copies the source at hand to the card. Only the name and points columns differ
                // between the tables, so they are passed in, and the rest go across under their
                // own names.
                const auto przepisz = [this](const QString& Nazwa, const QString& Punkty, const QStringList& Pola) {
                    if (!Tbl.isEditing()) Tbl.edit();
                    Tbl.fieldByName(Nazwa).setAsString(PTbl.fieldByName(u"NAZWA"_s).asString());
                    Tbl.fieldByName(Punkty).setAsInteger(PTbl.fieldByName(u"WARTRYZYKA"_s).asInteger());
                    for (const QString& n : Pola)
                        Tbl.fieldByName(n).setValue(PTbl.fieldByName(n).value());
                };
                // The comparison is strict, so of equal scores the first in row order stays.
                // Devices with 3, 5 and 5 points put the second one on the card.
                if (typ == 1 && pkt > najUrz) {
                    najUrz = pkt;
                    przepisz(u"NAZWAURZ"_s, u"WARTRYZYKAURZ"_s, kKolumnyUrz);
                } else if (typ == 2 && pkt > najSubst) {
                    najSubst = pkt;
                    przepisz(u"NAZWASUBST"_s, u"WARTRYZYKASUBST"_s,
                             kKolumnySubst + QStringList{u"GRUPA"_s, u"AKTYW"_s, u"AKTYWPRZEDZ"_s});
                }
            });
        }
    }
    TekstStatusu = u"Wykonano obliczenia na danych szczegółowych.  "_s;
    if (BladDanych) TekstStatusu += u"Stwierdzono błąd w danych pomiarowych.  "_s;
    OdswiezEdycje();
}

// Runs the dialog for the current source, then brings the points of the card's substances up to
// date, since a change to one of them can alter the others.
void TEdPromJonForm::EdytujZrodlo() {
    if (TylkoDoOdczytu() || !PTbl.isOpen() || !Tbl.isOpen() || Tbl.isEmpty()) return;
    // Made on first use and kept for later double clicks. WykonajForm resets its state at each
    // opening.
    if (!EdPromJonSzczForm) EdPromJonSzczForm = new TEdPromJonSzczForm(this);
    if (EdPromJonSzczForm->WykonajForm() != 1) return;
    // The dialog fills the row but does not post it. It is posted here, before the bookmark is
    // taken and the rows are walked.
    if (PTbl.isEditing()) PTbl.post();
    const db::Bookmark zakladka = PTbl.bookmark();
    QList<radiation::ZrodloJon> zrodla;
    // Collected in row order and without gaps, devices included, so that index r in the list is
    // also row r of the table when the results are written back.
    for (int r = 0; r < PTbl.recordCount(); ++r)
        PTbl.withRow(r, [&] { zrodla << zrodlo(PTbl); });
    if (radiation::PolaczSubstancje(zrodla)) {
        for (int r = 0; r < zrodla.size(); ++r) {
            // Devices are passed over: only substance rows take the recalculated points and
            // AKTYWPRZEDZ.
            if (zrodla[r].Typ != 2) continue;
            PTbl.moveTo(r);
            PTbl.edit();
            PTbl.fieldByName(u"WARTRYZYKA"_s).setAsInteger(zrodla[r].WartRyzyka);
            PTbl.fieldByName(u"AKTYWPRZEDZ"_s).setAsInteger(zrodla[r].AktywPrzedz);
            PTbl.post();
        }
    }
    // The loop above moves through the rows, so this returns the user to the source just edited.
    PTbl.gotoBookmark(zakladka);
}

// ---------------------------------------------------------------------------------------------
// The source dialog

TEdPromJonSzczForm::TEdPromJonSzczForm(QWidget* parent) : QDialog(parent) {
    setObjectName(u"EdPromJonSzczForm"_s);
    setWindowTitle(u"Promieniowanie jonizujące"_s);
    // Gives a title bar without the usual close button. Escape still closes the dialog through
    // reject, and so passes through done like the two buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    ui::setHelpContext(this, KontekstPomocy);
    core::ustawKolor(this, framework::TBaseForm::KolorFormy);
    setAutoFillBackground(true);
    auto* l = new QVBoxLayout(this);
    auto* gora = new QHBoxLayout;
    gora->addWidget(new QLabel(u"Rodzaj źródła promieniowania jonizującego: "_s, this));
    cbTyp = new QComboBox(this);
    cbTyp->setObjectName(u"cbTyp"_s);
    cbTyp->addItems(kRodzaje);
    cbTyp->setCurrentIndex(-1);
    gora->addWidget(cbTyp, 1);
    l->addLayout(gora);
    pcPromJon = new QTabWidget(this);
    pcPromJon->setObjectName(u"pcPromJon"_s);
    tsPromJon = new QWidget;
    tsPromJon->setObjectName(u"tsPromJon"_s);
    tsPromJon->setAutoFillBackground(true);
    core::ustawKolor(tsPromJon, framework::TBaseForm::KolorFormy);
    // A layout made with a parent installs itself on that widget. cbTypChange later casts it back
    // to QGridLayout to place the borrowed panel.
    new QGridLayout(tsPromJon);
    pcPromJon->addTab(tsPromJon, QString());
    l->addWidget(pcPromJon, 1);
    auto* dol = new QHBoxLayout;
    dol->addStretch(1);
    IgnoreBtn = core::przycisk(this, u"IgnoreBtn"_s, u"Rezygnuj"_s);
    OKBtn = core::przycisk(this, u"OKBtn"_s, u"Ok"_s);
    dol->addWidget(IgnoreBtn);
    dol->addWidget(OKBtn);
    l->addLayout(dol);
    // activated fires only on a user's choice, not on setCurrentIndex. WykonajForm therefore calls
    // cbTypChange itself after selecting the stored kind.
    connect(cbTyp, &QComboBox::activated, this, db::guard([this] { cbTypChange(); }, this));
    connect(OKBtn, &QPushButton::clicked, this, db::guard([this] { OKBtnClick(); }, this));
    connect(IgnoreBtn, &QPushButton::clicked, this, db::guard([this] { IgnoreBtnClick(); }, this));
    resize(620, 520);
}

TEdPromJonSzczForm::~TEdPromJonSzczForm() {
    // A panel still inside the dialog would be deleted with it as a child widget, although it
    // belongs to TfrmPromJon.
    oddajPanel();
}

// Prefers the card editor the framework currently reports and falls back to the dialog's parent.
// The result is null when neither is a TEdPromJonForm, so callers check it or call typWiersza
// first.
TEdPromJonForm* TEdPromJonSzczForm::edytor() const {
    if (auto* e = qobject_cast<TEdPromJonForm*>(framework::EdytorKarty())) return e;
    return qobject_cast<TEdPromJonForm*>(parentWidget());
}

// Gives -1 whenever there is no stored kind: no editor, a closed or empty table, a null TYP or an
// unfilled row. A result of 1 or 2 thus also proves that edytor() is not null, which WykonajForm
// uses.
int TEdPromJonSzczForm::typWiersza() const {
    TEdPromJonForm* e = edytor();
    if (!e || !e->PTbl.isOpen() || e->PTbl.isEmpty()) return -1;
    const db::Field& t = e->PTbl.fieldByName(u"TYP"_s);
    return t.isNull() ? -1 : t.asInteger();
}

// Prepares the shared form for the current source, runs the dialog modally and returns Wynik.
// EdytujZrodlo carries on only when that is 1.
int TEdPromJonSzczForm::WykonajForm() {
    m_rodzic = nullptr;
    PierwszaZmiana = true;
    Wynik = 2;
    TfrmPromJon& f = TfrmPromJon::Forma();
    const int typ = typWiersza();
    if (typ == 1 || typ == 2) {
        const db::Dataset& P = edytor()->PTbl;
        {
            const QSignalBlocker b(cbTyp);
            cbTyp->setCurrentIndex(typ - 1);
        }
        // Must come before the fields are filled: it brings in the panel and switches OcenaAktywna
        // off. The combo box already matches the row's kind here, so it neither asks nor clears
        // anything.
        cbTypChange();
        const auto ustaw = [&P](QComboBox* c, const QString& Pole) {
            // With signals blocked, the handlers of the choices do not run while the form is only
            // partly filled from the row.
            const QSignalBlocker b(c);
            c->setCurrentIndex(liczba(P, Pole));
        };
        if (typ == 1) {
            f.eNazwaUrz->setText(P.fieldByName(u"NAZWA"_s).asString());
            f.eWartRyzykaUrz->setText(QString::number(P.fieldByName(u"WARTRYZYKA"_s).asInteger()));
            ustaw(f.cbEmaxUrz, u"EMAXURZ"_s);
            ustaw(f.cbImax, u"IMAX"_s);
            ustaw(f.cbBlokada, u"BLOKADA"_s);
        } else {
            f.eNazwaSubst->setText(P.fieldByName(u"NAZWA"_s).asString());
            f.eWartRyzykaSubst->setText(QString::number(P.fieldByName(u"WARTRYZYKA"_s).asInteger()));
            ustaw(f.cbGrupa, u"GRUPA"_s);
            f.eAktyw->setText(core::FormatujLiczbe(P.fieldByName(u"AKTYW"_s).asFloat()));
            f.AktywPrzedz = liczba(P, u"AKTYWPRZEDZ"_s);
            const auto c = f.WyborySubstancji();
            for (size_t i = 0; i < c.size(); ++i)
                ustaw(c[i], kKolumnySubst[qsizetype(i)]);
        }
    } else {
        {
            const QSignalBlocker b(cbTyp);
            cbTyp->setCurrentIndex(-1);
        }
        // An unfilled row borrows no panel yet. The form is cleared of the values from its
        // previous use, and the panel arrives once the user picks a kind.
        f.Wyczysc();
    }
    exec();
    return Wynik;
}

// Swaps the borrowed panel to suit the chosen kind. If the row already holds the other kind, the
// user confirms first that its data will be lost.
void TEdPromJonSzczForm::cbTypChange() {
    TfrmPromJon& f = TfrmPromJon::Forma();
    const int typ = typWiersza();
    // Compares the combo index plus 1 with the stored kind: for a device row (1), picking
    // "Substancja" gives 1 + 1 = 2 and asks. An unfilled row has nothing to lose and does not ask.
    if (typ != -1 && PierwszaZmiana && cbTyp->currentIndex() + 1 != typ) {
        if (ui::prompter().yesNo(u"Zmiana źródła ?"_s,
                                 u"Wykryto zmianę źródła. Dane zostaną utracone.  Jesteś pewien, że chcesz zmienić "
                                 u"rodzaj źródła?"_s,
                                 ui::Answer::Yes, this) != ui::Answer::Yes) {
            // On refusal the old kind is selected again and the panel stays in place with its
            // values. PierwszaZmiana is still true, so the next attempt asks again.
            const QSignalBlocker b(cbTyp);
            cbTyp->setCurrentIndex(typ - 1);
            return;
        }
        // Once the change is accepted and the form cleared, later switches in the same opening go
        // through without a question.
        PierwszaZmiana = false;
        f.Wyczysc();
    }
    // The previous panel goes back first, since m_panel, m_rodzic and m_widoczny can remember only
    // one at a time.
    oddajPanel();
    f.OcenaAktywna = false;
    QGroupBox* g = cbTyp->currentIndex() == 0 ? f.gbPromJonUrz : cbTyp->currentIndex() == 1 ? f.gbPromJonSubst : nullptr;
    if (!g) return;
    m_panel = g;
    // The page and the visibility are noted before setParent, which changes both. isVisibleTo
    // tells whether the panel would show on its page even while that page itself is hidden.
    m_rodzic = g->parentWidget();
    m_widoczny = g->isVisibleTo(m_rodzic);
    g->setParent(tsPromJon);
    static_cast<QGridLayout*>(tsPromJon->layout())->addWidget(g, 0, 0);
    g->setEnabled(true);
    // Enabling the group box does not enable children that were disabled individually, so each
    // descendant is enabled as well.
    for (QWidget* w : g->findChildren<QWidget*>())
        w->setEnabled(true);
    // setParent hides a widget, so the panel has to be shown again in its new place.
    g->show();
    pcPromJon->setTabText(0, g->title());
    f.lUwagaUrz->hide();
    f.lUwagaSubst->hide();
}

// Returns the borrowed panel to its page. It can be called repeatedly: m_panel is cleared at once,
// so the destructor does nothing after done has already given the panel back.
void TEdPromJonSzczForm::oddajPanel() {
    if (!m_panel) return;
    QGroupBox* g = m_panel;
    m_panel = nullptr;
    g->hide();
    if (!m_rodzic) return;
    g->setParent(m_rodzic);
    // A page of the session window lays its panel out in the middle of its grid.
    if (auto* l = qobject_cast<QGridLayout*>(m_rodzic->layout())) l->addWidget(g, 0, 0, Qt::AlignCenter);
    // Comes last because setParent has hidden the panel. It restores the state noted when the
    // panel was borrowed.
    g->setVisible(m_widoczny);
}

// Checks that the chosen kind is completely described, then writes it to the current source row. A
// failed check returns without touching the row and leaves the dialog open for correction.
void TEdPromJonSzczForm::OKBtnClick() {
    Wynik = 1;
    const int rodzaj = cbTyp->currentIndex();
    if (rodzaj < 0) return;
    TfrmPromJon& f = TfrmPromJon::Forma();
    double aktyw = 0;
    if (rodzaj == 1) {
        const std::optional<double> a = core::TryStrToFloat(f.eAktyw->text());
        if (!a) {
            ui::prompter().error(ui::programTitle(), u" Niepoprawna liczba !!!"_s, this);
            f.eAktyw->setFocus();
            return;
        }
        aktyw = *a;
        // An activity of 0 counts as not given. For the choices only a negative index is missing,
        // as 0 is the first entry.
        bool brak = f.eNazwaSubst->text().isEmpty() || f.cbGrupa->currentIndex() < 0 || aktyw == 0;
        for (QComboBox* c : f.WyborySubstancji())
            brak = brak || c->currentIndex() < 0;
        if (brak) {
            ui::prompter().message(
                u" Uwaga: Nie wszystkie parametry dla substancji promieniotwórczej zostały określone"_s, this);
            return;
        }
    } else if (f.eNazwaUrz->text().isEmpty() || f.cbEmaxUrz->currentIndex() < 0 || f.cbImax->currentIndex() < 0 ||
               f.cbBlokada->currentIndex() < 0) {
        ui::prompter().message(u" Uwaga: Nie wszystkie parametry dla urządzenia zostały określone"_s, this);
        return;
    }
    TEdPromJonForm* e = edytor();
    if (!e) return;
    db::Dataset& P = e->PTbl;
    // The current source is written over; a row added in the grid without a kind yet is filled
    // (a new one beside it would stay empty on the card).
    if (P.isEmpty())
        P.append();
    else if (!P.isEditing())
        P.edit();
    // The points are taken from the form as displayed, and text that is not a whole number counts
    // as 0.
    const auto punkty = [](const QLineEdit* l) { return core::TryStrToInt(l->text()).value_or(0); };
    P.fieldByName(u"TYP"_s).setAsInteger(rodzaj + 1);
    if (rodzaj == 1) {
        // Cut to the length the NAZWA column was declared with.
        P.fieldByName(u"NAZWA"_s).setAsString(f.eNazwaSubst->text().left(TfrmPromJon::kDlugoscNazwy));
        P.fieldByName(u"WARTRYZYKA"_s).setAsInteger(punkty(f.eWartRyzykaSubst));
        P.fieldByName(u"GRUPA"_s).setAsInteger(f.cbGrupa->currentIndex());
        P.fieldByName(u"AKTYW"_s).setAsFloat(aktyw);
        P.fieldByName(u"AKTYWPRZEDZ"_s).setAsInteger(f.AktywPrzedz);
        const auto c = f.WyborySubstancji();
        for (size_t i = 0; i < c.size(); ++i)
            P.fieldByName(kKolumnySubst[qsizetype(i)]).setAsInteger(c[i]->currentIndex());
        // The other kind's columns are set back to -1, so a source changed from device to
        // substance keeps no device choices. The other branch does the same for the substance
        // columns.
        for (const QString& n : kKolumnyUrz)
            P.fieldByName(n).setAsInteger(-1);
    } else {
        P.fieldByName(u"NAZWA"_s).setAsString(f.eNazwaUrz->text().left(TfrmPromJon::kDlugoscNazwy));
        P.fieldByName(u"WARTRYZYKA"_s).setAsInteger(punkty(f.eWartRyzykaUrz));
        P.fieldByName(u"EMAXURZ"_s).setAsInteger(f.cbEmaxUrz->currentIndex());
        P.fieldByName(u"IMAX"_s).setAsInteger(f.cbImax->currentIndex());
        P.fieldByName(u"BLOKADA"_s).setAsInteger(f.cbBlokada->currentIndex());
        P.fieldByName(u"GRUPA"_s).setAsInteger(-1);
        P.fieldByName(u"AKTYW"_s).setAsFloat(0);
        P.fieldByName(u"AKTYWPRZEDZ"_s).setAsInteger(-1);
        for (const QString& n : kKolumnySubst)
            P.fieldByName(n).setAsInteger(-1);
    }
    accept();
}

// Nothing has been written to the source row by this point, and a result of 2 makes EdytujZrodlo
// stop before posting or rescoring.
void TEdPromJonSzczForm::IgnoreBtnClick() {
    Wynik = 2;
    reject();
}

void TEdPromJonSzczForm::done(int r) {
    // However the dialog closes: the notes come back and the panel goes back where it was.
    TfrmPromJon& f = TfrmPromJon::Forma();
    f.lUwagaUrz->show();
    f.lUwagaSubst->show();
    oddajPanel();
    // Called last, because it ends the modal loop: when exec returns to WykonajForm, the panel is
    // already back on its page.
    QDialog::done(r);
}

} // namespace kelm::ionizing
