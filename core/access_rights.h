#pragma once
// The user's access rights (TPrawaDostepu), the user rows of APRAWADOSTEPU, and the logged-in
// user of this run. Lower layers read the user and the rights here, without the login window:
//
//   if (Prawa().PCHEM < pdPelny) ...;
//   const int id = IdUzytkownika();

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>

class QWidget;

namespace kelm::db {
class Transaction;
}

namespace kelm::core {

// The 68 right columns of APRAWADOSTEPU in the order TPrawaDostepu takes them.
// clang-format off
#define KELM_PRAWA_DOSTEPU(X)                                                                        \
    X(AZAKL) X(ACZYN) X(ACZYNSTAN) X(ASWIAD) X(AOCHRONY) X(APRAWDOPOD) X(AOSOB) X(AZAWODY)          \
    X(ACZYNNOSCI) X(AARCHIWUM) X(AWYPADKI) X(PSESJA) X(PCHEM) X(PPYLY) X(PBIOL) X(PHALAS)          \
    X(POSWIETL) X(PDRGAN) X(PPROMIEN) X(PELEKTROM) X(PMIKROKL) X(PMECH) X(PWYBPOZ) X(POBCSTAT)     \
    X(PMONOTYP) X(PWYSFIZ) X(POBCPSYCH) X(PSRODOCHR) X(PMETPOM) X(PWYPADCHOR) X(PDODINFOR)        \
    X(PPROFMED) X(PPROFTECH) X(PPROFORG) X(WKARTPOMP) X(WKARTPOMS) X(WZESTZBPOM) X(WKARTABEZP)    \
    X(WZ10) X(WINNE) X(WSKWPROTPW) X(WZESTZBWYP) X(WZESTSTATW) X(DDobor) X(DWybor) X(DWydruk)     \
    X(BAdmin) X(BStanow) X(BUzytk) X(BWydruk) X(PPRAD) X(WWydrZal) X(RDODCZYNCHEM)                \
    X(RKOPDANERYZ) X(BKOPDANEBHP) X(AWydruk) X(PUsunSesja) X(RDodLab) X(APrzywroc) X(ASYNCHO)     \
    X(LObieg) X(RWlasneKRT) X(RWlasneCzynn) X(PWlasneCzynn) X(POper) X(ABlokWypadki)              \
    X(AOsobWysw) X(RRiskScore)
// clang-format on

// Levels of a right.
enum PoziomDostepu : int {
    pdBrak = 0,   // no access
    pdOdczyt = 1, // read only
    pdPelny = 2,  // full
};

class TPrawaDostepu {
public:
    static constexpr int LiczbaPraw = 68;
    using Wartosci = std::array<int, LiczbaPraw>;

    // Every right 0.
    TPrawaDostepu();
    // The 68 rights in the column order of NazwyKolumn().
    explicit TPrawaDostepu(const Wartosci& Prawa);

    // One field per right column, named after it.
#define KELM_PRAWO_POLE(name) int name = pdBrak;
    KELM_PRAWA_DOSTEPU(KELM_PRAWO_POLE)
#undef KELM_PRAWO_POLE

    // The right of a factor group key (the factor dictionary's GrupaDostep): "PChem" -> PCHEM,
    // ..., "PWlasny" -> PWlasneCzynn, "PPolicja" -> POper. Keys are compared exactly; any other
    // key gives 0.
    int DajPrawoCzynnika(const QString& Key) const;

    // The right of a column by its name (case-insensitive); 0 for an unknown name.
    int Prawo(const QString& Kolumna) const;
    // The 68 values in column order.
    Wartosci wartosci() const;
    // The column names in the constructor's order.
    static const QStringList& NazwyKolumn();
};

// True when the right allows changes. A read-only right (1) has no save path at all: the
// windows show their data without a way to store it, and every storing step checks again.
inline bool PelnePrawo(int Prawo) {
    return Prawo >= pdPelny;
}

// The guard at the start of a storing step: true for the full right; otherwise the user is told
// that the data may only be read (komunikatTylkoOdczyt()) and nothing is stored.
bool SprawdzPrawoZapisu(int Prawo, QWidget* Parent = nullptr);
QString komunikatTylkoOdczyt();

// The rights of the administration menu's buttons: RDODCZYNCHEM, RWlasneKRT, RWlasneCzynn, ACZYN,
// ACZYNNOSCI, APRAWDOPOD, RKOPDANERYZ, RDodLab.
const QStringList& PrawaMenuAdministracji();
// The right of the administration windows that have no right of their own (card label texts,
// report title, safety-card clause, options): the highest of the menu's rights, so such a
// window stores only for a user who holds one of them in full, and is read-only for a user whose
// rights there are all read-only.
int PrawoUstawienAdministracyjnych(const TPrawaDostepu& Prawa);

// One user row of APRAWADOSTEPU as the login reads it.
struct DaneUzytkownika {
    int Id = 0;
    QString Nazwa;      // NAZWAUZYTK as stored
    QString Imie;       // IMIE
    QString Nazwisko;   // NAZWISKO
    QString SkrotHasla; // HASLO: the Argon2id hash string (empty when none)
    QDate ZmianaHasla;  // null when the administrator set the password
    TPrawaDostepu::Wartosci Prawa{};
};

// NAZWAUZYTK + " (" + IMIE + " " + NAZWISKO + ")".
QString OpisUzytkownikaZ(const DaneUzytkownika& Dane);

// The user whose NAZWAUZYTK equals Nazwa (compared as given: the login passes the typed name in
// lower case). Throws DbError.
std::optional<DaneUzytkownika> CzytajUzytkownikaPoNazwie(db::Transaction& Tr, const QString& Nazwa);
// The user with this Id. Throws DbError.
std::optional<DaneUzytkownika> CzytajUzytkownikaPoId(db::Transaction& Tr, int Id);
// The stored user name of this Id (never reads the password). Throws DbError.
std::optional<QString> CzytajNazweUzytkownika(db::Transaction& Tr, int Id);

// The logged-in user of this run: set once by the login, read by everyone.
struct ZalogowanyUzytkownik {
    int IdUzytkownika = 0;
    QString NazwaUzytkownika;
    QString OpisUzytkownika; // sender's name in the document circulation
    std::shared_ptr<const TPrawaDostepu> Prawa;
};

// Sets the logged-in user (the login window; tests).
void ustawZalogowanegoUzytkownika(ZalogowanyUzytkownik Uzytkownik);
// Nobody logged in (tests, program end).
void resetZalogowanegoUzytkownika();
bool czyZalogowany();
const ZalogowanyUzytkownik& zalogowanyUzytkownik();
// The rights of the logged-in user; every right 0 while nobody is logged in.
const TPrawaDostepu& Prawa();
int IdUzytkownika();
const QString& NazwaUzytkownika();
const QString& OpisUzytkownika();

} // namespace kelm::core
