#pragma once
// The factor list of a workstation brought in line with the measuring methods of a date. Several
// factors changed their method at fixed regulation dates: a session on a later date cannot hold
// the abolished factor, so it is taken off and its successor put on; and sessions before
// a date a family registers need the old-form definition of its factors (the lighting factors
// before 2004-11-09).
//
// Two variants: a new session (a declined question or a missing old-form definition refuses the
// session) and the copy of a session onto a workstation (the list is only adjusted). The rules
// are rows the families register (FamilyRegistry::addMethodChange, addOldFormDefinition); the
// adjustment asks the user through the prompter and writes the changed list in the caller's
// transaction.

#include <QDate>
#include <QString>
#include <QWidget>

namespace kelm::db {
class Transaction;
}

namespace kelm::framework {

class TStanowisko;

enum class WariantZmianMetod { NowaSesja, Kopia };

// The question of the method changes' rows and the captions the rows ask it under.
inline const QString kPytanieZmianMetod =
    QStringLiteral("W wyniku zmian metod pomiarów zostanie zmieniona lista czynników na stanowisku !!!");
inline const QString kTytulNowejSesji = QStringLiteral("Utworzyć sesję ?");

struct WynikZmianMetod {
    // False when the user declined a change or a factor lacks its old-form definition.
    bool Zgoda = true;
    // The workstation's factor list was changed and written.
    bool Zmieniona = false;
};

// Adjusts the workstation's factor list to the date D (time of day ignored); questions and
// messages go to the prompter with Parent. A declined question ends that scan: what was changed
// before it is still written. In the new-session variant the adjustment ends at the first
// refusal (the caller rolls everything back).
WynikZmianMetod AktualizujCzynnikiDoDaty(TStanowisko& Stanowisko, const QDate& D, WariantZmianMetod Wariant,
                                         db::Transaction& Tr, QWidget* Parent = nullptr);

} // namespace kelm::framework
