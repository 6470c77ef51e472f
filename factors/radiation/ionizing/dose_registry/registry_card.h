#pragma once
// TfrmQROsPromJon: "KARTA EWIDENCYJNA REJESTRU DAWEK", the printed record of one person's
// ionizing-radiation doses over one year or a span of years: the person's data, every quarterly
// row, and per year the sums of its quarters, its rating and the dose of the four preceding years
// (from the yearly row). Printed from the quarterly editor's view mode through the preview window;
// its rows come from the card connection "KARTY".

#include "platform/db/dataset.h"
#include "platform/report/report.h"

#include <QString>
#include <memory>

namespace kelm::core {
class DatasetSource;
}

namespace kelm::ionizing {

class TfrmQROsPromJon {
public:
    TfrmQROsPromJon();
    ~TfrmQROsPromJon();
    TfrmQROsPromJon(const TfrmQROsPromJon&) = delete;
    TfrmQROsPromJon& operator=(const TfrmQROsPromJon&) = delete;

    // The prepared pages of the person's card for the years RokOd..RokDo. Database errors reach
    // the caller; the queries are closed afterwards.
    const std::vector<report::Page>& Przygotuj(int RokOd, int RokDo, int IdOsoby);
    // Prepares the card and shows it in the preview window (modal).
    void DrukujKarte(int RokOd, int RokDo, int IdOsoby);

    report::Report qrOsPromJon;
    // The person; the quarterly rows with their year's four-year sum and rating; a year's sums.
    db::Dataset qryPrac, qryProm, qryPomSum;
    int RokOd = 0, RokDo = 0, IdOsoby = 0;
    QString Zakres;

    report::Band *bHeader = nullptr, *bTytul = nullptr, *bMain = nullptr, *bGrupSumaH = nullptr,
                 *bSumaF = nullptr, *DetailFooter = nullptr, *bFooter = nullptr;
    report::Label *qrlDataWydr = nullptr, *qrZakres = nullptr, *qrlStopkaOg = nullptr, *qrlStr = nullptr;

private:
    void utworzPasma();
    void tytul(double Gora);
    void sumy();

    std::unique_ptr<core::DatasetSource> m_zrodlo;
    // The year whose footer comes next (the footer prints once the data are on the next year).
    struct Rok {
        int IdOsDaw = 0, Rok = 0, OcenaRyz = 0;
        double Skut4Lata = 0;
    } m_rok;
};

} // namespace kelm::ionizing
