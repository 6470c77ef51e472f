/*
 * Runs the modal dialogs for card label texts, print date, report title, card clause and as-at
 * date. In each of them the constructor only builds the widgets, and WykonajForm loads the current
 * value, shows the dialog and passes the result on, so callers go through WykonajForm and not
 * exec. Shared texts go to the database after a check of the administration rights. The two dates
 * go to the main window when there is one, otherwise to the program state. Database errors are
 * shown here and do not reach the caller.
 */
#include "registry/admin_dialogs.h"

#include "core/access_rights.h"
#include "core/database_connection.h"
#include "core/delphi.h"
#include "core/modal_result.h"
#include "core/options.h"
#include "core/program_state.h"
#include "core/widget_utils.h"
#include "core/window_positions.h"
#include "framework/session.h"
#include "platform/db/dataset.h"
#include "platform/db/dataset_delegate.h"
#include "platform/db/dataset_model.h"
#include "platform/db/db_error.h"
#include "platform/db/error_display.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/ui/help_service.h"
#include "platform/ui/prompter.h"
#include "registry/main_window.h"
#include "registry/window_style.h"

#include <QApplication>
#include <QDateEdit>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::registry {

namespace {

// Equals 0xF3F3F3, red, green and blue 243 each, so the BGR byte order makes no difference here.
// It tints the read-only class column of the label grid.
constexpr ui::TColor kKolorKluczy = 15987699;

// "Ok" (modal result OK, default) and "Anuluj" (Cancel) at the bottom right of a dialog.
QHBoxLayout* przyciskiOkAnuluj(QDialog* d, core::TBitBtnWithColor** ok) {
    auto* l = new QHBoxLayout;
    l->addStretch(1);
    *ok = przycisk(d, u"bOK"_s, u"Ok"_s);
    (*ok)->setDefault(true);
    // TfrmStanBazy::eventFilter recognises this button by its object name, so the name has to stay
    // the same in both places.
    auto* anuluj = przycisk(d, u"bAnuluj"_s, u"Anuluj"_s);
    l->addWidget(*ok);
    l->addWidget(anuluj);
    // Only Cancel is wired here. The caller connects Ok itself, because some dialogs must check or
    // store their value before they may close.
    QObject::connect(anuluj, &QPushButton::clicked, d, [d] { d->done(core::mrCancel); });
    return l;
}

QDateEdit* poleDaty(QWidget* rodzic, const QString& nazwa) {
    auto* e = new QDateEdit(rodzic);
    e->setObjectName(nazwa);
    e->setCalendarPopup(true);
    // The format is read once, when the field is built; a later change of the setting does not
    // reach an existing field.
    e->setDisplayFormat(core::formatSettings().ShortDateFormat);
    core::UstawZakresDat(e);
    return e;
}

// These windows guard no right of their own: they store only for a user who holds one of the
// administration menu's rights in full.
int prawoOkna() {
    return core::PrawoUstawienAdministracyjnych(core::Prawa());
}

// Stores one text column of OPARAM; an error is shown (the transaction was rolled back) and
// false returned. Refused (message) below the full right.
bool zapiszOParam(const QString& Kolumna, const QString& Tekst, QWidget* Okno) {
    // Asked again at the moment of storing, although WykonajForm already disables Ok without the
    // full right, so the write does not depend on the state of the widgets.
    if (!core::SprawdzPrawoZapisu(prawoOkna(), Okno)) return false;
    try {
        core::ZapiszTekstOParam(core::DajBazeDanych(), Kolumna, Tekst);
        return true;
    } catch (const db::DbError& E) {
        db::showError(E);
        return false;
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------

QString NazwaKlasyEtykiety(const QString& NazwaKlasy, const QHash<QString, QString>& Nazwy) {
    // The three family names are tested before the map, because the map would give the name of a
    // single factor for the whole family.
    if (NazwaKlasy == u"TCzynnikChem"_s) return u"Czynniki chemiczne"_s;
    if (NazwaKlasy == u"TCzynnikPyly"_s) return u"Pyły"_s;
    if (NazwaKlasy == u"TCzynnikMech"_s) return u"Czynniki mechaniczne"_s;
    return Nazwy.value(NazwaKlasy, NazwaKlasy);
}

// The order by ID together with the contains test keeps the name with the lowest ID: for rows 3
// and 7 of the same class, the name of row 3 stays. Class names are trimmed here and again at the
// lookup in TfrmEtykPomKP::WykonajForm; trimming on one side only would make padded names miss.
QHash<QString, QString> NazwyKlasCzynnikow(db::Transaction& Tr) {
    QHash<QString, QString> Nazwy;
    db::Query q(Tr, u"SELECT NazwaKlasy, Nazwa FROM DCzynn ORDER BY ID"_s);
    q.exec();
    while (q.next()) {
        const QString Klasa = q.value(0).toString().trimmed();
        if (!Nazwy.contains(Klasa)) Nazwy.insert(Klasa, q.value(1).toString());
    }
    return Nazwy;
}

// Describes the table and its storing rule but opens nothing; the data is read in WykonajForm.
TfrmEtykPomKP::TfrmEtykPomKP(QWidget* parent) : QDialog(parent) {
    setObjectName(u"frmEtykPomKP"_s);
    setWindowTitle(u"Definiowanie treści etykiet zamieszczonych na kartach pomiarowych"_s);
    ui::setHelpContext(this, KontekstPomocy);
    ustawKolor(this, kKolorPaneli);
    auto* l = new QVBoxLayout(this);
    dbgEtykiety = new QTableView(this);
    dbgEtykiety->setObjectName(u"dbgEtykiety"_s);
    dbgEtykiety->horizontalHeader()->setStretchLastSection(true);
    auto* zamknij = przycisk(this, u"bZamknij"_s, u"Zamknij"_s);
    l->addWidget(dbgEtykiety, 1);
    l->addWidget(zamknij, 0, Qt::AlignRight);
    connect(zamknij, &QPushButton::clicked, this, db::guard([this] { done(core::mrOk); }, this));

    m_tabela = std::make_unique<db::Dataset>();
    // IS DISTINCT FROM treats null as different from '-'. A plain <> would give unknown for a null
    // label and drop that class from the list.
    m_tabela->setTableName(u"OCZYNETYKKP"_s);
    // A class without a label yet is offered too; "-" marks the classes without a label.
    m_tabela->setCondition(u"ETYKKARTPOM IS DISTINCT FROM '-'"_s);
    m_tabela->setOrderBy(u"NAZWAKLASY"_s);
    m_tabela->setKeyFields(u"NAZWAKLASY"_s);
    // Each posted label is stored at once.
    m_tabela->afterPost = [this](db::Dataset& ds) {
        // The row is already posted to the dataset at this point, so a refusal has to drop the
        // pending change, or the grid would go on showing a text that was not stored.
        if (!core::SprawdzPrawoZapisu(prawoOkna(), this)) {
            ds.cancelUpdates();
            return;
        }
        try {
            ds.applyUpdates();
        } catch (const db::DbError& E) {
            db::showError(E);
            // The error ends here and does not travel out of post(). The change is dropped after
            // the message, as in the refused case.
            ds.cancelUpdates();
        }
    };
    resize(560, 420);
    // Comes after resize, so that 560 x 420 is just the starting size and a remembered one can
    // replace it. The destructor writes the size back.
    core::CzytajRozmiarFormy(this);
}

TfrmEtykPomKP::~TfrmEtykPomKP() {
    core::ZapiszRozmiarFormy(this);
}

// Loads the class names, opens the table, shows the window and then takes everything down again,
// so that each call starts from fresh data. If loading fails, the error is shown and the window
// does not appear.
void TfrmEtykPomKP::WykonajForm() {
    m_tabela->setReadOnly(!core::PelnePrawo(prawoOkna()));
    try {
        db::Transaction Tr(core::DajBazeDanych());
        m_nazwy = NazwyKlasCzynnikow(Tr);
        // The names are copied into m_nazwy, so this short transaction can end before the label
        // table is opened.
        Tr.commit();
        m_tabela->open(core::DajBazeDanych());
    } catch (const db::DbError& E) {
        db::showError(E);
        return;
    }
    // Changes the displayed text only. The field itself keeps the class name, which is the key of
    // the row.
    m_tabela->fieldByName(u"NAZWAKLASY"_s).onGetText = [this](const db::Field& f, bool) {
        return NazwaKlasyEtykiety(f.value().toString().trimmed(), m_nazwy);
    };
    m_model = std::make_unique<db::DatasetModel>(m_tabela.get());
    db::GridColumn Klasa;
    Klasa.fieldName = u"NAZWAKLASY"_s;
    Klasa.title = u"Nazwa czynnika"_s;
    Klasa.width = 40;
    Klasa.readOnly = true;
    Klasa.color = ui::toQColor(kKolorKluczy);
    db::GridColumn Etykieta;
    Etykieta.fieldName = u"ETYKKARTPOM"_s;
    Etykieta.title = u"Treść etykiety (wynik pomiaru)"_s;
    Etykieta.width = 32;
    Etykieta.color = ui::toQColor(kKolorEdycji);
    m_model->setColumns({Klasa, Etykieta});
    db::attachDatasetView(dbgEtykiety, m_model.get());
    exec();
    // Closing posts a label still being edited (stored by afterPost).
    if (m_tabela->isEditing()) try {
            // Posting runs afterPost, so the rights check and the storing apply to this last label
            // just as to the ones before it.
            m_tabela->post();
        } catch (const std::exception& E) {
            ui::prompter().message(QString::fromUtf8(E.what()), this);
            // A row that cannot be posted is given up, so that the dataset is no longer in edit
            // state when it is closed below.
            m_tabela->cancel();
        }
    // The order matters: the view lets go of the model before the model is destroyed, and the
    // model, which points at the dataset, goes before the dataset is closed.
    dbgEtykiety->setModel(nullptr);
    m_model.reset();
    m_tabela->close();
}

// ---------------------------------------------------------------------------------------------

TfrmDataWydr::TfrmDataWydr(QWidget* parent) : QDialog(parent) {
    setObjectName(u"frmDataWydr"_s);
    setWindowTitle(u"Data wydruku"_s);
    ui::setHelpContext(this, KontekstPomocy);
    ustawKolor(this, kKolorPaneli);
    auto* l = new QVBoxLayout(this);
    auto* wiersz = new QHBoxLayout;
    eData = poleDaty(this, u"eData"_s);
    wiersz->addWidget(new QLabel(u"Data wydruku :"_s, this));
    wiersz->addWidget(eData);
    l->addLayout(wiersz);
    core::TBitBtnWithColor* ok = nullptr;
    l->addLayout(przyciskiOkAnuluj(this, &ok));
    connect(ok, &QPushButton::clicked, this, db::guard([this] { done(core::mrOk); }, this));
    // Just a first value; WykonajForm sets the date again before the dialog is shown.
    if (TfrmStanowiska* g = frmStanowiska()) eData->setDate(g->DataWydruku());
}

void TfrmDataWydr::WykonajForm() {
    // The same pointer decides where the date is read and where it is written back, so both steps
    // use the same place.
    TfrmStanowiska* g = frmStanowiska();
    const QDate Obecna = g ? g->DataWydruku() : core::programState().DataWydruku;
    // With no valid date set yet, today is offered. Cancel leaves the stored date as it was, even
    // an invalid one.
    eData->setDate(Obecna.isValid() ? Obecna : QDate::currentDate());
    if (exec() != core::mrOk) return;
    if (g)
        g->UstawDataWydruku(eData->date());
    else
        core::programState().DataWydruku = eData->date();
}

// ---------------------------------------------------------------------------------------------

TfrmTekstOParam::TfrmTekstOParam(const Opis& O, QWidget* parent) : QDialog(parent), m_opis(O) {
    // Exactly one of m_tekst and m_linia is created, depending on WieleWierszy, and the other
    // stays null; tekst() and WykonajForm choose by that. The description is copied into m_opis
    // because the click handler needs the column name after the constructor's argument is gone.
    setObjectName(O.NazwaOkna);
    setWindowTitle(O.Tytul);
    ui::setHelpContext(this, O.KontekstPomocy);
    ustawKolor(this, kKolorPaneli);
    auto* l = new QVBoxLayout(this);
    if (!O.Objasnienie.isEmpty()) {
        auto* opis = new QLabel(O.Objasnienie, this);
        opis->setWordWrap(true);
        l->addWidget(opis);
    }
    if (O.WieleWierszy) {
        m_tekst = new QPlainTextEdit(this);
        m_tekst->setObjectName(O.NazwaPola);
        m_tekst->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // QPlainTextEdit has no maximum length of its own, unlike QLineEdit below, so the limit is
        // added by a helper.
        ograniczDlugosc(m_tekst, O.MaksDlugosc);
        l->addWidget(m_tekst, 1);
    } else {
        m_linia = new QLineEdit(this);
        m_linia->setObjectName(O.NazwaPola);
        m_linia->setMaxLength(O.MaksDlugosc);
        l->addWidget(m_linia);
    }
    l->addLayout(przyciskiOkAnuluj(this, &m_ok));
    connect(m_ok, &QPushButton::clicked, this,
            db::guard(
                [this] {
                    // The dialog closes only after a successful store; on a refusal or an error it
                    // stays open with the typed text still in the field.
                    if (zapiszOParam(m_opis.Kolumna, tekst(), this)) done(core::mrOk);
                },
                this));
    resize(O.Rozmiar);
}

QString TfrmTekstOParam::tekst() const {
    return m_tekst ? m_tekst->toPlainText() : m_linia->text();
}

// Rights and text are read again on each call, so a reused dialog does not show what was typed and
// cancelled earlier. When reading fails the dialog is not shown, so an outdated text cannot be
// saved over the stored one.
void TfrmTekstOParam::WykonajForm() {
    const bool Pelne = core::PelnePrawo(prawoOkna());
    if (m_tekst) m_tekst->setReadOnly(!Pelne);
    if (m_linia) m_linia->setReadOnly(!Pelne);
    m_ok->setEnabled(Pelne);
    try {
        const QString Tekst = core::CzytajTekstOParam(core::DajBazeDanych(), m_opis.Kolumna);
        if (m_tekst)
            m_tekst->setPlainText(Tekst);
        else
            m_linia->setText(Tekst);
    } catch (const db::DbError& E) {
        db::showError(E);
        return;
    }
    exec();
}

// The base constructor runs first and, with WieleWierszy false, creates m_linia; only then is
// eTytSpraw set to the same widget.
TfrmTytSpraw::TfrmTytSpraw(QWidget* parent)
    : TfrmTekstOParam({.NazwaOkna = u"frmTytSpraw"_s,
                       .Tytul = u"Tytuł sprawozdania (raportu)"_s,
                       .KontekstPomocy = KontekstPomocy,
                       .Kolumna = u"WydrTytSpraw"_s,
                       .NazwaPola = u"eTytSpraw"_s,
                       .MaksDlugosc = 64,
                       .WieleWierszy = false,
                       .Objasnienie =
                           u"Tytuł sprawozdania (raportu) zamieszczony jest na wydrukach zbiorczych "
                           u"aktywowanych z poziomu formularza wyświetlonego po wybraniu opcji Wydruki w "
                           u"głównym oknie programu."_s,
                       .Rozmiar = QSize(460, 160)},
                      parent),
      eTytSpraw(m_linia) {}

// As for the title, but WieleWierszy is true, so mFormula names the multi-line field and m_linia
// stays null.
TfrmFormula::TfrmFormula(QWidget* parent)
    : TfrmTekstOParam(
          {.NazwaOkna = u"frmFormula"_s,
           .Tytul = u"Formuła w IV części karty bezpieczeństwa i ochrony zdrowia na stanowisku pracy"_s,
           .KontekstPomocy = KontekstPomocy,
           .Kolumna = u"KBPODPFRM"_s,
           .NazwaPola = u"mFormula"_s,
           .MaksDlugosc = MaksDlugosc,
           .WieleWierszy = true,
           .Objasnienie = {},
           .Rozmiar = QSize(520, 260)},
          parent),
      mFormula(m_tekst) {}

// ---------------------------------------------------------------------------------------------

TfrmStanBazy::TfrmStanBazy(QWidget* parent) : QDialog(parent) {
    setObjectName(u"frmStanBazy"_s);
    setWindowTitle(u"Dane archiwalne:"_s);
    ui::setHelpContext(this, KontekstPomocy);
    ustawKolor(this, kKolorPaneli);
    auto* l = new QVBoxLayout(this);
    auto* wiersz = new QHBoxLayout;
    eDataP = poleDaty(this, u"eDataP"_s);
    // Lets eventFilter check the date as soon as the field is left, before Ok is pressed.
    eDataP->installEventFilter(this);
    wiersz->addWidget(new QLabel(u"Dane na dzień:"_s, this));
    wiersz->addWidget(eDataP);
    l->addLayout(wiersz);
    core::TBitBtnWithColor* ok = nullptr;
    l->addLayout(przyciskiOkAnuluj(this, &ok));
    connect(ok, &QPushButton::clicked, this,
            db::guard(
                [this] {
                    if (eDataPExit()) done(core::mrOk);
                },
                this));
}

// Today is accepted, tomorrow is refused. Used both when the field is left and by Ok, which closes
// only on true.
bool TfrmStanBazy::eDataPExit() {
    if (eDataP->date() <= QDate::currentDate()) return true;
    ui::prompter().message(u"Data jest późniejsza od bieżącej"_s, this);
    // The focus is set once control is back in the event loop, because the focus change that led
    // here may still be in progress. With eDataP as context, the call is dropped if the field is
    // destroyed first.
    QTimer::singleShot(0, eDataP, [this] { eDataP->setFocus(); });
    return false;
}

bool TfrmStanBazy::eventFilter(QObject* o, QEvent* e) {
    if (o == eDataP && isVisible() && core::OpuszczaPole(e)) {
        const QWidget* Cel = QApplication::focusWidget();
        // Moving to Cancel skips the check, so the user can leave with a wrong date without a
        // message. The event is passed on in every case; the check does not hold it back.
        if (!Cel || Cel->objectName() != u"bAnuluj"_s) eDataPExit();
    }
    return QDialog::eventFilter(o, e);
}

// Returns true only if Ok was pressed and the date differs from the earlier one. Where no valid
// date was set before, accepting the offered today also counts as a change, since a valid QDate
// differs from an invalid one.
bool TfrmStanBazy::WykonajForm() {
    TfrmStanowiska* g = frmStanowiska();
    const QDate Obecna = g ? g->DataStanu() : core::programState().DataStanu;
    eDataP->setDate(Obecna.isValid() ? Obecna : QDate::currentDate());
    if (exec() != core::mrOk) return false;
    const QDate Nowa = eDataP->date();
    const bool Inna = Nowa != Obecna;
    if (g)
        g->UstawDataStanu(Nowa);
    else
        core::programState().DataStanu = Nowa;
    return Inna;
}

} // namespace kelm::registry
