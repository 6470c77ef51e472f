/*
 * Keeps attachment rows in the database and lets the user list, view, add, change and delete them.
 * The list window reads the rows of one owner, given by IdTyp and Typ, and passes a copy of the
 * chosen row to the detail dialog. That dialog checks its fields, writes the row and only then
 * updates the object it was given; the list is read again afterwards. Both windows work in a
 * transaction borrowed from the caller for the length of a modal run, and nothing here commits it.
 */
#include "cards/attachments.h"

#include "cards/date_field.h"
#include "core/delphi.h"
#include "core/modal_result.h"
#include "core/program_state.h"
#include "core/widget_utils.h"
#include "core/window_positions.h"
#include "core/window_style.h"
#include "platform/db/error_display.h"
#include "platform/db/query.h"
#include "platform/ui/help_service.h"
#include "platform/ui/prompter.h"
#include "registry/main_window.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::cards {

namespace {

// "No date" is stored as day 0 of the date-time scale.
QDateTime dataZalacznikaDoBazy(const QDate& d) {
    return QDateTime(d.isValid() ? d : core::dateBase(), QTime(0, 0));
}

// The reverse of dataZalacznikaDoBazy: day 0 and a database null both come back as a null QDate.
// The base date itself therefore cannot be kept as a real date.
QDate dataZalacznikaZBazy(const QVariant& v) {
    const QDate d = v.toDateTime().date();
    return (v.isNull() || d == core::dateBase()) ? QDate() : d;
}

// The program's reference date is used when it is set; otherwise today's date stands in.
QDate dataStanuZalacznika() {
    const QDate d = core::programState().DataStanu;
    return d.isValid() ? d : QDate::currentDate();
}

} // namespace

// ---------------------------------------------------------------------------------------------
// TZalacznik

TZalacznik::TZalacznik(int IdTyp_, int Typ_) : IdTyp(IdTyp_), Typ(Typ_), DataWpr(dataStanuZalacznika()) {}

TZalacznik TZalacznik::CreateZDanymi(int Id, int IdTyp, int Typ, int NrZal, const QString& Tytul,
                                     const QString& Tresc, const QDate& DataWpr, const QDate& DataWaz) {
    TZalacznik Z(IdTyp, Typ);
    Z.Id = Id;
    Z.NrZal = NrZal;
    Z.Tytul = Tytul;
    Z.Tresc = Tresc;
    Z.DataWpr = DataWpr;
    Z.DataWaz = DataWaz;
    return Z;
}

void TZalacznik::Zapisz(db::Transaction& Tr) {
    const db::Params wartosci{{u"NrZal"_s, NrZal},
                              {u"Tytul"_s, Tytul},
                              {u"Tresc"_s, Tresc},
                              {u"DataWpr"_s, dataZalacznikaDoBazy(DataWpr)},
                              {u"DataWaz"_s, dataZalacznikaDoBazy(DataWaz)}};
    // An Id of -1 marks a row not stored yet. After the insert Id holds the generated key, so a
    // second Zapisz on the same object takes the update path below. If exec throws, Id stays -1
    // and a retry inserts again.
    if (Id == -1) {
        db::Query q(Tr, u"INSERT INTO OZALACZNIK (ID, IDTYP, TYP, NRZAL, TYTUL, TRESC, DATAWPR, DATAWAZ) "
                        u"VALUES (NEXT VALUE FOR GenOZALACZNIK, :IdTyp, :Typ, :NrZal, :Tytul, :Tresc, "
                        u":DataWpr, :DataWaz) RETURNING ID"_s);
        // The owner is bound only here: the update leaves IDTYP and TYP out, so a stored
        // attachment stays with its owner.
        q.bind(wartosci).bind({{u"IdTyp"_s, IdTyp}, {u"Typ"_s, Typ}});
        q.exec();
        Id = q.value(0).toInt();
        return;
    }
    db::Query q(Tr,
                u"UPDATE OZALACZNIK SET NRZAL = :NrZal, TYTUL = :Tytul, TRESC = :Tresc, DATAWPR = :DataWpr, "
                u"DATAWAZ = :DataWaz WHERE ID = :Id"_s);
    q.bind(wartosci).bind(u"Id"_s, Id);
    q.exec();
}

