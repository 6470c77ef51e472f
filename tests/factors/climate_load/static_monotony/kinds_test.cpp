// The static-load and monotony kinds on a database copy: the check boxes putting the factors on
// the workstation, storage (inserted once with the measurement's ID, then updated in place, every
// value bound), reading a measurement from another session, copying a session, a measurement of
// another factor refused, and the measurements' texts and multiples.

#include "factors/climate_load/static_monotony/kinds.h"
#include "factors/climate_load/static_monotony/static_monotony_workstation.h"
#include "framework/factor_manager.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"

#include <QCheckBox>
#include <QLocale>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::framework;
using namespace kelm::climate_load;

namespace {

// Adds typed access to a session's measurements, a re-read from the database and a row count to
// the workstation fixture. Each check can then choose whether it looks at the objects in memory or
// at the tables.
class StaticMonotonyKinds : public kelm::test::StaticMonotonyWorkstation {
protected:
    // Looks the measurement up by the factor ID of P and checks its real type. A missing or
    // differently typed measurement throws, so the test fails there and no null pointer is
    // dereferenced.
    template <class P> static P& pomiar(TSesjaPom& s) {
        auto* p = dynamic_cast<P*>(s.ZnajdzPomiar(P::IdCzynnika));
        if (!p) throw std::runtime_error("no measurement");
        return *p;
    }
    // The first session read again from the database.
    TSesjaPom& wczytana() {
        // The workstation has to be dropped before st() is asked again, or the values would come
        // from the objects still in memory. Do not use session or measurement references taken
        // before this call afterwards.
        stanowisko.reset();
        TSesjaPom& s = *st().DajSesje().object(0);
        kelm::db::Transaction tr(db());
        s.DajListePom(tr);
        return s;
    }
    // Takes the kind's type number, 16 or 15 in these tests, not the factor ID 30006 or 30007 that
    // the tables hold.
    static TGenCzynnik& kind(int type) { return *ZarzadcaCzynnikow().DajCzynnik(type); }
    int wierszeOCzStan(int id) {
        // Gives 1 for a factor saved once and 0 after its removal; a second insert would show as
        // 2.
        return scalar(u"SELECT COUNT(*) FROM OCzStan WHERE IDStan = :S AND IDCzynn = :C AND Dodatkowe = 0"_s,
                      {{u"S"_s, kStan}, {u"C"_s, id}})
            .toInt();
    }
};

// Distinct times 0.5, 1.5, ... 17.5 in column order.
CzasyPozycji smCzasyKolejne() {
    CzasyPozycji c{};
    // Different values in each place reveal two swapped columns. Halves are exact in a float, so
    // the arrays can be compared with == after a trip through the database.
    for (size_t i = 0; i < c.size(); ++i)
        c[i] = float(i) + 0.5f;
    return c;
}

// Runs the same path for both kinds: foreign box refused, box linked, unticked, ticked, saved,
// unticked again and removed from the table.
TEST_F(StaticMonotonyKinds, TheCheckBoxPutsTheFactorOnOnceAndAForeignBoxIsRefused) {
    const struct {
        int type, id;
        const char16_t *box, *nazwa;
    } cases[] = {{16, 30006, u"cbStatyczne", u"Obciążenie statyczne"},
                 {15, 30007, u"cbMonotypia", u"Monotypia"}};
    for (const auto& c : cases) {
        TGenCzynnik& k = kind(c.type);
        const QString nazwa = QString::fromUtf16(c.nazwa);
        QString grupa;
        k.DajGrupeCzynn(TGenSpecCzynnik(c.id, {}, nazwa, nullptr, &k, 40, {}, 0), grupa);
        EXPECT_EQ(grupa, u"Uciążliwe"_s);
        EXPECT_FALSE(FamilyRegistry::current().isStandIn(c.type));

        QCheckBox obcy;
        obcy.setObjectName(u"cbMKlimUmiar"_s);
        // The foreign box is a plain check box like the one below, but with another object name.
        // The refusal has to be an exception, not a false result.
        EXPECT_THROW(k.UzupCzynnNaStan(&st(), &obcy), TENiewlasciwyCheckBox);
        QCheckBox cb;
        cb.setObjectName(QString::fromUtf16(c.box));
        st().DajCzynniki();
        // After linking, the calls that get only the workstation take the tick from this box.
        k.PowiazCheckBox(&cb);
        k.IniPolaFormCzynnNaStan(&st());
        EXPECT_FALSE(cb.isChecked());
        // Unticked, without the factor: nothing changes.
        k.UaktListeCzynnNaStan(&st());
        EXPECT_EQ(st().DajCzynniki().indexOf(nazwa), -1);

        cb.setChecked(true);
        // This call gets the box as an argument, the next two use the linked one. After all three
        // the name may be in the list just once.
        EXPECT_TRUE(k.UzupCzynnNaStan(&st(), &cb));
        k.UaktListeCzynnNaStan(&st());
        k.UaktListeCzynnNaStan(&st());
        EXPECT_EQ(st().DajCzynniki().keys().count(nazwa), 1) << "ticking twice adds one factor";
        // Two saves in separate, committed transactions: the second one meets the row of the first
        // and must not add another.
        for (int i = 0; i < 2; ++i) {
            kelm::db::Transaction tr(db());
            st().ZapiszCzynniki(tr);
            tr.commit();
        }
        EXPECT_EQ(wierszeOCzStan(c.id), 1);

        cb.setChecked(false);
        k.UaktListeCzynnNaStan(&st());
        EXPECT_EQ(st().DajCzynniki().indexOf(nazwa), -1);
        // The list in memory has already lost the factor; the table is checked only after this
        // update is committed.
        kelm::db::Transaction tr(db());
        k.DBUpdateCzynnNaStan(&st(), tr);
        tr.commit();
        EXPECT_EQ(wierszeOCzStan(c.id), 0);
    }
}

TEST_F(StaticMonotonyKinds, InsertedOnceWithTheMeasurementsIdThenUpdatedInPlace) {
    // A Polish locale must not change how the numbers are stored.
    const QLocale przed;
    // This locale writes 0.5 as 0,5, so a number formatted into the SQL text would go wrong where
    // a bound value does not. The default locale applies to the whole process, hence the old one
    // is kept and put back at the end.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    obaCzynniki();
    TSesjaPom& s = nowaSesja(QDate(2015, 4, 1));
    auto& os = pomiar<TPomCzynnikaObcStat>(s);
    os.CzasyPozycji = smCzasyKolejne();
    auto& mo = pomiar<TPomCzynnikaMonotypia>(s);
    mo.LiczbaPow1 = 1200;
    mo.LiczbaPow2 = 2500;
    mo.LiczbaPow3 = 400;
    ASSERT_TRUE(s.Zapisz(db()));
    // The join finds a row only if its ID, factor ID and session ID all agree with one PCzynSes
    // row, so a count of 1 checks the three links together.
    for (const char16_t* tabela : {u"PObcStat", u"PMonot"})
        EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM "_s + QString::fromUtf16(tabela) +
                         u" t JOIN PCzynSes p ON p.ID = t.ID AND p.IDCzynn = t.IDCZYNN AND "
                         u"p.IDSesjaPom = t.IDSESJAPOM"_s)
                      .toInt(),
                  1)
            << QString::fromUtf16(tabela).toStdString();
    // The first time, index 0 of the array, is 0.5. The break was not set by this test, so the 30
    // comes from the measurement's defaults.
    EXPECT_EQ(scalar(u"SELECT CZASW1M FROM PObcStat"_s).toDouble(), 0.5);
    EXPECT_EQ(scalar(u"SELECT CZASPRZERWY FROM PObcStat"_s).toDouble(), 30) << "the card's default break";

    // Changes the last time and the last count, the ones an update that stops short would miss.
    // 99.25 is exact in a float, so it can be compared directly later.
    os.CzasyPozycji[17] = 99.25f;
    mo.LiczbaPow3 = 801;
    // The second save of the same session must leave one row in each table; an insert in place of
    // an update would give 2.
    ASSERT_TRUE(s.Zapisz(db()));
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM PObcStat"_s).toInt(), 1);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM PMonot"_s).toInt(), 1);

    TSesjaPom& w = wczytana();
    CzasyPozycji oczek = smCzasyKolejne();
    oczek[17] = 99.25f;
    EXPECT_EQ(pomiar<TPomCzynnikaObcStat>(w).CzasyPozycji, oczek);
    EXPECT_EQ(pomiar<TPomCzynnikaMonotypia>(w).Liczby(), (LiczbyPowtorzen{1200, 2500, 801}));
    QLocale::setDefault(przed);
}

