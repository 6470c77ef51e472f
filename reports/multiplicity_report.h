#pragma once
// The list of workstations by the multiple of the limit value (TQRPrzekrNDSBezNar): the
// workstations under the chosen element grouped by the highest multiple of NDS/NDN their worker
// groups reach (above 1, 0.5 - 1, up to 0.5), then by factor and unit, each workstation with its
// multiple coloured by the combined assessment. The entries come from the measurement objects of
// each workstation's latest session on or before the reference date.

#include "reports/report_frame.h"

#include <QColor>
#include <QList>
#include <memory>
#include <optional>

namespace kelm::db {
class Transaction;
}
namespace kelm::report {
class TableDataSource;
}

namespace kelm::reports {

// One workstation and factor of the list.
struct TPrzekrNDSN {
    int IdCzynn = 0;
    QString NazwaCzynn;
    float Krotnosc = -1; // the highest multiple over the groups employed; negative: none
    int IdStan = 0;
    int IdRodzStrukt = 0;
    QString Kod;
    QString SkrotNazwa;
    int OcenaKomp = 0;
};

// The range of a multiple: 3 above 1, 2 for 0.5 < m <= 1, 1 for 0 <= m <= 0.5, 0 for none.
int ZakresKrotnosci(float m);
// The range's band text (" powyżej NDS/NDN ", " 0.5 - 1 NDS/NDN ", " 0 - 0.5 NDS/NDN ").
QString TekstZakresu(int Zakres);
// The multiple's colour by the combined assessment: black 0, green 10, olive 20, red 30 and 40.
QColor KolorKrotnosci(int OcenaKomp);
// Puts the entry before the first whose factor name sorts lower (else at the end): the list runs in
// descending names, equal names in the order they came.
void DodajPrzekroczenie(QList<TPrzekrNDSN>& Lista, const TPrzekrNDSN& P);
// The order DodajPrzekroczenie keeps, given at once to records appended in turn.
void UporzadkujPrzekroczenia(QList<TPrzekrNDSN>& Lista);

// The printing order of one range: factors in ascending names, within a factor its units, within a
// unit its workstations, all read from the list's end.
struct CzynnikZakresu {
    int IdCzynn = 0;
    QString Nazwa;
    QList<QList<TPrzekrNDSN>> Jednostki; // per unit its workstations
};
QList<CzynnikZakresu> UlozZakres(const QList<TPrzekrNDSN>& Lista, int Zakres);

// The list of the workstations (tree order; ids <= 0 skipped): each one's latest session on or
// before the reference date, its employees on the session date by sex, and each measured
// measurement with a combined assessment other than 0 (of the given factors only, when given).
// Throws DbError.
QList<TPrzekrNDSN> ZbierzPrzekroczenia(db::Transaction& Tr, const QList<int>& Stanowiska,
                                       const std::optional<QList<int>>& Czynniki);

class TQRPrzekrNDSBezNar : public TRamkaRaportu {
public:
    TQRPrzekrNDSBezNar();
    ~TQRPrzekrNDSBezNar() override;

    struct Zakresy {
        bool Powyzej1 = true, Od05Do1 = true, Do05 = true;
    };
    void UstawDane(QList<TPrzekrNDSN> Lista, const Zakresy& Z);
    void ZwolnijDane();

    report::Band *bPrzekr = nullptr, *bCzynn = nullptr, *bStan = nullptr;
    report::Label *lPrzekroczenie = nullptr, *qrCzynnik = nullptr, *qrlStan = nullptr, *qrlKrotn = nullptr;

private:
    const TPrzekrNDSN& biezacy() const;
    QList<TPrzekrNDSN> m_lista;
    std::unique_ptr<report::TableDataSource> m_zakresy;
    QList<CzynnikZakresu> m_czynniki;
    int m_c = -1, m_j = -1, m_s = -1;
};

} // namespace kelm::reports
