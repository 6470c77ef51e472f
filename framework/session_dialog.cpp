/*
 * Keeps list items in text order and gives the session dialogs one way to open and close. bOK (by
 * the default bOKClick) and bAnuluj call done() directly and so pass by the question; the close
 * box and Escape both arrive at reject(), where an answer of Yes ends the dialog with mrCancel.
 * The window size is read before the first show and written back by the destructor.
 */
#include "framework/session_dialog.h"

#include "core/bit_btn_with_color.h"
#include "core/list_order.h"
#include "core/modal_result.h"
#include "core/widget_utils.h"
#include "core/window_positions.h"
#include "core/window_style.h"
#include "platform/ui/prompter.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QListWidget>

using namespace Qt::StringLiterals;

namespace kelm::framework {

QListWidgetItem* DodajPosortowany(QListWidget* Lista, const QString& Tekst, int Dane) {
    QStringList Teksty;
    for (int i = 0; i < Lista->count(); ++i)
        Teksty << Lista->item(i)->text();
    Teksty << Tekst;
    // The new text's place in the order of all texts.
    const QList<int> Kolejnosc = core::kolejnoscWgTekstu(Teksty);
    // The new text has the last index, so the position of that index in the order is its row: with
    // A, C and a new B the order is 0, 2, 1, index 2 stands at position 1, and B goes in between.
    const int Miejsce = int(Kolejnosc.indexOf(int(Teksty.size()) - 1));
    auto* it = new QListWidgetItem(Tekst);
    it->setData(Qt::UserRole, Dane);
    const QSignalBlocker b(Lista);
    Lista->insertItem(Miejsce, it);
    return it;
}

int ZnajdzTekst(const QListWidget* Lista, const QString& Tekst, Qt::CaseSensitivity Wielkosc) {
    for (int i = 0; i < Lista->count(); ++i)
        if (Lista->item(i)->text().compare(Tekst, Wielkosc) == 0) return i;
    return -1;
}

void ZaznaczCicho(QListWidget* Lista, int Wiersz) {
    const QSignalBlocker b(Lista);
    Lista->setCurrentRow(Wiersz);
}

int DaneWybranego(const QListWidget* Lista) {
    const QListWidgetItem* it = Lista->currentItem();
    return it ? it->data(Qt::UserRole).toInt() : -1;
}

TfrmDialogSesji::TfrmDialogSesji(QWidget* parent) : QDialog(parent) {
    core::ustawKolor(this, core::kKolorPaneli);
}

TfrmDialogSesji::~TfrmDialogSesji() {
    // A dialog that was not shown has not read its stored size, and saving here would overwrite it
    // with the default one.
    if (m_pokazany) core::ZapiszRozmiarFormy(this);
}

QLayout* TfrmDialogSesji::UtworzPrzyciski() {
    auto* l = new QHBoxLayout;
    bOK = core::przycisk(this, u"bOK"_s, u"Ok"_s, this, [this] { bOKClick(); });
    bOK->setDefault(true);
    bAnuluj = core::przycisk(this, u"bAnuluj"_s, u"Anuluj"_s, this, [this] { done(core::mrIgnore); });
    bAnuluj->setToolTip(u"Anulowanie wprowadzonych danych."_s);
    l->addStretch(1);
    l->addWidget(bOK);
    l->addWidget(bAnuluj);
    return l;
}

void TfrmDialogSesji::bOKClick() {
    done(core::mrOk);
}

int TfrmDialogSesji::Uruchom() {
    const int Wynik = exec();
    // exec() gives 0 when the dialog is hidden without done(); that is turned into mrCancel too.
    return Wynik == QDialog::Rejected ? int(core::mrCancel) : Wynik;
}

void TfrmDialogSesji::closeEvent(QCloseEvent* e) {
    // The close box: the question decides.
    e->ignore();
    reject();
}

void TfrmDialogSesji::reject() {
    if (ui::prompter().yesNo(u"Zamknąć okno ?"_s, u"Nie zapamiętane zmiany, czy zamknąć okno ?"_s,
                             ui::Answer::Yes, this) != ui::Answer::Yes)
        return;
    done(core::mrCancel);
}

void TfrmDialogSesji::showEvent(QShowEvent* e) {
    if (!m_pokazany) core::CzytajRozmiarFormy(this);
    m_pokazany = true;
    QDialog::showEvent(e);
}

} // namespace kelm::framework