TEST_F(StaticMonotonyKinds, ReadingAnotherSessionTakesItsRowOrZero) {
    obaCzynniki();
    TSesjaPom& s = nowaSesja(QDate(2015, 4, 1));
    pomiar<TPomCzynnikaObcStat>(s).CzasyPozycji = smCzasyKolejne();
    // The other two counts keep their 0, which gives {0, 900, 0} when read back.
    pomiar<TPomCzynnikaMonotypia>(s).LiczbaPow2 = 900;
    ASSERT_TRUE(s.Zapisz(db()));
    const int stored = s.ID;

    // These measurements are built by hand, with only a factor specification, so the values in
    // them can come from nowhere but the read.
    TPomCzynnikaObcStat os(nullptr,
                           std::make_unique<TGenSpecCzynnik>(30006, u"30006"_s, u"Obciążenie statyczne"_s,
                                                             nullptr, &kind(16), 40, QString(), 0));
    TPomCzynnikaMonotypia mo(nullptr,
                             std::make_unique<TGenSpecCzynnik>(30007, u"30007"_s, u"Monotypia"_s, nullptr,
                                                               &kind(15), 40, QString(), 0));
    kelm::db::Transaction tr(db());
    // The key is the session's ID, not the measurement's.
    kind(16).DBReadDanePom(stored, os, tr);
    kind(15).DBReadDanePom(stored, mo, tr);
    EXPECT_EQ(os.CzasyPozycji, smCzasyKolejne());
    EXPECT_EQ(mo.Liczby(), (LiczbyPowtorzen{0, 900, 0}));
    // A session without rows: every value 0.
    kind(16).DBReadDanePom(stored + 1000, os, tr);
    kind(15).DBReadDanePom(stored + 1000, mo, tr);
    // Both objects still held the values of the read before. Zeros therefore show that a missing
    // row clears the old values and does not leave them standing.
    EXPECT_EQ(os.CzasyPozycji, CzasyPozycji{});
    EXPECT_EQ(mo.Liczby(), LiczbyPowtorzen{});
}

