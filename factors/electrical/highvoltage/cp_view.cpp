/*
 * Shows a C/P table read-only and lets the user mark the rectangle of cells that applies to a
 * device. WykonajForm calls WypTab to fill RoboczaTabCP, the grid and Obszar, runs the window, and
 * computes the result from the working table and the region. bOkClick turns the grid's selection
 * into the region and writes it to the device before the dialog is accepted. Tryb decides whether
 * a region can be marked, and m_urz points to the caller's device only while the window is
 * running.
 */
#include "factors/electrical/highvoltage/cp_view.h"

#include "core/window_positions.h"
#include "core/window_style.h"
#include "factors/electrical/highvoltage/cp_grid.h"
#include "framework/family_registry.h"
#include "platform/ui/help_service.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::electrical {

TfrmTabPc& TfrmTabPc::Forma() {
    return framework::FamilyRegistry::current().panelForm<TfrmTabPc>(u"TfrmTabPc"_s);
}

TfrmTabPc::TfrmTabPc(QWidget* parent) : QDialog(parent) {
    setObjectName(u"frmTabPc"_s);
    setWindowTitle(u"Tablica określająca prawdopodobieństwo wystąpienia zagrożenia elektrycznego"_s);
    ui::setHelpContext(this, KontekstPomocy);
    core::ustawKolor(this, core::kKolorPaneli);
    auto* l = new QVBoxLayout(this);
    auto* n = new QHBoxLayout;
    n->addWidget(new QLabel(u"Nazwa urządzenia WN : "_s, this));
    eNazwaUrz = new QLineEdit(this);
    eNazwaUrz->setObjectName(u"eNazwaUrz"_s);
    eNazwaUrz->setReadOnly(true);
    n->addWidget(eNazwaUrz, 1);
    l->addLayout(n);
    strGrTabPC = UtworzSiatkeCP(this);
    strGrTabPC->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A region is one rectangle of cells, so the selection must be contiguous and made of cells
    // rather than whole rows.
    strGrTabPC->setSelectionMode(QAbstractItemView::ContiguousSelection);
    strGrTabPC->setSelectionBehavior(QAbstractItemView::SelectItems);
    lPodpowiedz = new QLabel(kPodpowiedz, this);
    lPodpowiedz->setObjectName(u"lPodpowiedz"_s);
    l->addWidget(lPodpowiedz);
    l->addWidget(strGrTabPC, 1);
    l->addWidget(UtworzLegendeCP(this));
    auto* dol = new QHBoxLayout;
    dol->addStretch(1);
    bOk = core::przycisk(this, u"bOk"_s, u"Ok"_s, this, [this] { bOkClick(); });
    bOk->setDefault(true);
    bAnuluj = core::przycisk(this, u"bAnuluj"_s, u"Anuluj"_s, this, [this] { reject(); });
    dol->addWidget(bOk);
    dol->addWidget(bAnuluj);
    l->addLayout(dol);
    resize(640, 560);
    core::CzytajRozmiarFormy(this);
}

TfrmTabPc::~TfrmTabPc() = default;

void TfrmTabPc::WczytTabCP(db::Transaction& Tr, int NrStan, int NrUrz) {
    // Just the values are taken; the stored type has no bearing here, because this window does not
    // edit the table.
    RoboczaTabCP = electrical::WczytTabCP(Tr, NrStan, NrUrz).Tab;
    PokazTabCP(strGrTabPC, RoboczaTabCP);
}

