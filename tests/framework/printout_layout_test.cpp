// A band whose texts print whole (CaleTeksty) over many rows: each row's text gets the height its
// own text, font and width need, whatever the rows before it printed (the same text measured
// before in another font or width, a long text after a short one).

#include "framework/printout_layout.h"
#include "platform/report/report.h"

#include <gtest/gtest.h>

using namespace kelm;
using namespace Qt::StringLiterals;

namespace {

struct Wiersz {
    QString Tekst;
    double Szer;
    double Rozmiar; // font size in points
};

// The height of a text alone: a control of its own in a report of its own, nothing measured before.
double wysokoscOsobno(const Wiersz& w, double Wys) {
    report::Report r;
    report::Band* b = r.addBand(report::BandType::Detail, u"b"_s, 40);
    report::Label* l = b->addLabel(u"l"_s, 10, 2, w.Szer, Wys);
    l->setWordWrap(true);
    l->setFontSize(w.Rozmiar);
    return std::max(Wys, framework::WysokoscTekstu(*l, w.Tekst));
}

} // namespace

TEST(PrintoutLayout, EveryRowGetsTheHeightOfItsOwnTextFontAndWidth) {
    const QString Dlugi = u"Szlifowanie elementów konstrukcji stalowych na stanowisku obróbki mechanicznej"_s;
    const QList<Wiersz> Wiersze{
        {Dlugi, 120, 8},             // wraps to several lines
        {Dlugi, 120, 8},             // the same again: the same height
        {Dlugi, 700, 8},             // wider: one line, the band as low as its own height
        {Dlugi, 120, 14},            // a larger font: more and higher lines
        {u"Napoje"_s, 120, 8},       // short
        {Dlugi, 120, 8},             // the first row's text once more
        {QString(), 120, 8},         // empty
        {Dlugi + Dlugi, 120, 8},     // longer still
    };
    constexpr double Wys = 16, Gora = 2;
    report::Report r;
    r.setMargins(0, 0, 0, 0);
    report::Band* b = r.addBand(report::BandType::Detail, u"b"_s, 40);
    report::Label* l = b->addLabel(u"l"_s, 10, Gora, 120, Wys);
    b->addLabel(u"pod"_s, 10, Gora + Wys + 4, 120, 16, u"pod"_s);
    int i = -1;
    r.setNeedData([&] { return ++i < Wiersze.size(); });
    b->onBeforePrint = [&](report::Band&, bool&) {
        l->setCaption(Wiersze[i].Tekst);
        l->setWidth(Wiersze[i].Szer);
        l->setFontSize(Wiersze[i].Rozmiar);
    };
    framework::CaleTeksty(b, {l});
    r.prepare();

    std::vector<report::TextItem> Teksty, Pod;
    for (const report::Page& p : r.pages())
        for (const report::PageItem& it : p.items)
            if (const auto* t = std::get_if<report::TextItem>(&it)) (t->control == u"l"_s ? Teksty : Pod).push_back(*t);
    ASSERT_EQ(Teksty.size(), std::size_t(Wiersze.size()));
    ASSERT_EQ(Pod.size(), std::size_t(Wiersze.size()));
    for (qsizetype k = 0; k < Wiersze.size(); ++k) {
        const double Oczekiwana = wysokoscOsobno(Wiersze[k], Wys);
        EXPECT_NEAR(Teksty[std::size_t(k)].rect.height(), Oczekiwana, 0.01) << "row " << k;
        // The text below moves down by what the text grew, and back up when it did not.
        EXPECT_NEAR(Pod[std::size_t(k)].rect.top() - Teksty[std::size_t(k)].rect.top(), Oczekiwana + 4, 0.01)
            << "row " << k;
    }
    // The case that shows a stale height: the same text, first wrapped, then on one wide line.
    EXPECT_GT(Teksty[0].rect.height(), Teksty[2].rect.height());
    EXPECT_LT(Teksty[0].rect.height(), Teksty[3].rect.height());
}
