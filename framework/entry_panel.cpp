#include "framework/entry_panel.h"

#include "core/delphi.h"
#include "framework/measurement_session_window.h"

#include <QLabel>
#include <QLineEdit>

namespace kelm::framework {

QLineEdit* edycjaPanelu(QWidget* Rodzic, const QString& Nazwa, bool TylkoOdczyt) {
    auto* e = new QLineEdit(Rodzic);
    e->setObjectName(Nazwa);
    e->setReadOnly(TylkoOdczyt);
    e->setMaximumWidth(90);
    return e;
}

QLabel* etykietaPanelu(QWidget* Rodzic, const QString& Tekst, const QString& Nazwa) {
    auto* l = new QLabel(Tekst, Rodzic);
    if (!Nazwa.isEmpty()) l->setObjectName(Nazwa);
    return l;
}

QDate dataPomiaruOkna() {
    const TfrmPomiar* o = frmPomiar();
    if (!o || !o->eData || o->eData->text().trimmed().isEmpty()) return {};
    return core::TryStrToDate(o->eData->text()).value_or(QDate());
}

} // namespace kelm::framework
