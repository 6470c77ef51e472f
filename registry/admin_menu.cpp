/*
 * Builds the administration menu and runs the window behind each button. One table holds each
 * button's name, title, lock bit and access right; a second list places the buttons in group
 * boxes, and the object name ties the two together. Each time the menu is shown, buttons are
 * disabled where the right is missing or no window can be opened. A click goes through uruchom,
 * which takes the function lock, runs the window and releases the lock. A changed as-at date is
 * remembered in PrzebudujDrzewo and returned to the caller of WykonajForm.
 */
#include "registry/admin_menu.h"

#include "core/access_rights.h"
#include "core/locks.h"
#include "core/modal_result.h"
#include "core/options_dialog.h"
#include "framework/family_registry.h"
#include "framework/session.h"
#include "platform/db/db_error.h"
#include "platform/db/error_display.h"
#include "platform/ui/help_service.h"
#include "registry/admin_dialogs.h"
#include "registry/factor_codes_window.h"
#include "registry/laboratories.h"
#include "registry/main_window.h"
#include "registry/risk_reduction_window.h"
#include "registry/window_style.h"
#include "registry/workstation_copy_window.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::registry {

namespace {

// The windows the menu can open so far; the buttons of the others stay disabled until their
// windows exist.
const QStringList& zbudowane() {
    // The closing button bOK has to be listed as well: showEvent disables what it finds neither
    // here nor among the registered family commands.
    static const QStringList l{u"bTrescEtyk"_s,     u"bDataWydr"_s,   u"bFormula"_s, u"bTytSpraw"_s,
                               u"bOpcjeKonf"_s,     u"bStanBazy"_s,   u"bDodLab"_s,  u"bMetZmRyz"_s,
                               u"bKodyCzynnikow"_s, u"bKopiowanie"_s, u"bOK"_s};
    return l;
}

// Which group box each button stands in.
const QList<QPair<QString, QStringList>>& grupy() {
    // A name used here needs a row in przyciskiAdministracji. The constructor creates a button
    // only where both match, and the connections made afterwards need that button to exist.
    static const QList<QPair<QString, QStringList>> g{
        {u" Czynniki"_s,
         {u"bDodChem"_s, u"bKrytMech"_s, u"bWlasnyCzynnik"_s, u"bKodyCzynnikow"_s, u"bWybuchy"_s, u"bTabCP"_s,
          u"bPrzedzPrawd"_s, u"bCzynPredefin"_s, u"bMetZmRyz"_s}},
        {u" Wydruki"_s, {u"bTrescEtyk"_s, u"bDataWydr"_s, u"bFormula"_s, u"bTytSpraw"_s}},
        {u" Pozostałe"_s, {u"bKopiowanie"_s, u"bDodLab"_s, u"bOpcjeKonf"_s, u"bStanBazy"_s}},
    };
    return g;
}

// The buttons whose windows a factor family provides (FamilyRegistry::registerWindowCommand).
const QStringList& rodzinne() {
    static const QStringList l{u"bDodChem"_s, u"bKrytMech"_s, u"bCzynPredefin"_s, u"bWlasnyCzynnik"_s,
                               u"bPrzedzPrawd"_s, u"bTabCP"_s, u"bWybuchy"_s};
    return l;
}

// For bTabCP this gives "TfrmAdministracja.bTabCP", the key under which a family has to register
// its command.
QString nazwaPolecenia(const QString& Przycisk) {
    return u"TfrmAdministracja."_s + Przycisk;
}

// Null means that there is no registry or no such command. The exists() test comes first so that
// current() is not called without a registry.
const framework::FamilyRegistry::WindowCommand* polecenieRodziny(const QString& Przycisk) {
    if (!framework::FamilyRegistry::exists()) return nullptr;
    return framework::FamilyRegistry::current().windowCommand(nazwaPolecenia(Przycisk));
}

} // namespace

// The number in each row is a bit mask for the function lock, and 0 means no lock. Masks may
// overlap: 15 for bKodyCzynnikow is 1 + 2 + 4 + 8 and so includes the bits of bDodChem (2),
// bKrytMech (4) and bWlasnyCzynnik (8).
const QList<PrzyciskAdministracji>& przyciskiAdministracji() {
    static const QList<PrzyciskAdministracji> l{
        {u"bDodChem", u"Definiowanie czynników chemicznych", 2, u"RDODCZYNCHEM"},
        {u"bKrytMech", u"Dodawanie własnych czynników mechanicznych", 4, u"RWlasneKRT"},
        {u"bWlasnyCzynnik", u"Definiowanie własnych czynników - innych", 8, u"RWlasneCzynn"},
        {u"bKodyCzynnikow", u"Dane &administracyjne dotyczące czynników", 15, u"ACZYN"},
        {u"bWybuchy", u"Definiowanie czynności", 16, u"ACZYNNOSCI"},
        {u"bTabCP", u"Definiowanie nowych tablic C/P", 32, u""},
        {u"bPrzedzPrawd", u"Wskaźniki &prawdopodobieństwa", 64, u"APRAWDOPOD"},
        {u"bTrescEtyk", u"Treści etykiet na kartach pomiarowych", 128, u""},
        {u"bKopiowanie", u"Kopiowanie danych o stanowisku", 256, u"RKOPDANERYZ"},
        {u"bDodLab", u"Dodawanie laboratoriów pomiarowych", 512, u"RDodLab"},
        {u"bMetZmRyz", u"Własne metody zmniejszania ryzyka zawodowego", 4096, u"AOCHRONY"},
        {u"bDataWydr", u"Data wydruku", 0, u""},
        {u"bFormula", u"Formuła IV części Karty Bezpieczeństwa", 0, u""},
        {u"bTytSpraw", u"Tytuł sprawozdania (raportu)", 0, u""},
        {u"bOpcjeKonf", u"Opcje konfiguracyjne", 0, u""},
        {u"bStanBazy", u"Stan bazy na dzień:", 0, u""},
        {u"bCzynPredefin", u"Czynniki predefiniowane", 0, u""},
        {u"bOK", u"Zamknij", 0, u""},
    };
    return l;
}