// ---------------------------------------------------------------------------------------------
// TfrmZalSzcz

TfrmZalSzcz::TfrmZalSzcz(QWidget* parent) : QDialog(parent) {
    setObjectName(u"frmZalSzcz"_s);
    setWindowTitle(u"Dane szczegółowe załącznika"_s);
    ui::setHelpContext(this, KontekstPomocy);
    core::ustawKolor(this, core::kKolorPaneli);
    auto* l = new QVBoxLayout(this);
    auto* g = new QFormLayout;
    eNrZal = new QLineEdit(this);
    eNrZal->setObjectName(u"eNrZal"_s);
    eDataOd = new TPoleDaty(u"eDataOd"_s, u"dtPickOd"_s, this);
    eDataDo = new TPoleDaty(u"eDataDo"_s, u"dtPickDo"_s, this);
    eTytul = new QLineEdit(this);
    eTytul->setObjectName(u"eTytul"_s);
    eTytul->setMaxLength(250);
    eTresc = new QPlainTextEdit(this);
    eTresc->setObjectName(u"eTresc"_s);
    eTresc->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* wiersz = new QHBoxLayout;
    wiersz->addWidget(new QLabel(u"Numer załącznika :"_s, this));
    wiersz->addWidget(eNrZal);
    wiersz->addWidget(new QLabel(u"Data wpisania :"_s, this));
    wiersz->addWidget(eDataOd);
    wiersz->addWidget(new QLabel(u"Data obowiązywania :"_s, this));
    wiersz->addWidget(eDataDo);
    l->addLayout(wiersz);
    g->addRow(new QLabel(u"Tytuł załącznika"_s, this));
    g->addRow(eTytul);
    g->addRow(new QLabel(u"Treść"_s, this));
    l->addLayout(g);
    l->addWidget(eTresc, 1);
    auto* p = new QHBoxLayout;
    bOk = core::przycisk(this, u"bOk"_s, u"Ok"_s, this, [this] {
        // Both pointers are set only while WykonajForm runs, so outside a modal run the button
        // does nothing.
        if (!m_zalacznik || !m_tr) return;
        if (!m_edycja) {
            done(core::mrOk);
            return;
        }
        if (Zatwierdz(*m_zalacznik, *m_tr)) done(core::mrOk);
    });
    bOk->setDefault(true);
    bAnuluj = core::przycisk(this, u"bAnuluj"_s, u"Anuluj"_s, this, [this] { done(core::mrCancel); });
    p->addStretch(1);
    p->addWidget(bOk);
    p->addWidget(bAnuluj);
    l->addLayout(p);
    // The filter goes on the inner Pole of each date field, because eventFilter compares against
    // those line edits and not against the TPoleDaty around them.
    for (QWidget* w : {static_cast<QWidget*>(eNrZal), static_cast<QWidget*>(eDataOd->Pole),
                       static_cast<QWidget*>(eDataDo->Pole)})
        w->installEventFilter(this);
    // The width can vary only between 703 and 711, while the height is free from 296 upwards.
    setMinimumSize(703, 296);
    setMaximumWidth(711);
    resize(703, 400);
}

TfrmZalSzcz::~TfrmZalSzcz() {
    // A dialog that was never shown has not loaded its stored size, and saving here would replace
    // that size with the constructor's default.
    if (m_pokazany) core::ZapiszRozmiarFormy(this);
}

void TfrmZalSzcz::showEvent(QShowEvent* e) {
    // The stored size is read on the first show only; later shows keep what the user has set
    // since.
    if (!m_pokazany) core::CzytajRozmiarFormy(this);
    m_pokazany = true;
    QDialog::showEvent(e);
}

