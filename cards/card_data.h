#pragma once
// The data of a workstation's cards, gathered before a card prints: the factors present on the
// workstation by group, the employment table, the rows of a page of the card of examinations and
// measurements, the rows of the risk-assessment card, the employees listed for signatures and
// the assessment team. The cards do not read the database while they print; they read these
// lists. Every list grows as needed: nothing found is dropped for want of room.
//
// Reads run in a snapshot of the program connection; database errors reach the caller.

#include "framework/session_window_rules.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

namespace kelm::db {
class Transaction;
}
namespace kelm::framework {
class TGenPomCzynnika;
class TSesjaPom;
class TStanowisko;
} // namespace kelm::framework

namespace kelm::cards {

// One row of the list of factors present on the workstation, one column per factor group.
// Every text of an unfilled cell is one blank.
struct rCzynNaStan {
    QString KodChem = QStringLiteral(" "), KodPyl = QStringLiteral(" "), KodFiz = QStringLiteral(" "),
            KodBiol = QStringLiteral(" "), KodUciaz = QStringLiteral(" ");
    QString NazwaChem = QStringLiteral(" "), NazwaPyl = QStringLiteral(" "), NazwaFiz = QStringLiteral(" "),
            NazwaBiol = QStringLiteral(" "), NazwaUciaz = QStringLiteral(" ");
    // Row 1 only: the number of filled rows plus one.
    int IleWierszy = 0;
    bool operator==(const rCzynNaStan&) const = default;
};

// One year of the employment table (Rok 0: no data).
struct rZatrudnienie {
    int Rok = 0, Ogolem = 0, Kobiety = 0, Mlodociani = 0, Nocni = 0, Zagrozeni = 0, Uciazliwi = 0;
    bool operator==(const rZatrudnienie&) const = default;
};
using TabelaZatrudnienia = std::array<rZatrudnienie, 4>;

// One row of a page of the card of examinations and measurements (three measurements side by side).
struct rKartPom {
    int Nr = 0;
    QString Tytul, Kol1, Kol2, Kol3;
};

// One row of the classic risk-assessment card.
struct rCzynRapStan {
    QString Czynnik = QStringLiteral(" ");
    QString DataPom;
    QString Srodki;
    QString OcenaBez = QStringLiteral(" ");
    QString OcenaZ = QStringLiteral(" ");
    int KodOcenyBez = 0;
    int KodOcenyZ = 0;
    int TypSubst = 0; // hazard-type bits of a chemical agent (0x8: absorbed through the skin)
};

// One row of the Risk Score risk-assessment card; each parameter is its description, CR and its
// value.
struct rRapRiskScore {
    QString Czynnik;
    QString PPrzed, EPrzed, SPrzed, RPrzed; // probability, exposure, consequences, risk predicted
    QString PPo, EPo, SPo, RPo;             // the same after the protective measures
    QString SrodkiZbior, SrodkiIndyw;       // collective and personal protection, one per line (CR)
};

// A parameter of the Risk Score method: the description of the value chosen and the value.
struct WartoscRiskScore {
    QString Opis;
    double Wartosc = 0;
};
// The eight parameters of a Risk Score measurement: P, E, S and R predicted, then the same four
// after the protective measures.
using ParametryRiskScore = std::array<WartoscRiskScore, 8>;
// The Risk Score parameters of a measurement, installed by the family of the own factors assessed
// by the method (nullopt for other measurements). Without one the parameters print empty.
using DajParametryRiskScore =
    std::function<std::optional<ParametryRiskScore>(const framework::TGenPomCzynnika&)>;
void UstawParametryRiskScore(DajParametryRiskScore Daj);

// One member of the risk-assessment team.
struct rZespol {
    QString Osoba, Funkcja;
    bool operator==(const rZespol&) const = default;
};

// The card kinds the factor list and the examination-card rows are made for.
enum RodzajKarty : int { kKartaBezp = 1, kRejestr2005 = 2, kRejestr2011 = 3 };

// The choices of the card print dialog that the gathering follows.
struct OpcjeKarty {
    // Worker groups of the risk card (men, women, pregnant women, juveniles).
    bool Mezczyzni = false, Kobiety = false, KobietyWCiazy = false, Mlodociani = false;
    bool WszystkieCzynniki = false;  // "wszystkie" (else "mierzone/ocenione")
    bool ZrodloCzynnika = false;     // "uwzględnij źródło czynnika"
    bool RodzajDzialania = false;    // "profilaktyka techniczna - rodzaj działania"
    bool UzasadnienieZmiany = true;  // "dodatkowe info - uzasadnienie zmiany oceny ryzyka"
    bool MetodyZmniejszania = false; // "metody zmniejszania ryzyka zawodowego"
    bool Interpretacja = true;       // the interpretation row of the safety card
    bool Uwagi = false;              // the remarks row of the safety card
    QDate DataPodpisow;              // employees listed for signatures on that day
};

// The group column of a factor group text (0 chemical .. 4 arduous), -1 for any other text.
int KolumnaGrupy(const QString& Grupa);

// The assessment team as the card lists it: the ticked persons ordered by the function list
// (persons of one function in the order given); a person whose function is not in the list is
// left out.
QList<rZespol> UlozZespol(const QList<rZespol>& Zaznaczeni, const QStringList& Funkcje);

// The card data of one workstation and session.
class TDaneKarty {
public:
    framework::TStanowisko* Stanowisko = nullptr; // not owned
    framework::TSesjaPom* Sesja = nullptr;        // not owned
    OpcjeKarty Opcje;