void TfrmTabPc::WypTab(db::Transaction& Tr, int NrStan, int NrUrz, int TrybWe, const TGrupUrz* Urz,
                       const QString& NazwaUrz) {
    // Stored first, because bOkClick reads it later to decide whether there is a region to take
    // over.
    Tryb = TrybWe;
    // An available group only shows its table's value: a region is marked for a chosen device.
    const bool ZObszarem = Tryb != -1;
    strGrTabPC->setSelectionMode(ZObszarem ? QAbstractItemView::ContiguousSelection
                                           : QAbstractItemView::NoSelection);
    strGrTabPC->setToolTip(ZObszarem ? kPodpowiedz : QString());
    lPodpowiedz->setVisible(ZObszarem);
    eNazwaUrz->setText(NazwaUrz);
    // Table, region and selection are reset together, so nothing from the device shown before
    // remains if no snapshot is found or the read throws.
    RoboczaTabCP = PustaTabelaCP();
    PokazTabCP(strGrTabPC, RoboczaTabCP);
    Obszar = {};
    strGrTabPC->clearSelection();
    strGrTabPC->setCurrentCell(0, 0);
    std::optional<TabelaCP> Migawka;
    // A snapshot is used only with a marked region and when TabCPZTekstu yields a table; otherwise
    // Migawka stays empty and the stored table is read below.
    if (Urz && !Urz->Obszar.Brak()) Migawka = TabCPZTekstu(Urz->TabCP);
    if (Migawka) {
        // The table as it was when the device's region was marked.
        RoboczaTabCP = *Migawka;
        PokazTabCP(strGrTabPC, RoboczaTabCP);
        Obszar = Urz->Obszar;
        ZaznaczObszar();
        return;
    }
    WczytTabCP(Tr, NrStan, NrUrz);
}

void TfrmTabPc::ZaznaczObszar() {
    strGrTabPC->clearSelection();
    // The region counts from 1 and the grid from 0: Left 2, Top 1, Right 3, Bottom 4 selects
    // columns 1 to 2 and rows 0 to 3. The current cell is set first, because setting it replaces
    // the selection.
    strGrTabPC->setCurrentCell(Obszar.Top - 1, Obszar.Left - 1);
    strGrTabPC->setRangeSelected(
        QTableWidgetSelectionRange(Obszar.Top - 1, Obszar.Left - 1, Obszar.Bottom - 1, Obszar.Right - 1),
        true);
}

float TfrmTabPc::ObliczPc() const {
    // With Tryb -1 the region is still the default one left by WypTab, since bOkClick does not set
    // it in that mode.
    return electrical::ObliczPc(RoboczaTabCP, Obszar);
}

float TfrmTabPc::WykonajForm(db::Transaction& Tr, int NrStan, int NrUrz, int TrybWe, TGrupUrz* Urz,
                             const QString& NazwaUrz) {
    // Must be set before exec, as bOkClick writes through it; for an available group it is null,
    // so nothing is written back.
    m_urz = TrybWe == -1 ? nullptr : Urz;
    WypTab(Tr, NrStan, NrUrz, TrybWe, m_urz, NazwaUrz);
    const int Wynik = exec();
    core::ZapiszRozmiarFormy(this);
    // The device belongs to the caller, so the pointer is not kept beyond this call.
    m_urz = nullptr;
    return Wynik == QDialog::Accepted ? ObliczPc() : -1.0f;
}

void TfrmTabPc::bOkClick() {
    if (Tryb != -1) {
        ObszarCP Zaznaczenie;
        const QList<QTableWidgetSelectionRange> Zakresy = strGrTabPC->selectedRanges();
        if (!Zakresy.isEmpty()) {
            const QTableWidgetSelectionRange& z = Zakresy.first();
            // Converts from the grid's 0-based indexes in the order left, top, right, bottom:
            // columns 1 to 2 and rows 0 to 3 become {2, 1, 3, 4}. With nothing selected, the
            // default region goes to ObszarZaznaczenia.
            Zaznaczenie = {z.leftColumn() + 1, z.topRow() + 1, z.rightColumn() + 1, z.bottomRow() + 1};
        }
        Obszar = ObszarZaznaczenia(Zaznaczenie);
        if (m_urz) {
            m_urz->Obszar = Obszar;
            // The table is stored along with the region, so that the marked cells keep their
            // values at the next opening even if the stored table has changed since.
            m_urz->TabCP = TabCPNaTekst(RoboczaTabCP);
        }
    }
    accept();
}

} // namespace kelm::electrical
