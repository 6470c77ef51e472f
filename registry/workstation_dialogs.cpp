/*
 * Builds and runs four dialogs about a workstation: the list of its employees, its description,
 * its employment figures in four columns, and a picker for an element of the structure tree. The
 * first reads the main window's current workstation by itself each time it is shown, while the
 * others get their subject from the caller. Only the description dialog writes to the database;
 * the employment dialog changes the caller's records in memory, and the picker hands back an id
 * and a name. Apart from the employment dialog, each reads its window size at the end of its
 * constructor and stores it in its destructor.
 */
#include "registry/workstation_dialogs.h"

#include "core/access_rights.h"
#include "core/bit_btn_with_color.h"
#include "core/database_connection.h"
#include "core/locks.h"
#include "core/modal_result.h"
#include "core/widget_utils.h"
#include "core/window_positions.h"
#include "core/window_registry.h"
#include "framework/session.h"
#include "framework/workstation.h"
#include "platform/db/error_display.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/ui/help_service.h"
#include "platform/ui/prompter.h"
#include "platform/ui/tcolor.h"
#include "registry/main_window.h"
#include "registry/main_window_rules.h"
#include "registry/structure_model.h"
#include "registry/window_style.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::registry {

namespace {

// Background of the description field while it can only be read; Pokaz switches between this and
// kKolorEdycji.
constexpr ui::TColor kKolorPodgladu = 15987699;

} // namespace

// ---------------------------------------------------------------------------------------------

TfrmWykPracow::TfrmWykPracow(QWidget* parent) : QDialog(parent) {
    setObjectName(u"frmWykPracow"_s);
    setWindowTitle(u"Wykaz pracowników "_s);
    ui::setHelpContext(this, KontekstPomocy);
    ustawKolor(this, kKolorPaneli);
    auto* l = new QVBoxLayout(this);
    Label1 = new QLabel(u"Zestawienie pracowników zatrudnionych na wskazanym stanowisku"_s, this);
    Label1->setObjectName(u"Label1"_s);
    lbPracownicy = new QListWidget(this);
    lbPracownicy->setObjectName(u"lbPracownicy"_s);
    bOK = przycisk(this, u"bOK"_s, u"Zamknij"_s);
    bOK->setDefault(true);
    l->addWidget(Label1);
    l->addWidget(lbPracownicy, 1);
    l->addWidget(bOK, 0, Qt::AlignRight);
    connect(bOK, &QPushButton::clicked, this, db::guard([this] { done(QDialog::Accepted); }, this));
    // The default size has to be set before the stored one is read, or it would override what the
    // user last chose.
    resize(420, 380);
    core::CzytajRozmiarFormy(this);
}

TfrmWykPracow::~TfrmWykPracow() {
    core::ZapiszRozmiarFormy(this);
}

// Qt calls this on each show, so the list follows whichever workstation is current in the main
// window at that moment.
void TfrmWykPracow::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Clearing comes before the early return, so with no current workstation the list is empty
    // instead of keeping the employees of an earlier one.
    lbPracownicy->clear();
    TfrmStanowiska* glowne = frmStanowiska();
    if (!glowne || !glowne->BiezStanowisko()) return;
    try {
        for (const auto& [Nazwisko, IdOsoby] : glowne->BiezStanowisko()->DajPracownikow()) {
            // Giving the list as parent both appends the item and makes the list its owner;
            // clear() deletes it later.
            auto* it = new QListWidgetItem(Nazwisko, lbPracownicy);
            // The id travels with the row because two employees may share a surname.
            it->setData(Qt::UserRole, IdOsoby);
        }
    } catch (const db::DbError& E) {
        db::showError(E);
    }
}

// ---------------------------------------------------------------------------------------------

