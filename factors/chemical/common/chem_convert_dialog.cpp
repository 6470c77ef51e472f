/*
 * Asks for a sample's mass, air flow and sampling time with their units and turns them into a
 * concentration. Zarejestruj gives the registry a factory, Forma fetches the shared dialog from
 * it, and Przelicz shows the dialog and evaluates it after OK. Stezenie does the evaluation from
 * the current widgets, so it also works without showing the dialog. The widgets are the sole
 * state, which is why earlier entries reappear at the next use.
 */
#include "factors/chemical/common/chem_convert_dialog.h"

#include "framework/family_registry.h"

#include "core/delphi.h"
#include "core/window_style.h"
#include "factors/chemical/rules/concentration.h"
#include "framework/family_registry.h"
#include "platform/ui/help_service.h"
#include "platform/ui/prompter.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::chemical {

TfrmChemPrzel::TfrmChemPrzel(QWidget* parent) : QDialog(parent) {
    setObjectName(u"frmChemPrzel"_s);
    setWindowTitle(u"Przeliczanie danych pomiarowych"_s);
    ui::setHelpContext(this, KontekstPomocy);
    core::ustawKolor(this, core::kKolorPaneli);
    auto* uklad = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    g->addWidget(new QLabel(u"Jednostki"_s, this), 0, 2);
    // Builds one input row and hands its widgets back through the reference parameters, which here
    // are the dialog's public members.
    const auto wiersz = [&](int r, const QString& opis, const QString& nazwaE, const QString& nazwaCb,
                            const QStringList& jednostki, QLineEdit*& e, QComboBox*& cb) {
        g->addWidget(new QLabel(opis, this), r, 0);
        e = new QLineEdit(this);
        e->setObjectName(nazwaE);
        g->addWidget(e, r, 1);
        cb = new QComboBox(this);
        cb->setObjectName(nazwaCb);
        // The list position is later cast straight to the unit's enumeration, so the texts must
        // stay in the order of its values.
        cb->addItems(jednostki);
        cb->setCurrentIndex(0);
        g->addWidget(cb, r, 2);
    };
    wiersz(1, u"Masa substancji/pyłu w próbce powietrza"_s, u"eStez"_s, u"cbStez"_s, JednostkiMasy(), eStez,
           cbStez);
    wiersz(2, u"Szybkość przepuszczania powietrza"_s, u"ePrzep"_s, u"cbPrzep"_s, JednostkiPrzeplywu(), ePrzep,
           cbPrzep);
    wiersz(3, u"Czas pobierania próbki powietrza"_s, u"eCzas"_s, u"cbCzas"_s, JednostkiCzasu(), eCzas,
           cbCzas);
    uklad->addLayout(g);
    auto* przyciski = new QHBoxLayout;
    bOk = core::przycisk(this, u"bOk"_s, u"Ok"_s);
    bOk->setDefault(true);
    bAnuluj = core::przycisk(this, u"bAnuluj"_s, u"Anuluj"_s);
    przyciski->addStretch(1);
    przyciski->addWidget(bOk);
    przyciski->addWidget(bAnuluj);
    uklad->addLayout(przyciski);
    // OK closes the dialog without checking the texts; Przelicz does that afterwards.
    connect(bOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(bAnuluj, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmChemPrzel::Zarejestruj(framework::FamilyRegistry& r) {
    // More than one card family may call this; the test keeps a later call from registering the
    // name again.
    if (!r.hasPanelForm(kNazwa)) r.registerPanelForm(kNazwa, [] { return std::make_unique<TfrmChemPrzel>(); });
}

// Zarejestruj must have run on the current registry before this.
TfrmChemPrzel& TfrmChemPrzel::Forma() {
    return framework::FamilyRegistry::current().panelForm<TfrmChemPrzel>(kNazwa);
}

// Komunikat may be null; when given, it is written only if there is no result.
std::optional<double> TfrmChemPrzel::Stezenie(bool Pyl, QString* Komunikat) const {
    const std::optional<double> m = core::TryStrToFloat(eStez->text().trimmed());
    const std::optional<double> q = core::TryStrToFloat(ePrzep->text().trimmed());
    const std::optional<double> t = core::TryStrToFloat(eCzas->text().trimmed());
    // Fields are checked in the order mass, flow, time and the first bad one ends the check: with
    // "abc" as flow and "x" as time, only "abc" is reported.
    for (const auto& [v, e] : {std::pair{m, eStez}, std::pair{q, ePrzep}, std::pair{t, eCzas}}) {
        if (v) continue;
        if (Komunikat) *Komunikat = u"'"_s + e->text() + u"' nie jest poprawną wartością liczbową"_s;
        return std::nullopt;
    }
    // All three values are present here, since the loop has returned otherwise. They are narrowed
    // to float for the calculation.
    const std::optional<float> c = PrzeliczStezenie(float(*m), JednostkaMasy(cbStez->currentIndex()),
                                                    float(*q), JednostkaPrzeplywu(cbPrzep->currentIndex()),
                                                    float(*t), JednostkaCzasu(cbCzas->currentIndex()), Pyl);
    if (!c) {
        if (Komunikat) *Komunikat = KomunikatPrzeliczenia();
        return std::nullopt;
    }
    return double(*c);
}

std::optional<double> TfrmChemPrzel::Przelicz(QWidget* Okno, bool Pyl) {
    // Parentless: the dialog outlives the editor that shows it.
    if (exec() != QDialog::Accepted) return std::nullopt;
    // Both failing paths of Stezenie fill this text, so the message is never blank for want of a
    // reason. It appears over Okno after the dialog has closed, and the typed texts remain for
    // another attempt.
    QString komunikat;
    const std::optional<double> c = Stezenie(Pyl, &komunikat);
    if (!c) ui::prompter().message(komunikat, Okno);
    return c;
}

} // namespace kelm::chemical