QStringList PrzyciskiAdministracjiWylaczone(const core::TPrawaDostepu& Prawa) {
    QStringList l;
    for (const auto& p : przyciskiAdministracji()) {
        const QString Prawo = QString::fromUtf16(p.Prawo);
        // Only a right of 0 disables a button; a partial right leaves it open. Rows that name no
        // right are not tested at all.
        if (!Prawo.isEmpty() && Prawa.Prawo(Prawo) == 0) l << QString::fromUtf16(p.Nazwa);
    }
    return l;
}

TfrmAdministracja::TfrmAdministracja(QWidget* parent) : QDialog(parent) {
    setObjectName(u"frmAdministracja"_s);
    setWindowTitle(u"Dodatkowe operacje administracyjne"_s);
    ui::setHelpContext(this, KontekstPomocy);
    ustawKolor(this, kKolorPaneli);
    auto* l = new QVBoxLayout(this);
    auto* kolumny = new QHBoxLayout;
    for (const auto& [Tytul, Nazwy] : grupy()) {
        auto* g = new QGroupBox(Tytul, this);
        auto* gl = new QVBoxLayout(g);
        for (const QString& Nazwa : Nazwy)
            for (const auto& p : przyciskiAdministracji())
                if (Nazwa == QString::fromUtf16(p.Nazwa)) {
                    // The button belongs to its group box; the map only keeps a pointer, for
                    // Przycisk() and showEvent.
                    m_przyciski.insert(Nazwa, przycisk(g, Nazwa, QString::fromUtf16(p.Tytul)));
                    gl->addWidget(m_przyciski.value(Nazwa));
                }
        gl->addStretch(1);
        kolumny->addWidget(g);
    }
    l->addLayout(kolumny);
    auto* bOK = przycisk(this, u"bOK"_s, u"Zamknij"_s);
    // bOK stands in no group, so the loop above did not create it. It is entered in the map by
    // hand to be found like the others.
    m_przyciski.insert(u"bOK"_s, bOK);
    bOK->setDefault(true);
    l->addWidget(bOK, 0, Qt::AlignRight);
    connect(bOK, &QPushButton::clicked, this, db::guard([this] { done(core::mrOk); }, this));

    // Creates a window on its first use and reuses it afterwards. The window type comes from the
    // pointer passed in, and as a child of the menu the window is destroyed together with it.
    auto okno = [this](auto*& w) {
        using T = std::remove_reference_t<decltype(*w)>;
        if (!w) w = new T(this);
        return w;
    };
    connect(Przycisk(u"bTrescEtyk"_s), &QPushButton::clicked, this,
            [this, okno] { uruchom(u"bTrescEtyk"_s, [&] { okno(m_etykiety)->WykonajForm(); }); });
    connect(Przycisk(u"bDataWydr"_s), &QPushButton::clicked, this,
            [this, okno] { uruchom(u"bDataWydr"_s, [&] { okno(m_dataWydr)->WykonajForm(); }); });
    connect(Przycisk(u"bTytSpraw"_s), &QPushButton::clicked, this,
            [this, okno] { uruchom(u"bTytSpraw"_s, [&] { okno(m_tytul)->WykonajForm(); }); });
    connect(Przycisk(u"bFormula"_s), &QPushButton::clicked, this,
            [this, okno] { uruchom(u"bFormula"_s, [&] { okno(m_formula)->WykonajForm(); }); });
    connect(Przycisk(u"bStanBazy"_s), &QPushButton::clicked, this, [this, okno] {
        uruchom(u"bStanBazy"_s, [&] {
            // The flag is only raised here. Opening the dialog again without changing the date
            // must not cancel a rebuild that is still due.
            if (okno(m_stanBazy)->WykonajForm()) PrzebudujDrzewo = true;
        });
    });
    connect(
        Przycisk(u"bKodyCzynnikow"_s), &QPushButton::clicked, this,
        db::guard([this] { uruchom(u"bKodyCzynnikow"_s, [] { frmAdmCzynnikow()->WykonajForm(); }); }, this));
    connect(Przycisk(u"bMetZmRyz"_s), &QPushButton::clicked, this,
            db::guard([this] { uruchom(u"bMetZmRyz"_s, [] { frmMetZmRyz()->WykonajForm(); }); }, this));
    connect(Przycisk(u"bDodLab"_s), &QPushButton::clicked, this,
            db::guard([this] { uruchom(u"bDodLab"_s, [] { frmLab()->WykonajForm(); }); }, this));
    connect(Przycisk(u"bKopiowanie"_s), &QPushButton::clicked, this,
            db::guard([this] { uruchom(u"bKopiowanie"_s, [this] { bKopiowanieClick(); }); }, this));
    // The name is captured by value, because the click comes long after the loop variable is gone.
    for (const QString& Nazwa : rodzinne())
        connect(Przycisk(Nazwa), &QPushButton::clicked, this,
                db::guard(
                    [this, Nazwa] {
                        uruchom(Nazwa, [this, Nazwa] {
                            // The command is looked up again at each click; when none is
                            // registered, nothing is opened.
                            if (const auto* Polecenie = polecenieRodziny(Nazwa)) (*Polecenie)(this);
                        });
                    },
                    this));
    connect(Przycisk(u"bOpcjeKonf"_s), &QPushButton::clicked, this,
            db::guard(
                [this] {
                    uruchom(u"bOpcjeKonf"_s, [] {
                        if (core::TfrmSort* f = core::frmSort()) f->exec();
                    });
                },
                this));
}