TfrmCharStan::TfrmCharStan(QWidget* parent) : QDialog(parent) {
    setObjectName(u"frmCharStan"_s);
    setWindowTitle(u"Charakterystyka stanowiska"_s);
    setMinimumSize(450, 400);
    ustawKolor(this, kKolorPaneli);
    auto* l = new QVBoxLayout(this);
    Label5 = new QLabel(u" Charakterystyka  stanowiska: krótki opis technologii lub rodzaju produkcji, elementy "
                        u"wyposażenia, materiały, strefy zagrożenia, podstawowe czynności."_s,
                        this);
    Label5->setObjectName(u"Label5"_s);
    Label5->setWordWrap(true);
    mmOpis = new QPlainTextEdit(this);
    mmOpis->setObjectName(u"mmOpis"_s);
    mmOpis->setToolTip(u"Pełny opis stanowiska"_s);
    mmOpis->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    bZamknij = przycisk(this, u"bZamknij"_s, u"Zamknij"_s);
    bOK = przycisk(this, u"bOK"_s, u"Ok"_s);
    bAnuluj = przycisk(this, u"bAnuluj"_s, u"Anuluj"_s);
    bAnuluj->setToolTip(u"Anulowanie wprowadzonych danych."_s);
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    for (auto* b : {bOK, bAnuluj, bZamknij}) przyciski->addWidget(b);
    l->addWidget(Label5);
    l->addWidget(mmOpis, 1);
    l->addLayout(przyciski);
    // Setting the text from code fires this signal too, not only typing, so Pokaz has to reset the
    // flag after loading the text.
    connect(mmOpis, &QPlainTextEdit::textChanged, this, db::guard([this] { Zmieniony = true; }, this));
    connect(bZamknij, &QPushButton::clicked, this, db::guard([this] { done(core::mrCancel); }, this));
    connect(bOK, &QPushButton::clicked, this, db::guard([this] { done(core::mrOk); }, this));
    // Differs from the mrCancel of bZamknij, but Pokaz saves on mrOk alone, so both results drop
    // the text.
    connect(bAnuluj, &QPushButton::clicked, this, db::guard([this] { done(core::mrIgnore); }, this));
    resize(520, 440);
    core::CzytajRozmiarFormy(this);
}

TfrmCharStan::~TfrmCharStan() {
    core::ZapiszRozmiarFormy(this);
}

// Shows the description of the element's workstation and, when Tryb is 1 and the user has the full
// right, lets it be edited. Tryb 1 without that right falls back to the read-only view: no locks,
// the preview colour and only bZamknij visible. A null Element does nothing. The call blocks until
// the dialog is closed.
void TfrmCharStan::Pokaz(framework::TStrukt* Element, int Tryb) {
    if (!Element) return;
    framework::TStanowisko* Stanowisko = nullptr;
    try {
        Stanowisko = Element->DajStanowisko();
    } catch (const db::DbError& E) {
        db::showError(E);
        return;
    }
    // Editing needs the full right AZAKL; below it the description is only shown.
    const bool Edycja = Tryb == 1 && core::PelnePrawo(core::Prawa().AZAKL);
    // Locks concern editing only and are dealt with before the dialog opens. A true result from
    // either of the first two calls ends the method with nothing shown, and so does a database
    // error.
    if (Edycja) try {
            if (core::ZablokujFunkcje(core::BlokadaFunkcji::RodzajZewnetrzny, 1, core::TylkoTestuj)) return;
            if (core::ZablokujStanowisko(Stanowisko->Id)) return;
            core::ZablokujFunkcje(core::BlokadaFunkcji::RodzajProgramu, core::BlokadaFunkcji::OpisStanowiska,
                                  core::TestujWszystkie);
        } catch (const db::DbError& E) {
            db::showError(E);
            return;
        }
    bZamknij->setVisible(!Edycja);
    bOK->setVisible(Edycja);
    bAnuluj->setVisible(Edycja);
    mmOpis->setReadOnly(!Edycja);
    ustawKolor(mmOpis, Edycja ? kKolorEdycji : kKolorPodgladu, QPalette::Base);
    mmOpis->setPlainText(Stanowisko->Opis);
    // Must stay after setPlainText, which has just set the flag through textChanged; otherwise Ok
    // on an untouched text would still run the UPDATE.
    Zmieniony = false;

    if (exec() == core::mrOk && Zmieniony && Edycja) {
        const QString Tekst = mmOpis->toPlainText();
        try {
            db::Transaction Tr(core::DajBazeDanych());
            // Works on the same transaction as the UPDATE and is restored before the commit, so
            // the switch and its reversal belong to one unit with the saved text.
            core::OStanowTriggerOff Wylacz(Tr);
            db::Query q(Tr, u"UPDATE OStanow SET Opis = :opis WHERE ID = :Id"_s);
            q.bind(u"opis"_s, Tekst).bind(u"Id"_s, Stanowisko->Id).exec();
            Wylacz.restore();
            Tr.commit();
            // Updated only after the commit, so a failed save leaves the description in memory as
            // it was.
            Stanowisko->Opis = Tekst;
        } catch (const db::DbError& E) {
            db::showError(E);
        }
    }
    // Reached after Ok, after cancelling and after a failed save, since the catch above does not
    // return; a return added between exec and here would leave the function lock held.
    if (Edycja) try {
            core::OdblokujFunkcje(core::BlokadaFunkcji::RodzajProgramu, core::BlokadaFunkcji::OpisStanowiska);
        } catch (const db::DbError& E) {
            db::showError(E);
        }
}

