/*
 * Runs the print dialog, in which a year and an element of a structure tree are chosen for the
 * report. On show the tree comes from the main window; bUstawClick replaces it with one built for
 * the typed year in m_model. Preview and print both end in Wykonaj, which calls the installed data
 * form first and goes on only if that answers true, then fills one reused TfrmQRepZ10. From
 * FormShow on the main window's DrzewoRaportu points at this dialog's tree, so the destructor has
 * to take that pointer back.
 */
#include "reports/z10_print.h"

#include "core/access_rights.h"
#include "core/bit_btn_with_color.h"
#include "core/database_connection.h"
#include "core/delphi.h"
#include "core/options.h"
#include "core/window_positions.h"
#include "core/window_style.h"
#include "framework/workstation.h"
#include "output/printing.h"
#include "platform/db/db_error.h"
#include "platform/db/error_display.h"
#include "platform/report/print.h"
#include "platform/ui/help_service.h"
#include "platform/ui/prompter.h"
#include "registry/main_window.h"
#include "registry/structure_model.h"
#include "registry/structure_tree.h"
#include "reports/z10_replica.h"

#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QStatusBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::reports {

namespace {

// A local static is made on first call, so the data form can be installed even during static
// initialisation of another module.
FormaDanychZ10& formaDanychZ10() {
    static FormaDanychZ10 f;
    return f;
}

} // namespace

void UstawFormeDanychZ10(FormaDanychZ10 Forma) {
    formaDanychZ10() = std::move(Forma);
}

TfrmZ10Druk::TfrmZ10Druk(QWidget* parent) : QDialog(parent) {
    setObjectName(u"frmZ10Druk"_s);
    setWindowTitle(u"Sprawozdanie Z10 "_s);
    ui::setHelpContext(this, KontekstPomocy);
    core::ustawKolor(this, core::kKolorPaneli);

    auto* glowny = new QVBoxLayout(this);
    auto* gora = new QHBoxLayout;
    auto* lRok = new QLabel(u"Rok"_s, this);
    maskRok = new QLineEdit(this);
    maskRok->setObjectName(u"maskRok"_s);
    // The mask admits digits only, with a blank as placeholder, so an untouched field trims to an
    // empty text.
    maskRok->setInputMask(u"9999; "_s);
    maskRok->setMaxLength(4);
    maskRok->setMaximumWidth(60);
    lRok->setBuddy(maskRok);
    bUstaw = core::przycisk(this, u"bUstaw"_s, u"Ustaw"_s, this, [this] { bUstawClick(); });
    gora->addWidget(lRok);
    gora->addWidget(maskRok);
    gora->addWidget(bUstaw);
    gora->addStretch(1);
    glowny->addLayout(gora);

    tvStrukt = new registry::TWidokStruktury(this, registry::TNakladkaStruktury::Obrazki::Wyboru);
    tvStrukt->setObjectName(u"tvStrukt"_s);
    tvStrukt->setToolTip(u"Struktura organizacyjna przedsiębiorstwa"_s);
    tvStrukt->setMinimumSize(320, 300);
    glowny->addWidget(tvStrukt, 1);

    auto* dol = new QHBoxLayout;
    bUstawienia =
        core::przycisk(this, u"bUstawienia"_s, u"&Ustawienia"_s, this, [this] { bUstawieniaClick(); });
    bDrukuj = core::przycisk(this, u"bDrukuj"_s, u"&Drukuj"_s, this, [this] { bDrukujClick(); });
    bPodglad = core::przycisk(this, u"bPodglad"_s, u"&Podgląd"_s, this, [this] { bPodgladClick(); });
    bAnuluj = core::przycisk(this, u"bAnuluj"_s, u"Zamknij"_s, this, [this] { reject(); });
    dol->addStretch(1);
    // With automatic defaults off, Enter keeps triggering the preview button wherever the focus is
    // among the buttons.
    for (auto* b : {bUstawienia, bDrukuj, bPodglad, bAnuluj}) {
        b->setAutoDefault(false);
        dol->addWidget(b);
    }
    bUstaw->setAutoDefault(false);
    bPodglad->setDefault(true);
    glowny->addLayout(dol);
    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(u"StatusBar1"_s);
    glowny->addWidget(StatusBar);

    // The year of today, not of the main window's reference date.
    maskRok->setText(QString::number(QDate::currentDate().year()));
    connect(maskRok, &QLineEdit::textChanged, this, [this] { przyciski(); });
    core::CzytajRozmiarFormy(this);
}

TfrmZ10Druk::~TfrmZ10Druk() {
    core::ZapiszRozmiarFormy(this);
    if (registry::TfrmStanowiska* g = registry::frmStanowiska())
        if (g->DrzewoRaportu == tvStrukt) g->DrzewoRaportu = nullptr;
    // The view goes before its model.
    tvStrukt->UstawModel(nullptr);
}

void TfrmZ10Druk::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    db::guarded([this] { FormShow(); }, this);
}

// Accepting and rejecting a QDialog both pass through here, so the temporary table is dropped for
// either result.
void TfrmZ10Druk::done(int r) {
    if (registry::TfrmStanowiska* g = registry::frmStanowiska()) g->UsunTabTemp();
    QDialog::done(r);
}

