/*
 * Runs the common card editor: a modal dialog over a card row (Tbl), its optional rows (PTbl) and
 * sub-rows (PPTbl), together with the session factor's row in the shared main data. WykonajForm
 * opens the tables and shows the dialog. Posting or deleting a row then triggers a recalculation
 * through steps that concrete editors fill in. Changes stay cached in the datasets until
 * zapiszWszystko writes all the tables together, and TblAfterCancel drops them. A small two-button
 * question, TInfoForm, supports the save.
 */
#include "framework/card_editor.h"

#include "core/utils.h"

#include "core/access_rights.h"
#include "core/bit_btn_with_color.h"
#include "core/delphi.h"
#include "core/main_data.h"
#include "core/memo_window.h"
#include "core/program_state.h"
#include "core/report_data.h"
#include "core/utils.h"
#include "core/widget_utils.h"
#include "core/window_positions.h"
#include "core/window_style.h"
#include "platform/db/dataset_model.h"
#include "platform/db/error_display.h"
#include "platform/db/transaction.h"
#include "platform/ui/form_end.h"
#include "platform/ui/help_service.h"
#include "platform/ui/prompter.h"
#include "platform/ui/tcolor.h"

#include <QAbstractItemView>
#include <stdexcept>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::framework {

namespace {

using core::przycisk;
using core::ustawKolor;

// This dataset belongs to the main data and is shared, so the editor must give it back closed and
// without its condition, as zamknijTabele does.
db::Dataset& pczynses() {
    return core::MainData().PCzynSesTbl;
}

// The measurement date counts as empty when it is NULL or the empty date (day 0).
bool pustaData(const db::Field& f) {
    return f.isNull() || f.asDate() == core::toQDate(0);
}

const QString kTekstPoOtwarciu =
    u"Od momentu otwarcia formularza karty pomiarowej nie wykonano żadnej operacji na danych szczegółowych."_s;

} // namespace

// ---------------------------------------------------------------------------------------
// Creation

TBaseForm::TBaseForm(QWidget* parent) : QDialog(parent) {
    setObjectName(u"BaseForm"_s);
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    ustawKolor(this, KolorFormy);
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(u"Panel1"_s);
    Panel1->setFixedHeight(42);
    auto* gora = new QHBoxLayout(Panel1);
    gora->setContentsMargins(4, 2, 4, 2);
    PanelInfo = new QFrame(Panel1);
    PanelInfo->setObjectName(u"PanelInfo"_s);
    PanelInfo->setFrameShape(QFrame::Panel);
    PanelInfo->setFrameShadow(QFrame::Sunken);
    auto* info = new QHBoxLayout(PanelInfo);
    info->setContentsMargins(4, 2, 4, 2);
    LabelCardNum = new QLabel(u"nr karty:"_s, PanelInfo);
    LabelCardNum->setObjectName(u"LabelCardNum"_s);
    eNrKartyPom = new QLineEdit(PanelInfo);
    eNrKartyPom->setObjectName(u"eNrKartyPom"_s);
    eNrKartyPom->setFixedWidth(80);
    // Leaving the field is noticed in eventFilter, which checks the number and passes it to the
    // session factor's row.
    eNrKartyPom->installEventFilter(this);
    info->addWidget(LabelCardNum);
    info->addWidget(eNrKartyPom);
    OKBtn = przycisk(Panel1, u"OKBtn"_s, u"Ok"_s);
    OKBtn->setDefault(true);
    OKBtn->SetLayout(core::TBitBtnWithColor::blGlyphTop);
    IgnoreBtn = przycisk(Panel1, u"IgnoreBtn"_s, u"Rezygnuj"_s);
    gora->addWidget(PanelInfo);
    gora->addStretch(1);
    gora->addWidget(OKBtn);
    gora->addWidget(IgnoreBtn);
    uklad->addWidget(Panel1);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(u"PageControl1"_s);
    // Tabs on the window's colour, captions centred.
    PageControl1->tabBar()->setStyleSheet(u"QTabBar::tab { background: #CEE3CE; padding: 3px 12px; }"_s);
    TabSheet1 = new QWidget(PageControl1);
    TabSheet1->setObjectName(u"TabSheet1"_s);
    m_strona = new QVBoxLayout(TabSheet1);
    PanelDol = new QFrame(TabSheet1);
    PanelDol->setObjectName(u"PanelDol"_s);
    auto* dol = new QVBoxLayout(PanelDol);
    dol->setContentsMargins(0, 0, 0, 0);
    DescrData = new QPlainTextEdit(PanelDol);
    DescrData->setObjectName(u"DescrData"_s);
    DescrData->setReadOnly(true);
    DescrData->setToolTip(u"Interpretacja poprawności wprowadzonych danych"_s);
    QFont kurier(u"Courier New"_s);
    kurier.setStyleHint(QFont::Monospace);
    DescrData->setFont(kurier);
    QPalette niebieski = DescrData->palette();
    niebieski.setColor(QPalette::Text, Qt::blue);
    DescrData->setPalette(niebieski);
    DescrData->setMaximumHeight(90);
    DescrData->hide();
    dol->addWidget(DescrData);
    m_strona->addStretch(0);
    m_strona->addWidget(PanelDol);
    PageControl1->addTab(TabSheet1, u"Pomiary"_s);
    uklad->addWidget(PageControl1, 1);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(u"StatusBar1"_s);
    uklad->addWidget(StatusBar1);

    // Every card row carries its session factor's id, session and factor; every row and sub-row
    // its card's id.
    Tbl.setObjectName(u"Tbl"_s);
    Tbl.addField(u"IDSESJAPOM"_s, db::FieldType::Integer);
    Tbl.addField(u"ID"_s, db::FieldType::Integer);
    Tbl.addField(u"IDCZYNN"_s, db::FieldType::Integer);
    PTbl.setObjectName(u"PTbl"_s);
    PTbl.addField(u"ID"_s, db::FieldType::Integer);
    PPTbl.setObjectName(u"PPTbl"_s);
    PPTbl.addField(u"ID"_s, db::FieldType::Integer);
    // These hooks form a chain: a posted or deleted sub-row recalculates its row, and a posted or
    // deleted row recalculates the card. Replacing one of them in an editor cuts the chain at that
    // point unless the new hook calls the same method.
    PTbl.afterPost = [this](db::Dataset&) { PTblAfterPost(); };
    PTbl.beforeDelete = [this](db::Dataset&) { PTblBeforeDelete(); };
    PTbl.afterDelete = [this](db::Dataset&) { PTblAfterDelete(); };
    PPTbl.afterPost = [this](db::Dataset&) { PPTblAfterPost(); };
    PPTbl.afterDelete = [this](db::Dataset&) { PPTblAfterDelete(); };
    Tbl.beforeInsert = [this](db::Dataset&) { TblBeforeInsert(); };
    Tbl.beforeDelete = [this](db::Dataset&) { TblBeforeDelete(); };
    Tbl.afterDelete = [this](db::Dataset&) { TblAfterDelete(); };

    connect(OKBtn, &QPushButton::clicked, this, db::guard([this] { OKBtnClick(); }, this));
    connect(IgnoreBtn, &QPushButton::clicked, this, db::guard([this] { IgnoreBtnClick(); }, this));
    PageControl1->setCurrentWidget(TabSheet1);
    resize(760, 560);
}