// ---------------------------------------------------------------------------------------------

const std::array<QString, 7>& TfrmKrtZatrudn::Przedrostki() {
    // The index is the row of the grid, and the same order is kept in Opisy and in the pointer
    // array of EdytujZatrudnienie; a new row has to be added at the same place in all three. Row
    // 3, for example, is "eMlRok" here, "młodocianych" in Opisy and Mlodocianych in the record.
    static const std::array<QString, 7> p{u"eRok"_s,   u"eOgRok"_s,   u"eKbRok"_s, u"eMlRok"_s,
                                          u"eNocRok"_s, u"eZagrRok"_s, u"eUcRok"_s};
    return p;
}

TfrmKrtZatrudn::TfrmKrtZatrudn(QWidget* parent) : QDialog(parent) {
    setObjectName(u"frmKrtZatrudn"_s);
    setWindowTitle(u"Dane dot. zatrudnienia na wybranym stanowisku"_s);
    ustawKolor(this, kKolorPaneli);
    auto* l = new QVBoxLayout(this);
    gbDane = new QGroupBox(u"  Zatrudnienie  "_s, this);
    gbDane->setObjectName(u"gbDane"_s);
    auto* g = new QGridLayout(gbDane);
    static const std::array<QString, 7> Opisy{
        u"ROK"_s,
        u"Pracujących ogółem na stanowisku pracy: "_s,
        u" w tym                                               kobiet: "_s,
        u"młodocianych: "_s,
        u"pracujących na nocnej zmianie: "_s,
        u"Liczba pracujących w warunkach przekroczenia wartości dopuszczalnych:"_s,
        u"Liczba pracujących w warunkach uciążliwych:"_s};
    for (int w = 0; w < 7; ++w) {
        auto* opis = new QLabel(Opisy[size_t(w)].trimmed(), gbDane);
        // Named so that EdytujZatrudnienie can find this label and hide it together with its four
        // fields.
        if (w == 6) opis->setObjectName(u"lUc"_s);
        g->addWidget(opis, w, 0);
        for (int k = 1; k <= 4; ++k) {
            auto* e = new QLineEdit(gbDane);
            // Prefix plus column number, 1 to 4, is the key by which Edycja finds the field: row
            // 1, column 2 becomes "eOgRok2".
            e->setObjectName(Przedrostki()[size_t(w)] + QString::number(k));
            e->setMaximumWidth(70);
            e->installEventFilter(this);
            g->addWidget(e, w, k);
        }
    }
    auto* ok = przycisk(this, u"bOK"_s, u"Ok"_s);
    ok->setDefault(true);
    auto* anuluj = przycisk(this, u"bAnuluj"_s, u"Anuluj"_s);
    auto* p = new QHBoxLayout;
    p->addStretch(1);
    p->addWidget(ok);
    p->addWidget(anuluj);
    l->addWidget(gbDane);
    l->addLayout(p);
    // Pressing Enter triggers the default button without the focus leaving the field, so the check
    // in eventFilter may not have run. All 28 fields are therefore checked again, the hidden ones
    // of the last row included, and the first one refused keeps the dialog open.
    connect(ok, &QPushButton::clicked, this, db::guard([this] {
        for (const QString& Przedrostek : Przedrostki())
            for (int k = 1; k <= 4; ++k)
                if (!edExit(Edycja(Przedrostek, k))) return;
        done(core::mrOk);
    }, this));
    connect(anuluj, &QPushButton::clicked, this, db::guard([this] { done(core::mrCancel); }, this));
}

