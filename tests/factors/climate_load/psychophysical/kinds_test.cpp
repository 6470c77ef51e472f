// The psychological-load kind on a database copy (the points stored once under the session
// factor's id, read back, the factor taken off the workstation) and its questionnaire card
// offscreen: the boxes from the stored answers, every click storing all twenty answers and the
// points, and the printout with the criteria in their printed wording.

#include "core/access_rights.h"
#include "core/bit_btn_with_color.h"
#include "core/main_data.h"
#include "factors/chemical/dusts/ky_form.h"
#include "factors/climate_load/effort_psych_card_session.h"
#include "factors/climate_load/psychophysical/cards/psych_card_editor.h"
#include "factors/climate_load/psychophysical/kinds.h"
#include "factors/climate_load/psychophysical/printouts/psych_printout.h"
#include "factors/climate_load/psychophysical/questionnaire_copy.h"
#include "framework/card_dispatch.h"
#include "framework/detail_copy.h"
#include "framework/factor_manager.h"
#include "platform/db/transaction.h"
#include "platform/report/inspect.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <array>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::framework;
using namespace kelm::climate_load;

namespace {

// Fixture for the tests that work on the workstation itself. Its two helpers reach the same
// subject from both sides: ps() the measurement object inside a session, kind() the factor
// family's handler that stores, copies and displays such measurements.
class PsychophysicalKind : public kelm::test::EffortPsychWorkstation {
protected:
    // A dynamic_cast of a null pointer gives null, so the one check covers both a session without
    // factor 20001 and a measurement of another class. The tests call czynnik(20001) before
    // nowaSesja so that the new session holds this measurement.
    static TPomCzynnikaPsych& ps(TSesjaPom& s) {
        auto* p = dynamic_cast<TPomCzynnikaPsych*>(s.ZnajdzPomiar(20001));
        if (!p) throw std::runtime_error("no measurement");
        return *p;
    }
    static TGenCzynnik& kind() { return *ZarzadcaCzynnikow().DajCzynnik(1); }
};

// Walks one measurement through its whole life: computed in memory, saved twice, loaded again,
// then copied to a free-standing object.
TEST_F(PsychophysicalKind, PointsStoredUnderTheSessionFactorAndReadBack) {
    czynnik(20001);
    TSesjaPom& s = nowaSesja(QDate(2020, 2, 3));
    TPomCzynnikaPsych& p = ps(s);
    EXPECT_EQ(p.LiczbaPkt, 0);
    p.LiczbaPkt = 11;
    // The multiple is not refreshed by assigning LiczbaPkt; ObliczKrotn has to follow. Twelve
    // points make 1, so 11 / 12 = 0.9167.
    p.ObliczKrotn();
    EXPECT_NEAR(p.WYB_K, 0.9167, 1e-4);
    EXPECT_NEAR(p.DajMaxKrotnGrup(0, 0, 0, 1), 0.9167, 1e-4);
    EXPECT_EQ(p.DajWynikPomRap(), u"ZM. 11"_s);
    ASSERT_TRUE(s.Zapisz(db()));
    // The second save must update the row written by the first. A second insert, or a save that
    // skipped the changed points, would break the count below.
    p.LiczbaPkt = 12;
    ASSERT_TRUE(s.Zapisz(db()));
    // The join asks for the same ID, factor and session in both tables, so a points row under an
    // ID of its own would not be counted even with the right 12 points.
    EXPECT_EQ(
        scalar(u"SELECT COUNT(*) FROM PPsych y JOIN PCzynSes p ON p.ID = y.ID AND p.IDCZYNN = 20001 AND "
               u"p.IDSESJAPOM = y.IDSESJAPOM WHERE y.LICZBAPKT = 12"_s)
            .toInt(),
        1);

    // Drops the workstation held in memory, so the 12 read further down has to come from the
    // database. The references s and p belong to the earlier object and are not used after this.
    stanowisko.reset();
    TSesjaPom& w = *st().DajSesje().object(0);
    {
        // Loading needs a transaction but writes nothing, so the block ends without a commit.
        kelm::db::Transaction tr(db());
        w.DajListePom(tr);
    }
    EXPECT_EQ(ps(w).LiczbaPkt, 12);
    // The target of the copy has neither a session nor a factor behind it; KopiujPom must manage
    // with the points alone.
    TPomCzynnikaPsych inny(nullptr, nullptr);
    kind().KopiujPom(ps(w), inny);
    EXPECT_EQ(inny.LiczbaPkt, 12);
}

TEST_F(PsychophysicalKind, TheCheckBoxPutsTheFactorOnAndTakesItOff) {
    QCheckBox cb;
    cb.setObjectName(u"cbPsychPsychospol"_s);
    QCheckBox obcy;
    // The kind recognises its box by the object name, so a box named for another factor is refused
    // with an exception rather than ignored.
    obcy.setObjectName(u"cbWyslFiz"_s);
    EXPECT_THROW(kind().UzupCzynnNaStan(&st(), &obcy), TENiewlasciwyCheckBox);
    st().DajCzynniki();
    // The order matters: the box is ticked, handed to the kind, the workstation's factor list is
    // brought up to date from it, and only then is the list written to the database.
    cb.setChecked(true);
    EXPECT_TRUE(kind().UzupCzynnNaStan(&st(), &cb));
    kind().UaktListeCzynnNaStan(&st());
    // Commits on every call, so that the counting queries after it see the finished change.
    auto zapisz = [this] {
        kelm::db::Transaction tr(db());
        kind().DBUpdateCzynnNaStan(&st(), tr);
        tr.commit();
    };
    zapisz();
    const QString ile = u"SELECT COUNT(*) FROM OCzStan WHERE IDStan = :S AND IDCzynn = 20001"_s;
    EXPECT_EQ(scalar(ile, {{u"S"_s, kStan}}).toInt(), 1);
    // The box is not handed over again: the kind still reaches it from the earlier UzupCzynnNaStan
    // call, so cb has to stay alive until the last update.
    cb.setChecked(false);
    kind().UaktListeCzynnNaStan(&st());
    zapisz();
    EXPECT_EQ(scalar(ile, {{u"S"_s, kStan}}).toInt(), 0);
}

// ---------------------------------------------------------------------------------------
// The card

constexpr int kPsSes = 900061;
constexpr int kPsPom = 900062;

// Fixture for the card and the printout. The base class is given the session, the measurement,
// factor 20001 and a pointer to the access right that governs this card.
class PsychophysicalCards : public kelm::test::EffortPsychCardSession {
protected:
    PsychophysicalCards()
        : EffortPsychCardSession({kPsSes, kPsPom, 20001, u"Ankieta"_s, u"2020-03-10"_s,
                                  &kelm::core::TPrawaDostepu::POBCPSYCH}) {}
    // Binds :Id to the fixture's measurement, so each statement passed in has to use that
    // parameter.
    static QVariant pole(const QString& sql) { return scalar(sql, {{u"Id"_s, kPsPom}}); }
    // Joins the twenty answer columns into one string in which character i is OBCi. In SQL,
    // joining with NULL gives NULL, so a missing answer is turned into '-' to keep the other
    // nineteen readable.
    static QString odpowiedzi() {
        QStringList k;
        for (int i = 1; i <= 20; ++i)
            k << u"COALESCE(OBC"_s + QString::number(i) + u", '-')"_s;
        return pole(u"SELECT "_s + k.join(u" || "_s) + u" FROM PPsych WHERE ID = :Id"_s).toString();
    }
};

TEST_F(PsychophysicalCards, EveryClickStoresAllAnswersAndThePoints) {
    kelm::test::PrompterGuard prompts;
    // Set by the callback. Without it, a card that never opened would skip every expectation
    // inside the callback unnoticed.
    bool otwarty = false;
    // Has to be registered before the card is opened, because EdytujKarteCzynnika returns only
    // after the modal window closes; the clicks happen inside the callback.
    kelm::test::whenModalShown(u"EdPsychForm"_s, [&](QWidget* w) {
        auto& e = *static_cast<TEdPsychForm*>(w);
        otwarty = true;
        EXPECT_EQ(e.windowTitle(), u"Obciążenie psychiczne"_s);
        // The array counts from 0 and the columns from 1: CheckBoxy[10] is question 11, stored in
        // OBC11.
        EXPECT_EQ(e.CheckBoxy[10]->text(), u"Częste problemy ze sprzętem, maszynami, przyrządami itp."_s);
        for (QCheckBox* c : e.CheckBoxy)
            EXPECT_FALSE(c->isChecked());
        // Ticks questions 1, 5 and 20, one point each, which gives the 3 expected below.
        for (int i : {0, 4, 19})
            e.CheckBoxy[size_t(i)]->click();
        EXPECT_EQ(e.dbeLICZBAPKT->text(), u"3"_s);
        EXPECT_EQ(e.Tbl.fieldByName(u"OBC5"_s).asString(), u"T"_s);
        // Question 6 was not touched, yet it holds "N" and not NULL: a click writes the whole
        // questionnaire, not just its own column.
        EXPECT_EQ(e.Tbl.fieldByName(u"OBC6"_s).asString(), u"N"_s);
        e.CheckBoxy[1]->click();
        EXPECT_EQ(e.dbeLICZBAPKT->text(), u"4"_s);
        e.OKBtn->click();
    });
    EXPECT_TRUE(EdytujKarteCzynnika(nullptr, kPsPom, kPsSes, 20001, 0));
    ASSERT_TRUE(otwarty);
    EXPECT_EQ(pole(u"SELECT LICZBAPKT FROM PPsych WHERE ID = :Id"_s).toInt(), 4);
    // T stands at positions 1, 2, 5 and 20, the four clicked boxes.
    EXPECT_EQ(odpowiedzi(), u"TTNNTNNNNNNNNNNNNNNT"_s);
    EXPECT_EQ(pole(u"SELECT STATUS FROM PCzynSes WHERE ID = :Id"_s).toInt(), 3);

    // A stored answer other than "T" opens unchecked and is stored as "N" by the next click.
    exec(u"UPDATE PPsych SET OBC2 = 'x', OBC3 = NULL"_s);
    kelm::test::whenModalShown(u"EdPsychForm"_s, [&](QWidget* w) {
        auto& e = *static_cast<TEdPsychForm*>(w);
        EXPECT_FALSE(e.CheckBoxy[1]->isChecked());
        EXPECT_TRUE(e.CheckBoxy[0]->isChecked());
        // Only questions 1, 5 and 20 are still ticked, so a recount on opening would show 3; the
        // stored 4 must stay until a click.
        EXPECT_EQ(e.dbeLICZBAPKT->text(), u"4"_s) << "opening computes nothing";
        // Unticks question 20. That leaves questions 1 and 5, hence 2 points, and the same click
        // turns the 'x' and the NULL into "N".
        e.CheckBoxy[19]->click();
        e.OKBtn->click();
    });
    EXPECT_TRUE(EdytujKarteCzynnika(nullptr, kPsPom, kPsSes, 20001, 0));
    EXPECT_EQ(odpowiedzi(), u"TNNNTNNNNNNNNNNNNNNN"_s);
    EXPECT_EQ(pole(u"SELECT LICZBAPKT FROM PPsych WHERE ID = :Id"_s).toInt(), 2);
}

TEST_F(PsychophysicalCards, ThePrintoutListsThePointsAndTheAnswers) {
    exec(u"UPDATE PCzynSes SET STATUS = 3"_s);
    // The 17 points deliberately disagree with the single "T", so the printout can show 17 only by
    // taking the stored sum. The other eighteen answers stay NULL.
    exec(u"INSERT INTO PPsych (ID, IDSESJAPOM, IDCZYNN, LICZBAPKT, OBC1, OBC11) VALUES (:Id, :S, 20001, 17, "
         u"'T', "
         u"'N')"_s,
         {{u"Id"_s, kPsPom}, {u"S"_s, kPsSes}});
    TEdPsychR1Form w;
    QStringList t;
    for (const auto& s : w.PrzygotujKarte(false, kPsPom))
        t << kelm::report::pageTexts(s);
    // contains() compares whole texts, so the double space after "Częste" matters: the printed
    // wording differs here from the card's, which has one space.
    for (const char16_t* n : {u"Wartość zmierzona", u"Sumaryczna liczba punktów", u"17", u"Wyniki ankiety",
                              u"Częste  problemy ze sprzętem, maszynami, przyrządami itp.",
                              u"Utrudniony kontakt z przełożonymi w razie problemów", u"Odpowiedź", u"20"})
        EXPECT_TRUE(t.contains(QString::fromUtf16(n))) << QString::fromUtf16(n).toStdString() << "\n"
                                                       << t.join(u'|').toStdString();
    // One "T" and one "N" were stored, so a question without an answer must print neither letter.
    EXPECT_EQ(t.count(u"T"_s), 1);
    EXPECT_EQ(t.count(u"N"_s), 1);
}

TEST_F(PsychophysicalKind, TheDustFormsPanelShowsRatesAndReadsThePoints) {
    kelm::test::PrompterGuard prompts;
    czynnik(20001);
    TPomCzynnikaPsych& p = ps(nowaSesja(QDate(2020, 2, 3)));
    // Starts at -1, a value that is not a rating, so a callback that was not called shows up as a
    // mismatch.
    std::array<int, 4> oceny{-1, -1, -1, -1};
    const TUstawOcenyGrup ocena = [&oceny](int M, int K, int KC, int Ml, kelm::core::TDateTime Data) {
        oceny = {M, K, KC, Ml};
        EXPECT_EQ(Data, 0);
    };
    // Has to come before OdswiezForm: the rating callback is handed over here, and the later calls
    // report through it without receiving it again.
    const QList<QGroupBox*> panele = kind().DajTabyDlaCzynnika(p, ocena);
    kelm::chemical::TkyForm& f = kelm::chemical::TkyForm::Forma();
    ASSERT_EQ(panele, QList<QGroupBox*>{f.gbObcPsych});
    EXPECT_EQ(f.gbObcPsych->title(), p.DajNazweCzynn());
    // The cases sit on both sides of each limit: up to 3 points rate 10, from 4 to 11 rate 20,
    // from 12 rate 30. The multiple is points / 12, so 4 gives 0.3333 and 20 gives 1.6667.
    const struct {
        int punkty, ocena;
        float krotnosc;
    } cases[] = {{0, 10, 0},        {3, 10, 0.25f}, {4, 20, 0.3333f},
                 {11, 20, 0.9167f}, {12, 30, 1},    {20, 30, 1.6667f}};
    for (const auto& c : cases) {
        p.LiczbaPkt = c.punkty;
        oceny = {-1, -1, -1, -1};
        kind().OdswiezForm(p);
        EXPECT_EQ(f.ePunkty->text(), QString::number(c.punkty));
        EXPECT_EQ(oceny, (std::array<int, 4>{c.ocena, c.ocena, c.ocena, c.ocena})) << c.punkty;
        // Overwrites the points so that the value found after ZczytajTabyDlaCzynnika can only have
        // come from the edit field.
        p.LiczbaPkt = -1;
        kind().ZczytajTabyDlaCzynnika(p);
        EXPECT_EQ(p.LiczbaPkt, c.punkty);
        EXPECT_NEAR(p.MAKS_KC, c.krotnosc, 1e-4);
    }
    // Points that are not a whole number: the conversion error, the points stay.
    {
        // Keeps setText from notifying the form, so the bad text is first converted by the
        // explicit read below.
        const QSignalBlocker b(f.ePunkty);
        f.ePunkty->setText(u"7,5"_s);
    }
    EXPECT_THROW(kind().ZczytajTabyDlaCzynnika(p), kelm::core::EConvertError);
    // 20 is left from the last case: the conversion fails before anything is assigned.
    EXPECT_EQ(p.LiczbaPkt, 20);

    // A measurement of another factor is refused.
    TPomCzynnikaPsych obcy(nullptr, std::make_unique<TGenSpecCzynnik>(20002, u"P2"_s, u"Stres"_s, nullptr,
                                                                      &kind(), 60, u"PObcPsych"_s, 0));
    // Written as try and catch because the text of the exception is checked too; ADD_FAILURE
    // covers the case where nothing is thrown.
    try {
        kind().DajTabyDlaCzynnika(obcy, ocena);
        ADD_FAILURE() << "no exception";
    } catch (const kelm::core::Exception& e) {
        EXPECT_EQ(e.Message(),
                  u" Blad wewnetrzny! Klasa TCzynnikPsych nie potrafi obsluzyc czynnika Stres"_s);
    }
}

// The questionnaire copied into another session of the workstation ("Wstaw", the copy of
// workstation data): through the family's registered copy, asked every time, only the factor's own
// row replaced, a missing row made under the target's session factor.
TEST_F(PsychophysicalKind, TheQuestionnaireCopyReplacesOnlyItsOwnFactorAndMakesAMissingRow) {
    constexpr int kZrodlo = 900041, kCel = 900042, kPomZrodla = 900043, kPomCelu = 900044;
    for (const auto& [id, data] : {std::pair{kZrodlo, u"2009-01-10"_s}, std::pair{kCel, u"2010-01-10"_s}})
        exec(u"INSERT INTO OSesPom (ID, IDStan, Nazwa, Data) VALUES (:Id, :St, 'Pomiary', :D)"_s,
             {{u"Id"_s, id}, {u"St"_s, kStan}, {u"D"_s, data}});
    // The target session has a session factor for 20001 but gets no questionnaire row for it; the
    // row of 50003 must survive the copy.
    for (const auto& [id, ses, czynn] :
         {std::tuple{kPomZrodla, kZrodlo, 20001}, std::tuple{kPomCelu, kCel, 20001},
          std::tuple{kPomCelu + 1, kCel, 50003}}) // another factor's row of the same session
        exec(u"INSERT INTO PCzynSes (ID, IDSESJAPOM, IDCZYNN, STATUS, CZASEKSP, NRKARTYPOM) "
             u"VALUES (:Id, :S, :C, 1, 0, 0)"_s,
             {{u"Id"_s, id}, {u"S"_s, ses}, {u"C"_s, czynn}});
    exec(u"INSERT INTO PPSYCH (ID, IDSESJAPOM, IDCZYNN, LICZBAPKT, OBC1, OBC20) VALUES (:Id, :S, 20001, 2, 'T', 'T')"_s,
         {{u"Id"_s, kPomZrodla}, {u"S"_s, kZrodlo}});
    exec(u"INSERT INTO PPSYCH (ID, IDSESJAPOM, IDCZYNN, LICZBAPKT, OBC1) VALUES (:Id, :S, 50003, 1, 'N')"_s,
         {{u"Id"_s, kPomCelu + 1}, {u"S"_s, kCel}});
    auto status = [](int id) {
        return scalar(u"SELECT STATUS FROM PCzynSes WHERE ID = :Id"_s, {{u"Id"_s, id}}).toInt();
    };
    int pytania = 0;
    // Each attempt has its own transaction, committed even after a refusal, so the queries that
    // follow would reveal anything written despite the "no". The target session is passed before
    // the source.
    auto kopiuj = [&](bool odpowiedz) {
        kelm::db::Transaction Tr(db());
        const bool wynik = KopiujDaneSzcz(kCel, kZrodlo, 1, 20001, Tr, [&](const QString& Pytanie) {
            EXPECT_EQ(Pytanie, u"Zastąpić istniejące szczegółowe dane pomiarowe ?"_s);
            ++pytania;
            return odpowiedz;
        });
        Tr.commit();
        return wynik;
    };
    // After the refusal the target still holds one row, that of factor 50003.
    EXPECT_FALSE(kopiuj(false));
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM PPSYCH WHERE IDSESJAPOM = :S"_s, {{u"S"_s, kCel}}).toInt(), 1);

    EXPECT_TRUE(kopiuj(true));
    EXPECT_EQ(pytania, 2) << "always asked";
    EXPECT_EQ(scalar(u"SELECT ID FROM PPSYCH WHERE IDSESJAPOM = :S AND IDCZYNN = 20001"_s, {{u"S"_s, kCel}})
                  .toInt(),
              kPomCelu)
        << "the missing row is made under the target's session factor";
    EXPECT_EQ(scalar(u"SELECT LICZBAPKT FROM PPSYCH WHERE ID = :Id"_s, {{u"Id"_s, kPomCelu}}).toInt(), 2);
    EXPECT_EQ(scalar(u"SELECT OBC20 FROM PPSYCH WHERE ID = :Id"_s, {{u"Id"_s, kPomCelu}}).toString(), u"T"_s)
        << "the last answer is copied too";
    EXPECT_EQ(scalar(u"SELECT OBC1 FROM PPSYCH WHERE ID = :Id"_s, {{u"Id"_s, kPomCelu + 1}}).toString(),
              u"N"_s)
        << "the other factor keeps its answers";
    // The copy also moves the session factor from status 1 to 3, but only for the factor copied.
    EXPECT_EQ(status(kPomCelu), 3);
    EXPECT_EQ(status(kPomCelu + 1), 1);
}

} // namespace