TBaseForm::~TBaseForm() {
    ui::endQuietly(this);
    m_edycje.clear();
    // WykonajForm closes the tables itself on the normal path; closing them here too covers an
    // exception that left it early.
    zamknijTabele();
}

void TBaseForm::NumerujWierszePTbl(std::function<void(db::Dataset&, int)> Domyslne) {
    // The card's rows keep their numbers when a row in the middle is deleted: a new row takes the
    // largest number in use + 1, never the count + 1 (which a stored row may already carry).
    PTbl.beforeInsert = [this](db::Dataset& P) {
        // The number is taken before the insert, while the new row is not yet among those counted.
        // With rows 1, 2 and 4 stored, the next is 5; count + 1 would give 4, which is taken.
        const int Kolumna = P.fieldByName(u"POMIARID"_s).index();
        QList<int> Numery;
        for (int i = 0; i < P.recordCount(); ++i)
            Numery << P.valueAt(i, Kolumna).toInt();
        m_nastepnyNumerPTbl = core::NastepnyNumer(Numery);
    };
    PTbl.onNewRecord = [this, Domyslne = std::move(Domyslne)](db::Dataset& P) {
        P.fieldByName(u"ID"_s).setAsInteger(Tbl.fieldByName(u"ID"_s).asInteger());
        P.fieldByName(u"POMIARID"_s).setAsInteger(m_nastepnyNumerPTbl);
        // Runs last, so an editor's defaults can rely on the card id and number already being set.
        if (Domyslne) Domyslne(P, m_nastepnyNumerPTbl);
    };
}

void TBaseForm::DodajNaStronie(QWidget* Widget, int Stretch) {
    Widget->setParent(TabSheet1);
    // Inserting just before PanelDol keeps that panel at the bottom and leaves the added widgets
    // in the order of the calls.
    m_strona->insertWidget(m_strona->indexOf(PanelDol), Widget, Stretch);
}

bool TBaseForm::TylkoDoOdczytu() const {
    // m_prawo is settled in WykonajForm once the factor's access group is known, so an answer
    // taken before that, for example in a constructor, says nothing about this card.
    return !core::PelnePrawo(m_prawo);
}

// ---------------------------------------------------------------------------------------
// Opening

