/*
 * Links the buttons of a form to factor kinds through a type number stored on each control as a
 * dynamic property. UstawTypyKontrolek writes the numbers from the catalogue, and PowiazCheckBoxy
 * and KliknietoCheckBoxCzynnika read them back to find the kind in the factor manager. Tagging
 * therefore has to come before binding or click handling.
 */
#include "framework/factor_check_boxes.h"

#include "core/widget_utils.h"
#include "framework/factor_kind.h"
#include "framework/factor_kind_catalog.h"
#include "framework/factor_manager.h"

#include <QAbstractButton>
#include <QVariant>
#include <QWidget>

namespace kelm::framework {

namespace {
constexpr const char* kTag = "Tag";
}

void UstawTypCzynnika(QObject* Kontrolka, int Typ) {
    if (Kontrolka) Kontrolka->setProperty(kTag, Typ);
}

int DajTypCzynnika(const QObject* Kontrolka) {
    if (!Kontrolka) return -1;
    // Type 0 is a real kind and a failed conversion also yields 0, so only ok tells the two apart;
    // an absent property becomes -1.
    bool ok = false;
    const int Typ = Kontrolka->property(kTag).toInt(&ok);
    return ok ? Typ : -1;
}

int UstawTypyKontrolek(QWidget* Formularz, const QString& KlasaFormularza) {
    if (!Formularz) return 0;
    int set = 0;
    for (const FactorKindInfo& k : factorKindCatalog()) {
        if (k.control.empty() || k.formString() != KlasaFormularza) continue;
        if (QObject* c = Formularz->findChild<QObject*>(k.controlString())) {
            UstawTypCzynnika(c, k.type);
            ++set;
        }
    }
    return set;
}

void PowiazCheckBoxy(QWidget* Formularz) {
    if (!Formularz) return;
    TZarzadcaCzynnikow& Zarzadca = ZarzadcaCzynnikow();
    const auto boxes = Formularz->findChildren<QAbstractButton*>();
    for (QAbstractButton* box : boxes) {
        const int Typ = DajTypCzynnika(box);
        if (Typ >= 0 && Zarzadca.MaCzynnik(Typ)) Zarzadca.DajCzynnik(Typ)->PowiazCheckBox(box);
    }
}

bool KliknietoCheckBoxCzynnika(TStanowisko* Stanowisko, QAbstractButton* CheckBox) {
    TGenCzynnik* Czynnik = ZarzadcaCzynnikow().DajCzynnik(DajTypCzynnika(CheckBox));
    const bool Wynik = Czynnik->UzupCzynnNaStan(Stanowisko, CheckBox);
    core::SilentCheck(CheckBox, Wynik);
    return Wynik;
}

} // namespace kelm::framework
