/*
 * Runs the modal menu of report buttons and ties each button to the dialog it opens.
 * registerReports fills a shared table of factories keyed by button name and gives the main window
 * its commands; the menu's constructor then makes one button per row of a fixed list. A click
 * looks the name up, makes the dialog once, runs it modally and activates the menu again. A button
 * is enabled only while the user's right is not 0 and a factory is registered, and both are read
 * again at every activation, so a later registration or changed right shows the next time.
 */
#include "reports/reports_menu.h"
#include "reports/summary_protocol_dialog.h"
#include "reports/summary_protocol_own.h"

#include "core/access_rights.h"
#include "core/database_connection.h"
#include "core/modal_result.h"
#include "core/program_state.h"
#include "core/window_style.h"
#include "platform/db/error_display.h"
#include "platform/db/transaction.h"
#include "platform/ui/help_service.h"
#include "platform/ui/prompter.h"
#include "registry/main_window.h"
#include "reports/assessed_workstations_report.h"
#include "reports/employment_carry_over.h"
#include "reports/exceedance_reports.h"
#include "reports/factor_lists.h"
#include "reports/measurement_history.h"
#include "reports/plan_reports.h"
#include "reports/prevention_lists.h"
#include "reports/risk_category_report.h"
#include "reports/several_workstations_window.h"
#include "reports/z10_form.h"
#include "reports/z10_print.h"
#include "reports/z10_yearly_window.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::reports {

namespace {

// The least width of a button; the constructor raises it when a caption needs more.
constexpr int kSzerokoscPrzycisku = 416;

// The table is a static local, so it is built on the first call and a registration works however
// early in the program's start it comes.
QHash<QString, FabrykaDialogu>& fabryki() {
    static QHash<QString, FabrykaDialogu> f;
    return f;
}

} // namespace

// The name in each row is the key for everything else: the factory table, m_przyciski and
// m_dialogi. A registration under a name that differs by one letter leaves its button disabled.
// The order of the rows is the order on the screen.
const QList<PrzyciskWydruku>& przyciskiWydrukow() {
    static const QList<PrzyciskWydruku> l{
        {u"bKartZ10", u"Sprawozdanie &Z10", u"WZ10"},
        {u"bPlanPom", u"&Plan pomiarów czynników na stanowiskach", u"WINNE"},
        {u"bStanPrzekrDop", u"Zestawienie stanowisk  o określonej krotności NDS/NDN", u"WINNE"},
        {u"bStanSwiad", u"Wykaz stanowisk, na których pracownicy otrzymują świadczenia", u"WINNE"},
        {u"bStanRyz", u"Zestawienie stanowisk zakwalifikowanych do poszczególnych kategorii ryzyka",
         u"WINNE"},
        {u"bOgrPozRyz", u"Zestawienie działań ograniczających poziom ryzyka", u"WINNE"},
        {u"bWykCzynSzkUc", u"Wykaz czynników szkodliwych, niebezpiecznych i uciążliwych w przedsiębiorstwie",
         u"WINNE"},
        {u"bHistCzynn", u"Historia czynnika", u"WINNE"},
        {u"bZmianaOceny", u"Wykaz stanowisk, na których dokonano zmiany oceny ryzyka zawodowego", u"WINNE"},
        {u"bRapCzynZbior", u"Zbiorcze zestawienie wyników pomiarów - dla pojedynczego czynnika",
         u"WZESTZBPOM"},
        {u"bZbCzyn", u"Zbiorcze zestawienie wyników pomiarów - dla zestawu czynników", u"WZESTZBPOM"},
        {u"bHistKrotnStan", u"Zestawienie stanowisk ocenionych w wybranym okresie czasu", u"WINNE"},
        // The employees' personal data are read by the other reports' right as well.
        {u"bRyzPracWieleStan", u"Ryzyko zawodowe dla pracowników zatrudnionych na wielu stanowiskach",
         u"WINNE"},
    };
    return l;
}

// Names only the buttons a right forbids; a missing factory is checked separately in
// UstrawPrzyciski's condition. For a user whose WINNE is 0 and whose other rights are not, ten
// names come back, and bKartZ10, bRapCzynZbior and bZbCzyn stay out of the list.
QStringList PrzyciskiWydrukowWylaczone(const core::TPrawaDostepu& Prawa) {
    QStringList l;
    for (const PrzyciskWydruku& p : przyciskiWydrukow()) {
        const QString Prawo = QString::fromUtf16(p.Prawo);
        if (!Prawo.isEmpty() && Prawa.Prawo(Prawo) == 0) l << QString::fromUtf16(p.Nazwa);
    }
    return l;
}