bool TBaseForm::WykonajForm(bool UzywaPTbl_, bool UzywaPPTbl_, int IdPCzynSes_, int IdSesji_,
                            int KodCzynnika_, int KontekstPomocy) {
    UzywaPTbl = UzywaPTbl_;
    UzywaPPTbl = UzywaPPTbl_;
    IdPCzynSes = IdPCzynSes_;
    IdSesji = IdSesji_;
    KodCzynnika = KodCzynnika_;
    ui::setHelpContext(this, KontekstPomocy);
    ZachowajPozycje = true;
    // Cleared ahead of PrzygotujTabele. An editor that sets it there takes over positioning Tbl,
    // and the search for the card row and the adding of a missing one are both skipped.
    TblUstawiona = false;
    m_zapisana = false;

    core::TMainData& md = core::MainData();
    db::Database& karty = md.Karty();
    md.PNazwCzynTbl.close();
    db::Dataset& p = md.PCzynSesTbl;
    // Reopening drops whatever an earlier editor left cached.
    p.close();
    p.setCondition(u"ID = :ID"_s, {{u"ID"_s, IdPCzynSes}});
    p.open(karty);
    // Without the session factor's row there is nothing to edit. The warning uses the parent
    // window because this dialog is not shown yet.
    if (!p.locate(u"ID"_s, IdPCzynSes)) {
        p.close();
        ui::prompter().warning(u"Uwaga"_s, u"Nie ma w bazie danych pomiaru tego czynnika w sesji."_s,
                               parentWidget());
        return false;
    }
    md.PNazwCzynTbl.open(karty);
    const QString grupa = md.PNazwCzynTbl.isEmpty()
                              ? QString()
                              : md.PNazwCzynTbl.fieldByName(u"GRUPADOSTEP"_s).asString().trimmed();
    // The right has to be known from here on: it decides below whether a missing card row may be
    // added and whether the widgets are locked.
    m_prawo = core::Prawa().DajPrawoCzynnika(grupa);

    // Card number: a card without one takes the session factor's own id.
    const int nr = p.fieldByName(u"NRKARTYPOM"_s).asInteger();
    eNrKartyPom->setText(QString::number(nr == 0 ? IdPCzynSes : nr));
    // Puts the substituted number into the dataset as well as on screen. With IdPCzynSes 512 and a
    // stored 0, the field shows 512 and NRKARTYPOM becomes 512, to be written when the card is
    // saved.
    if (nr == 0) eNrKartyPomExit();
    CzasEksp = p.fieldByName(u"CZASEKSP"_s).asFloat();
    Status = p.fieldByName(u"STATUS"_s).asInteger();

    // The card's rows: those of this session factor unless the editor chose otherwise.
    const db::Params id{{u"ID"_s, IdPCzynSes}};
    if (Tbl.condition().isEmpty()) Tbl.setCondition(u"ID = :ID"_s, id);
    if (PTbl.condition().isEmpty()) PTbl.setCondition(u"ID = :ID"_s, id);
    if (PPTbl.condition().isEmpty()) PPTbl.setCondition(u"ID = :ID"_s, id);
    // The last chance for an editor to change conditions or open a table in its own way; a table
    // it has already opened is left as it is below.
    PrzygotujTabele();
    if (!Tbl.isOpen()) Tbl.open(karty);
    // A user without full right gets no new row, so Tbl may stay empty for the whole run. That is
    // why later steps test isEmpty() before they edit it.
    if (!TblUstawiona && !Tbl.locate(u"ID"_s, IdPCzynSes) && !TylkoDoOdczytu()) {
        // A card without its row gets one, written with the card.
        Tbl.append();
        Tbl.fieldByName(u"ID"_s).setAsInteger(IdPCzynSes);
        Tbl.fieldByName(u"IDSESJAPOM"_s).setAsInteger(p.fieldByName(u"IDSESJAPOM"_s).asInteger());
        Tbl.fieldByName(u"IDCZYNN"_s).setAsInteger(p.fieldByName(u"IDCZYNN"_s).asInteger());
        Tbl.post();
    }
    core::UstawFormatyTabeli(Tbl);
    if (UzywaPTbl) {
        if (!PTbl.isOpen()) PTbl.open(karty);
        core::UstawFormatyTabeliMax(PTbl);
    }
    if (UzywaPPTbl) {
        if (!PPTbl.isOpen()) PPTbl.open(karty);
        core::UstawFormatyTabeliMax(PPTbl);
    }
    // Locks only the widgets that exist by now, so an editor that creates input widgets later has
    // to lock them itself.
    if (TylkoDoOdczytu()) ustawTylkoDoOdczytu();
    core::CzytajRozmiarFormy(this);

    // Held open for the whole dialog so that what an editor writes through Transakcja() meanwhile
    // is committed or undone together with the card.
    if (JednaTransakcja) m_transakcja = std::make_unique<db::Transaction>(karty);
    exec();
    // Whatever was not committed by OK is undone.
    m_transakcja.reset();
    md.PNazwCzynTbl.close();
    zamknijTabele();
    // Reports whether anything was written, not how the dialog was closed: a save made from
    // TblBeforeInsert counts even if the user cancels afterwards.
    return m_zapisana;
}

// Text fields become read-only instead of disabled, so their contents can still be selected and
// copied. Check boxes and combo boxes are disabled to stop a change of value. For tables both the
// view and its dataset model are locked, because the model can also be written to without the
// view's edit triggers.
void TBaseForm::ustawTylkoDoOdczytu() {
    for (QWidget* w : findChildren<QWidget*>()) {
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            e->setReadOnly(true);
        } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
            m->setReadOnly(true);
        } else if (auto* t = qobject_cast<QTextEdit*>(w)) {
            t->setReadOnly(true);
        } else if (auto* v = qobject_cast<QAbstractItemView*>(w)) {
            v->setEditTriggers(QAbstractItemView::NoEditTriggers);
            if (auto* model = qobject_cast<db::DatasetModel*>(v->model())) model->setReadOnly(true);
        } else if (auto* s = qobject_cast<QAbstractSpinBox*>(w)) {
            s->setReadOnly(true);
        } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QComboBox*>(w)) {
            w->setEnabled(false);
        }
    }
}

