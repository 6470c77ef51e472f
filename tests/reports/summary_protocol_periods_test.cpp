// The summary protocols' dispatch rows and the split of a period at the regulation dates, from
// tables of cases (dates and messages as the protocol dialog announces them).

#include "reports/summary_protocol_periods.h"
#include "support/printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::reports;

namespace {

using Przebiegi = QList<PrzebiegZestawienia>;

// Lets a case name its dispatch row by number. The number is streamed into the failure, so a tag
// lost from the table is reported by its own value rather than as a bare null pointer.
const WierszZestawienia& tag(int t) {
    const WierszZestawienia* w = WierszTagu(t);
    EXPECT_NE(w, nullptr) << t;
    return *w;
}

} // namespace

TEST(SummaryProtocolPeriods, EveryBoxHasItsRowAndTheOwnMethodsTheirForms) {
    EXPECT_EQ(TabelaZestawien().size(), 51) << "41 boxes and the ten own-factor methods";
    int boxes = 0;
    for (const WierszZestawienia& w : TabelaZestawien()) {
        // The bool counts as 0 or 1, so the sum is the number of rows that carry a box name; with
        // 51 rows and 41 boxes, ten rows are left without one.
        boxes += !w.Pole.isEmpty();
        // Each regulation date cuts time once, so n dates need n + 1 form classes: tag 5 has no
        // date and one form, tag 10 one date and two forms, tag 12 two dates and three forms. A
        // row that broke this would leave a period without a form or a form without a period.
        EXPECT_EQ(w.Czlonkowie.size(), w.Daty.size() + 1) << w.Tag;
        // The flag and the empty box name must agree in both directions, so a row cannot be an
        // own-factor method and have a box as well.
        EXPECT_EQ(w.Wlasny, w.Pole.isEmpty()) << w.Tag;
    }
    EXPECT_EQ(boxes, 41);
    // The numbering has gaps, and a tag without a row yields a null pointer. The call goes to
    // WierszTagu directly because the helper above counts null as a failure.
    EXPECT_EQ(WierszTagu(30), nullptr) << "nothing runs";
    EXPECT_EQ(tag(2).IdOd, 1);
    EXPECT_EQ(tag(2).IdDo, 1999);
    EXPECT_EQ(tag(26).Czlonkowie, QStringList{u"TfrmRepZbIqPiTi"_s});
}

TEST(SummaryProtocolPeriods, OneRegulationDateSplitsOnlyAPeriodCrossingIt) {
    // The text is compared whole, so the breaks must stay in the order \n\r. The first part ends
    // on 2001-07-22, the day before the second begins.
    const QString zlecone =
        u"Ponieważ w podanym przedziale czasowym zmieniła się metoda pomiaru czynnika program wykona "
        u"dwa zestawienia.\n\r1 - dla przedziału czasowego do 2001-07-22\n\r2 - dla przedziału "
        u"czasowego od 2001-07-23"_s;
    // A text left as {} is expected to be empty: a period that needs no split has no message. A
    // refused case is the reverse, with no runs and no message but the refusal text.
    const struct {
        int tag;
        QDate od, do_;
        Przebiegi runs;
        QString komunikat, odmowa;
    } cases[] = {
        // Ending on D - 1: the old form only; starting on D: the new one only.
        {10, {2001, 1, 1}, {2001, 7, 22}, {{u"TfrmRepZbHalF"_s, {2001, 1, 1}, {2001, 7, 22}}}, {}, {}},
        {10, {2001, 7, 23}, {2002, 1, 1}, {{u"TfrmRepZbHal2F"_s, {2001, 7, 23}, {2002, 1, 1}}}, {}, {}},
        {10,
         {2001, 1, 1},
         {2002, 1, 1},
         {{u"TfrmRepZbHalF"_s, {2001, 1, 1}, {2001, 7, 22}},
          {u"TfrmRepZbHal2F"_s, {2001, 7, 23}, {2002, 1, 1}}},
         zlecone,
         {}},
        // The start after the end within one period: one (empty) protocol; across D: refused.
        {10, {2001, 5, 1}, {2001, 2, 1}, {{u"TfrmRepZbHalF"_s, {2001, 5, 1}, {2001, 2, 1}}}, {}, {}},
        {10, {2002, 1, 1}, {2001, 1, 1}, {}, {}, u"Źle wybrane daty - program nie wykona zestawienia."_s},
        {48,
         {2010, 1, 1},
         {2011, 1, 1},
         {{u"TfrmRepZmPromL"_s, {2010, 1, 1}, {2010, 8, 20}},
          {u"TfrmRepZmPromL2"_s, {2010, 8, 21}, {2011, 1, 1}}},
         u"Ponieważ w podanym przedziale czasowym zmieniła się metoda pomiaru czynnika program wykona dwa "
         u"zestawienia."
         u"\n\r1 - dla przedziału czasowego do 2010-08-20\n\r2 - dla przedziału czasowego od 2010-08-21"_s,
         {}},
        // A kind without regulation dates: one run, whatever the dates.
        {5, {2024, 1, 1}, {2023, 1, 1}, {{u"TfrmRepZbWybuch"_s, {2024, 1, 1}, {2023, 1, 1}}}, {}, {}},
    };
    for (const auto& c : cases) {
        // For tag 10 and 2001-01-01 to 2002-01-01 the first run keeps the chosen start and ends on
        // 2001-07-22, and the second starts on 2001-07-23 and keeps the chosen end. The parts
        // therefore cover the period with no gap and no day counted twice.
        const PodzialOkresu p = PodzielOkres(tag(c.tag), c.od, c.do_);
        EXPECT_EQ(p.Przebiegi, c.runs) << c.tag << " " << c.od.toString().toStdString();
        EXPECT_EQ(p.Komunikat, c.komunikat) << c.tag;
        EXPECT_EQ(p.Odmowa, c.odmowa) << c.tag;
    }
}

