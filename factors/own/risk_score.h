#pragma once
// The Risk Score scale of one version, read-only: five levels, each with a description, a
// threshold and the system's risk code, and the values of P (type 1), E (2) and S (3) ordered by
// type and position. A version without a row gives empty levels and no parameters.
//
//   db::Transaction Tr(core::DajBazeDanych());
//   const TRiskScore Skala(Tr, TRiskScore::NajnowszaWersja(Tr));

#include <QList>
#include <QString>
#include <array>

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
};

} // namespace kelm::own
