#pragma once
// Two statements of measured results over a period, for the workstations under the chosen
// element:
// - the collective statement (TfrmZbCzynn, TQRZbCzynn): workstation by workstation in tree order,
//   each session in date order with the chosen factors measured in the period;
// - the factor history (TfrmHistCzynn, TQRHistCzynn): per chosen factor the workstations where
//   it was measured in the period, each session with, on request, its source, the persons
//   employed on the session date and the results.
// The parameter and result lines come from each factor's own measurement object, so every family
// prints its results in its own words; a five-step measurement adds the five-step legend.

#include "reports/report_dialog.h"
#include "reports/report_frame.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <memory>

class QGroupBox;

namespace kelm::reports {

class ZapytanieWykazu;

// The texts a measurement gives the result lines. Found false (and empty texts) when the session
// or its measurement of the factor does not exist.
struct WynikPomiaru {
    bool Znaleziony = false;
    QString Parametr, Wyniki;
    bool PiecKrokow = false; // a measurement of a five-step own factor
};
// The session is read by its own id, whatever its date. Throws DbError.
WynikPomiaru DajWynikPomiaru(db::Transaction& Tr, int IdStan, int IdSesji, int IdCzynn);

// The result lines a report prints, as DajWynikPomiaru gives them: the measurements of a session
// are read once, at the first line asked of it (whichever factor, whichever pass), and the lines
// of all its factors kept until Wyczysc.
class WynikiPomiarow {
public:
    // The sessions the report will ask for, read by the statement Sql (workstation id, session
    // id, name, date; each session once): their measurements are then read a block of sessions
    // at a time, with the general part of all of a block's measurements read ahead. A session
    // not among them is read on its own. Throws DbError.
    void Zapowiedz(db::Transaction& Tr, const QString& Sql, const db::Params& P);
    const WynikPomiaru& Daj(db::Transaction& Tr, int IdStan, int IdSesji, int IdCzynn);
    void Wyczysc();

    struct Sesja {
        int IdStan = 0, Id = 0;
        QString Nazwa;
        QDate Data;
    };

private:
    void czytajBlok(db::Transaction& Tr, qsizetype Poczatek);

    QHash<qint64, QHash<int, WynikPomiaru>> m_sesje; // (workstation, session) -> factor -> lines
    QList<Sesja> m_zapowiedziane;
    QHash<qint64, qsizetype> m_pozycje; // (workstation, session) -> place in m_zapowiedziane
};

// The five-step legend's labels (names containing "qr5K") on a band, from the top given.
// Returns the height they take.
double DodajLegende5Krok(report::Band* Pasmo, double Gora);

// The dialogs of both statements: a period and the factors of each workstation's latest session
// as of the reference date that have a measurement dated in the period.
class TDialogPomiarowWOkresie : public TDialogRaportu {
public:
    using TDialogRaportu::TDialogRaportu;

protected:
    QString WarunkiListyCzynnikow() const override;
    db::Params ParametryListyCzynnikow() const override;
};

class TQRZbCzynn : public TRamkaRaportu {
public:
    TQRZbCzynn();
    ~TQRZbCzynn() override;

    struct Dane {
        std::unique_ptr<ZapytanieWykazu> Strukt, Stan, Ses, Czyn;
        // The statement of the sessions whose results are printed (WynikiPomiarow::Zapowiedz).
        QString SesjeWynikow;
    };
    void UstawDane(db::Transaction& Tr, Dane D, const QString& Tytul, const db::Params& Okres);
    void ZwolnijDane();

