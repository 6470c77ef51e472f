/*
 * Edits three values of one measurement held in memory: the accidents text, the identifier of an
 * occupational disease and the text on other consequences. WykonajForm fills the fields through
 * Przygotuj, runs the dialog and hands its result to Zakoncz, which copies the values back on Ok.
 * The measurement pointer is kept only between those two steps. One access right, PWYPADCHOR,
 * decides both what can be edited and whether anything is copied back.
 */
#include "framework/accidents_dialog.h"

#include "core/access_rights.h"
#include "core/database_connection.h"
#include "core/modal_result.h"
#include "core/window_style.h"
#include "framework/measurement.h"
#include "framework/session_dictionaries.h"
#include "platform/db/transaction.h"
#include "platform/ui/help_service.h"
#include "platform/ui/prompter.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::framework {

TfrmWypadkiChorZaw& DajFrmWypadkiChorZaw(QWidget* Rodzic) {
    return DialogNaZadanie<TfrmWypadkiChorZaw>(Rodzic);
}

TfrmWypadkiChorZaw::TfrmWypadkiChorZaw(QWidget* parent) : TfrmDialogSesji(parent) {
    setObjectName(u"frmWypadkiChorZaw"_s);
    setWindowTitle(u"Wypadki i choroby zawodowe"_s);
    ui::setHelpContext(this, KontekstPomocy);
    auto* l = new QVBoxLayout(this);
    auto memo = [this](const QString& Nazwa) {
        auto* m = new QPlainTextEdit(this);
        m->setObjectName(Nazwa);
        return m;
    };
    mmWypadki = memo(u"mmWypadki"_s);
    core::ograniczDlugosc(mmWypadki, 250);
    cbChorZaw = new QComboBox(this);
    cbChorZaw->setObjectName(u"cbChorZaw"_s);
    mmChorZaw = memo(u"mmChorZaw"_s);
    mmChorZaw->setReadOnly(true);
    mmInneNastep = memo(u"mmInneNastep"_s);
    core::ograniczDlugosc(mmInneNastep, 250);
    l->addWidget(new QLabel(u"Wypadki stwierdzone na stanowisku:"_s, this));
    l->addWidget(mmWypadki);
    l->addWidget(new QLabel(u"Choroba zawodowa stwierdzona na stanowisku:"_s, this));
    l->addWidget(cbChorZaw);
    l->addWidget(new QLabel(u"Pełna nazwa choroby zawodowej:"_s, this));
    l->addWidget(mmChorZaw);
    l->addWidget(new QLabel(u"Inne następstwa dla zdrowia stwierdzone na stanowisku:"_s, this));
    l->addWidget(mmInneNastep);
    l->addLayout(UtworzPrzyciski());
    // The activated signal comes only from a choice by the user, not from setCurrentIndex, so the
    // full name that Przygotuj loads is not overwritten while the list is being filled.
    connect(cbChorZaw, qOverload<int>(&QComboBox::activated), this, [this] { cbChorZawChange(); });
    resize(600, 520);
}

TfrmWypadkiChorZaw::~TfrmWypadkiChorZaw() = default;

void TfrmWypadkiChorZaw::WykonajForm(int /*IdCzynn*/, int /*IdSesji*/, TGenPomCzynnika* Pom) {
    if (!Pom) return;
    Przygotuj(Pom);
    Zakoncz(Uruchom());
}

void TfrmWypadkiChorZaw::Przygotuj(TGenPomCzynnika* Pom) {
    m_pom = Pom;
    const bool Pelne = core::PelnePrawo(core::Prawa().PWYPADCHOR);
    core::ustawPrawoEdycji(Pelne, {cbChorZaw}, {mmWypadki, mmInneNastep});
    mmChorZaw->clear();
    cbChorZaw->clear();
    QList<TChorobaZaw> Lista;
    {
        db::Transaction Tr(core::DajBazeDanych());
        // The stored disease is named by its identifier, not through the list, so its name shows
        // even when the list loaded below does not contain it.
        if (Pom->ChorZawod != 0) mmChorZaw->setPlainText(NazwaChorobyZaw(Tr, Pom->ChorZawod));
        Tr.commit();
    }
    bool Stary = false;
    if (ChorobaZeStaregoWykazu(Pom->ChorZawod))
        Stary = ui::prompter().yesNo(
                    u"Czy załadować nowy wykaz chorób zawodowych?"_s,
                    u"Choroba zawodowa została wybrana ze STAREGO wykazu chorób.\r\nCzy załadować "
                    u"NOWY wykaz chorób?\r\n\r\nW przypadku załadowania NOWEGO wykazu, należy "
                    u"ponownie wybrać chorobę zawodową z rozwijalnej listy."_s,
                    ui::Answer::Yes, this) != ui::Answer::Yes;
    {
        // A second transaction is used so that none stays open while the user thinks about the
        // question above.
        db::Transaction Tr(core::DajBazeDanych());
        Lista = CzytajChorobyZaw(Tr, Stary);
        Tr.commit();
    }
    for (const TChorobaZaw& C : Lista)
        cbChorZaw->addItem(u"["_s + C.Kod + u"] "_s + C.Nazwa, C.ID);
    mmWypadki->setPlainText(Pom->Wypadki);
    mmInneNastep->setPlainText(Pom->InneNast);
    // When the stored disease is missing from the loaded list, findData gives -1 and nothing is
    // selected, while mmChorZaw still shows the old name. bOKClick looks for exactly this state.
    cbChorZaw->setCurrentIndex(Pom->ChorZawod != 0 ? cbChorZaw->findData(Pom->ChorZawod) : -1);
}

void TfrmWypadkiChorZaw::cbChorZawChange() {
    const QString t = cbChorZaw->currentText();
    // Cuts the code off the item text at the first "] ". For "[1.2] Abc" i is 4, so the name
    // starts at position 6 and reads "Abc"; a later "] " inside the name stays.
    const qsizetype i = t.indexOf(u"] "_s);
    mmChorZaw->setPlainText(i >= 0 ? t.mid(i + 2) : t);
}

void TfrmWypadkiChorZaw::bOKClick() {
    // A name without a selected item would make Zakoncz store 0 and lose the disease, so Ok is
    // refused. With the name empty too, Ok is accepted and 0 means no disease. Without full right
    // the test is skipped, since the user could not choose an item anyway.
    if (core::PelnePrawo(core::Prawa().PWYPADCHOR) && cbChorZaw->currentIndex() < 0 &&
        !mmChorZaw->toPlainText().isEmpty()) {
        ui::prompter().message(
            u"Nie wybrano choroby zawodowej z rozwijalnej listy.\r\nProszę dokonać wyboru."_s, this);
        return;
    }
    done(core::mrOk);
}

void TfrmWypadkiChorZaw::Zakoncz(int Wynik) {
    if (Wynik == core::mrOk && m_pom && core::PelnePrawo(core::Prawa().PWYPADCHOR)) {
        m_pom->Wypadki = mmWypadki->toPlainText();
        m_pom->ChorZawod = cbChorZaw->currentIndex() >= 0 ? cbChorZaw->currentData().toInt() : 0;
        m_pom->InneNast = mmInneNastep->toPlainText();
    }
    // Dropped after Cancel as well, so the dialog never keeps a measurement beyond its run.
    m_pom = nullptr;
}

} // namespace kelm::framework