void TfrmZ10Druk::przyciski() {
    const bool Jest = !maskRok->text().trimmed().isEmpty();
    bDrukuj->setEnabled(Jest);
    bPodglad->setEnabled(Jest);
}

// Runs on each show, so a tree built earlier by bUstawClick gives way to the main window's.
// Without a main window or its tree the view is left with no model.
void TfrmZ10Druk::FormShow() {
    registry::TfrmStanowiska* Glowne = registry::frmStanowiska();
    if (Glowne && Glowne->tvStruktPrzeds)
        Glowne->KopiujDrzewo(Glowne->tvStruktPrzeds, tvStrukt);
    else
        tvStrukt->UstawModel(nullptr);
    if (tvStrukt->IleGornych() > 0) tvStrukt->setCurrentIndex(tvStrukt->model()->index(0, 0));
    tvStrukt->setFocus();
    przyciski();
    if (Glowne) Glowne->DrzewoRaportu = tvStrukt;
}

std::optional<int> TfrmZ10Druk::Rok() const {
    return core::TryStrToInt(maskRok->text());
}

QModelIndex TfrmZ10Druk::WybranyWezel() const {
    return tvStrukt->BiezacyWezel();
}

framework::TStrukt* TfrmZ10Druk::WybranyElement() const {
    return tvStrukt->BiezacyElement();
}

void TfrmZ10Druk::BudujDrzewoNaRok(const QString& RokTekst) {
    if (!m_model) m_model = std::make_unique<registry::TModelStruktury>();
    // The old tree is emptied before the year is converted; if StrToInt throws, no elements of an
    // earlier year remain on show.
    m_model->UstawIndeks(nullptr);
    tvStrukt->UstawModel(m_model.get());
    const int R = core::StrToInt(RokTekst);
    registry::ParametryDrzewa P;
    // The state is taken at the year's last day: 2023 gives 31 December 2023.
    P.DataStanu = QDate(R, 12, 31);
    P.IdUzytkownika = core::IdUzytkownika();
    P.SortStrukKod = core::Opcje().SortStrukKod;
    m_model->Buduj(core::DajBazeDanych(), P);
}

void TfrmZ10Druk::bUstawClick() {
    BudujDrzewoNaRok(maskRok->text());
    if (tvStrukt->IleGornych() > 0) tvStrukt->setCurrentIndex(tvStrukt->model()->index(0, 0));
    tvStrukt->setFocus();
}

void TfrmZ10Druk::bUstawieniaClick() {
    ui::prompter().print(&Drukarka(), this);
    tvStrukt->setFocus();
}

QPrinter& TfrmZ10Druk::Drukarka() {
    // Made once and kept, so what the user picks under bUstawieniaClick applies to later prints
    // from this dialog.
    if (!m_drukarka) m_drukarka = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_drukarka;
}

TfrmQRepZ10& TfrmZ10Druk::Forma() {
    if (!m_forma) m_forma = std::make_unique<TfrmQRepZ10>();
    return *m_forma;
}

// Returns false when no element is chosen, the data form declines or a database error occurs;
// printing passes on the result of DrukujNaDrukarce.
bool TfrmZ10Druk::Wykonaj(bool Drukuj) {
    const framework::TStrukt* S = WybranyElement();
    if (!S) {
        ui::prompter().message(u"Niczego nie zaznaczono"_s, this);
        return false;
    }
    // Whatever happens the temporary table the data form may have made goes, and the tree gets
    // the focus back.
    struct Koniec {
        TfrmZ10Druk* d;
        ~Koniec() {
            if (registry::TfrmStanowiska* g = registry::frmStanowiska()) g->UsunTabTemp();
            d->tvStrukt->setFocus();
        }
    } koniec{this};
    // Converted after koniec exists, so a text that is no number still gets the clean-up, and
    // before the data form appears.
    const int R = core::StrToInt(maskRok->text());
    if (formaDanychZ10() && !formaDanychZ10()(*this)) return false;
    TfrmQRepZ10& F = Forma();
    // The form is reused, so year and element are set before every run.
    F.Rok = R;
    F.IdStrukt = S->Id;
    try {
        if (!Drukuj) {
            F.qrZ10.prepare();
            Podglad =
                output::PokazPodglad(F.qrZ10, {u"Z10"_s, 0, F.qrZ10.isLandscape(), &F.qrZ10}, PodgladModalny);
            return true;
        }
        // Page size and orientation come from the report and are applied before each print.
        report::setupPrinter(Drukarka(), F.qrZ10.pageSize(), F.qrZ10.orientation());
        return output::DrukujNaDrukarce(
            Drukarka(), [&] { return report::printStreamed(F.qrZ10, Drukarka()); }, this);
    } catch (const db::DbError& e) {
        // Drops pages already made, so a failed run leaves no partial report in the reused form.
        // Exceptions of other types go on to the caller.
        F.qrZ10.clearPages();
        db::showError(e, this);
        return false;
    }
}

} // namespace kelm::reports
