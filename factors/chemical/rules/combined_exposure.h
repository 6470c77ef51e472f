#pragma once
// The combined exposure of a session's chemical agents: the sum of the NDS multiples of the
// agents marked for summing, with its report table.

#include <QList>
#include <QStringList>

namespace kelm::chemical {

// TypCzynnika bits 1 (category 1A) and 2 (category 1B): a carcinogen, never summed.
bool CzyRakotworczy(int TypCzyn);

// One agent's card row as the combined exposure reads it.
struct CzynnikLaczny {
    int IdCzynn = 0;
    double NDSZM = -1;
    double NDSWZ = -1;
    double KRNDS = -1;
    QString CzySum; // "T": the agent takes part
    int TypCzyn = 0;
};

struct LaczneNarazenie {
    QStringList Raport;
    double Suma = 0;
    QList<double> NDSLaczKrot; // per agent: the sum for a summed agent, else 0
    QList<bool> Sumowany;      // per agent: takes part in the sum
};

// Card version 2 adds each summed multiple as FormatujLiczbe shows it and keeps carcinogens out
// whatever their mark; the first version adds the stored multiples unrounded.
LaczneNarazenie ObliczLaczneNarazenie(const QList<CzynnikLaczny>& Czynniki, int Wersja);

} // namespace kelm::chemical