TfrmAdministracja::~TfrmAdministracja() = default;

// Returns null for an unknown name.
core::TBitBtnWithColor* TfrmAdministracja::Przycisk(const QString& Nazwa) const {
    return m_przyciski.value(Nazwa);
}

void TfrmAdministracja::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Centred on the first showing only, so that a menu the user has moved stays where it was put.
    // The frame is included in the calculation, because move() positions the frame and not the
    // contents.
    if (!m_wysrodkowane) {
        m_wysrodkowane = true;
        if (QScreen* s = QGuiApplication::primaryScreen()) {
            QRect r = frameGeometry();
            r.moveCenter(s->availableGeometry().center());
            move(r.topLeft());
        }
    }
    const QStringList Wylaczone = PrzyciskiAdministracjiWylaczone(core::Prawa());
    // Family commands are looked up on each showing, so a button of theirs counts as available
    // only while its command is registered.
    const auto Zbudowany = [](const QString& Nazwa) {
        return zbudowane().contains(Nazwa) || (rodzinne().contains(Nazwa) && polecenieRodziny(Nazwa));
    };
    for (auto it = m_przyciski.cbegin(); it != m_przyciski.cend(); ++it)
        if (Wylaczone.contains(it.key()) || !Zbudowany(it.key())) it.value()->setEnabled(false);
}

// Runs one window under its function lock. For bKopiowanie the table gives 256, which is locked,
// and released after the window closes; for bDataWydr it gives 0 and the window runs without a
// lock. An error while locking is shown and the window does not open.
void TfrmAdministracja::uruchom(const QString& Nazwa, const std::function<void()>& Okno) {
    int Bit = 0;
    for (const auto& p : przyciskiAdministracji())
        if (Nazwa == QString::fromUtf16(p.Nazwa)) Bit = p.Blokada;
    try {
        // A true result ends the call before the window is opened, and nothing is released then.
        if (Bit && core::ZablokujFunkcje(core::BlokadaFunkcji::RodzajProgramu, Bit, core::TestujIZablokuj))
            return;
    } catch (const db::DbError& E) {
        db::showError(E);
        return;
    }
    // The window's failure is shown here, so that the function lock is always released.
    db::guarded(Okno, this);
    if (!Bit) return;
    try {
        // Must release the same bits that were taken above. A failure here is only reported, as
        // the window has already closed.
        core::OdblokujFunkcje(core::BlokadaFunkcji::RodzajProgramu, Bit);
    } catch (const db::DbError& E) {
        db::showError(E);
    }
}

void TfrmAdministracja::bKopiowanieClick() {
    TfrmStanowiska* Glowne = frmStanowiska();
    // The copy works on the tree of the current as-at date.
    if (PrzebudujDrzewo && Glowne) {
        Glowne->BudujDrzewo(Glowne->tvStruktPrzeds);
        // The rebuild has just been done, so WykonajForm no longer asks its caller for one unless
        // the date is changed again.
        PrzebudujDrzewo = false;
    }
    // The main window may be missing, in which case null is passed on and the steps on its tree
    // are left out.
    frmKopDanStan()->WykonajForm(Glowne);
    if (Glowne) Glowne->tvStruktPrzedsClick();
}

bool TfrmAdministracja::WykonajForm() {
    // Cleared before each showing, since the same menu object can be opened repeatedly and an
    // earlier answer must not carry over. A true result tells the caller that the structure tree
    // still has to be rebuilt.
    PrzebudujDrzewo = false;
    exec();
    return PrzebudujDrzewo;
}

TfrmAdministracja* frmAdministracja() {
    return oknoNaZadanie<TfrmAdministracja>();
}

} // namespace kelm::registry
