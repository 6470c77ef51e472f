/*
 * Supplies the default behaviour of a factor kind, which a concrete kind overrides where it has
 * something of its own. The entry-panel operations are passed to the bound panel object when there
 * is one; without it, and for much of the remaining set, the default shows a warning and returns a
 * neutral value so that the caller can go on. The constructor takes the check box name from the
 * catalogue, and PowiazCheckBox later compares a real control with that name before keeping it.
 */
#include "framework/factor_kind.h"

#include "framework/factor_kind_catalog.h"
#include "framework/measurement.h"
#include "framework/panel_binding.h"
#include "framework/workstation.h"
#include "framework/workstation_factor.h"
#include "platform/ui/prompter.h"

#include <QAbstractButton>

using namespace Qt::StringLiterals;

namespace kelm::framework {

TENiewlasciwyCheckBox::TENiewlasciwyCheckBox()
    : core::Exception(u"\r\n*** Ten CheckBox został powiązany z niewłaściwym czynnikiem ***\r\n"_s) {}

void DajGrupeCzynnWlasnego(int IdGrupy, QString& Grupa) {
    switch (IdGrupy) {
    case 10:
        Grupa = u"Chemiczne"_s;
        break;
    case 20:
        Grupa = u"Pyły"_s;
        break;
    case 30:
        Grupa = u"Biologiczne"_s;
        break;
    case 60:
        Grupa = u"Uciążliwe"_s;
        break;
    case 140:
    case 150:
        Grupa = u"Fizyczne"_s;
        break;
    default:
        break;
    }
}

// A class name the catalogue does not know gives type -1 and then a null info, so the box name
// stays empty. The same happens for a control that does not start with "cb": "cbWybuch" is taken
// over, while "chlbMech" is not. With an empty name PowiazCheckBox refuses every control, until a
// derived kind sets a name through UstawNazweCheckBoxa.
TGenCzynnik::TGenCzynnik(const QString& NazwaKlasy) : m_className(NazwaKlasy) {
    if (const FactorKindInfo* info = factorKindInfo(factorTypeForClassName(NazwaKlasy))) {
        if (info->control.starts_with(u"cb")) m_checkBoxName = info->controlString();
    }
}

TGenCzynnik::~TGenCzynnik() = default;

// The prefixes end in "Klasa: ", so appending the class name completes the sentence. This only
// informs the user and does not throw: execution returns to the fallback, which must still give
// its caller a usable result.
void TGenCzynnik::OstrzezBrakOperacji(const QString& Prefix) const {
    // The caption of a warning box of this program.
    ui::prompter().warning(u"Ostrzeżenie"_s, Prefix + m_className);
}

// Builds the exception and returns it; nothing is thrown here, so the caller has to write the
// throw itself.
core::Exception TGenCzynnik::BladObcegoCzynnika(const QString& NazwaCzynnika) const {
    return core::Exception(u" Blad wewnetrzny! Klasa "_s + m_className +
                           u" nie potrafi obsluzyc czynnika "_s + NazwaCzynnika);
}

// 1
void TGenCzynnik::DajGrupeCzynn(const TGenSpecCzynnik&, QString& Grupa) {
    Grupa = u"Nieokreślone"_s;
}

// 2
// A kind without admissible values of its own has nothing to refresh and nothing to refuse: the
// change that caused the call stands (False here made the session window put back the previous
// measurement date for every such kind, so their date could never be set).
bool TGenCzynnik::UaktWartDopPom(TGenPomCzynnika&) {
    return true;
}

// The kind becomes the owner of the binding. A second call destroys the earlier binding, so no
// pointer or reference to that one may be kept across it.
void TGenCzynnik::UstawPanel(std::unique_ptr<TPowiazaniePanelu> Panel) {
    m_panel = std::move(Panel);
}

// 3
QList<QGroupBox*> TGenCzynnik::DajTabyDlaCzynnika(TGenPomCzynnika& P, TUstawOcenyGrup UstawOcenyGrup) {
    // The callback is moved into the binding, which is the only taker; in a kind without a panel
    // it is dropped and the empty list tells the caller that there are no pages.
    if (m_panel) return m_panel->DajTabyDlaCzynnika(P, std::move(UstawOcenyGrup));
    OstrzezBrakOperacji(u" Nie zaimplementowana funkcja: DajTabyDlaCzynnika! Klasa: "_s);
    return {};
}

// 4
void TGenCzynnik::ZczytajTabyDlaCzynnika(TGenPomCzynnika& P) {
    // Returning here keeps the warning below for kinds that have no panel.
    if (m_panel) return m_panel->ZczytajTabyDlaCzynnika(P);
    OstrzezBrakOperacji(u" Nie zaimplementowana funkcja: ZczytajTabyDlaCzynnika! Klasa: "_s);
}

// 5
void TGenCzynnik::OdswiezForm(TGenPomCzynnika& P) {
    if (m_panel) return m_panel->OdswiezForm(P);
    OstrzezBrakOperacji(u" Nie zaimplementowana procedura: OdswiezForm! Klasa: "_s);
}

// 6, 7
void TGenCzynnik::UstawFormPoZablok(TGenPomCzynnika& P) {
    if (m_panel) m_panel->UstawFormPoZablok(P);
}
void TGenCzynnik::UstawFormPoOdblok(TGenPomCzynnika& P) {
    if (m_panel) m_panel->UstawFormPoOdblok(P);
}

// 8
void TGenCzynnik::IniPolaFormCzynnNaStan(TStanowisko*) {
    OstrzezBrakOperacji(u" Nie zaimplementowana funkcja: IniPolaFormCzynnNaStan! Klasa: "_s);
}

// 9
void TGenCzynnik::UaktListeCzynnNaStan(TStanowisko*) {
    OstrzezBrakOperacji(u" Nie zaimplementowana funkcja:UaktListeCzynnNaStan ! Klasa: "_s);
}

// 10
bool TGenCzynnik::UzupCzynnNaStan(TStanowisko*, QObject*) {
    OstrzezBrakOperacji(u" Nie zaimplementowana funkcja: UzupCzynnNaStan! Klasa: "_s);
    return false;
}

// 11
std::unique_ptr<TGenPomCzynnika> TGenCzynnik::UtworzWynPomDlaCzynn(TSesjaPom* Sesja,
                                                                   const TGenSpecCzynnik& SpecCzynnik) {
    OstrzezBrakOperacji(u" Nie zaimplementowana funkcja: UtworzWynPomDlaCzynn ! Klasa: "_s);
    // Still a usable plain measurement, so that the session can be built.
    return std::make_unique<TGenPomCzynnika>(Sesja, SpecCzynnik.Klonuj());
}

// 12
bool TGenCzynnik::UzupCzynnStan(QObject*, QObject*) {
    OstrzezBrakOperacji(u" Nie zaimplementowana funkcja: UzupCzynnStan! Klasa: "_s);
    return false;
}

// 13
int TGenCzynnik::DajLiczbeCzynn(QObject*) {
    OstrzezBrakOperacji(u" Nie zaimplementowana funkcja: DajLiczbeCzynn! Klasa: "_s);
    return 0;
}

// 14
void TGenCzynnik::UaktListeCzynn(QObject*, QListWidget*) {
    OstrzezBrakOperacji(u" Nie zaimplementowana funkcja: UaktListeCzynn! Klasa: "_s);
}

// 15
void TGenCzynnik::KopiujPom(const TGenPomCzynnika&, TGenPomCzynnika&) {
    OstrzezBrakOperacji(u" Nie zaimplementowana funkcja: KopiujPom ! Klasa: "_s);
}

// 16
void TGenCzynnik::DBUpdateCzynnNaStan(TStanowisko*, db::Transaction&) {
    OstrzezBrakOperacji(u" Nie zaimplementowana funkcja: DBUpdateCzynnNaStan! Klasa: "_s);
}

// 17
void TGenCzynnik::DBReadCzynnNaStan(TStanowisko*, db::Transaction&) {
    OstrzezBrakOperacji(u" Nie zaimplementowana funkcja:DBReadCzynnNaStan ! Klasa: "_s);
}

// 18
void TGenCzynnik::DBReadPomDlaSesji(TSesjaPom*, db::Transaction&) {}
bool TGenCzynnik::DBReadPomBloku(OgolnePomiarow&, const BlokSesji&, db::Transaction&) {
    return false;
}

// 19
void TGenCzynnik::DBReadDanePom(int, TGenPomCzynnika&, db::Transaction&) {
    OstrzezBrakOperacji(u" Nie zaimplementowana funkcja:DBReadDanePom ! Klasa: "_s);
}

// 20
void TGenCzynnik::DBUpdatePomDlaSesji(TGenPomCzynnika&, db::Transaction&) {
    OstrzezBrakOperacji(u" Nie zaimplementowana funkcja:DBUpdatePomDlaSesji ! Klasa: "_s);
}

// 21
void TGenCzynnik::DBRemovePomDlaSesji(TSesjaPom*, int, db::Transaction&) {
    OstrzezBrakOperacji(u" Nie zaimplementowana funkcja:DBRemovePomDlaSesji ! Klasa: "_s);
}

// 22
QString TGenCzynnik::DajNazweTabPom() {
    OstrzezBrakOperacji(u" Nie zaimplementowana funkcja! Klasa: "_s);
    return {};
}

// 23
void TGenCzynnik::KopiujPomDoSesji(TSesjaPom*, std::unique_ptr<TGenSpecCzynnik>, const TGenPomCzynnika&) {
    OstrzezBrakOperacji(u" Nie zaimplementowana funkcja! Klasa: "_s);
}

void TGenCzynnik::PoKopiiDanychOgolnych(const TGenPomCzynnika&, TGenPomCzynnika&) {}

// Works on the workstation's list in memory; the transaction-based operations are not involved.
// The new factor gets this kind as its owner kind, so the call has to be made on the kind that
// handles IdCzynn.
void TGenCzynnik::DodajCzynnikNaStan(TStanowisko* Stanowisko, int IdCzynn) {
    // Factors are compared by ID and not by the name they are stored under, so calling this again
    // for a factor already present changes nothing.
    for (const auto& e : Stanowisko->Czynniki())
        if (e.Object->ID == IdCzynn) return;
    auto Czynnik = TGenSpecCzynnik::Create(IdCzynn, this, Stanowisko);
    // The name is copied out before the append, because the same call gives the factor object away
    // and Czynnik may already be empty when the key is read.
    const QString Klucz = Czynnik->Nazwa;
    Stanowisko->Czynniki().append(Klucz, std::move(Czynnik));
}

bool TGenCzynnik::ZmianaCzasuEksp(TGenPomCzynnika&, QString&) {
    return false;
}

// The answer depends on the class alone, not on the measurement. TCzynnikBiol carries
// kfBezKartySzczeg and gives false; TCzynnikMech has no flags and gives true. A class missing from
// the catalogue has flags 0 and so also gives true.
bool TGenCzynnik::MaKarteSzczeg(const TGenPomCzynnika&) const {
    return !(factorKindFlags(ClassName()) & kfBezKartySzczeg);
}

void TGenCzynnik::ZapiszSumeKrotn(TGenPomCzynnika&) {}
void TGenCzynnik::CzyscSumeKrotn(TGenPomCzynnika&) {}

// A null control, an object that is not a button and a wrong objectName all end in the same
// exception. The empty-name test comes before the comparison because a button without an
// objectName would otherwise match a kind without a box. A failed call leaves the previous binding
// in place, while a successful one replaces it. The kind does not own the box.
QAbstractButton* TGenCzynnik::PowiazCheckBox(QObject* Kontrolka) {
    auto* box = qobject_cast<QAbstractButton*>(Kontrolka);
    if (!box || m_checkBoxName.isEmpty() || box->objectName() != m_checkBoxName)
        throw TENiewlasciwyCheckBox();
    m_checkBox = box;
    return box;
}

QAbstractButton* TGenCzynnik::CheckBox() const {
    return m_checkBox.data();
}

} // namespace kelm::framework
