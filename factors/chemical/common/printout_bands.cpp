/*
 * Holds the building blocks of the card printouts: labels, chained print hooks, tolerant field
 * reads, the summed-agent line, the sample table columns and the result rows. Controls are created
 * once while a form is built and are then only filled, moved, shown or hidden for each record.
 * TabelaWynikowPasma follows this pattern: its constructor makes a fixed stock of rows and Uloz
 * stacks the ones in use from the top and sizes the band to fit.
 */
#include "factors/chemical/common/printout_bands.h"

#include "platform/report/fit.h"

using namespace Qt::StringLiterals;

namespace kelm::chemical {

report::Label* NapisPasma(report::Band* Pasmo, const QString& Nazwa, double X, double Y, double Szer,
                          const QString& Tekst) {
    return Pasmo->addLabel(Nazwa, X, Y, Szer, 16, Tekst);
}

// Adds a step to a band's hook instead of replacing it. The existing hook is copied now, so one
// assigned to onBeforePrint later would discard both. Repeated calls chain, with the earliest step
// running first.
void PoHakuBazy(report::Band* Pasmo, std::function<void(report::Band&)> Wlasny) {
    report::Band::BeforePrint baza = Pasmo->onBeforePrint;
    Pasmo->onBeforePrint = [baza, wlasny = std::move(Wlasny)](report::Band& p, bool& drukuj) {
        // Wlasny runs even if the earlier hook has set drukuj to false, and it cannot change that
        // decision itself.
        if (baza) baza(p, drukuj);
        wlasny(p);
    };
}

// A missing column and a null value both give Brak, while a stored 0 is returned as 0. This lets
// one reader serve tables with different sets of columns.
double WartoscPola(const db::Dataset& T, const QString& Kolumna, double Brak) {
    const db::Field* f = T.findField(Kolumna);
    return f && !f->isNull() ? f->asFloat() : Brak;
}

void PasmoSumowanych(report::Band* Pasmo, db::Dataset& Qry, bool ZNumerem) {
    Pasmo->setHeight(TabelaWynikowPasma::kWiersz);
    // The hook keeps a reference to Qry, so the dataset must outlive the band's field.
    Pasmo->addField(u"NAZWA"_s, u"NAZWA"_s, TabelaWynikowPasma::kPar, 0, 683, 16)
        ->setTextHook([&Qry, ZNumerem](const QVariant& v) {
            const QString nazwa = v.toString();
            // The number column is read only when ZNumerem is set, so a query without it can be
            // used otherwise. With it, "Aceton" on card 12 prints as "Aceton (12)"; an empty name
            // gets no brackets.
            if (!ZNumerem || nazwa.isEmpty()) return nazwa;
            return QString(nazwa + u" ("_s + Qry.fieldByName(u"NRKARTYPOM"_s).asString() + u")"_s);
        });
}

// Places headers in h and fields in d at the same X positions, so the columns line up. The caller
// gets back the labels whose captions it may change, and still has to add its concentration column
// and the header height.
NaglowekProbek KolumnyTabeliProbek(report::Band* h, report::Band* d, const KolumnyProbek& K) {
    NaglowekProbek n{};
    NapisPasma(h, u"lPOpis"_s, K.Opis, 18, K.OpisSzer, u"Opis czynności"_s);
    NapisPasma(h, u"lPCel"_s, K.Cel, 18, K.CelSzer, u"Cel"_s);
    NapisPasma(h, u"lPCel2"_s, K.Cel, 34, K.CelSzer, u"pomiaru"_s);
    NapisPasma(h, u"lPMetoda"_s, K.Metoda, 18, 45, u"Metoda"_s);
    NapisPasma(h, u"lPMetoda2"_s, K.Metoda, 34, 45, u"pom."_s);
    NapisPasma(h, u"lPOkres"_s, K.Okres, 18, 40, u"Okres"_s);
    NapisPasma(h, u"lPOkres2"_s, K.Okres, 34, 40, u"pom."_s);
    NapisPasma(h, u"lPNumer"_s, K.Numer, 18, 60, u"Numer"_s);
    n.Numer = NapisPasma(h, u"lPNumer2"_s, K.Numer, 34, 60, u"próbki"_s);
    NapisPasma(h, u"lPCzas"_s, K.Czas, 18, 55, u"Czas"_s);
    // The three lines stand at 34, 50 and 66 and start without text.
    for (int i = 0; i < 3; ++i)
        n.Czas[i] = NapisPasma(h, u"lPCzas"_s + QString::number(i + 2), K.Czas, 34 + 16 * i, 55);

    d->addField(u"POMIARID"_s, u"POMIARID"_s, 0, 0, 30, 16);
    d->addField(u"CZYNNOSC"_s, u"CZYNNOSC"_s, K.Opis, 0, K.OpisSzer, 16);
    d->addField(u"CEL"_s, u"CEL"_s, K.Cel, 0, K.CelSzer, 16);
    d->addField(u"WARIANT"_s, u"WARIANT"_s, K.Metoda, 0, 45, 16);
    d->addField(u"OKRESPOM"_s, u"OKRESPOM"_s, K.Okres, 0, 40, 16);
    d->addField(u"NRPROBKI"_s, u"NRPROBKI"_s, K.Numer, 0, 60, 16);
    d->addField(u"CZAS"_s, u"CZAS"_s, K.Czas, 0, 55, 16);
    return n;
}

} // namespace kelm::chemical

