#pragma once
// TPomCzynPromJon: the ionizing radiation measurement (factor 50010) of one session - the device
// and the radioactive substance described on the workstation with their choices and risk points,
// stored in PPrmJon, and whether an employee of the workstation exceeded a dose limit in the
// session's year (the dose registry's answer, recomputed whenever the object is made). The
// numbers and texts are those of rules/ionizing_points.h.

#include "factors/radiation/rules/ionizing_points.h"
#include "framework/column_map.h"
#include "framework/measurement.h"

namespace kelm::ionizing {

// The copy group of the values a measurement copy takes over (every value but the dose flag).
constexpr unsigned kKopiaJon = 1;

class TPomCzynPromJon : public framework::TGenPomCzynnika {
public:
    static constexpr int IdCzynnika = 50010;

    // Create: no device, no substance, points 0, every choice -1, activity 0, dose flag 0 (the
    // kind sets the flag from the registry).
    TPomCzynPromJon(framework::TSesjaPom* Sesja, std::unique_ptr<framework::TGenSpecCzynnik> Spec);
    // PPrmJon: the seventeen value columns (the dose flag is not copied).
    static const framework::ColumnMap<TPomCzynPromJon>& Mapa();

    // 1 when an employee of the session's workstation, employed on the session date (an
    // employment ending that day counts), exceeded a dose limit in the session's year; else 0
    // (also without a session).
    static qint16 JestPrzekroczenieDawki(const framework::TSesjaPom* Sesja, db::Transaction& Tr);

    QString NazwaUrz;
    qint16 WartRyzykaUrz = 0;
    qint16 EmaxUrz = -1, Imax = -1, Blokada = -1;
    QString NazwaSubst;
    qint16 WartRyzykaSubst = 0;
    qint16 Grupa = -1;
    float Aktyw = 0;
    qint16 AktywPrzedz = -1;
    qint16 TypCzynnosci = -1, RodzPrm = -1, PolOkres = -1, EmaxSubst = -1, RownWartEksp = -1,
           MaxZasiegPrmBeta = -1;
    qint16 PrzekrDawka = 0;

    radiation::WynikJon Wynik() const;

    QString DajNazweParamIJedn() const override;
    QString DajJednCzasuEksp() const override;
    QString DajWynikTytul() const override;
    QString DajWynikPom() const override;
    QString DajWynikNDS() const override;
    QString DajWynikKrotn() const override;
    QString DajWynikPomRap() const override;
    QString DajZbWynikPomRap() const override;
    // The larger of the two point values, whatever the worker groups.
    float DajMaxKrotnGrup(qint16 M, qint16 K, qint16 KC, qint16 Ml) const override;
    // The larger of the two point values in all eight multiple fields (the stored multiples of
    // this factor are its risk points).
    void ObliczKrotn() override;
};

} // namespace kelm::ionizing
