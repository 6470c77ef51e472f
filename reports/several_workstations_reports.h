#pragma once
// The two printouts of the several-workstations assessment: the list of the employees working at
// more than one workstation in a period with their employments (TqrOcenaWieleStanFrm), and one
// employee's assessment with the factors counted per workstation and session
// (TqrOcenaWieleRyzFrm). Both run over data read beforehand (the window fills them), print the
// print date and title at the top, the structure path of a workstation's unit when it changes,
// and the footer line with "Strona n / m" only when page numbers are on.

#include "platform/report/report.h"
#include "reports/several_workstations.h"

#include <QColor>
#include <QDate>
#include <QList>
#include <QString>

namespace kelm::reports {

// An employment as printed: its workstation, unit and dates; the unit's structure path.
struct ZatrudnienieWydruku {
    Zatrudnienie Z;
    QString SciezkaRodzica; // the unit's path (short names, CR-ended lines)
};

// What both printouts share: the title band with the print date and title, the footer.
class TWydrukWieluStanowisk {
public:
    TWydrukWieluStanowisk(const QString& Nazwa, double WysTytulu);
    virtual ~TWydrukWieluStanowisk() = default;
    TWydrukWieluStanowisk(const TWydrukWieluStanowisk&) = delete;
    TWydrukWieluStanowisk& operator=(const TWydrukWieluStanowisk&) = delete;

    report::Report Raport;
    report::Band *QRBand1 = nullptr, *PageFooter = nullptr;
    report::Label *qrlDataWydr = nullptr, *lTytul = nullptr, *qrStopka = nullptr, *qrsdStr = nullptr,
                  *qrLiczStr = nullptr;

    // Set before each run.
    QDate DataWydruku;
    QString Okres;         // "w okresie od: <od> do: <do>"
    QString Stopka;        // the footer line
    bool NumerujStrony = false;
    int LiczbaStron = 0;   // of the counting pass

protected:
    // The structure-path band's rule: printed only when the unit differs from the one printed
    // last (reset by the report).
    int m_poprzRodzic = -1;
    virtual QString Tytul() const = 0;
};

class TqrOcenaWieleStanFrm : public TWydrukWieluStanowisk {
public:
    TqrOcenaWieleStanFrm();

    struct Osoba {
        TOsoba O;
        QList<ZatrudnienieWydruku> Zatrudnienia;
    };
    QList<Osoba> Osoby;

    report::Band *bOsoby = nullptr, *bStanowisko = nullptr, *ChildBand2 = nullptr;
    report::Label *qrlNazwisko = nullptr, *qrlPlec = nullptr, *qrlPesel = nullptr, *qrlSciezka = nullptr,
                  *qrlStanowisko = nullptr, *qrlOd = nullptr, *qrlDo = nullptr;

protected:
    QString Tytul() const override;

private:
    int m_o = -1, m_z = -1;
};

class TqrOcenaWieleRyzFrm : public TWydrukWieluStanowisk {
public:
    TqrOcenaWieleRyzFrm();

    struct Czynnik {
        QDate DataPom;
        QString Nazwa;
        int Mierzony = 0;
        QString OcenaKomp, OcenaKonc;
        double Krotnosc = -1;
        int OcenaKompI = 0;
    };
    struct Sesja {
        int Id = 0;
        QString Nazwa;
        QDate Data;
        QList<Czynnik> Czynniki;
    };
    struct Stanowisko {
        ZatrudnienieWydruku Z;
        QDate WowDataZatr, WowDataZak; // the dates of the work rows
        QList<Sesja> Sesje;
    };
    TOsoba Osoba;
    QString OcenaL, OcenaK; // the window's labels
    QColor KolorL, KolorK; // the grades' print colours (olive for the medium one)
    QList<Stanowisko> Stanowiska;

    // An employment is left out (with everything under it) when both its dates differ from the
    // work rows' ones.
    static bool Pominiete(const Stanowisko& S);

    report::Band *bTytul = nullptr, *bStanowisko = nullptr, *ChildBand2 = nullptr, *bNaglowek = nullptr,
                 *bSesje = nullptr, *bCzynniki = nullptr;
    report::Label *qrlNazwisko = nullptr, *qrlPlec = nullptr, *qrlPesel = nullptr, *qrlOcenaL = nullptr,
                  *qrlOcenaK = nullptr, *qrlSciezka = nullptr, *qrlStanowisko = nullptr, *qrlOd = nullptr,
                  *qrlDo = nullptr, *qrlDataSes = nullptr, *qrlNazwaSes = nullptr, *qrlDataPom = nullptr,
                  *qrlCzynnik = nullptr, *qrlMierzony = nullptr, *qrlOcena = nullptr, *qrlKrotnosc = nullptr;

protected:
    QString Tytul() const override;

private:
    int m_s = -1, m_e = -1, m_c = -1;
};

// The employees' printout data: each listed person with their employments in the period and the
// units' paths. Throws DbError.
QList<TqrOcenaWieleStanFrm::Osoba> DaneWykazu(db::Transaction& Tr, const QList<TOsoba>& Osoby, const QDate& Od,
                                               const QDate& Do, const QSet<int>& Ukryte);
// The assessment printout data from this attachment's ticked work rows. Throws DbError.
QList<TqrOcenaWieleRyzFrm::Stanowisko> DaneOceny(db::Transaction& Tr, int IdPrac, const QDate& Od, const QDate& Do,
                                                 const QSet<int>& Ukryte);

} // namespace kelm::reports