// Returns null when no field has that name, so callers must pass a prefix from Przedrostki and a
// column from 1 to 4.
QLineEdit* TfrmKrtZatrudn::Edycja(const QString& Przedrostek, int Kolumna) const {
    return gbDane->findChild<QLineEdit*>(Przedrostek + QString::number(Kolumna));
}

bool TfrmKrtZatrudn::edExit(QLineEdit* Edit) {
    return core::SprawdzLiczbeCalkowita(Edit, this);
}

// Checks a figure as the user leaves its field, but only while the dialog is visible. The event is
// passed on to the base class whatever the check says.
bool TfrmKrtZatrudn::eventFilter(QObject* o, QEvent* e) {
    if (isVisible() && core::OpuszczaPole(e))
        if (auto* Edit = qobject_cast<QLineEdit*>(o)) {
            // A click on "Anuluj" leaves the edit too: only the figures kept are checked.
            const QWidget* Cel = QApplication::focusWidget();
            // With no focused widget at all the field is still checked.
            if (!Cel || Cel->objectName() != u"bAnuluj"_s) edExit(Edit);
        }
    return QDialog::eventFilter(o, e);
}

// Loads four yearly records into the grid, one per column, and writes them back only after Ok; on
// any other result it returns false and Wiersze stays untouched. Uciazliwi only shows or hides the
// last row: its values are loaded and written back either way, so hidden figures survive.
bool TfrmKrtZatrudn::EdytujZatrudnienie(DaneZatrudnienia& Wiersze, bool Uciazliwi) {
    ui::setHelpContext(this, KontekstPomocy);
    gbDane->findChild<QLabel*>(u"lUc"_s)->setVisible(Uciazliwi);
    for (int k = 1; k <= 4; ++k) Edycja(u"eUcRok"_s, k)->setVisible(Uciazliwi);
    // Pointers to the members in row order let one loop serve both loading and storing. With w = 2
    // and k = 3, the field "eKbRok3" is tied to Wiersze[2].Kobiet.
    auto pola = [](RokZatrudnienia& r) {
        return std::array<int*, 7>{&r.Rok, &r.Ogolem, &r.Kobiet, &r.Mlodocianych, &r.NocnaZmiana,
                                   &r.PonadDopuszczalne, &r.Uciazliwe};
    };
    for (int k = 1; k <= 4; ++k) {
        const auto p = pola(Wiersze[size_t(k - 1)]);
        for (size_t w = 0; w < 7; ++w) Edycja(Przedrostki()[w], k)->setText(QString::number(*p[w]));
    }
    if (exec() != core::mrOk) return false;
    for (int k = 1; k <= 4; ++k) {
        const auto p = pola(Wiersze[size_t(k - 1)]);
        // toInt yields 0 for text that is not a number, an empty field included.
        for (size_t w = 0; w < 7; ++w) *p[w] = Edycja(Przedrostki()[w], k)->text().trimmed().toInt();
    }
    return true;
}

