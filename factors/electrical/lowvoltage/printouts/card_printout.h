#pragma once
// TEdPradNisR1Form: the card printout of the low-voltage electric current (5001). After the base's
// parts: the final risk with the card's own upper threshold, the list of sources, and for every
// source its input data in the layout of its kind (device, installation circuit, kind of work),
// its criteria with their parameters and contributions, and its protocols; the legend of the
// parameter symbols at the end.

#include "factors/electrical/common/protocols.h"
#include "factors/electrical/lowvoltage/sources.h"
#include "framework/card_printout.h"

#include <QMap>

namespace kelm::electrical {

class TEdPradNisR1Form : public framework::TRepForm {
public:
    TEdPradNisR1Form();

    // The Nazwa of the DDanePradNis row of list IdPoz and item NrElPoz (the lists the program
    // keeps itself - protection measures, classes, conductive parts, earthing - by their codes).
    QString DajNazweElementu(int IdPoz, int NrElPoz) const;

    struct WierszListy {
        int PomiarId = 0;
        QString Nazwa;
        double Prawd = 0, Udzial = 0;
    };
    struct LiniaKryterium {
        int Lp = 0;
        QString Kryterium, Spelnione, Wklad, Parametry;
    };
    struct ZrodloWydruku {
        QString Nazwa;
        // The layout: 0 a device, 1 an installation circuit, 2 a kind of work.
        int Uklad = 0;
        QStringList Wartosci; // the printed values in the layout's order
        QList<LiniaKryterium> Kryteria;
        QList<TPradProt> Protokoly;
    };
    QList<WierszListy> Lista;
    QList<ZrodloWydruku> Zrodla;

protected:
    void PrzedDrukiem() override;

private:
    void ZbudujPasma();
    QMap<std::pair<int, int>, QString> m_elementy;
    int m_lista = -1, m_zrodlo = -1, m_kryt = -1, m_prot = -1, m_legenda = 0;
};

} // namespace kelm::electrical