void TfrmZalSzcz::Przygotuj(const TZalacznik& Z, bool Edycja) {
    m_edycja = Edycja;
    // The dialog is reused, so the fields are emptied first; otherwise a new attachment, for which
    // only the entry date is filled in below, would show the texts of the previous one.
    for (QLineEdit* e : {eNrZal, eTytul, eDataOd->Pole, eDataDo->Pole})
        e->clear();
    eTresc->clear();
    if (Z.Id == -1) {
        eDataOd->Pole->setText(core::DateToStr(dataStanuZalacznika()));
    } else {
        eTytul->setText(Z.Tytul);
        eTresc->setPlainText(Z.Tresc);
        eDataOd->Pole->setText(core::DateToStr(Z.DataWpr));
        eNrZal->setText(QString::number(Z.NrZal));
        if (Z.DataWaz.isValid()) eDataDo->Pole->setText(core::DateToStr(Z.DataWaz));
    }
    eNrZal->setReadOnly(!Edycja);
    eTytul->setReadOnly(!Edycja);
    eTresc->setReadOnly(!Edycja);
    eDataOd->setReadOnly(!Edycja);
    eDataDo->setReadOnly(!Edycja);
}

bool TfrmZalSzcz::WykonajForm(TZalacznik& Z, db::Transaction& Tr, bool Edycja) {
    Przygotuj(Z, Edycja);
    m_zalacznik = &Z;
    m_tr = &Tr;
    const int Wynik = exec();
    // The pointers refer to the caller's objects and must not outlive this call.
    m_zalacznik = nullptr;
    m_tr = nullptr;
    // A read-only run also ends with mrOk, so Edycja is tested as well to report that nothing was
    // stored.
    return Wynik == core::mrOk && Edycja;
}

bool TfrmZalSzcz::sprawdzNumer() {
    if (core::TryStrToInt(eNrZal->text())) return true;
    ui::prompter().message(u"Zła wartość pola: Numer załącznika"_s, this);
    // The check can run from eventFilter while focus is still moving away, and a direct setFocus
    // would be overridden by that move. The zero timer puts it off until the event loop runs
    // again, and QPointer covers a field destroyed in the meantime.
    QTimer::singleShot(0, eNrZal, [e = QPointer<QLineEdit>(eNrZal)] {
        if (e) e->setFocus();
    });
    return false;
}

bool TfrmZalSzcz::sprawdzDate(QLineEdit* Pole, bool Pusta) {
    const QString t = Pole->text().trimmed();
    // Pusta allows an empty field: the validity date may be missing, the entry date may not.
    if ((Pusta && t.isEmpty()) || core::DataPola(t)) return true;
    ui::prompter().warning(
        u"Uwaga!"_s,
        core::BladPolaDaty(t, u"Niepoprawna data (dzisiejsza data: "_s + core::DateToStr(core::Today()) + u")"_s),
        this);
    QTimer::singleShot(0, Pole, [e = QPointer<QLineEdit>(Pole)] {
        if (e) e->setFocus();
    });
    return false;
}

bool TfrmZalSzcz::eventFilter(QObject* Obiekt, QEvent* Zdarzenie) {
    // Leaving a field only warns and asks for the focus back; the event itself still goes on to
    // the base class. The results can be ignored because Zatwierdz repeats the checks, which also
    // covers Enter pressing the default button while a field keeps the focus.
    if (m_edycja && core::OpuszczaPole(Zdarzenie)) {
        if (Obiekt == eNrZal)
            sprawdzNumer();
        else if (Obiekt == eDataOd->Pole)
            sprawdzDate(eDataOd->Pole, false);
        else if (Obiekt == eDataDo->Pole)
            sprawdzDate(eDataDo->Pole, true);
    }
    return QDialog::eventFilter(Obiekt, Zdarzenie);
}

// The checks run before the conversions below, which therefore get text that has already been
// accepted. They stop at the first failure, so the user sees one message at a time.
bool TfrmZalSzcz::Zatwierdz(TZalacznik& Z, db::Transaction& Tr) {
    // A field that does not convert keeps the dialog open with everything typed.
    if (!sprawdzNumer() || !sprawdzDate(eDataOd->Pole, false) || !sprawdzDate(eDataDo->Pole, true))
        return false;
    // The input is collected in a copy, and Z is replaced only after the row has been written. A
    // database error thus leaves the caller's object as it was, including an Id of -1, and Ok can
    // be pressed again.
    TZalacznik Nowy = Z;
    Nowy.Tytul = eTytul->text();
    Nowy.Tresc = eTresc->toPlainText();
    const QString waz = eDataDo->Pole->text().trimmed();
    Nowy.DataWaz = waz.isEmpty() ? QDate() : core::StrToDate(waz);
    Nowy.DataWpr = core::StrToDate(eDataOd->Pole->text().trimmed());
    Nowy.NrZal = core::StrToInt(eNrZal->text());
    if (!db::guarded([&] { Nowy.Zapisz(Tr); }, this)) return false;
    Z = Nowy;
    return true;
}

