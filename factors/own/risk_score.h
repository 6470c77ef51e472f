#pragma once
// The Risk Score scale of one version, read-only: five levels, each with a description, a
// threshold and the system's risk code, and the values of P (type 1), E (2) and S (3) ordered by
// type and position. A version without a row gives empty levels and no parameters.
//
//   db::Transaction Tr(core::DajBazeDanych());
//   const TRiskScore Skala(Tr, TRiskScore::NajnowszaWersja(Tr));

#include "factors/own/rules/risk_score_rules.h"

#include <QList>
#include <QString>
#include <array>
#include <memory>
#include <vector>

namespace kelm::db {
class Transaction;
}

namespace kelm::own {

struct TRiskScoreParam {
    int Typ = 0; // 1 P, 2 E, 3 S
    int NrPoz = 0;
    QString OpisPodst;
    QString OpisUszcz1;
    QString OpisUszcz2;
    float Wartosc = 0;
};

class TRiskScore {
public:
    static constexpr int LiczbaPoziomow = 5;

    // Loads the version (ORiskScore.Wersja) and its parameters.
    TRiskScore(db::Transaction& Tr, int Wersja);
    // An empty version (CreatePusty): five empty levels, no parameters.
    TRiskScore() = default;
    // The highest stored version; 0 when there is none.
    static int NajnowszaWersja(db::Transaction& Tr);

    int Wersja = 0;
    bool Istnieje = false; // the version has a row
    std::array<QString, LiczbaPoziomow> Opis;
    std::array<double, LiczbaPoziomow> Ryzyko{};
    std::array<int, LiczbaPoziomow> KelmRyz{};
    QList<TRiskScoreParam> Parametry;

    // The parameters of one type, in their order.
    QList<TRiskScoreParam> ParametryTypu(int Typ) const;
    // The five levels as the rules take them.
    PoziomyRiskScore Poziomy() const;
};

// ListaWersjiRiskScore: the versions loaded so far, at most one object per version number, in the
// order first asked for. The program keeps one (WersjeRiskScore), made on first use and dropped
// whole after every save of the parameter window that passed its checks, so that the next reader
// loads what was saved; it is never refreshed in place.
class ListaWersjiRiskScore {
public:
    // The index of the version, loaded from the database (its own transaction on the program's
    // connection) when it is not in the list yet. Database errors propagate; nothing is added then.
    int DajIndeksWersji(int Wersja);
    const TRiskScore& operator[](int Indeks) const { return *m_wersje[size_t(Indeks)]; }
    // The version (loaded when absent).
    const TRiskScore& Wersja(int Wersja) { return (*this)[DajIndeksWersji(Wersja)]; }
    int Count() const { return int(m_wersje.size()); }

private:
    std::vector<std::unique_ptr<TRiskScore>> m_wersje;
};

// The program's list, made on first use.
ListaWersjiRiskScore& WersjeRiskScore();
// Drops the list with its objects (the next use loads again); also the reset between tests.
void ZwolnijWersjeRiskScore();
// Whether the list exists now.
bool SaWersjeRiskScore();

// The version a new measurement takes (the highest stored) and its admissible value of R; version
// 0 and 0 without any version.
struct NajnowszaRiskScore {
    int Wersja = 0;
    float WartDop = 0;
};
NajnowszaRiskScore CzytajNajnowszaRiskScore(db::Transaction& Tr);

} // namespace kelm::own