void registerReportDialog(const QString& Przycisk, FabrykaDialogu Fabryka) {
    // An empty factory is removed rather than stored, because maDialog looks only for the key and
    // would otherwise report a dialog that cannot be made.
    if (Fabryka)
        fabryki().insert(Przycisk, std::move(Fabryka));
    else
        fabryki().remove(Przycisk);
}

bool maDialog(const QString& Przycisk) {
    return fabryki().contains(Przycisk);
}

QDialog* UtworzDialog(const QString& Przycisk, QWidget* Rodzic) {
    // A name not in the table yields an empty function here, hence the test before the call. The
    // factory is copied out, so it stays valid even if the table changes while it runs.
    const FabrykaDialogu f = fabryki().value(Przycisk);
    return f ? f(Rodzic) : nullptr;
}

TfrmWydruk::TfrmWydruk(QWidget* parent) : QDialog(parent) {
    setObjectName(u"frmWydruk"_s);
    setWindowTitle(u"Wydruki"_s);
    ui::setHelpContext(this, KontekstPomocy);
    core::ustawKolor(this, core::kKolorPaneli);
    auto* l = new QVBoxLayout(this);
    for (const PrzyciskWydruku& p : przyciskiWydrukow()) {
        const QString Nazwa = QString::fromUtf16(p.Nazwa);
        // Nazwa is captured by value because the click comes long after the loop variable is gone.
        auto* b =
            core::przycisk(this, Nazwa, QString::fromUtf16(p.Tytul), this, [this, Nazwa] { Otworz(Nazwa); });
        // Push buttons in a dialog are auto-default unless told otherwise, and Enter would then
        // open the report that has the focus; this keeps Enter with bOK.
        b->setAutoDefault(false);
        m_przyciski.insert(Nazwa, b);
        l->addWidget(b);
    }
    bOK = core::przycisk(this, u"bOK"_s, u"Zamknij"_s, this, [this] { done(core::mrOk); });
    bOK->setDefault(true);
    l->addWidget(bOK);
    // One width for all, wide enough for the longest title.
    int Szerokosc = kSzerokoscPrzycisku;
    // The widest size hint wins over the constant: with a longest caption of 450 every button gets
    // 450, with one of 380 they stay at 416.
    for (const QPushButton* b : std::as_const(m_przyciski)) Szerokosc = std::max(Szerokosc, b->sizeHint().width());
    for (QPushButton* b : std::as_const(m_przyciski)) b->setFixedWidth(Szerokosc);
    bOK->setFixedWidth(Szerokosc);
    // Ties the window to the size of its layout, so the user cannot resize it and it follows the
    // button widths set above.
    l->setSizeConstraint(QLayout::SetFixedSize);
}

TfrmWydruk::~TfrmWydruk() = default;

void TfrmWydruk::WykonajForm() {
    exec();
}

void TfrmWydruk::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Centres the window at each show, not just the first, within the area the taskbar leaves
    // free; the frame's rectangle is used so that the title bar counts too.
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        QRect r = frameGeometry();
        r.moveCenter(s->availableGeometry().center());
        move(r.topLeft());
    }
    // The buttons now; the carry-over question once the window is on the screen (a modal
    // question inside the show left the window without its size).
    UstawPrzyciski();
    QTimer::singleShot(0, this, [this] {
        // The window may have been closed before the timer fires, and the question must not appear
        // for a hidden menu. With this as the timer's context, the call is dropped if the menu is
        // destroyed first.
        if (isVisible()) db::guarded([this] { FormActivate(); }, this);
    });
}

void TfrmWydruk::UstawPrzyciski() {
    const QStringList Wylaczone = PrzyciskiWydrukowWylaczone(core::Prawa());
    for (auto it = m_przyciski.cbegin(); it != m_przyciski.cend(); ++it)
        it.value()->setEnabled(!Wylaczone.contains(it.key()) && maDialog(it.key()));
}

void TfrmWydruk::FormActivate() {
    UstawPrzyciski();
    KopiujZatrudn();
}