TEST_F(StaticMonotonyKinds, ACopiedSessionCarriesEveryValue) {
    obaCzynniki();
    TSesjaPom& s = nowaSesja(QDate(2015, 4, 1));
    pomiar<TPomCzynnikaObcStat>(s).CzasyPozycji = smCzasyKolejne();
    auto& mo = pomiar<TPomCzynnikaMonotypia>(s);
    mo.LiczbaPow1 = 3000;
    mo.LiczbaPow2 = 1600;
    mo.LiczbaPow3 = 800;
    kelm::db::Transaction tr(db());
    // The source was not saved after its values were set, so the copy has to take them from the
    // objects in memory.
    const auto kopia = TSesjaPom::CreateZKopii(s, &st(), kStan, {}, {}, tr);
    ASSERT_EQ(kopia->Pomiary().size(), 2u);
    EXPECT_EQ(pomiar<TPomCzynnikaObcStat>(*kopia).CzasyPozycji, smCzasyKolejne());
    EXPECT_EQ(pomiar<TPomCzynnikaMonotypia>(*kopia).Liczby(), (LiczbyPowtorzen{3000, 1600, 800}));
    // The copy owns a separate measurement; a shared one would let a change in one session show up
    // in the other.
    EXPECT_NE(&pomiar<TPomCzynnikaMonotypia>(*kopia), &mo);
}

TEST_F(StaticMonotonyKinds, AMeasurementOfAnotherFactorIsAnInternalError) {
    kelm::test::PrompterGuard prompts;
    obaCzynniki();
    TSesjaPom& s = nowaSesja(QDate(2015, 4, 1));
    // The pairs are crossed on purpose: kind 16 gets the monotony measurement and kind 15 the
    // static-load one. The message names the class of the kind and the factor it was given.
    const struct {
        int type;
        TGenPomCzynnika* obcy;
        const char16_t* tekst;
    } cases[] = {
        {16, &pomiar<TPomCzynnikaMonotypia>(s),
         u" Blad wewnetrzny! Klasa TCzynnikObcStat nie potrafi obsluzyc czynnika Monotypia"},
        {15, &pomiar<TPomCzynnikaObcStat>(s),
         u" Blad wewnetrzny! Klasa TCzynnikMonotypia nie potrafi obsluzyc czynnika Obciążenie statyczne"},
    };
    for (const auto& c : cases) {
        const QString oczek = QString::fromUtf16(c.tekst);
        // Pass 0 asks for the tabs, pass 1 refreshes the form; both must refuse with the same
        // text.
        for (int op = 0; op < 2; ++op) {
            try {
                if (op == 0)
                    kind(c.type).DajTabyDlaCzynnika(*c.obcy, {});
                else
                    kind(c.type).OdswiezForm(*c.obcy);
                ADD_FAILURE() << "no exception";
            } catch (const kelm::core::Exception& e) {
                // The whole text is compared, including its leading space, which is why the
                // exception is caught by hand.
                EXPECT_EQ(QString::fromUtf8(e.what()), oczek);
            }
        }
    }
}

