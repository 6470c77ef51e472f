#pragma once
// A scripted check of the previous measurement (the measurement window's SprawdzPoprzPomiar)
// for rating tests: answers every question alike and records how it was asked.

#include <QString>
#include <QStringList>
#include <functional>

namespace kelm::test {

struct PoprzedniPomiar {
    bool Odpowiedz = false;
    QStringList Pytania; // "threshold/months", in the order asked
    std::function<bool(const QString& Prog, int Miesiace)> Funkcja() {
        return [this](const QString& Prog, int Miesiace) {
            Pytania << Prog + u'/' + QString::number(Miesiace);
            return Odpowiedz;
        };
    }
};

} // namespace kelm::test