void TBaseForm::zamknijTabele() {
    PPTbl.close();
    PTbl.close();
    Tbl.close();
    // The destructor also comes here, possibly when the main data no longer exist. The condition
    // is cleared because the next user of the shared dataset would otherwise still be limited to
    // this one session factor.
    if (core::hasMainData()) {
        db::Dataset& p = pczynses();
        p.close();
        p.setCondition({});
    }
}

void TBaseForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Qt sends show events again, for instance after the window is restored from its minimised
    // state. Running the opening twice would reset the flags and take a new snapshot over the
    // user's changes.
    if (m_pokazana) return;
    m_pokazana = true;
    m_wpisane.clear();
    m_wyczyszczone.clear();
    m_wpisanyWiersz = 0;
    // The card row is copied before FormShow can alter it, and only for editors that ask for it
    // and cards that have no rows.
    const bool bezDanych = ZachowajWpisaneBezWierszy && Tbl.isOpen() && !Tbl.isEmpty() && bezWierszy();
    if (bezDanych) {
        m_wpisanyWiersz = Tbl.bookmark();
        for (int i = 0; i < Tbl.fieldCount(); ++i)
            m_wpisane << Tbl.field(i).value();
    }
    db::guarded(
        [this, bezDanych] {
            FormShow();
            // What the opening cleared of the values the card row held (the entry page's values).
            if (bezDanych && Tbl.bookmark() == m_wpisanyWiersz)
                for (int i = 0; i < Tbl.fieldCount() && i < m_wpisane.size(); ++i) {
                    // Remembers what the opening turned a meaningful value into. If a field held
                    // 4.5 and FormShow left 0, the entry is the field's index with 0, and
                    // przywrocWpisane later puts 4.5 back wherever it finds that 0. A field that
                    // held null, blank text or a numeric 0 has nothing to restore.
                    const QVariant& v = m_wpisane.at(i);
                    const bool pusta = v.isNull() || v.toString().trimmed().isEmpty() ||
                                       (db::isNumericType(Tbl.field(i).type()) && v.toDouble() == 0);
                    if (!pusta && !Tbl.field(i).isCalculated() && !Tbl.field(i).isReadOnly() &&
                        Tbl.field(i).value() != v)
                        m_wyczyszczone.insert(i, Tbl.field(i).value());
                }
            przywrocWpisane();
        },
        this);
    // Taken after the opening and the restoring, so values set by the program itself do not count
    // as changes in MaZmiany.
    m_poPokazaniu = zawartosc();
}

// The result has four lists in a fixed order, with an empty one standing in for missing main data,
// so two snapshots can be compared directly.
QList<QList<QVariantList>> TBaseForm::zawartosc() const {
    QList<QList<QVariantList>> z;
    const db::Dataset* p = core::hasMainData() ? &pczynses() : nullptr;
    for (const db::Dataset* d : {p, &Tbl, &PTbl, &PPTbl})
        z << (d ? d->contents() : QList<QVariantList>());
    return z;
}

bool TBaseForm::MaZmiany() const {
    // Text typed but not yet passed on is visible only through the modified mark. Once
    // eNrKartyPomExit takes the number over, it clears the mark and the comparison of contents
    // finds the change instead.
    if (eNrKartyPom->isModified()) return true;
    for (const EdycjaPowiazana& e : m_edycje)
        if (e.Edycja->isModified() && !e.Edycja->isReadOnly()) return true;
    return m_pokazana && zawartosc() != m_poPokazaniu;
}

bool TBaseForm::bezWierszy() const {
    return UzywaPTbl && PTbl.isOpen() && PTbl.isEmpty();
}

// A card without rows keeps what the entry page stored in its row: the values the opening
// cleared are put back, and again wherever a calculation without rows cleared them the same way,
// until the card has rows.
void TBaseForm::przywrocWpisane() {
    if (m_wyczyszczone.isEmpty() || !bezWierszy() || TylkoDoOdczytu() || !Tbl.isOpen() || Tbl.isEmpty() ||
        Tbl.bookmark() != m_wpisanyWiersz)
        return;
    for (auto it = m_wyczyszczone.cbegin(); it != m_wyczyszczone.cend(); ++it) {
        db::Field& f = Tbl.field(it.key());
        if (f.value() != it.value()) continue; // changed since: kept as it is
        // The row is left in edit state here; ZapiszKarte posts it when the card is saved.
        if (!Tbl.isEditing()) Tbl.edit();
        f.setValue(m_wpisane.at(it.key()));
    }
}