namespace kelm::chemical {

namespace {
constexpr double kWierszDlugiPasma = 32; // a parameter in two lines (longer than 35 letters)
}

TabelaWynikowPasma::TabelaWynikowPasma(report::Band* b, const QStringList& Wiersze, bool Ramka,
                                       const QString& NazwaUwagi)
    : m_ramka(Ramka) {
    for (const QString& n : Wiersze) {
        Kontrolki w;
        w.Lp = NapisPasma(b, u"lLpW"_s + n, kLp, 0, kPar - 5);
        // The parameter ends at kZm - 25 and the footnote mark runs from kZm - 22 to kZm - 2, so
        // neither touches the measured value.
        w.Par = b->addLabel(u"lPar"_s + n, kPar, 0, kZm - kPar - 25, 16);
        w.Par->setWordWrap(true);
        w.Odn = NapisPasma(b, u"lOdn"_s + n, kZm - 22, 0, 20, u"(1)"_s);
        w.Zm = NapisPasma(b, u"lZm"_s + n, kZm, 0, kDop - kZm - 5);
        w.Dop = NapisPasma(b, u"lDop"_s + n, kDop, 0, kKr - kDop - 5);
        w.Kr = NapisPasma(b, u"lKr"_s + n, kKr, 0, kJedn - kKr - 5);
        w.Jedn = NapisPasma(b, u"lJedn"_s + n, kJedn, 0, 113);
        // The mark of a row is either an empty red frame around the multiple, starting 2 to its
        // left, or a filled red bar 3 high; Uloz places each at a different height.
        if (Ramka) {
            w.Znak = b->addShape(u"shKr"_s + n, report::Shape::Kind::Rectangle, kKr - 2, 0, 60, 16);
            w.Znak->setPen(Qt::red);
        } else {
            w.Znak = b->addShape(u"shPasek"_s + n, report::Shape::Kind::Rectangle, kKr, 0, 40, 3);
            w.Znak->setPen(Qt::red);
            w.Znak->setFill(Qt::red);
        }
        m_wiersze.push_back(w);
    }
    m_przypisNr = NapisPasma(b, u"lPrzypisNr"_s, kLp, 0, 30, u"(1)"_s);
    m_przypis = NapisPasma(b, u"lPrzypis"_s, kPar, 0, 683);
    m_uwaga = b->addLabel(NazwaUwagi, 0, 0, 718, 16);
    m_uwaga->setWordWrap(true);
    m_uwaga->setAutoStretch(true);
}

// The parameter y is the running top edge: each visible part is placed at it and then moves it
// down. Hidden parts do not move it, so no gaps remain.
void TabelaWynikowPasma::Uloz(report::Band& Pasmo, double y,
                              const QList<std::optional<WierszWynikowPasma>>& Wiersze, const QString& Przypis,
                              const QString& Uwaga) {
    using report::Label;
    for (size_t i = 0; i < m_wiersze.size(); ++i) {
        const Kontrolki& w = m_wiersze[i];
        // A row is hidden when its entry is empty or the list is shorter than the stock. Entries
        // beyond the stock are not shown.
        const bool jest = int(i) < Wiersze.size() && Wiersze[int(i)].has_value();
        // Visibility is set on every pass because the same controls still carry the state of the
        // previous record.
        for (report::Control* c :
             {static_cast<report::Control*>(w.Lp), static_cast<report::Control*>(w.Par),
              static_cast<report::Control*>(w.Odn), static_cast<report::Control*>(w.Zm),
              static_cast<report::Control*>(w.Dop), static_cast<report::Control*>(w.Kr),
              static_cast<report::Control*>(w.Jedn), static_cast<report::Control*>(w.Znak)})
            c->setVisible(jest);
        if (!jest) continue;
        const WierszWynikowPasma& d = *Wiersze[int(i)];
        // a long parameter in as many lines as it needs wrapped (two at least), its row with it
        w.Par->setHeight((d.Parametr.size() > 35 ? kWierszDlugiPasma : kWiersz) - 1);
        // The 1 taken off the label height is given back to the row: a label 31 high makes a row
        // of 32. The row height therefore follows the wrapped text.
        const double wys = report::wrapToText(*w.Par, d.Parametr) + 1;
        for (Label* l : {w.Lp, w.Odn, w.Zm, w.Dop, w.Kr, w.Jedn})
            l->setTop(y);
        w.Par->setTop(y);
        w.Lp->setCaption(d.Lp);
        w.Par->setCaption(d.Parametr);
        // Narrows the visibility set above: the mark shows only for a row that refers to the
        // footnote.
        w.Odn->setVisible(d.Odnosnik);
        w.Zm->setCaption(d.Zmierzona);
        w.Dop->setCaption(d.Dopuszczalna);
        w.Kr->setCaption(d.Krotnosc);
        w.Jedn->setCaption(d.Jednostka);
        // The frame starts 1 above the row so that it encloses the text; the bar lies at 14 to 17,
        // along the bottom of the 16 high label.
        w.Znak->setTop(m_ramka ? y - 1 : y + 14);
        w.Znak->setVisible(d.Znak);
        y += wys;
    }
    // Number and text of the footnote appear together or not at all.
    m_przypisNr->setVisible(!Przypis.isEmpty());
    m_przypis->setVisible(!Przypis.isEmpty());
    if (!Przypis.isEmpty()) {
        y += 4;
        m_przypisNr->setTop(y);
        m_przypis->setTop(y);
        m_przypis->setCaption(Przypis);
        y += kWiersz;
    }
    m_uwaga->setVisible(!Uwaga.isEmpty());
    if (!Uwaga.isEmpty()) {
        y += 2;
        m_uwaga->setTop(y);
        m_uwaga->setCaption(Uwaga);
        y += kWiersz;
    }
    // The height follows from what was placed: starting at 0, one row of 32 without footnote or
    // remark gives 0 + 32 + 4 = 36.
    Pasmo.setHeight(y + 4);
}

} // namespace kelm::chemical
