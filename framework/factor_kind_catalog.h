#pragma once
// The 51 factor kinds of the program as fixed data: type number (IdTypuCzynn), the class name
// stored in DCzynn.NazwaKlasy, the factor identifiers (IdCzynnika) each kind keeps in OCzStan,
// and the selection list control that stands for the kind. The kinds themselves come from the
// factor families and are registered with the factor manager (factor_manager.h); this table
// only describes them, so that registrations, selection lists and range checks agree.

#include <QList>
#include <QString>
#include <span>
#include <string_view>

namespace kelm::framework {

// Number of factor kinds: type numbers 0..50.
inline constexpr int kLiczbaTypowCzynnikow = 51;

// A closed range of factor identifiers.
struct FactorIdRange {
    int from;
    int to;
};

// The identifiers of the own factors, which the own-factor kinds share by class name.
inline constexpr FactorIdRange kOwnFactorIds{5900, 7900};

// Properties of a kind that the framework's rules look at.
enum FactorKindFlag : unsigned {
    // The next-measurement date of an old measurement (before 2005-05-06) does not follow from
    // its combined grade: electromagnetic fields and electric shock.
    kfTerminNieZOceny = 1,
    // The measurement has no exposure time (the session window hides its edit): static, 50 Hz
    // and 1-100 kHz fields, 0 Hz to 300 GHz, and electric shock.
    kfBezCzasuEksp = 2,
    // The card version follows the measurement date: a changed date rebuilds the entry pages.
    kfWersjaWgDaty = 4,
    // The kind keeps no detail card ("Dane Pomiarowe" is not offered).
    kfBezKartySzczeg = 8,
    // The previous-measurement test compares the kind's own multiple (DajKrotn), not the
    // greatest group multiple.
    kfKrotnoscWlasna = 16,
    // Lighting measured before 2004-11-09 belongs to a session dated before that day.
    kfDataOswietlenia = 32,
    // A changed measurement date on either side of 2014-09-24 changes the parameters measured.
    kfDataPylow = 64,
    // The measurements of the kind share a combined exposure kept by the kind's entry form.
    kfSumaKrotnosci = 128,
    // The measurements of the kind measured in one session must follow one card version: a
    // detail card is not opened while their dates fall into different regulation periods.
    kfJednaWersjaKarty = 256,
    // The detail card needs employees at the workstation (a combined grade of the groups).
    kfKartaZZatrudnionymi = 512,
};

struct FactorKindInfo {
    int type;                      // IdTypuCzynn, 0..50
    std::u16string_view className; // DCzynn.NazwaKlasy
    FactorIdRange ranges[2];       // identifiers written to OCzStan; unused entries are {0, -1}
    std::u16string_view form;      // class of the form holding the kind's control; empty: none
    std::u16string_view control;   // objectName of the check box / check list; empty: none known
    unsigned flags = 0;            // FactorKindFlag

    // Own-factor kinds (and the no-assessment kind) have no identifier range: they handle the
    // DCzynn rows whose NazwaKlasy is their class name.
    bool hasIdRange() const { return ranges[0].from <= ranges[0].to; }
    bool handlesId(int idCzynn) const;
    QString classNameString() const;
    QString formString() const;
    QString controlString() const;
};

// All 51 kinds in type order (entry i has type i).
std::span<const FactorKindInfo> factorKindCatalog();
// The kind of a type number; nullptr outside 0..50.
const FactorKindInfo* factorKindInfo(int type);
// The type whose class name equals `className` exactly (case-sensitive); -1 when none.
int factorTypeForClassName(const QString& className);
// The type whose identifier ranges hold `idCzynn`; -1 for own factors and unknown identifiers.
int factorTypeForId(int idCzynn);
// The flags (FactorKindFlag) of the kind with that class name; 0 for an unknown name.
unsigned factorKindFlags(const QString& className);
// The help context of the session window's entry pages for a factor of the kind.
int entryPagesHelpContext(int idCzynn, const QString& className);
// The type bound to the control `control` of the form `form` (e.g. "TfrmListaUciazliwe0",
// "cbHalas" -> 13); -1 when none.
int factorTypeForControl(const QString& form, const QString& control);

// The types bound to controls of the form `form` (or, for a chooser such as "TfrmWybZwChem", the
// kind whose form it is), in type order; empty when none.
QList<int> factorTypesForForm(const QString& form);
// The types of a selection list of check boxes ("TfrmListaFizyczne0", "TfrmListaUciazliwe0") in the
// order the list lets them read and apply the workstation's factors; empty for another form.
QList<int> factorTypesInSelectionOrder(const QString& form);

// The order in which the factor manager creates the kinds.
std::span<const int> factorKindCreationOrder();

} // namespace kelm::framework