// ---------------------------------------------------------------------------------------------
// TfrmZalaczniki

TfrmZalaczniki& DajFrmZalaczniki(QWidget* Rodzic) {
    // QPointer notices when the parent has destroyed the window, so a new one is made then; a
    // later Rodzic is otherwise not used.
    static QPointer<TfrmZalaczniki> w;
    if (!w) w = new TfrmZalaczniki(Rodzic);
    return *w;
}

TfrmZalaczniki::TfrmZalaczniki(QWidget* parent) : QDialog(parent) {
    setObjectName(u"frmZalaczniki"_s);
    setWindowTitle(u"Załączniki"_s);
    ui::setHelpContext(this, KontekstPomocy);
    core::ustawKolor(this, core::kKolorPaneli);
    auto* l = new QVBoxLayout(this);
    dbgZalaczniki = new QTableWidget(0, 4, this);
    dbgZalaczniki->setObjectName(u"dbgZalaczniki"_s);
    dbgZalaczniki->setHorizontalHeaderLabels(
        {u"Numer"_s, u"Tytuł załącznika"_s, u"Data wprowadzenia"_s, u"Data ważności"_s});
    dbgZalaczniki->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgZalaczniki->setSelectionMode(QAbstractItemView::SingleSelection);
    dbgZalaczniki->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgZalaczniki->verticalHeader()->hide();
    dbgZalaczniki->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    core::ustawKolor(dbgZalaczniki, 15987699, QPalette::Base);
    l->addWidget(dbgZalaczniki, 1);
    auto* p = new QHBoxLayout;
    bNowy = core::przycisk(this, u"bNowy"_s, u"Nowy"_s, this, [this] { bNowyClick(); });
    bModyfikuj = core::przycisk(this, u"bModyfikuj"_s, u"Modyfikuj"_s, this, [this] { bModyfikujClick(); });
    bUsun = core::przycisk(this, u"bUsun"_s, u"Usuń"_s, this, [this] { bUsunClick(); });
    bZamknij = core::przycisk(this, u"bZamknij"_s, u"Zamknij"_s, this, [this] { accept(); });
    for (QWidget* b : {bNowy, bModyfikuj, bUsun})
        p->addWidget(b);
    p->addStretch(1);
    p->addWidget(bZamknij);
    l->addLayout(p);
    connect(dbgZalaczniki, &QTableWidget::cellDoubleClicked, this,
            db::guard([this] { bModyfikujClick(); }, this));
    frmZalSzcz = new TfrmZalSzcz(this);
    // The window runs the detail dialog only through this function object, so a replacement has to
    // keep its contract: take the attachment by reference and store it in the transaction given.
    UruchomSzczegoly = [this](TZalacznik& Z, db::Transaction& Tr, bool Edycja) {
        return frmZalSzcz->WykonajForm(Z, Tr, Edycja);
    };
    resize(640, 360);
}

TfrmZalaczniki::~TfrmZalaczniki() = default;

void TfrmZalaczniki::Przygotuj(int IdTyp, int Typ, db::Transaction& Tr, bool Edycja) {
    m_idTyp = IdTyp;
    m_typ = Typ;
    m_tr = &Tr;
    m_edycja = Edycja;
    // The name in the title comes from the current item of the main window's session list, not
    // from IdTyp. It stays empty when that window, its list or a current item is missing.
    QString sesja;
    if (registry::TfrmStanowiska* g = registry::frmStanowiska())
        if (g->lbSesjePom && g->lbSesjePom->currentItem()) sesja = g->lbSesjePom->currentItem()->text();
    setWindowTitle(u" Załączniki do sesji pomiarowej: "_s + sesja);
    // Modyfikuj stays enabled without the right to edit, because it then opens the attachment for
    // viewing.
    bNowy->setEnabled(Edycja);
    bUsun->setEnabled(Edycja);
    Odswiez();
}

