/*
 * Builds the bands of a card printout that draw on callbacks and in-memory lists. Need-data
 * callbacks decide how many records a band prints, using counters the caller owns, and
 * before-print hooks fill the labels for the record at hand. Both run during printing, long after
 * the building functions have returned, so the counters and whatever the callbacks refer to must
 * outlive the report run.
 */
#include "factors/electrical/common/printout_bands.h"

#include "core/delphi.h"
#include "framework/card_printout.h"
#include "platform/report/report.h"

using namespace Qt::StringLiterals;

namespace kelm::electrical {

report::Label* napisKarty(report::Band* b, const QString& nazwa, double x, double y, double w,
                     const QString& tekst) {
    return b->addLabel(nazwa, x, y, w, 16, tekst);
}

void petla(report::Band* b, int& Indeks, std::function<int()> Ile) {
    b->setEnabled(true);
    b->setPrintIfEmpty(false);
    // The increment comes first, so the caller resets Indeks to -1. With two items the calls give
    // 0 and 1, which print, then 2 < 2 ends the band.
    b->setNeedData([&Indeks, Ile = std::move(Ile)] { return ++Indeks < Ile(); });
}

void raz(report::Band* b, int& Licznik) {
    b->setEnabled(true);
    // Starts from 0: the first call sees 0 and prints, later ones see 1 or more until the caller
    // resets the counter.
    b->setNeedData([&Licznik] { return Licznik++ == 0; });
}

void poBazie(report::Band* b, std::function<void(report::Band&)> W) {
    // The hook present now is copied and chained, so repeated calls stack up, while a later direct
    // assignment to onBeforePrint drops them all. W runs even when the earlier hook clears drukuj.
    report::Band::BeforePrint baza = b->onBeforePrint;
    b->onBeforePrint = [baza, W = std::move(W)](report::Band& p, bool& drukuj) {
        if (baza) baza(p, drukuj);
        W(p);
    };
}

void WartoscKoncowa(framework::TRepForm& F, const QString& Opis, const std::function<QString()>& Wartosc) {
    for (const QString& n : {u"lLp"_s, u"lParametr"_s, u"QRLabel23"_s, u"lZmierzona"_s, u"lWartDop"_s,
                             u"lDopuszczalna"_s, u"lKrotnosc"_s, u"lJednostka"_s})
        F.PrimaryMeas->control(n)->setVisible(false);
    F.PrimaryMeas->setHeight(20);
    report::Band* b = F.PrimaryMeas1;
    b->setEnabled(true);
    b->setDataSource(nullptr);
    report::Label* o = napisKarty(b, u"lPrawdKonc"_s, 0, 0, 285, Opis);
    o->setWordWrap(true);
    o->setAutoStretch(true);
    report::Label* w = napisKarty(b, u"PRAWDKONC"_s, 290, 0, 100);
    // The value is fetched as the band prints, not when the layout is built.
    poBazie(b, [w, Wartosc](report::Band&) { w->setCaption(Wartosc()); });
}

void Legenda(report::Band* b, int& Licznik, const QStringList& Wiersze) {
    raz(b, Licznik);
    report::Memo* m = b->addMemo(u"mLegenda"_s, 0, 4, kSzerokoscKarty, 16);
    m->setWordWrap(true);
    m->setAutoStretch(true);
    m->setLines(Wiersze);
    m->setFontSize(8);
    b->setHeight(24);
}

PasmaProtokolow DodajProtokoly(report::Report& R, report::Band* Master, int& Indeks,
                               std::function<const QList<TPradProt>&()> Lista) {
    PasmaProtokolow P;
    // 3 * 17 + 20 gives 71: the three text rows start at 0, 17 and 34, and the rest is space below
    // the last one.
    P.Wiersz = R.addSubDetail(u"qrsdProtokoly"_s, 3 * kWierszKarty + 20, Master);
    P.Naglowek = R.addSubDetailHeader(u"qrbProtokoly"_s, P.Wiersz, 20);
    report::Label* t = napisKarty(P.Naglowek, u"lProtokoly"_s, 0, 2, 400, u"Protokoły badań i pomiarów "_s);
    t->setBold(true);
    petla(P.Wiersz, Indeks, [Lista] { return static_cast<int>(Lista().size()); });
    report::Band* w = P.Wiersz;
    report::Label* nr = napisKarty(w, u"NRPOZ"_s, 0, 0, 30);
    napisKarty(w, u"lNrProt"_s, 35, 0, 130, u"Numer protokołu :"_s);
    report::Label* prot = napisKarty(w, u"NRPROT"_s, 170, 0, 200);
    napisKarty(w, u"lDataWyst"_s, 35, kWierszKarty, 130, u"Data wystawienia :"_s);
    report::Label* wyst = napisKarty(w, u"DATAWYST"_s, 170, kWierszKarty, 120);
    napisKarty(w, u"lDataWazn"_s, 300, kWierszKarty, 120, u"Data ważności :"_s);
    report::Label* wazn = napisKarty(w, u"DATAWAZN"_s, 425, kWierszKarty, 120);
    napisKarty(w, u"lPrzedmZakr"_s, 35, 2 * kWierszKarty, 130, u"Przedmiot i zakres :"_s);
    report::Memo* m = w->addMemo(u"PRZEDMZAKR"_s, 170, 2 * kWierszKarty, kSzerokoscKarty - 170, 16);
    m->setWordWrap(true);
    m->setAutoStretch(true);
    poBazie(w, [&Indeks, Lista, nr, prot, wyst, wazn, m](report::Band&) {
        // The need-data callback has already advanced Indeks to this record, so it is a zero-based
        // position here and is printed as Indeks + 1. The list must not shrink between the two
        // callbacks.
        const TPradProt& p = Lista()[Indeks];
        nr->setCaption(QString::number(Indeks + 1));
        prot->setCaption(p.NrProt);
        // An invalid date prints as blank.
        wyst->setCaption(p.DataWyst.isValid() ? core::DateToStr(p.DataWyst) : QString());
        wazn->setCaption(p.DataWazn.isValid() ? core::DateToStr(p.DataWazn) : QString());
        m->setText(p.PrzedmZakr);
    });
    return P;
}

} // namespace kelm::electrical