TEST_F(StaticMonotonyKinds, TextsAndMultiplesOfTheMeasurements) {
    // No session and no specification: the texts and multiples below depend on the stored values
    // alone.
    TPomCzynnikaObcStat os(nullptr, nullptr);
    EXPECT_EQ(os.DajWynikPom(), QString()) << "all times 0: no decisive posture";
    os.ObliczKrotn();
    EXPECT_EQ(
        (std::array{os.MAKS_M, os.MAKS_K, os.MAKS_KC, os.MAKS_ML, os.WYB_M, os.WYB_K, os.WYB_KC, os.WYB_ML}),
        (std::array<float, 8>{}));
    // A multiple is the time divided by 100, so 40 gives 0.4. The women's 80 gives 0.8 for both K
    // and KC, and 55 gives 0.55 for the juveniles.
    os.CzasyPozycji[IndeksCzasu(gsMezczyzni, 0)] = 40;
    os.CzasyPozycji[IndeksCzasu(gsKobiety, 4)] = 80;
    os.CzasyPozycji[IndeksCzasu(gsMlodociane, 3)] = 55;
    os.ObliczKrotn();
    EXPECT_EQ(
        (std::array{os.MAKS_M, os.MAKS_K, os.MAKS_KC, os.MAKS_ML, os.WYB_M, os.WYB_K, os.WYB_KC, os.WYB_ML}),
        (std::array{0.4f, 0.8f, 0.8f, 0.55f, 0.4f, 0.8f, 0.8f, 0.55f}));
    // The flags choose the groups in the order M, K, KC, ML and the largest multiple wins: men and
    // juveniles give max(0.4, 0.55) = 0.55, KC alone gives 0.8.
    EXPECT_FLOAT_EQ(os.DajMaxKrotnGrup(1, 0, 0, 1), 0.55f);
    EXPECT_FLOAT_EQ(os.DajMaxKrotnGrup(0, 0, 1, 0), 0.8f);
    // Position 0 is the forced category 1, 3 the forced category 4 and 4 the unforced category 1.
    // Each line, the last one too, ends with a line break.
    const QString tekst = u"Mężczyzni: Pozycja wymuszona, Kat.1, Czas = 40\r\n"
                          u"Kobiety i młodociani: Pozycja niewymuszona, Kat.1, Czas = 80\r\n"
                          u"Młodociane: Pozycja wymuszona, Kat.4, Czas = 55\r\n"_s;
    EXPECT_EQ(os.DajWynikPom(), tekst);
    EXPECT_EQ(os.DajWynikPomRap(), tekst);
    EXPECT_EQ(os.DajZbWynikPomRap(), tekst);
    // A single space, not an empty text.
    EXPECT_EQ(os.DajWynikNDS(), u" "_s);
    EXPECT_EQ(os.DajWynikKrotn(), u" "_s);
    EXPECT_EQ(os.DajNazweParamIJedn(), u"Czas utrzymywania pozycji ciała w czasie zmiany roboczej[%]"_s);

    TPomCzynnikaMonotypia mo(nullptr, nullptr);
    // The counts are not kept per group, so all groups share one multiple, here 1.
    mo.LiczbaPow1 = 3000;
    mo.LiczbaPow2 = 1600;
    mo.LiczbaPow3 = 800;
    mo.ObliczKrotn();
    EXPECT_EQ(
        (std::array{mo.MAKS_M, mo.MAKS_K, mo.MAKS_KC, mo.MAKS_ML, mo.WYB_M, mo.WYB_K, mo.WYB_KC, mo.WYB_ML}),
        (std::array{1.f, 1.f, 1.f, 1.f, 1.f, 1.f, 1.f, 1.f}));
    EXPECT_FLOAT_EQ(mo.DajMaxKrotnGrup(0, 0, 0, 0), 1) << "whatever the groups";
    // Unlike the static-load text, this one has no line break at the end, and the spacing around
    // the colons differs between its lines.
    EXPECT_EQ(mo.DajWynikPom(), u"Praca precyzyjna : 3000\r\nDo 10 kg :1600\r\nPonad 10 kg :800"_s);
    EXPECT_EQ(mo.DajWynikTytul(), u"Liczba powtórzeń"_s);
    EXPECT_EQ(mo.DajWynikNDS(), u" "_s);
}

} // namespace
