#pragma once
// TEdPradWysR1Form: the card printout of the high-voltage electric current (5002). After the
// base's parts: the final index, the list of the groups of workstations (Or, Pw, Pc, share), and
// for every group its remarks, its devices (the marks as "TAK" / "NIE" / "-" and the part of the
// C/P table in the marked region), its persons and its protocols; the legend at the end.

#include "factors/electrical/common/protocols.h"
#include "factors/electrical/highvoltage/sources.h"
#include "framework/card_printout.h"

namespace kelm::electrical {

class TEdPradWysR1Form : public framework::TRepForm {
public:
    TEdPradWysR1Form();

    // One line of the list of groups.
    struct WierszGrupy {
        int PomiarId = 0;
        QString NazwaStan;
        double Or = 0, Pw = 0, Pc = 0, Udzial = 0;
    };
    // One group with what is printed of it.
    struct GrupaWydruku {
        QString NazwaStan;
        QString Uwagi;
        QList<TGrupUrz> Urzadzenia;
        QList<OsobaPradWys> Osoby;
        QList<TPradProt> Protokoly;
    };
    QList<WierszGrupy> Lista;
    QList<GrupaWydruku> Grupy;

protected:
    void PrzedDrukiem() override;

private:
    void ZbudujPasma();
    int m_lista = -1, m_grupa = -1, m_urz = -1, m_osoba = -1, m_prot = -1, m_legenda = 0;
};

} // namespace kelm::electrical