void TBaseForm::FormShow() {
    BladDanych = false;
    FormaPokazana = true;
    // While one of these two flags is false, the matching method, PrzeliczKarte or
    // PrzeliczDaneSzcz, returns at once. An editor can use this to change many rows without a
    // calculation after each.
    PrzeliczacKarte = true;
    PrzeliczacDaneSzcz = true;
    DescrData->setPlainText(kTekstPoOtwarciu);
    PPTblNajpierw = false;
    DodanoWiersze = false;
}

// ---------------------------------------------------------------------------------------
// The editor's own steps

void TBaseForm::SprawdzPrzedZapisem() {}
// These steps do nothing until a concrete editor supplies them. ObliczDaneSzcz works on the
// current row, ObliczKarte on the whole card, and the two additional steps follow ObliczKarte in
// that order, so they can use its results.
void TBaseForm::ObliczDaneSzcz() {}
void TBaseForm::ObliczKarte() {}
void TBaseForm::ObliczDodatkowe1() {}
void TBaseForm::ObliczDodatkowe2() {}
void TBaseForm::PrzygotujTabele() {}

void TBaseForm::PrzeliczKarte() {
    if (!PrzeliczacKarte) return;
    if (UzywaPTbl) core::UstawFormatyTabeliMax(PTbl);
    core::UstawFormatyTabeli(Tbl);
    // Cleared before each calculation, so the flag that OK tests tells only of the latest one and
    // an error already corrected does not linger.
    BladDanych = false;
    db::Bookmark zakladka = 0;
    bool kontrolki = false;
    if (UzywaPTbl) {
        // Rows being deleted in bulk: the card is recalculated once they are gone.
        if (core::MainData().Zajety()) return;
        if (!UzywaPPTbl) {
            PTbl.disableControls();
            kontrolki = true;
        }
        if (ZachowajPozycje) zakladka = PTbl.bookmark();
    }
    // Switches the controls back on when the method is left, also by an exception from a
    // calculation step. On the normal path that happens after the return to the bookmark, so
    // attached views do not follow the steps through the rows.
    struct Przywroc {
        db::Dataset& t;
        bool wlacz;
        ~Przywroc() {
            if (wlacz) t.enableControls();
        }
    } przywroc{PTbl, kontrolki};
    // The calculation steps write straight into the card row, which needs edit state. A card
    // without its row is still calculated, so those steps must cope with an empty Tbl.
    if (Tbl.isOpen() && !Tbl.isEmpty()) Tbl.edit();
    ObliczKarte();
    ObliczDodatkowe1();
    ObliczDodatkowe2();
    DescrData->setPlainText(TekstStatusu);
    TekstStatusu.clear();
    // A bookmark of 0 means there was no row to come back to.
    if (UzywaPTbl && ZachowajPozycje && zakladka != 0) PTbl.gotoBookmark(zakladka);
    if (UzywaPTbl) {
        UstawStatus();
        db::Dataset& p = pczynses();
        // Only a card with rows passes its status and exposure time on here; for the others
        // ZapiszKarte does it at the save.
        p.edit();
        p.fieldByName(u"STATUS"_s).setAsInteger(Status);
        p.fieldByName(u"CZASEKSP"_s).setAsFloat(CzasEksp);
    }
}

void TBaseForm::PrzeliczDaneSzcz() {
    if (!PrzeliczacDaneSzcz) return;
    // During a bulk deletion of sub-rows the result would be out of date after each one, so the
    // calculation is left out.
    if (UzywaPPTbl && core::MainData().Zajety()) return;
    // The sub-row to come back to, taken before the formats of the rows change (which moves
    // the sub-rows to their first).
    const db::Bookmark zakladka = UzywaPPTbl && ZachowajPozycje ? PPTbl.bookmark() : 0;
    if (UzywaPPTbl) core::UstawFormatyTabeliMax(PPTbl);
    core::UstawFormatyTabeliMax(PTbl);
    BladDanych = false;
    if (UzywaPPTbl) PPTbl.disableControls();
    struct Przywroc {
        db::Dataset& t;
        bool wlacz;
        ~Przywroc() {
            if (wlacz) t.enableControls();
        }
    } przywroc{PPTbl, UzywaPPTbl};
    // The row stays in edit state after this. Posting it later fires PTblAfterPost, and that is
    // how a changed sub-row finally reaches the card's own results.
    if (PTbl.isOpen() && !PTbl.isEmpty()) PTbl.edit();
    ObliczDaneSzcz();
    DescrData->setPlainText(TekstStatusu);
    TekstStatusu.clear();
    if (UzywaPPTbl && ZachowajPozycje && zakladka != 0) PPTbl.gotoBookmark(zakladka);
}

// Complete means that every row has at least one sub-row, so PPTbl has to follow the current row
// of PTbl. The search stops with the cursor on the first row lacking sub-rows; a card with no rows
// at all passes.
bool TBaseForm::SprawdzKompletnosc() {
    if (!UzywaPPTbl) return true;
    PTbl.first();
    while (!PTbl.eof()) {
        if (PPTbl.isEmpty()) return false;
        PTbl.next();
    }
    return true;
}