void TfrmWydruk::KopiujZatrudn() {
    // Changing the employment figures is a change of the structure's data: only for a user who
    // may change them.
    if (!core::PelnePrawo(core::Prawa().AZAKL)) return;
    // The date chosen in the main window decides the year, with today as the fallback: a reference
    // date of 15 March 2023 asks about 2023 even when the current year is later.
    const QDate DataStanu = registry::TfrmStanowiska::DataStanu().isValid()
                                ? registry::TfrmStanowiska::DataStanu()
                                : QDate::currentDate();
    bool Zrobione = false;
    // Leaves both when the check failed and when the figures are already carried over, so the
    // question is put only after a check that succeeded.
    if (!db::guarded(
            [&] {
                // The transaction lives only inside this lambda, so none of it is left open while
                // the question below waits for an answer.
                db::Transaction Tr(core::DajBazeDanych());
                Zrobione = ZatrudnieniePrzeniesione(Tr, DataStanu.year());
                Tr.commit();
            },
            this) ||
        Zrobione)
        return;
    if (ui::prompter().yesNo(u"Aktualizacja danych"_s,
                             u"Zaktualizować dane o zatrudnieniu w bieżącym roku ?"_s, ui::Answer::Yes,
                             this) != ui::Answer::Yes)
        return;
    db::guarded([&] { PrzeniesZatrudnienie(core::DajBazeDanych(), DataStanu); }, this);
}

void TfrmWydruk::Otworz(const QString& Przycisk) {
    // The first click creates an empty entry here. The dialog is kept for later clicks, and since
    // the entry is a QPointer it reads null if the dialog is deleted, in which case a new one is
    // made.
    QPointer<QDialog>& d = m_dialogi[Przycisk];
    if (!d) {
        d = UtworzDialog(Przycisk, this);
        if (!d) return;
    }
    d->exec();
    db::guarded([this] { FormActivate(); }, this);
}

TfrmWydruk* frmWydruk() {
    // A window of the main window's, which it goes with; without one it goes when closed.
    static QPointer<TfrmWydruk> w;
    // The pointer clears itself when the window is destroyed, with the main window or on closing,
    // so the next call makes a new menu instead of returning a dead one.
    if (!w) {
        QWidget* glowne = registry::frmStanowiska();
        w = new TfrmWydruk(glowne);
        if (glowne)
            w->setWindowFlag(Qt::Window);
        else
            w->setAttribute(Qt::WA_DeleteOnClose);
    }
    return w;
}

// Each button name registered here must match a row of przyciskiWydrukow.
void registerReports() {
    registry::UstawPolecenieWydrukow([] { frmWydruk()->WykonajForm(); });
    registry::UstawPolecenieSwiadczen([] { frmZ10Info()->WykonajForm(); });
    registerReportDialog(u"bKartZ10"_s, [](QWidget* Rodzic) { return new TfrmZ10Druk(Rodzic); });
    // Before each Z-10 preview or print: the element's figures of the year, stored on "Ok".
    UstawFormeDanychZ10([](TfrmZ10Druk& Dialog) {
        const std::optional<int> Rok = Dialog.Rok();
        // The year is tested first, so the optional is read only when it holds a value; without a
        // year the form is not opened and the answer is false.
        return Rok && frmZ10()->WykonajForm(Dialog.WybranyWezel(), *Rok) == core::mrOk;
    });
    registerReportDialog(u"bStanPrzekrDop"_s, [](QWidget* Rodzic) { return new TfrmPrzekroczenia(Rodzic); });
    registerReportDialog(u"bRapCzynZbior"_s, [](QWidget* Rodzic) { return new TfrmRapCzynPom(Rodzic); });
    RejestrujProtokolyWlasne();
    registerReportDialog(u"bStanRyz"_s, [](QWidget* Rodzic) { return new TfrmKatRyz(Rodzic); });
    registerReportDialog(u"bWykCzynSzkUc"_s, [](QWidget* Rodzic) { return new TfrmWykCzynn(Rodzic); });
    registerReportDialog(u"bHistKrotnStan"_s, [](QWidget* Rodzic) { return new TfrmHistKrotnStan(Rodzic); });
    registerReportDialog(u"bPlanPom"_s, [](QWidget* Rodzic) { return new TfrmPlanPom(Rodzic); });
    registerReportDialog(u"bZmianaOceny"_s, [](QWidget* Rodzic) { return new TfrmZmianaOceny(Rodzic); });
    registerReportDialog(u"bZbCzyn"_s, [](QWidget* Rodzic) { return new TfrmZbCzynn(Rodzic); });
    registerReportDialog(u"bHistCzynn"_s, [](QWidget* Rodzic) { return new TfrmHistCzynn(Rodzic); });
    registerReportDialog(u"bOgrPozRyz"_s, [](QWidget* Rodzic) { return new TfrmZestDz(Rodzic); });
    registerReportDialog(u"bStanSwiad"_s, [](QWidget* Rodzic) { return new TuffrmWykSwd(Rodzic); });
    registerReportDialog(u"bRyzPracWieleStan"_s,
                         [](QWidget* Rodzic) { return new TfrmPracRyzWieleStan(Rodzic); });
}

} // namespace kelm::reports