    int LicznikPom = 0;
    QList<rCzynNaStan> CzynNaStan;
    TabelaZatrudnienia Zatrudnienie{};
    QList<rKartPom> KartPom;
    QList<rCzynRapStan> WierszeOceny;
    QList<rRapRiskScore> WierszeRiskScore;
    int LiczbaWierszy = 0;
    QList<rZespol> Zespol;
    int LiczbaZespolu = 0;
    QString OchrIndyw;
    bool JestCNP = false;
    bool Jest5Krok = false;
    QString InfoRiskScore;
    // The Risk Score card shows the consequences after the measures.
    bool SkutkiRS = false;
    QList<framework::TZatrOsob> ListaPodpisow;
    QString KlauzulaPodpisow;
    // The structure element whose code and short name the registry's card prints.
    QString KodStanowiska, SkrotNazwaStanowiska;

    // Lets the user correct the employment table when the figures are typed by hand (the
    // employment dialog; the column of arduous conditions shown when the flag is set). False
    // keeps the table.
    std::function<bool(TabelaZatrudnienia&, bool Uciazliwi)> EdytujZatrudnienie;

    // Rows from 1; a row past the end is an empty one.
    rKartPom DajWierszKarty(int Wiersz) const;
    rCzynNaStan DajWierszCzynnikow(int Wiersz) const;
    rZatrudnienie DajZatrudnienie(int Wiersz) const;
    void ZerujLicznikPom() { LicznikPom = 0; }

    // The factor list of the workstation for the card kind and the employment table of the four
    // years up to the year of the reference date.
    void ZbierzDaneStanowiska(int Rodzaj);
    // Numbers and titles the rows of an examination-card page of the card kind.
    void UstawWierszeKarty(int Rodzaj);
    // The next up to three measurements of the session into the page's columns; false when none
    // was left (the registry takes only the measurements of its group: 1 chemical, 2 dust,
    // 3 physical, and starts over for the next group).
    bool NastepneKolumnyKB();
    bool NastepneKolumnyRej(int Grupa);
    void WypelnijKolumneKB(const framework::TGenPomCzynnika& Pom, int Kolumna);
    void WypelnijKolumneRej(const framework::TGenPomCzynnika& Pom, int Kolumna);
    // Blanks the columns from Od (1..3) on in every row.
    void CzyscKolumny(int Od);
    // The interpretation text of a session factor; empty without one.
    QString DajInterpretacje(int IdCzynSes);
    // The employees of the workstation on the signature date and the signature clause.
    void WypelnijListePodpisow();
    // The rows of the classic risk-assessment card.
    void ZbierzWierszeOceny();
    // The rows of the Risk Score risk-assessment card (the session's Risk Score measurements with a
    // date, measured or all by the factor choice) and the card's variant.
    void ZbierzWierszeRiskScore();
    // The general-information card: the session's Risk Score factors with a date (measured, or all
    // with Wszystkie) by group, the assessment team of the ticked persons ordered by the function
    // list, and the option text that heads the team.
    void ZbierzDaneInfOgolnej(const QList<rZespol>& Zaznaczeni, const QStringList& Funkcje, bool Wszystkie);

    // Whether every measurement of the session is assessed by the Risk Score method (also true
    // for a session without measurements).
    bool TylkoRiskScore();

private:
    std::vector<framework::TGenPomCzynnika*> pomiary(db::Transaction& Tr);
    bool nastepneKolumny(const std::function<bool(const framework::TGenPomCzynnika&)>& Bierz,
                         const std::function<void(const framework::TGenPomCzynnika&, int)>& Wypelnij);
    void ustawKolumne(int Wiersz, int Kolumna, const QString& Tekst);
    QString nazwaCzynnika(const framework::TGenPomCzynnika& P) const;
};

} // namespace kelm::cards