void TfrmZalaczniki::WykonajForm(int IdTyp, int Typ, db::Transaction& Tr, bool Edycja) {
    if (!db::guarded([&] { Przygotuj(IdTyp, Typ, Tr, Edycja); }, parentWidget())) return;
    exec();
    // The transaction belongs to the caller and may end after this call; with m_tr null the button
    // handlers return at once and Odswiez only empties the grid.
    m_tr = nullptr;
}

void TfrmZalaczniki::Odswiez() {
    // Grid row r always shows m_wiersze[r], and the handlers rely on this to find the attachment
    // behind the current row, so both are emptied and refilled together. Rows come in order of ID,
    // not of the attachment number: numbers 5 and 2 entered in that order stay that way.
    m_wiersze.clear();
    dbgZalaczniki->setRowCount(0);
    if (!m_tr) return;
    db::Query q(*m_tr, u"SELECT ID, NRZAL, TYTUL, TRESC, DATAWPR, DATAWAZ FROM OZALACZNIK "
                       u"WHERE IDTYP = :IdTyp AND TYP = :Typ ORDER BY ID"_s);
    q.bind({{u"IdTyp"_s, m_idTyp}, {u"Typ"_s, m_typ}}).exec();
    while (q.next())
        m_wiersze.push_back(TZalacznik::CreateZDanymi(
            q.value(0).toInt(), m_idTyp, m_typ, q.value(1).toInt(), q.value(2).toString(),
            q.value(3).toString(), dataZalacznikaZBazy(q.value(4)), dataZalacznikaZBazy(q.value(5))));
    dbgZalaczniki->setRowCount(int(m_wiersze.size()));
    for (int r = 0; r < int(m_wiersze.size()); ++r) {
        const TZalacznik& Z = m_wiersze[size_t(r)];
        const QStringList komorki{QString::number(Z.NrZal), Z.Tytul, core::DateToStr(Z.DataWpr),
                                  core::DateToStr(Z.DataWaz)};
        for (int c = 0; c < 4; ++c)
            dbgZalaczniki->setItem(r, c, new QTableWidgetItem(komorki[c]));
    }
    if (!m_wiersze.empty()) dbgZalaczniki->setCurrentCell(0, 0);
}

void TfrmZalaczniki::bNowyClick() {
    if (!m_tr || !m_edycja) return;
    TZalacznik Z(m_idTyp, m_typ);
    UruchomSzczegoly(Z, *m_tr, true);
    // The result of the dialog is not needed, since the list is read again whether or not
    // something was stored.
    Odswiez();
}

void TfrmZalaczniki::bModyfikujClick() {
    const int r = dbgZalaczniki->currentRow();
    if (!m_tr || r < 0 || r >= int(m_wiersze.size())) return;
    // The dialog gets a copy, so the held row stays as read until Odswiez replaces the whole
    // vector.
    TZalacznik Z = m_wiersze[size_t(r)];
    UruchomSzczegoly(Z, *m_tr, m_edycja);
    Odswiez();
    // Odswiez selects the first row, so the earlier position is restored. An edit does not change
    // the ID and hence not the order; the test covers a list that has become shorter.
    if (r < dbgZalaczniki->rowCount()) dbgZalaczniki->setCurrentCell(r, 0);
}

void TfrmZalaczniki::bUsunClick() {
    const int r = dbgZalaczniki->currentRow();
    if (!m_tr || !m_edycja || r < 0 || r >= int(m_wiersze.size())) return;
    if (ui::prompter().yesNo(u"Usunąć załącznik ?"_s, u"Usunąć wskazany załącznik ?"_s, ui::Answer::Yes,
                             this) != ui::Answer::Yes)
        return;
    db::Query q(*m_tr, u"DELETE FROM OZALACZNIK WHERE ID = :Id"_s);
    // The id is taken from m_wiersze before Odswiez clears it. The deletion shows at once because
    // the list is read in the same transaction, but it lasts only if the caller commits.
    q.bind(u"Id"_s, m_wiersze[size_t(r)].Id).exec();
    Odswiez();
}

} // namespace kelm::cards