    report::Band *bStan = nullptr, *bSes = nullptr, *bCzynn = nullptr, *bParametr = nullptr, *bWyniki = nullptr,
                 *qrbKrecha = nullptr, *qrbLegenda2 = nullptr;
    report::Label *lTytul = nullptr, *lStanowisko = nullptr, *lNazwaSes = nullptr, *lCzynnik = nullptr,
                  *lDataPom = nullptr, *lParametr = nullptr, *lwyniki = nullptr;
    bool Legenda5Krok = false;

protected:
    void PrzedRaportem() override { Legenda5Krok = false; }

private:
    db::Transaction* m_tr = nullptr;
    Dane m_d;
    db::Params m_okres;
    WynikiPomiarow m_wyniki;
};

class TfrmZbCzynn : public TDialogPomiarowWOkresie {
public:
    static constexpr int KontekstPomocy = 53110000;
    explicit TfrmZbCzynn(QWidget* parent = nullptr);
    ~TfrmZbCzynn() override;
    TQRZbCzynn* Forma() const { return m_forma.get(); }

protected:
    TRamkaRaportu& FormaRaportu() override;
    void PrzygotujZapytania(db::Transaction& Tr) override;
    QString NazwaPliku() const override { return QStringLiteral("ZestZbiorPom"); }
    void PoWydruku() override;

private:
    std::unique_ptr<TQRZbCzynn> m_forma;
};

// The options of the factor history.
struct OpcjeHistorii {
    bool Sesja = true, Zrodlo = true, Osoby = true, Wyniki = true;
    // A band of the three lower groups prints only when its group is "Tak" and enabled (the
    // session group "Tak").
    bool DrukujZrodlo() const { return Sesja && Zrodlo; }
    bool DrukujOsoby() const { return Sesja && Osoby; }
    bool DrukujWyniki() const { return Sesja && Wyniki; }
};

class TQRHistCzynn : public TRamkaRaportu {
public:
    TQRHistCzynn();
    ~TQRHistCzynn() override;

    struct Dane {
        std::unique_ptr<ZapytanieWykazu> Czyn, Strukt, Stan, Ses, Zatr;
        // The statement of the sessions whose results are looked up (WynikiPomiarow::Zapowiedz).
        QString SesjeWynikow;
    };
    void UstawDane(db::Transaction& Tr, Dane D, const QString& Tytul, const db::Params& Okres,
                   const OpcjeHistorii& Opcje);
    void ZwolnijDane();

    report::Band *ChildBand3 = nullptr, *QRBand5 = nullptr, *bStanow = nullptr, *bSesja = nullptr,
                 *bZrodlo = nullptr, *QRSubDetail2 = nullptr, *bParametr = nullptr, *bWyniki = nullptr,
                 *ChildBand2 = nullptr, *qrbLegenda = nullptr;
    report::Label *lTytul = nullptr, *lCzynnik = nullptr, *lStanowisko = nullptr, *lNazwaDataSes = nullptr,
                  *lDataPom = nullptr, *lZrodlo = nullptr, *lOsoby = nullptr, *lNazwiskoImie = nullptr,
                  *lParametr = nullptr, *lwyniki = nullptr, *qrlOsoby = nullptr;
    bool Legenda5Krok = false;
    OpcjeHistorii Opcje;

protected:
    void PrzedRaportem() override { Legenda5Krok = false; }

private:
    db::Transaction* m_tr = nullptr;
    Dane m_d;
    db::Params m_okres;
    WynikiPomiarow m_wyniki;
};

class TfrmHistCzynn : public TDialogPomiarowWOkresie {
public:
    static constexpr int KontekstPomocy = 53080000;
    explicit TfrmHistCzynn(QWidget* parent = nullptr);
    ~TfrmHistCzynn() override;
    TQRHistCzynn* Forma() const { return m_forma.get(); }

    // The option groups: radio buttons "Tak" (index 0) and "Nie".
    QGroupBox *rgSesja = nullptr, *rgZrodlo = nullptr, *rgOsoby = nullptr, *rgWyniki = nullptr;
    OpcjeHistorii Opcje() const;
    void rgSesjaClick();

protected:
    TRamkaRaportu& FormaRaportu() override;
    void PrzygotujZapytania(db::Transaction& Tr) override;
    QString NazwaPliku() const override { return QStringLiteral("HistCzynn"); }
    void PoWydruku() override;

private:
    std::unique_ptr<TQRHistCzynn> m_forma;
};

} // namespace kelm::reports