// The status is 1 when the rows table is open but empty, and 3 when it has rows or is not open.
// With rows present, an empty measurement date is filled with the program's state date, while a
// date already entered is kept.
void TBaseForm::UstawStatus() {
    if (!PTbl.isOpen()) {
        Status = 3;
        return;
    }
    db::Dataset& p = pczynses();
    p.edit();
    if (PTbl.isEmpty()) {
        Status = 1;
        return;
    }
    Status = 3;
    db::Field& data = p.fieldByName(u"DATAPOM"_s);
    if (pustaData(data)) data.setAsDateTime(QDateTime(core::programState().DataStanu, QTime(0, 0)));
}

// ---------------------------------------------------------------------------------------
// OK and cancel

void TBaseForm::OKBtnClick() {
    if (TylkoDoOdczytu()) {
        // Nothing may be written without full right: close as the cancel step does.
        IgnoreBtnClick();
        return;
    }
    // An invalid number has already been reported there; the editor stays open and nothing is
    // saved.
    if (!eNrKartyPomExit()) return;
    // Rows still being edited are posted first, so that the card is recalculated with them.
    if (UzywaPPTbl && PPTbl.isOpen()) PPTbl.checkBrowseMode();
    // Rows come after sub-rows on purpose: posting a sub-row recalculates its row and puts it into
    // edit state again, which this line then posts.
    if (UzywaPTbl && PTbl.isOpen()) PTbl.checkBrowseMode();
    if (!SprawdzKompletnosc()) {
        // Refusing to continue here closes the editor and drops the changes, unlike refusing the
        // question about wrong data below, which only returns to the editor.
        if (ui::prompter().okCancel(u"Ostrzeżenie"_s,
                                    u"\n\r    Niekompletne dane pomiarowe!\n\r\n\r Kontynuować?"_s,
                                    ui::Answer::Ok, this) != ui::Answer::Ok) {
            IgnoreBtnClick();
            return;
        }
    }
    // Comes before BladDanych is tested, so an editor's last check can still raise the question.
    // The values of a card without rows are put back after it, in case the check cleared them
    // again.
    SprawdzPrzedZapisem();
    przywrocWpisane();
    if (BladDanych &&
        TInfoForm::Pytaj(
            u"Stwierdzono błąd we wprowadzonych danych pomiarowych. Czy mimo to mają być zapamiętane ?"_s,
            this) != 1)
        return;
    UstawStatus();
    ZapiszKarte();
}

bool TBaseForm::zapiszWszystko() {
    QList<db::Dataset*> tabele{&pczynses(), &Tbl};
    // After a row has been deleted PPTbl is listed twice, giving the order PCzynSesTbl, Tbl,
    // PPTbl, PTbl, PPTbl. Its deletions then reach the database before those of the rows they
    // belong to, and new sub-rows still follow their new rows.
    if (UzywaPPTbl && PPTblNajpierw) tabele << &PPTbl;
    if (UzywaPTbl) tabele << &PTbl;
    if (UzywaPPTbl) tabele << &PPTbl;
    if (m_transakcja) return zapiszWTransakcji(tabele);
    try {
        // One transaction: the deletions of sub-rows before their rows, new rows after theirs.
        db::applyUpdates(tabele, core::MainData().Karty());
    } catch (const db::DbError& E) {
        if (E.isDuplicateKey())
            ui::prompter().error(u"UWAGA!"_s, u" Numeracja czynności powtarza się !!! "_s, this);
        else
            db::showError(E, this);
        return false;
    }
    PPTblNajpierw = false;
    m_zapisana = true;
    return true;
}

// Usable only while the dialog runs and only for editors with JednaTransakcja set; otherwise it
// throws, so that nothing is written outside the card's transaction by mistake.
db::Transaction& TBaseForm::Transakcja() {
    if (!m_transakcja) throw std::logic_error("the card editor holds no transaction");
    return *m_transakcja;
}

bool TBaseForm::zapiszWTransakcji(const QList<db::Dataset*>& Tabele) {
    try {
        db::applyUpdates(Tabele, *m_transakcja);
        m_transakcja->commit();
    } catch (...) {
        // Nothing of the opening is kept: the sources written meanwhile go with the card's rows.
        db::showCurrentError(this);
        m_transakcja.reset();
        TblAfterCancel();
        QDialog::reject();
        return false;
    }
    // The editor may stay open after a save, as when TblBeforeInsert saves the old card before a
    // new one, so further work needs a fresh transaction.
    m_transakcja = std::make_unique<db::Transaction>(core::MainData().Karty());
    PPTblNajpierw = false;
    m_zapisana = true;
    return true;
}

bool TBaseForm::ZapiszKarte() {
    if (TylkoDoOdczytu()) return false;
    // Posts the session factor and the card row but not the rows or sub-rows; the caller has to
    // have posted those, as OKBtnClick does. The dialog closes only after a successful write.
    db::Dataset& p = pczynses();
    p.edit();
    p.fieldByName(u"CZASEKSP"_s).setAsFloat(CzasEksp);
    p.fieldByName(u"STATUS"_s).setAsInteger(Status);
    p.post();
    if (Tbl.isOpen() && !Tbl.isEmpty()) {
        Tbl.edit();
        Tbl.post();
    }
    if (!zapiszWszystko()) return false;
    accept();
    return true;
}

