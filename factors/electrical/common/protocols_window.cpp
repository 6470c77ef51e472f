/*
 * Edits a list of protocols in memory through one set of entry fields. UstawProtokoly loads
 * m_lista, WykonajForm runs the dialog, and Protokoly gives the result afterwards. Row i of the
 * list widget stands for m_lista[i], and the handlers rely on that, so changes in the number or
 * order of entries go through OdswiezListe. Edits reach m_lista at once, so closing the window in
 * any way keeps them.
 */
#include "factors/electrical/common/protocols_window.h"

#include "core/delphi.h"
#include "core/program_state.h"
#include "core/widget_utils.h"
#include "core/window_positions.h"
#include "core/window_style.h"
#include "framework/family_registry.h"
#include "platform/ui/help_service.h"
#include "platform/ui/prompter.h"

#include <QCalendarWidget>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

using namespace Qt::StringLiterals;

namespace kelm::electrical {

namespace {
const QString kFormaProt = u"TfrmPradProt"_s;

// The date offered where a date field gives none: the program's DataStanu when it is valid,
// otherwise today.
QDate dataOdniesienia() {
    const QDate d = core::programState().DataStanu;
    return d.isValid() ? d : QDate::currentDate();
}
} // namespace

void registerProtocolsWindow(framework::FamilyRegistry& R) {
    // A repeated call finds the name already registered and changes nothing.
    if (!R.hasPanelForm(kFormaProt))
        R.registerPanelForm(kFormaProt, [] { return std::make_unique<TfrmPradProt>(); });
}

TfrmPradProt& TfrmPradProt::Forma() {
    return framework::FamilyRegistry::current().panelForm<TfrmPradProt>(kFormaProt);
}

TfrmPradProt::TfrmPradProt(QWidget* parent) : QDialog(parent) {
    setObjectName(u"frmPradProt"_s);
    setWindowTitle(u"Protokoły badań i pomiarów"_s);
    core::ustawKolor(this, core::kKolorPaneli);
    auto* l = new QVBoxLayout(this);
    auto* gora = new QHBoxLayout;
    auto* lista = new QVBoxLayout;
    lista->addWidget(new QLabel(u"Numery protokołów"_s, this));
    lbNumProt = new QListWidget(this);
    lbNumProt->setObjectName(u"lbNumProt"_s);
    lista->addWidget(lbNumProt);
    gora->addLayout(lista, 1);
    auto* przyciski = new QVBoxLayout;
    bDodaj = core::przycisk(this, u"bDodaj"_s, u"Dodaj"_s, this, [this] { bDodajClick(); });
    bModyfikuj = core::przycisk(this, u"bModyfikuj"_s, u"Modyfikuj"_s, this, [this] { bModyfikujClick(); });
    bUsun = core::przycisk(this, u"bUsun"_s, u"Usuń"_s, this, [this] { bUsunClick(); });
    for (QWidget* b : {bDodaj, bModyfikuj, bUsun})
        przyciski->addWidget(b);
    przyciski->addStretch(1);
    gora->addLayout(przyciski);
    l->addLayout(gora, 1);

    auto* g = new QGridLayout;
    eNrProt = new QLineEdit(this);
    eNrProt->setObjectName(u"eNrProt"_s);
    eNrProt->setMaxLength(20);
    mPrzedmZakr = new QPlainTextEdit(this);
    mPrzedmZakr->setObjectName(u"mPrzedmZakr"_s);
    // Tab moves to the next field instead of being typed into the text.
    mPrzedmZakr->setTabChangesFocus(true);
    mPrzedmZakr->setFixedHeight(60);
    core::ograniczDlugosc(mPrzedmZakr, 128);
    g->addWidget(new QLabel(u"Numer protokołu :"_s, this), 0, 0);
    g->addWidget(eNrProt, 0, 1, 1, 2);
    g->addWidget(new QLabel(u"Przedmiot i zakres :"_s, this), 1, 0);
    g->addWidget(mPrzedmZakr, 1, 1, 1, 2);
    int w = 2;
    // Both date rows are built alike: each entry gives the members to fill, the object name suffix
    // and the caption. The event filter is what lets eventFilter see clicks in these fields.
    for (auto [Pole, Przycisk, Nazwa, Etykieta] :
         {std::tuple{&eDataWyst, &bKalDataWyst, u"DataWyst"_s, u"Data wystawienia :"_s},
          std::tuple{&eDataWazn, &bKalDataWazn, u"DataWazn"_s, u"Data ważności :"_s}}) {
        *Pole = new QLineEdit(this);
        (*Pole)->setObjectName(u"e"_s + Nazwa);
        (*Pole)->installEventFilter(this);
        *Przycisk = new QToolButton(this);
        (*Przycisk)->setObjectName(u"bKal"_s + Nazwa);
        (*Przycisk)->setArrowType(Qt::DownArrow);
        // The lambda outlives the temporary table, so it captures the widget pointers themselves
        // and not the addresses of the members.
        QLineEdit* p = *Pole;
        QToolButton* b = *Przycisk;
        connect(b, &QToolButton::clicked, this, [this, p, b] { Kalendarz(p, b); });
        g->addWidget(new QLabel(Etykieta, this), w, 0);
        g->addWidget(p, w, 1);
        g->addWidget(b, w, 2);
        ++w;
    }
    l->addLayout(g);
    auto* dol = new QHBoxLayout;
    dol->addStretch(1);
    bZamknij = core::przycisk(this, u"bZamknij"_s, u"Zamknij"_s, this, [this] { accept(); });
    dol->addWidget(bZamknij);
    l->addLayout(dol);
    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(u"StatusBar1"_s);
    l->addWidget(StatusBar);
    // Follows the keyboard as well as the mouse, but is not emitted when the row that is already
    // current is clicked again.
    connect(lbNumProt, &QListWidget::currentRowChanged, this, [this] { lbNumProtClick(); });
    resize(460, 420);
    core::CzytajRozmiarFormy(this);
}

TfrmPradProt::~TfrmPradProt() = default;

void TfrmPradProt::closeEvent(QCloseEvent* e) {
    // Covers closing by the window frame; the Zamknij button calls accept, which does not run this
    // handler.
    core::ZapiszRozmiarFormy(this);
    QDialog::closeEvent(e);
}

void TfrmPradProt::WykonajForm(int IdCzynn) {
    WyczyscPola();
    ui::setHelpContext(this, IdCzynn == 5002 ? KontekstPomocyWys : KontekstPomocyNis);
    exec();
    // Saves the size for the ways out that bypass closeEvent, such as accept and the Escape key.
    core::ZapiszRozmiarFormy(this);
}

void TfrmPradProt::UstawProtokoly(const QList<TPradProt>& Lista) {
    m_lista = Lista;
    OdswiezListe();
}

void TfrmPradProt::OdswiezListe() {
    // Clearing the widget can change its current row, and the signal would make lbNumProtClick
    // load a protocol into the entry fields during the rebuild.
    const QSignalBlocker b(lbNumProt);
    lbNumProt->clear();
    for (const TPradProt& p : m_lista)
        lbNumProt->addItem(p.NrProt);
    // With no current row, the next row chosen is a change and loads its protocol. Modyfikuj and
    // Usuń do nothing until then.
    lbNumProt->setCurrentRow(-1);
}

void TfrmPradProt::WyczyscPola() {
    eNrProt->clear();
    mPrzedmZakr->clear();
    eDataWyst->clear();
    eDataWazn->clear();
}

void TfrmPradProt::lbNumProtClick() {
    const int i = lbNumProt->currentRow();
    // The row is -1 when nothing is selected, and the fields then keep their text.
    if (i < 0 || i >= m_lista.size()) return;
    const TPradProt& p = m_lista[i];
    eNrProt->setText(p.NrProt);
    mPrzedmZakr->setPlainText(p.PrzedmZakr);
    eDataWyst->setText(core::DateToStr(p.DataWyst));
    eDataWazn->setText(core::DateToStr(p.DataWazn));
}

// Adds a protocol from the fields. A number already listed, compared without regard to case, adds
// nothing and empties the fields: with "A/1" listed, "a/1" is refused without a message. Both
// dates must parse before anything is appended; after a bad date the message appears and the
// fields keep their text for correction.
void TfrmPradProt::bDodajClick() {
    const QString Nr = eNrProt->text();
    for (const TPradProt& p : m_lista)
        if (p.NrProt.compare(Nr, Qt::CaseInsensitive) == 0) {
            WyczyscPola();
            return;
        }
    const std::optional<QDate> Wyst = core::TryStrToDate(eDataWyst->text());
    // The second date is tried only after the first has parsed, and either failure leads to the
    // same single message.
    const std::optional<QDate> Wazn = Wyst ? core::TryStrToDate(eDataWazn->text()) : std::nullopt;
    if (!Wyst || !Wazn) {
        ui::prompter().message(kBladFormatu, this);
        return;
    }
    m_lista.append({Nr, mPrzedmZakr->toPlainText(), *Wyst, *Wazn});
    OdswiezListe();
    WyczyscPola();
}

void TfrmPradProt::bModyfikujClick() {
    const int i = lbNumProt->currentRow();
    if (i < 0 || i >= m_lista.size()) return;
    TPradProt& p = m_lista[i];
    p.NrProt = eNrProt->text();
    p.PrzedmZakr = mPrzedmZakr->toPlainText();
    // The item is renamed in place, without a rebuild, so the row stays selected and the fields
    // keep their contents.
    lbNumProt->item(i)->setText(p.NrProt);
    for (auto [Pole, Data] : {std::pair{eDataWyst, &p.DataWyst}, std::pair{eDataWazn, &p.DataWazn}}) {
        const std::optional<QDate> d = core::TryStrToDate(Pole->text());
        if (!d) {
            ui::prompter().message(kBladFormatu, this);
            return;
        }
        *Data = *d;
    }
}

void TfrmPradProt::bUsunClick() {
    const int i = lbNumProt->currentRow();
    if (i < 0 || i >= m_lista.size()) return;
    m_lista.removeAt(i);
    // The rebuild brings the rows back in step with the shifted indexes and leaves nothing
    // selected, so a second click on Usuń does not remove the next protocol.
    OdswiezListe();
    WyczyscPola();
}

bool TfrmPradProt::eventFilter(QObject* Obiekt, QEvent* Zdarzenie) {
    // Clicking an empty date field fills it with the main window's reference date.
    if (Zdarzenie->type() == QEvent::MouseButtonPress)
        if (auto* p = qobject_cast<QLineEdit*>(Obiekt); p && p->text().isEmpty())
            p->setText(core::DateToStr(dataOdniesienia()));
    // The press is passed on after the fill, so the field still takes the focus and places its
    // cursor.
    return QDialog::eventFilter(Obiekt, Zdarzenie);
}

// Shows a calendar in a popup menu and writes the chosen day into the field. Closing the menu
// without a choice leaves the text alone.
void TfrmPradProt::Kalendarz(QLineEdit* Pole, QToolButton* Przycisk) {
    QMenu Menu(this);
    Menu.setObjectName(u"mKalendarz"_s);
    auto* k = new QCalendarWidget(&Menu);
    k->setObjectName(u"Kalendarz"_s);
    // An empty text and one that is not a date both open the calendar on the reference date.
    const std::optional<QDate> d = Pole->text().isEmpty() ? std::nullopt : core::TryStrToDate(Pole->text());
    k->setSelectedDate(d.value_or(dataOdniesienia()));
    auto* a = new QWidgetAction(&Menu);
    a->setDefaultWidget(k);
    Menu.addAction(a);
    // Menu can be captured by reference because exec below blocks until the menu closes, so it
    // outlives every call of this handler.
    connect(k, &QCalendarWidget::clicked, &Menu, [&Menu, Pole](const QDate& Dzien) {
        Pole->setText(core::DateToStr(Dzien));
        Menu.close();
    });
    // Enter in the calendar emits activated without clicked, so the keyboard needs its own
    // connection.
    connect(k, &QCalendarWidget::activated, &Menu, [&Menu, Pole](const QDate& Dzien) {
        Pole->setText(core::DateToStr(Dzien));
        Menu.close();
    });
    // Opens the menu at the lower left corner of the button.
    Menu.exec(Przycisk->mapToGlobal(QPoint(0, Przycisk->height())));
}

} // namespace kelm::electrical
