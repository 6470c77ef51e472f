/*
 * Asks the user for a room type in a modal dialog with one radio button per type, the items coming
 * from the rules' tables. The type itself is the button's id in the group, so presetting and
 * reading need no translation. The two buttons end the dialog directly, while the close box goes
 * through reject() and its question. Since one instance is reused, a caller presets the type, runs
 * WykonajForm() and reads DajTypPom() after mrOk.
 */
#include "factors/noise/room_type_dialogs.h"

#include "core/bit_btn_with_color.h"
#include "core/modal_result.h"
#include "core/window_style.h"
#include "factors/noise/measurements.h"
#include "factors/noise/rules/limits.h"
#include "framework/family_registry.h"
#include "framework/workstation.h"
#include "platform/ui/prompter.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::noise {

namespace {

// A label that chooses its item when clicked.
class EtykietaWyboru : public QLabel {
public:
    EtykietaWyboru(const QString& Tekst, QAbstractButton* Pozycja, QWidget* Rodzic)
        : QLabel(Tekst, Rodzic), m_pozycja(Pozycja) {
        setWordWrap(true);
    }

protected:
    // Any mouse button selects the item, as the event's button is not examined. The exclusive
    // group then unchecks the previous one.
    void mousePressEvent(QMouseEvent* e) override {
        m_pozycja->setChecked(true);
        QLabel::mousePressEvent(e);
    }

private:
    QAbstractButton* m_pozycja;
};

} // namespace

TfrmRodzajPomieszczenia::TfrmRodzajPomieszczenia(const QString& Nazwa, const QString& Tytul,
                                                 const QList<Pozycja>& Pozycje) {
    setObjectName(Nazwa);
    setWindowTitle(Tytul);
    setModal(true);
    auto* l = new QVBoxLayout(this);
    rgTypPomieszczenia = new QGroupBox(u"Rodzaj Pomieszczenia"_s, this);
    rgTypPomieszczenia->setObjectName(u"rgTypPomieszczenia"_s);
    rgGrupa = new QButtonGroup(rgTypPomieszczenia);
    auto* g = new QGridLayout(rgTypPomieszczenia);
    int wiersz = 0;
    for (const Pozycja& p : Pozycje) {
        auto* r = new QRadioButton(QString::number(p.TypPom), rgTypPomieszczenia);
        // TypPom must be 0 or more and unique: Qt takes the id -1 as a request to assign one
        // itself, and checkedId() returns -1 for no choice.
        rgGrupa->addButton(r, p.TypPom);
        auto* e = new EtykietaWyboru(p.Opis, r, rgTypPomieszczenia);
        e->setObjectName(u"l"_s + QString::number(p.TypPom));
        Etykiety << e;
        g->addWidget(r, wiersz, 0);
        g->addWidget(e, wiersz, 1);
        ++wiersz;
    }
    // The first item starts checked. With an empty list value(0) yields a default item, no button
    // is found and nothing is checked.
    if (QAbstractButton* b = rgGrupa->button(Pozycje.value(0).TypPom)) b->setChecked(true);
    l->addWidget(rgTypPomieszczenia);
    auto* przyciski = new QHBoxLayout;
    bUsunCzynnik = core::przycisk(this, u"bUsunCzynnik"_s, u"Usuń czynnik"_s);
    // done() is called directly, so removing the factor skips the question in reject().
    connect(bUsunCzynnik, &QPushButton::clicked, this, [this] { done(core::mrIgnore); });
    bOk = core::przycisk(this, u"bOk"_s, u"Ok"_s);
    bOk->setDefault(true);
    connect(bOk, &QPushButton::clicked, this, [this] { done(core::mrOk); });
    przyciski->addStretch(1);
    przyciski->addWidget(bUsunCzynnik);
    przyciski->addWidget(bOk);
    l->addLayout(przyciski);
}

// exec() returns the code given to done(). Rejected (0) remains when the dialog is hidden without
// done(), and it is reported as mrCancel, so callers have one code for cancelling.
int TfrmRodzajPomieszczenia::WykonajForm() {
    const int Wynik = exec();
    return Wynik == QDialog::Rejected ? int(core::mrCancel) : Wynik;
}

// With nothing checked the id is -1, which becomes room type 0.
int TfrmRodzajPomieszczenia::DajTypPom() const {
    return std::max(0, rgGrupa->checkedId());
}

// A type without a button leaves the current choice as it is.
void TfrmRodzajPomieszczenia::UstawTypPomWprost(int TypPom) {
    if (QAbstractButton* b = rgGrupa->button(TypPom)) b->setChecked(true);
}

void TfrmRodzajPomieszczenia::UstawTypPom(framework::TStanowisko* Stanowisko) {
    if (!Stanowisko) return;
    // There is no break, so later factors override earlier ones: types 1 and then 0 leave 0
    // checked. A type this dialog lacks changes nothing.
    for (const auto& e : Stanowisko->Czynniki())
        if (const auto* h = dynamic_cast<const THalasSpecCzynnik*>(e.Object.get()))
            UstawTypPomWprost(h->TypPom);
}

void TfrmRodzajPomieszczenia::closeEvent(QCloseEvent* e) {
    // The close box: the question decides.
    e->ignore();
    // The event is ignored first, so the window stays open after any answer but Yes; after Yes,
    // done() hides it.
    reject();
}

// Qt also calls this for the Escape key, so that key meets the same question.
void TfrmRodzajPomieszczenia::reject() {
    if (ui::prompter().yesNo(u"Zamknąć okno ?"_s, u"Nie zapamiętane zmiany, czy zamknąć okno ?"_s,
                             ui::Answer::Yes, this) != ui::Answer::Yes)
        return;
    done(core::mrCancel);
}

namespace {

// The table's order is kept, and its first row becomes the initial choice.
QList<TfrmRodzajPomieszczenia::Pozycja> pozycjeHalasu() {
    QList<TfrmRodzajPomieszczenia::Pozycja> p;
    for (const PomieszczenieHalasUc& r : PomieszczeniaHalasUc())
        p.append({r.TypPom, r.Opis});
    return p;
}

QList<TfrmRodzajPomieszczenia::Pozycja> pozycjeInfra() {
    QList<TfrmRodzajPomieszczenia::Pozycja> p;
    for (const PasmaInfraUcPomieszczenia& r : TabelaPasmInfraUc())
        p.append({r.TypPom, r.Opis});
    return p;
}

} // namespace

TfrmRodzPomH::TfrmRodzPomH()
    : TfrmRodzajPomieszczenia(u"frmRodzPomH"_s, u"Rodzaj Pomieszczenia"_s, pozycjeHalasu()) {
    setProperty("helpContext", 21050100);
}

TfrmRodzPomH& TfrmRodzPomH::Forma() {
    // Returns the registry's shared instance, so a choice made earlier is still set.
    return framework::FamilyRegistry::current().panelForm<TfrmRodzPomH>(u"TfrmRodzPomH"_s);
}

TfrmRodzPomHInfra::TfrmRodzPomHInfra()
    : TfrmRodzajPomieszczenia(u"frmRodzPomHInfra"_s, u"Rodzaj pomieszczenia"_s, pozycjeInfra()) {
    setProperty("helpContext", 11200);
}

TfrmRodzPomHInfra& TfrmRodzPomHInfra::Forma() {
    return framework::FamilyRegistry::current().panelForm<TfrmRodzPomHInfra>(u"TfrmRodzPomHInfra"_s);
}

} // namespace kelm::noise