// For each table cancel() drops the row being edited and cancelUpdates() the changes already
// posted to the cache, so both are needed. What zapiszWszystko has written before is not taken
// back.
void TBaseForm::TblAfterCancel() {
    if (UzywaPPTbl && PPTbl.isOpen()) {
        PPTbl.cancel();
        PPTbl.cancelUpdates();
    }
    if (UzywaPTbl && PTbl.isOpen()) {
        PTbl.cancel();
        PTbl.cancelUpdates();
    }
    if (Tbl.isOpen()) {
        Tbl.cancel();
        Tbl.cancelUpdates();
    }
    db::Dataset& p = pczynses();
    if (p.isOpen()) {
        p.cancel();
        p.cancelUpdates();
    }
}

void TBaseForm::IgnoreBtnClick() {
    TblAfterCancel();
    // Goes through done(), not reject(), so the button discards the changes without the question
    // that Esc, the close box and CloseBtnClick lead to.
    done(QDialog::Rejected);
}

void TBaseForm::CancelBtnClick() {
    IgnoreBtnClick();
}

void TBaseForm::CloseBtnClick() {
    reject();
}

void TBaseForm::reject() {
    // Esc and the close box: typed data are not dropped by a stray key without a question.
    if (!TylkoDoOdczytu() && MaZmiany() && !core::ZamknacBezZapisu(this, false)) return;
    // Closing otherwise than by OK keeps nothing of what was changed.
    TblAfterCancel();
    QDialog::reject();
}

void TBaseForm::PostBtnClick() {
    if (TylkoDoOdczytu()) {
        IgnoreBtnClick();
        return;
    }
    // A direct save: unlike OK it does not check the number or completeness, ask about wrong data
    // or set the status again.
    db::Dataset& p = pczynses();
    p.edit();
    p.post();
    if (Tbl.isOpen()) {
        Tbl.edit();
        Tbl.post();
    }
    if (zapiszWszystko()) accept();
}

void TBaseForm::EditBtnClick() {
    Tbl.edit();
    if (UzywaPTbl) PTbl.edit();
    if (UzywaPPTbl) PPTbl.edit();
}

void TBaseForm::CalcBtnClick() {
    PrzeliczKarte();
}

// ---------------------------------------------------------------------------------------
// Card number

bool TBaseForm::eNrKartyPomExit() {
    bool ok = false;
    const int nr = eNrKartyPom->text().trimmed().toInt(&ok);
    if (!ok) {
        // Reached for empty text, for text such as "12a" and for numbers too large for an int,
        // since toInt refuses them all.
        ui::prompter().message(u"Zły format danych - wymagana liczba całkowita"_s, this);
        // After the message box has gone.
        QTimer::singleShot(0, eNrKartyPom, [e = eNrKartyPom] { e->setFocus(); });
        return false;
    }
    eNrKartyPom->setModified(false);
    db::Dataset& p = pczynses();
    // The null test matters when 0 is typed into a card that has no number yet: the values may
    // look equal, but the 0 still has to be stored. An unchanged number leaves the row alone, so
    // it does not count as a change.
    if (p.fieldByName(u"NRKARTYPOM"_s).asInteger() == nr && !p.fieldByName(u"NRKARTYPOM"_s).isNull())
        return true;
    p.edit();
    p.fieldByName(u"NRKARTYPOM"_s).setAsInteger(nr);
    return true;
}

QPlainTextEdit* TBaseForm::UtworzMeasInfo(QWidget* Rodzic) {
    MeasInfo = new QPlainTextEdit(Rodzic);
    MeasInfo->setObjectName(u"MeasInfo"_s);
    MeasInfo->setReadOnly(true);
    MeasInfo->setLineWrapMode(QPlainTextEdit::NoWrap);
    MeasInfo->setToolTip(u"Informacje z danymi obliczeń"_s);
    QFont kurier(u"Courier New"_s);
    kurier.setStyleHint(QFont::Monospace);
    MeasInfo->setFont(kurier);
    MeasInfo->setContextMenuPolicy(Qt::CustomContextMenu);
    InfoMenu = new QMenu(MeasInfo);
    InfoMenu->setObjectName(u"InfoMenu"_s);
    QAction* pelne = InfoMenu->addAction(u"Pełne okno raportu"_s);
    pelne->setObjectName(u"InfoMenu1"_s);
    connect(pelne, &QAction::triggered, this, db::guard([this] { InfoMenu1Click(); }, this));
    connect(MeasInfo, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { InfoMenu->popup(MeasInfo->mapToGlobal(p)); });
    // In a scrolling text widget the mouse events arrive at the viewport, so a filter on MeasInfo
    // itself would miss the double click.
    MeasInfo->viewport()->installEventFilter(this);
    return MeasInfo;
}

// Repeats only ObliczKarte, without the additional steps, the status or the Przelicz flags, and
// then returns to the row that was current.
void TBaseForm::MeasInfoDblClick() {
    TekstStatusu.clear();
    if (Tbl.isOpen() && !Tbl.isEmpty() && !TylkoDoOdczytu()) Tbl.edit();
    const db::Bookmark b = PTbl.isOpen() ? PTbl.bookmark() : 0;
    ObliczKarte();
    if (b != 0) PTbl.gotoBookmark(b);
}