TEST(SummaryProtocolPeriods, TwoRegulationDatesGiveOneRunPerPeriodTouched) {
    const struct {
        int tag;
        QDate od, do_;
        Przebiegi runs;
        QString komunikat;
    } cases[] = {
        // Whole-body vibration from 2000 into 2003: up to 2001-07-22, then to the chosen end.
        {38,
         {2000, 3, 1},
         {2003, 3, 1},
         {{u"TfrmRepZbDrgOg"_s, {2000, 3, 1}, {2001, 7, 22}},
          {u"TfrmRepZbDrgOg01"_s, {2001, 7, 23}, {2003, 3, 1}}},
         u" Ponieważ w podanym przedziale czasowym zmieniła się metoda pomiaru czynnika program wykona "
         u"następujące "
         u"zestawienia:\n\r - dla przedziału czasowego do 2001-07-22\n\r - dla przedziału czasowego od "
         u"2001-07-23 do "
         u"2005-11-11\n\r"_s},
        // Cold microclimate 2010-01-01 to 2013-01-01.
        {45,
         {2010, 1, 1},
         {2013, 1, 1},
         {{u"TfrmRepZbMikZ2"_s, {2010, 1, 1}, {2012, 1, 4}},
          {u"TfrmRepZbMikZ3"_s, {2012, 1, 5}, {2013, 1, 1}}},
         u" Ponieważ w podanym przedziale czasowym zmieniła się metoda pomiaru czynnika program wykona "
         u"następujące "
         u"zestawienia:\n\r - dla przedziału czasowego od 2009-07-17 do 2012-01-04\n\r - dla przedziału "
         u"czasowego od "
         u"2012-01-05\n\r"_s},
        {45,
         {2008, 1, 1},
         {2013, 1, 1},
         {{u"TfrmRepZbMikZ"_s, {2008, 1, 1}, {2009, 7, 16}},
          {u"TfrmRepZbMikZ2"_s, {2009, 7, 17}, {2012, 1, 4}},
          {u"TfrmRepZbMikZ3"_s, {2012, 1, 5}, {2013, 1, 1}}},
         u" Ponieważ w podanym przedziale czasowym zmieniła się metoda pomiaru czynnika program wykona "
         u"następujące "
         u"zestawienia:\n\r - dla przedziału czasowego do 2009-07-16\n\r - dla przedziału czasowego od "
         u"2009-07-17 do "
         u"2012-01-04\n\r - dla przedziału czasowego od 2012-01-05\n\r"_s},
        {38, {2002, 1, 1}, {2004, 1, 1}, {{u"TfrmRepZbDrgOg01"_s, {2002, 1, 1}, {2004, 1, 1}}}, {}},
        // Ultrasound: split pairwise, three runs across both dates.
        {12,
         {2017, 1, 1},
         {2018, 1, 1},
         {{u"TfrmZbPomHalUltra2"_s, {2017, 1, 1}, {2017, 4, 30}},
          {u"TfrmZbPomHalUltra3"_s, {2017, 5, 1}, {2018, 1, 1}}},
         u"Ponieważ w podanym przedziale czasowym zmieniła się metoda pomiaru czynnika program wykona dwa "
         u"zestawienia."
         u"\n\r1 - dla przedziału czasowego do 2017-04-30\n\r2 - dla przedziału czasowego od 2017-05-01"_s},
        {12,
         {2000, 1, 1},
         {2018, 1, 1},
         {{u"TfrmZbPomHalUltra"_s, {2000, 1, 1}, {2001, 7, 22}},
          {u"TfrmZbPomHalUltra2"_s, {2001, 7, 23}, {2017, 4, 30}},
          {u"TfrmZbPomHalUltra3"_s, {2017, 5, 1}, {2018, 1, 1}}},
         u"Ponieważ w podanym przedziale czasowym zmieniła się metoda pomiaru czynnika program wykona trzy "
         u"zestawienia."
         u"\n\r1 - dla przedziału czasowego do 2001-07-22\n\r2 - dla przedziału czasowego od 2001-07-23 do "
         u"2017-04-30"
         u"\n\r3 - dla przedziału czasowego od 2017-05-01"_s},
    };
    for (const auto& c : cases) {
        // For tags 38 and 45 the announced dates are the limits of each form's validity, not those
        // of the run. The second run of tag 38 ends on 2003-03-01 while its message says
        // 2005-11-11, and the first run of tag 45 starts on 2010-01-01 while its message says
        // 2009-07-17.
        const PodzialOkresu p = PodzielOkres(tag(c.tag), c.od, c.do_);
        EXPECT_EQ(p.Przebiegi, c.runs) << c.tag << " " << c.od.toString().toStdString();
        EXPECT_EQ(p.Komunikat, c.komunikat) << c.tag;
        EXPECT_TRUE(p.Odmowa.isEmpty());
    }
    // Reversed dates are refused with two regulation dates too; here the start lies after the
    // later date and the end before the earlier one.
    EXPECT_EQ(PodzielOkres(tag(12), {2018, 1, 1}, {2000, 1, 1}).Odmowa, OdmowaDat());
    // Crossing one of the two dates backwards is enough: 2002 lies in the second form's period,
    // which ends on 2005-11-11, and 2006 lies past it.
    EXPECT_EQ(PodzielOkres(tag(38), {2006, 1, 1}, {2002, 1, 1}).Odmowa, OdmowaDat());
}
