// The own-factor summaries in the factor history and the collective statement of measurements:
// with the own family registered, every line of each kind's summary block is printed among the
// results, its last one included (the severity of the five-step and criteria methods, the weight
// of fire risk, R after the protective measures of Risk Score, the admissible value and multiple
// of a measured KZU value, the maximum of ATEX points).

#include "report_fixture.h"
#include "core/bit_btn_with_color.h"
#include "factors/own/register.h"
#include "output/preview_window.h"
#include "reports/measurement_history.h"
#include "support/scripted_prompter.h"

#include <QListWidget>
#include <QRadioButton>

using namespace Qt::StringLiterals;
using namespace kelm;
using namespace kelm::reports;
using kelm::test::PrompterGuard;

namespace {

// Builds one measurement session holding a factor of each own kind, prints it through two report
// dialogs and looks for the expected summary lines in the prepared pages. A single table ties this
// together: SetUp turns its entries into factor, assignment and session rows, and wszystkieLinie
// reads the same entries back as expectations. The fixture has to come up first, because it
// creates workstation S01 and loads the options that SetUp then overrides. Both tests pick the
// workstation, open the preview by a click and hand its pages to the shared check.
constexpr int kSesja = 901;

// An own factor of each kind on S01, measured in one session, and the lines its summary prints.
const struct Czynnik {
    // Also written as the factor's Kod, so the inserted code is distinct for each entry.
    int id;
    const char16_t *nazwa, *klasa, *tabela;
    // The first entry doubles as the key that finds the factor's block among all results, so it
    // must not occur in another factor's block.
    QStringList linie;
} kCzynniki[] = {
    {5901, u"Praca na wysokości", u"TCzynnik5Krok", u"PCzynnWl_1",
     {u"a) wysoce prawdopodobne"_s, u"b) średnia"_s}},
    {5902, u"Poślizg", u"TCzynnikKryt", u"PCZYNNWL_2", {u"a)ZM.  0.45"_s, u"MAX. 1"_s, u"b)ZM.  Lżejsze urazy"_s}},
    {5903, u"Pożar magazynu", u"TCzynnikFR", u"PCZYNNWL_FR", {u"a) bardzo częste"_s, u"b) wysoka"_s}},
    {5904, u"Pył KZU", u"TCzynnikIqP", u"PCzynnWl_IqP", {u"ZM.     1.5"_s, u"Dop.    5.0 Kr.     0.3"_s}},
    {5905, u"Strefa Ex", u"TCzynnikATEX", u"PCzynnWl_ATEX", {u"Wyb.  5"_s, u"Maks. 6"_s}},
    {5906, u"Upadek z drabiny", u"TCzynnikRiskScore", u"PCzynnWl_RiskScore",
     {u"1. Przewidywane"_s, u"d) Wysokie (126)"_s, u"2. Po zastosowaniu środków ochrony"_s,
      u"d) Możliwe (42)"_s}},
};

class OwnSummaries : public kelm::test::ReportFixture {
protected:
    void registerFamilies(framework::FamilyRegistry& r) override { own::registerOwnFactors(r); }
    void SetUp() override {
        ReportFixture::SetUp();
        // Set after the base SetUp, which resets the options and opens the main window that reads
        // them anew; set earlier, the flag would be lost.
        core::Opcje().MetodyKlienta = true;
        core::programState().DataStanu = QDate(2026, 3, 10);
        core::programState().DataWydruku = QDate(2026, 3, 11);
        auto& b = core::DajBazeDanych();
        QList<int> ids;
        for (const Czynnik& c : kCzynniki) {
            b.exec(u"INSERT INTO DCzynn (ID, Nazwa, Kod, NazwaKlasy, IdGrupy, GrupaDostep, Typ, NazwaUzup) "
                   u"VALUES (:I, :N, :I, :K, 140, 'PWlasny', 0, '')"_s,
                   {{u"I"_s, c.id}, {u"N"_s, QString::fromUtf16(c.nazwa)}, {u"K"_s, QString::fromUtf16(c.klasa)}});
            b.exec(u"INSERT INTO OCzStan (IDStan, IDCzynn, Dodatkowe) VALUES (:S, :C, 0)"_s,
                   {{u"S"_s, S1}, {u"C"_s, c.id}});
            // Kept in table order: sesja numbers its rows by position, and wiersz below counts on
            // the same order.
            ids << c.id;
        }
        sesja(kSesja, S1, u"2026-01-10"_s, ids);
        // sesja fills in only the ids of its rows, so the date, the measured flag and the final
        // assessment are set here for the whole session at once.
        b.exec(u"UPDATE PCzynSes SET DataPom = '2026-01-10', Mierzony = 1, OcenaKonc = 20 WHERE IDSesjaPom = :S"_s,
               {{u"S"_s, kSesja}});
        // Each kind's row under its session factor (the ids the fixture gave them, in order).
        const auto wiersz = [&](int n, const QString& Sql, db::Params p = {}) {
            p.append({u"I"_s, kSesja * 100 + n});
            p.append({u"S"_s, kSesja});
            p.append({u"C"_s, kCzynniki[n - 1].id});
            b.exec(Sql, p);
        };
        wiersz(1, u"INSERT INTO PCzynnWl_1 (Id, IDSesjaPom, IDCzynn, Ciezkosc, Prawdop) VALUES (:I, :S, :C, 2, 3)"_s);
        // The 0.45 lies between the two PRZEDZ values 0.4 and 0.6 and has to come out unchanged in
        // the first summary line.
        wiersz(2, u"INSERT INTO PCZYNNWL_2 (ID, IDSESJAPOM, IDCZYNN, CIEZKNAST, PRAWDNAST, PRZEDZ1PRAWD, "
                  u"PRZEDZ2PRAWD) VALUES (:I, :S, :C, 2, 0.45, 0.4, 0.6)"_s);
        wiersz(3, u"INSERT INTO PCZYNNWL_FR (Id, IDSesjaPom, IDCzynn, WAGA, PRAWD) VALUES (:I, :S, :C, 3, 5)"_s);
        // Five different limits make a wrong pick visible: the expected 5.0 equals WartDopM_5, and
        // the multiple is 1.5 / 5 = 0.3.
        wiersz(4, u"INSERT INTO PCzynnWl_IqP (ID, IDSesjaPom, IDCzynn, TypDanych, NazwaParam, Precyzja, TypWartDop, "
                  u"WartOc, WartDopM_1, WartDopM_2, WartDopM_3, WartDopM_4, WartDopM_5) "
                  u"VALUES (:I, :S, :C, 1, 'Stężenie', 1, 0, 1.5, 1, 2, 3, 4, 5)"_s);
        wiersz(5, u"INSERT INTO PCzynnWl_ATEX (Id, IDSesjaPom, IDCzynn, TypDanych, Precyzja, TypWartDop, WartOc) "
                  u"VALUES (:I, :S, :C, 0, 0, 0, 5)"_s);
        // The risk is the product of its three values: 3 * 6 * 7 = 126 before the measures and 1 *
        // 6 * 7 = 42 after them, one on each side of the limit 70.
        wiersz(6, u"INSERT INTO PCzynnWl_RiskScore (Id, IDSesjaPom, IDCzynn, Wart_P_Przed, Opis_P_Przed, "
                  u"Wart_E_Przed, Opis_E_Przed, Wart_S_Przed, Opis_S_Przed, Wart_Ryz_Przed, Opis_Ryz_Przed, "
                  u"Wart_P_Po, Opis_P_Po, Wart_E_Po, Opis_E_Po, Wart_S_Po, Opis_S_Po, Wart_Ryz_Po, Opis_Ryz_Po, "
                  u"Wersja, WartDop) VALUES (:I, :S, :C, 3, 'Możliwe', 6, 'Częsta', 7, 'Poważne', 126, 'Wysokie', "
                  u"1, 'Rzadkie', 6, 'Częsta', 7, 'Poważne', 42, 'Możliwe', 1, 70)"_s);
    }
    // Every line of each factor's summary in the results printed under it.
    static void wszystkieLinie(const std::vector<report::Page>& strony) {
        const QStringList czynniki = controlTexts(strony, u"lCzynnik"_s);
        const QStringList wyniki = controlTexts(strony, u"lwyniki"_s);
        // A failed ASSERT leaves only this helper; the calling test still runs on to its prompt
        // check.
        ASSERT_EQ(wyniki.size(), std::size(kCzynniki)) << wyniki.join(u"\n---\n"_s).toStdString();
        for (const Czynnik& c : kCzynniki) {
            const QString nazwa = QString::fromUtf16(c.nazwa);
            // Blocks are found by their first line and not by position, so the print order is left
            // open; exactly one match rules out a missing or doubled block.
            const QStringList jego = wyniki.filter(c.linie.first());
            ASSERT_EQ(jego.size(), 1) << nazwa.toStdString() << ": " << wyniki.join(u"\n---\n"_s).toStdString();
            // EXPECT lets one missing line be reported without hiding the others. Only presence is
            // checked, not the order of the lines.
            for (const QString& l : c.linie)
                EXPECT_TRUE(jego.first().contains(l))
                    << nazwa.toStdString() << " lacks '" << l.toStdString() << "' in:\n" << jego.first().toStdString();
            EXPECT_TRUE(czynniki.contains(nazwa)) << nazwa.toStdString();
        }
        // A line can be complete in the control's text and still be clipped on the page, which
        // contains would not notice.
        EXPECT_TRUE(cutTexts(strony).isEmpty()) << cutTexts(strony).join(u", "_s).toStdString();
    }
};

TEST_F(OwnSummaries, EverySummaryLinePrintsInTheFactorHistory) {
    PrompterGuard prompts;
    auto& d = pokaz<TfrmHistCzynn>();
    choose(u"[S01] Tokarz"_s, &d);
    ASSERT_EQ(d.lbCzynniki->count(), int(std::size(kCzynniki)));
    // Starts at 1 because the first item is expected to be selected already: a Ctrl+click toggles,
    // so clicking it would drop it from the choice. The count below confirms that five clicks give
    // six factors.
    for (int i = 1; i < d.lbCzynniki->count(); ++i)
        QTest::mouseClick(d.lbCzynniki->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          d.lbCzynniki->visualItemRect(d.lbCzynniki->item(i)).center());
    ASSERT_EQ(d.WybraneCzynniki().size(), int(std::size(kCzynniki)));
    QTest::mouseClick(d.bPodglad, Qt::LeftButton);
    ASSERT_TRUE(d.Podglad);
    wszystkieLinie(d.Forma()->Raport.pages());
    EXPECT_TRUE(prompts->calls.isEmpty()) << prompts->texts().join(u"|"_s).toStdString();
}

TEST_F(OwnSummaries, EverySummaryLinePrintsInTheCollectiveStatement) {
    PrompterGuard prompts;
    auto& d = pokaz<TfrmZbCzynn>();
    choose(u"[S01] Tokarz"_s, &d);
    ASSERT_EQ(d.lbCzynniki->count(), int(std::size(kCzynniki)));
    // With all factors chosen by default, the preview needs no clicks in the list.
    EXPECT_TRUE(d.rbWszystkie->isChecked());
    QTest::mouseClick(d.bPodglad, Qt::LeftButton);
    ASSERT_TRUE(d.Podglad);
    wszystkieLinie(d.Forma()->Raport.pages());
    EXPECT_TRUE(prompts->calls.isEmpty()) << prompts->texts().join(u"|"_s).toStdString();
}

} // namespace