void TBaseForm::InfoMenu1Click() {
    core::TMemForm okno(this);
    okno.PokazMemo(this, MeasInfo);
}

bool TBaseForm::eventFilter(QObject* watched, QEvent* event) {
    if (MeasInfo && watched == MeasInfo->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        db::guarded([this] { MeasInfoDblClick(); }, this);
        // Consuming the double click keeps the text widget from also selecting a word.
        return true;
    }
    // The event is still passed on, so focus moves as usual; after a wrong number the timer in
    // eNrKartyPomExit brings it back.
    if (watched == eNrKartyPom && core::OpuszczaPole(event) && !eNrKartyPom->isReadOnly())
        db::guarded([this] { eNrKartyPomExit(); }, this);
    return QDialog::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------
// Table events

void TBaseForm::PTblAfterPost() {
    PrzeliczKarte();
}

void TBaseForm::PTblBeforeDelete() {
    if (DodanoWiersze) {
        ui::prompter().message(
            u"UWAGA:\n\rBrak możliwości usuwania danych pomiarowych, gdyż wykonano uprzednio operacje "
            u"dodawania "
            u"danych pomiarowych.\n\rProszę zapisać wprowadzone zmiany poprzez zamknięcie formularza danych "
            u"pomiarowych i następnie otworzyć ponownie je do edycji."_s,
            this);
        // The exception stops the deletion before the row is touched; the user has already been
        // told why.
        throw db::DatasetAbort();
    }
    // Sub-rows go while their row is still there and current, as afterwards PPTbl would no longer
    // show the right ones.
    if (UzywaPPTbl) core::MainData().UsunWszystkie(PPTbl);
}

void TBaseForm::PTblAfterDelete() {
    PrzeliczKarte();
    // From now on the next save must write the sub-row deletions ahead of the rows; a successful
    // save clears the flag.
    if (UzywaPPTbl) PPTblNajpierw = true;
}

void TBaseForm::PPTblAfterPost() {
    PrzeliczDaneSzcz();
}

void TBaseForm::PPTblAfterDelete() {
    PrzeliczDaneSzcz();
}

void TBaseForm::TblBeforeInsert() {
    // With nothing pending the new card row is added without a question. Otherwise the old card
    // must be saved first, and both a refusal and a failed save stop the insert, so two cards are
    // never mixed in one cache.
    if (!Tbl.hasPendingChanges() && !pczynses().hasPendingChanges()) return;
    if (!core::PotwierdzTak(u"Karta w trakcie przetwarzania. Zapamiętać i otworzyć nową?"_s))
        throw db::DatasetAbort();
    if (!zapiszWszystko()) throw db::DatasetAbort();
}

void TBaseForm::TblBeforeDelete() {
    // Works from the bottom up, so no sub-row is left without its row and no row without its card.
    if (UzywaPPTbl) core::MainData().UsunWszystkie(PPTbl);
    if (UzywaPTbl) core::MainData().UsunWszystkie(PTbl);
}

void TBaseForm::TblAfterDelete() {
    // Deleting the card row is written at once and does not wait for OK.
    zapiszWszystko();
}

// ---------------------------------------------------------------------------------------
// TInfoForm

TInfoForm::TInfoForm(QWidget* parent) : QDialog(parent) {
    setObjectName(u"InfoForm"_s);
    setWindowTitle(u"Komunikat Programu KELM"_s);
    ui::setHelpContext(this, KontekstPomocy);
    ustawKolor(this, TBaseForm::KolorFormy);
    auto* uklad = new QVBoxLayout(this);
    InfoMemo = new QPlainTextEdit(this);
    InfoMemo->setObjectName(u"InfoMemo"_s);
    InfoMemo->setReadOnly(true);
    InfoMemo->setEnabled(false);
    InfoMemo->setMinimumSize(360, 80);
    uklad->addWidget(InfoMemo);
    auto* przyciski = new QHBoxLayout;
    AcceptBtn = przycisk(this, u"AcceptBtn"_s, u"Akceptuj"_s);
    CancelBtn = przycisk(this, u"CancelBtn"_s, u"Rezygnuj"_s);
    przyciski->addStretch(1);
    przyciski->addWidget(AcceptBtn);
    przyciski->addWidget(CancelBtn);
    przyciski->addStretch(1);
    uklad->addLayout(przyciski);
    // The answer is kept in Odpowiedz, 1 for accepting and 2 for declining, because Pytaj returns
    // that number and not the result of exec().
    connect(AcceptBtn, &QPushButton::clicked, this, [this] {
        Odpowiedz = 1;
        accept();
    });
    connect(CancelBtn, &QPushButton::clicked, this, [this] {
        Odpowiedz = 2;
        reject();
    });
}

int TInfoForm::Pytaj(const QString& Tekst, QWidget* parent) {
    TInfoForm okno(parent);
    okno.InfoMemo->clear();
    okno.InfoMemo->appendPlainText(Tekst);
    okno.Odpowiedz = 2; // closing the box is no consent
    okno.exec();
    return okno.Odpowiedz;
}

} // namespace kelm::framework
