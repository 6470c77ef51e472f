/*
 * Builds the small widgets that entry panels share and reads the measurement date from the session
 * window. Widgets get their parent on creation, which then owns them. The date functions look the
 * window up on each call and keep no pointer to it.
 */
#include "framework/entry_panel.h"

#include "core/delphi.h"
#include "framework/measurement_session_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace kelm::framework {

QLineEdit* edycjaPanelu(QWidget* Rodzic, const QString& Nazwa, bool TylkoOdczyt) {
    auto* e = new QLineEdit(Rodzic);
    e->setObjectName(Nazwa);
    e->setReadOnly(TylkoOdczyt);
    e->setMaximumWidth(90);
    return e;
}

QLineEdit* edycjaPaneluZero(QWidget* Rodzic, const QString& Nazwa, bool TylkoOdczyt) {
    QLineEdit* e = edycjaPanelu(Rodzic, Nazwa, TylkoOdczyt);
    e->setText(QStringLiteral("0"));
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
    // Text that does not parse becomes a null date, the same answer as for no window, so callers
    // need only one validity test.
    return core::TryStrToDate(o->eData->text()).value_or(QDate());
}

bool zmianaDatyPomiaru() {
    const TfrmPomiar* o = frmPomiar();
    return o && o->DataZmieniona;
}

QWidget* goraDol(QWidget* Rodzic, const QString& Nazwa, std::function<void(bool)> Klik) {
    auto* w = new QWidget(Rodzic);
    w->setObjectName(Nazwa);
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    for (bool wGore : {true, false}) {
        auto* b = new QToolButton(w);
        b->setArrowType(wGore ? Qt::UpArrow : Qt::DownArrow);
        b->setObjectName(Nazwa + (wGore ? QStringLiteral("Gora") : QStringLiteral("Dol")));
        b->setFixedSize(16, 11);
        // Klik and wGore are captured by value because the clicks come after this function has
        // returned. Klik is called untested, so it must not be empty.
        QObject::connect(b, &QToolButton::clicked, w, [Klik, wGore] { Klik(wGore); });
        l->addWidget(b);
    }
    return w;
}

} // namespace kelm::framework
