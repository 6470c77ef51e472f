#pragma once
// TqrZalacznikFrm: the attachments report of the card print dialog, one attachment per page:
// its title, number and (on request) dates, then its text over as many pages as it needs. It
// prints the attachments ticked in the dialog's attachment list.

#include "platform/report/report.h"

#include <QDate>
#include <QList>
#include <QString>

class QListWidget;
class QWidget;

namespace kelm::db {
class Transaction;
}

namespace kelm::cards {

class TfrmKartBezpDruk;

class TqrZalacznikFrm {
public:
    TqrZalacznikFrm();
    TqrZalacznikFrm(const TqrZalacznikFrm&) = delete;
    TqrZalacznikFrm& operator=(const TqrZalacznikFrm&) = delete;

    // Prepares the pages of the attachments ticked in Lista (each entry's data: the attachment
    // ID), with their dates when Daty, and the footer text Stopka; with page numbering on, a
    // counting pass finds the page total first. Database errors reach the caller.
    const std::vector<report::Page>& Przygotuj(const QListWidget& Lista, bool Daty, const QString& Stopka);

    report::Report qrZalacznik;
    int LiczbaStron = 0;

    report::Band *bTytul = nullptr, *bNumer = nullptr, *bTresc = nullptr, *PageFooter = nullptr;
    report::Memo *qrmTytul = nullptr, *qrmTresc = nullptr;
    report::Label *qrlNrZal = nullptr, *qrlDataWpisu = nullptr, *qrlDataWpr = nullptr,
                  *qrlDataWaznosci = nullptr, *qrlDataWaz = nullptr, *qrStopka = nullptr,
                  *qrlStopkaOg = nullptr, *qrlStr = nullptr;

private:
    void utworzPasma();
    bool nastepnyZalacznik();

    const QListWidget* m_lista = nullptr;
    bool m_daty = false;
    int m_wiersz = 0;
    db::Transaction* m_tr = nullptr;
    QDate m_dataWaz;
};

// The dialog's attachments "&Drukuj" (Podglad false) and "&Podgląd": the report, made on first
// use, with the footer of the safety and health card.
void DrukujZalaczniki(TfrmKartBezpDruk& Dialog, bool Podglad);

} // namespace kelm::cards
