/*
 * Builds one report band that serves for every line of the employment table, and reshapes it for
 * each line. The constructor creates the frames and labels once, with overlapping frames for plain
 * lines and sub-lines. Ustaw then shows the frames that fit the line and sets captions and
 * heights, so it has to run before each line is printed.
 */
#include "cards/employment_band.h"

#include "cards/report_parts.h"

using namespace Qt::StringLiterals;

namespace kelm::cards {

namespace {
constexpr double kWTymW = 50;
constexpr double kLinia = 18;
} // namespace

PasmoZatrudnienia::PasmoZatrudnienia(report::Report& Raport, double SzerEtykiety, double SzerKolumny,
                                     double WysNaglowka)
    : m_szerEtykiety(SzerEtykiety) {
    bZatr = Raport.addSubDetail(u"bZatr"_s, kLinia);
    bZatrHead = Raport.addSubDetailHeader(u"bZatrHead"_s, bZatr, WysNaglowka);
    // Ustaw picks the first three frames by index, so their order must stay: full label cell,
    // indented cell, left edge. The four year cells follow.
    m_ramki.push_back(druk::ramka(bZatr, u"shZatrLabel"_s, 0, 0, SzerEtykiety, kLinia));
    m_ramki.push_back(druk::ramka(bZatr, u"shZatrWTym"_s, kWTymW, 0, SzerEtykiety - kWTymW, kLinia));
    m_ramki.push_back(bZatr->addShape(u"shZatrLewa"_s, report::Shape::Kind::VertLine, 0, 0, 1, kLinia));
    lLabel15 = druk::etykieta(bZatr, u"lLabel15"_s, 2, 2, kWTymW - 4, u"w tym:"_s);
    lLabel = druk::etykieta(bZatr, u"lLabel"_s, 2, 2, SzerEtykiety - 4);
    lLabel->setWordWrap(true);
    for (int i = 0; i < 4; ++i) {
        const double x = SzerEtykiety + i * SzerKolumny;
        m_ramki.push_back(
            druk::ramka(bZatr, u"shZatr"_s + QString::number(i + 1), x, 0, SzerKolumny, kLinia));
        lZatr[size_t(i)] =
            druk::etykieta(bZatr, u"lZatr"_s + QString::number(i + 1), x + 2, 2, SzerKolumny - 4);
        lZatr[size_t(i)]->setAlignment(Qt::AlignHCenter);
    }
}

// Sets each varying property on every call, so nothing carries over from the previous line. A
// double line is 2 * 18 - 4 = 32 high, its label 28.
void PasmoZatrudnienia::Ustaw(const Linia& L) {
    const double h = L.Podwojna ? 2 * kLinia - 4 : kLinia;
    lLabel->setCaption(L.Etykieta);
    // Both layouts end 2 before the first year column: a sub-line starts at 58 and is 60 narrower
    // than the label column.
    lLabel->setLeft(L.Podlinia ? kWTymW + 8 : 2);
    lLabel->setWidth(L.Podlinia ? m_szerEtykiety - kWTymW - 10 : m_szerEtykiety - 4);
    lLabel->setHeight(h - 4);
    lLabel->setAlignment(L.DoPrawej ? Qt::AlignRight : Qt::AlignLeft);
    lLabel15->setVisible(L.WTym);
    // The sub-lines frame their indented label; the common left cell has only its left edge, so
    // that it stays open between them.
    m_ramki[0]->setVisible(!L.Podlinia);
    m_ramki[1]->setVisible(L.Podlinia);
    m_ramki[2]->setVisible(L.Podlinia);
    for (report::Shape* s : m_ramki)
        s->setHeight(h);
    bZatr->setHeight(h);
    for (size_t c = 0; c < 4; ++c)
        lZatr[c]->setCaption(L.Wartosci[c]);
}

} // namespace kelm::cards
