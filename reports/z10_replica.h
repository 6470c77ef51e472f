#pragma once
// TfrmQRepZ10: the printed Z-10 statistical form of one structure element and year, three A4
// pages filled from the stored yearly row (WZ10) and the element's own record (PKD code, REGON,
// e-mail): page 1 the reporting unit, its activity status, the employed on 31 December, the
// first rows of section 1 and the preparer's e-mail; page 2 the other rows of section 1; page 3
// sections 2 to 4, the benefits of section 5 and the two times. The pages are laid out plainly
// with the captions of the sections, rows and columns.
//
//   TfrmQRepZ10 f;
//   f.Rok = 2025; f.IdStrukt = id;   // what the print dialog chose
//   f.qrZ10.prepare();               // each run reads the row and the element anew

#include "platform/report/data_source.h"
#include "platform/report/report.h"

#include <QString>
#include <QVariant>

namespace kelm::reports {

class TfrmQRepZ10 {
public:
    static constexpr int kKratkiEmail = 38;
    static constexpr int kKratkiPKD = 5;

    TfrmQRepZ10();
    TfrmQRepZ10(const TfrmQRepZ10&) = delete;
    TfrmQRepZ10& operator=(const TfrmQRepZ10&) = delete;

    // The run's choice.
    int Rok = 0;
    int IdStrukt = 0;

    report::Report qrZ10;
    report::Band *b_str1 = nullptr, *bZ10_1 = nullptr, *bZ10_2 = nullptr;
    report::Label *lRok = nullptr, *qrlRegon = nullptr;
    // The stored row of the element and year (no row: the figures print empty).
    report::TableDataSource qrDzial1;

    // The start of every run: the labels emptied, the year, the row and the element read and put
    // into their labels. Database errors propagate (DbError).
    void qrZ10BeforePrint();
    void CzyscQRLabel();
    // The element's PKD code, REGON and e-mail and the row's e-mail and status into their labels.
    void LadujQRLabel(const QVariant& KodPKD, const QVariant& NrRegon, const QVariant& Email);
    // The characters of the value into the boxes Nazwa_1 .. Nazwa_Ile (names compared ignoring case).
    void WpiszDoKratek(const QString& Nazwa, const QVariant& Wartosc, int Ile);
    // A label of the printout by name (ignoring case); nullptr when none.
    report::Label* Etykieta(const QString& Nazwa) const;

private:
    void stronaPierwsza();
    void stronaDruga();
    void stronaTrzecia();
};

} // namespace kelm::reports
