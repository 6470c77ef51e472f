#pragma once
// Copying the data of one workstation (the source) to another (the target): the factors present
// on the workstation and one measurement session with chosen parts of its measurements. The
// checks before a copy and the copy itself; the copy works in the caller's transaction (one
// transaction for the whole copy) and leaves the commit or rollback to it. UI-free except for
// the messages, which go to the given callback.

#include <QDate>
#include <QString>
#include <functional>

namespace kelm::db {
class Transaction;
}

namespace kelm::framework {
class TSesjaPom;
class TStanowisko;
} // namespace kelm::framework

namespace kelm::registry {

// The session-copy options of the copy dialog.
struct OpcjeKopiowania {
    bool DaneSzcz = false;         // cbSesSz "Dane szczegółowe"
    bool SrodkiOchr = false;       // cbSesSr "Środki ochr. indyw./zbiorowej"
    bool Metody = false;           // cbSesMet "Metody pomiarowe"
    bool WypadkiChor = false;      // cbSesWyp "Wypadki choroby"
    bool DodInfo = false;          // cbSesInfor "Dodatkowe informacje"
    bool Profilaktyka = false;     // cbSesProf "Profilaktyka"
    bool TylkoCzynnikiCelu = true; // rgPomCzynn: only the factors present on the target
    bool DataOdniesienia = true;   // rgPomData: the copy gets the reference date
};

// What one copy takes: the factors, the session Sesja of the source (when Pomiary), the options
// and the main window's reference date.
struct WyborKopii {
    bool Czynniki = false;
    bool Pomiary = false;
    framework::TSesjaPom* Sesja = nullptr;
    OpcjeKopiowania Opcje;
    QDate DataOdn;
};

// How a source factor goes to the target: as it is, left out, or with another factor put on the
// target instead (the rules the families register, FamilyRegistry::addFactorCopyRule).
enum class KopiaCzynnika { Kopia, Pomin, Zastap };
struct SposobKopii {
    KopiaCzynnika Jak = KopiaCzynnika::Kopia;
    int Zastepca = 0; // with Zastap: the factor put on instead
};
SposobKopii JakKopiowacCzynnik(int IdCzynn, const QDate& DataOdn);

// The checks before any confirmation, in their order: the message to show, empty when the copy
// may go on. The source's and target's lists are read when needed.
QString SprawdzKopiowanie(framework::TStanowisko& Zrodlo, framework::TStanowisko& Cel,
                          const WyborKopii& Wybor, db::Transaction& Tr);

// The text of the copy in the target's session list: the source session's name and the date the
// copy gets.
QString KluczKopiiSesji(const framework::TSesjaPom& Sesja, const WyborKopii& Wybor);

// The copy: the factors (the target keeps its own; a factor is added under its name, saved when
// any was added) and the session (made by the source's factor kinds, the only deletable session
// of the target afterwards, with the interpretation texts and the prevention record as chosen).
// True when anything was copied. Database errors propagate; the target's lists in memory may
// then hold objects that were not stored, so the caller frees them (ZwolnijListy).
bool KopiujDaneStanowiska(framework::TStanowisko& Zrodlo, framework::TStanowisko& Cel,
                          const WyborKopii& Wybor, db::Transaction& Tr,
                          const std::function<void(const QString&)>& Komunikat);

} // namespace kelm::registry
