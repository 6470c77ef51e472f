#pragma once
// What the microclimate rule tests share: a scripted previous-measurement test that records how
// it was asked.

#include "factors/climate_load/rules/microclimate_rating.h"
#include "support/printers.h"

#include <QStringList>

namespace kelm::climate_load {

// Answers every question with Odpowiedz and records it as "threshold/months".
struct PoprzedniPomiar {
    bool Odpowiedz = false;
    QStringList Pytania;
    TSprawdzPoprzPomiar Funkcja() {
        return [this](const QString& Prog, int Miesiace) {
            Pytania << Prog + u'/' + QString::number(Miesiace);
            return Odpowiedz;
        };
    }
};

} // namespace kelm::climate_load