// ---------------------------------------------------------------------------------------------

TfrmWyborElStrukt::TfrmWyborElStrukt(QWidget* parent) : QDialog(parent) {
    setObjectName(u"frmWyborElStrukt"_s);
    setWindowTitle(u"Wybierz element struktury organizacyjnej"_s);
    ustawKolor(this, kKolorPaneli);
    auto* l = new QVBoxLayout(this);
    tvStruktPrzeds = new TWidokStruktury(this, TNakladkaStruktury::Obrazki::Wyboru);
    tvStruktPrzeds->setObjectName(u"tvStruktPrzeds"_s);
    tvStruktPrzeds->setToolTip(u"Struktura organizacyjna przedsiębiorstwa"_s);
    bZamknij = przycisk(this, u"bZamknij"_s, u"Zamknij"_s);
    bbWybierz = przycisk(this, u"bbWybierz"_s, u"Wybierz"_s);
    auto* p = new QHBoxLayout;
    p->addStretch(1);
    p->addWidget(bbWybierz);
    p->addWidget(bZamknij);
    l->addWidget(tvStruktPrzeds, 1);
    l->addLayout(p);
    connect(bZamknij, &QPushButton::clicked, this, db::guard([this] { done(core::mrCancel); }, this));
    connect(bbWybierz, &QPushButton::clicked, this, db::guard([this] { done(core::mrOk); }, this));
    resize(420, 480);
    core::CzytajRozmiarFormy(this);
}

TfrmWyborElStrukt::~TfrmWyborElStrukt() {
    core::ZapiszRozmiarFormy(this);
}

void TfrmWyborElStrukt::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // The dialog object is reused, so when m_id is not in the tree the current row is cleared;
    // otherwise the choice from an earlier call would still be selected.
    if (!tvStruktPrzeds->UstawBiezacy(m_id)) tvStruktPrzeds->setCurrentIndex({});
    tvStruktPrzeds->setFocus();
}

// Opens the picker with the element Id selected and returns the chosen element. An empty result
// means either that the dialog was cancelled or that Ok was pressed with no element current.
std::optional<TfrmWyborElStrukt::Wybor> TfrmWyborElStrukt::WybierzElement(int Id) {
    // A view of the main tree's structure (made on first use; it shows every later rebuild).
    if (!tvStruktPrzeds->ModelStruktury())
        if (TfrmStanowiska* glowne = frmStanowiska()) glowne->KopiujDrzewo(glowne->tvStruktPrzeds, tvStruktPrzeds);
    // Has to be set before exec, because showing the dialog runs showEvent, which reads it.
    m_id = Id;
    if (exec() != core::mrOk) return std::nullopt;
    const framework::TStrukt* S = tvStruktPrzeds->BiezacyElement();
    if (!S) return std::nullopt;
    return Wybor{S->Id, S->SkrotNazwa};
}

// ---------------------------------------------------------------------------------------------

TfrmWykPracow* frmWykPracow() {
    return oknoNaZadanie<TfrmWykPracow>();
}

TfrmCharStan* frmCharStan() {
    return oknoNaZadanie<TfrmCharStan>();
}

TfrmWyborElStrukt* frmWyborElStrukt() {
    return oknoNaZadanie<TfrmWyborElStrukt>();
}

// Fetched from the window registry by class name, unlike the other three; the cast gives null if
// the registry returns nothing or an object of another class.
TfrmKrtZatrudn* frmKrtZatrudn() {
    return qobject_cast<TfrmKrtZatrudn*>(core::windowRegistry().instance(u"TfrmKrtZatrudn"_s));
}

} // namespace kelm::registry
