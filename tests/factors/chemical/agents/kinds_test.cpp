// The chemical kind and the substance records on a database copy: new measurements from the
// dictionary by the session date, the round trip of a measurement through PCzChem, the
// workstation's rows of both identifier ranges, own agents stored and deleted, the limits of a
// changed measurement date, and the combined exposure after an agent left a session.

#include "factors/chemical/agents/chemical_workstation.h"
#include "factors/chemical/agents/kinds.h"
#include "factors/chemical/agents/substances.h"
#include "framework/factor_manager.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"

using namespace Qt::StringLiterals;
using namespace kelm::framework;
using namespace kelm::chemical;

namespace {

// The tests work on the registered kind itself and check its effects in the tables with plain SQL.
// Measurements, workstation rows and own agents are stored through the classes and then counted or
// read back, so an object that is right in memory but stored wrongly is noticed.
class ChemicalKind : public kelm::test::ChemicalWorkstation {
protected:
    // The cast to a reference throws if the factor under number 2 is of another class, so no test
    // can go on with a wrong kind. The object is shared, so what a test sets on it is also seen by
    // the code under test.
    static TCzynnikChem& kind() { return dynamic_cast<TCzynnikChem&>(*ZarzadcaCzynnikow().DajCzynnik(2)); }
    static int ile(const QString& sql, const kelm::db::Params& p = {}) { return scalar(sql, p).toInt(); }
};

TEST_F(ChemicalKind, NewMeasurementsTakeTheDictionaryRowOfTheSessionDate) {
    // The agents change rows on different dates. For 272 the limit is still 80 on 21 August 2018
    // and 62 a day later, while 150 has by then already moved from R numbers to H-statements.
    const struct {
        QDate data;
        float nds272;
        QString numery150;
    } cases[] = {{QDate(2017, 10, 31), 80, u"R45#R46#R11#"_s},
                 {QDate(2018, 8, 21), 80, u"H225,H350,H340"_s},
                 {QDate(2018, 8, 22), 62, u"H225,H350,H340"_s}};
    for (const auto& c : cases) {
        TSesjaPom s(nullptr, kStan, u"Pomiary"_s, kelm::core::toDateTime(c.data), {});
        // release hands the new measurement over to a pointer of the chemical type, which then
        // owns and deletes it.
        const auto nowy = [&](int id) {
            auto p = kind().UtworzWynPomDlaCzynn(&s, *TGenSpecCzynnik::Create(id, &kind(), nullptr));
            return std::unique_ptr<TPomCzynnikaChem>(dynamic_cast<TPomCzynnikaChem*>(p.release()));
        };
        EXPECT_EQ(nowy(272)->NDSWz, c.nds272) << c.data.toString().toStdString();
        const auto benzen = nowy(150);
        EXPECT_EQ(benzen->NumZwrotR, c.numery150) << c.data.toString().toStdString();
        EXPECT_EQ(benzen->TypCzyn, 9);
        EXPECT_EQ(benzen->Wersja, 3);
        // An agent without limit values still gets the rest of its dictionary row: category, state
        // and boiling temperature.
        const auto bez = nowy(1500);
        EXPECT_FALSE(bez->MaLimity());
        EXPECT_EQ(bez->KatZagr, u"C"_s);
        EXPECT_EQ(bez->StanSkup, 1);
        EXPECT_EQ(bez->TempWrz, 150.f);
        QString grupa;
        kind().DajGrupeCzynn(*bez->SpecCzynnik, grupa);
        EXPECT_EQ(grupa, u"Chemiczne"_s);
    }
}

TEST_F(ChemicalKind, AMeasurementIsStoredOnceAndReadsBackWhole) {
    czynnik(272);
    TSesjaPom& s = nowaSesja(QDate(2020, 5, 4));
    TPomCzynnikaChem& p = pomiar(s, 272);
    // The fields get values that differ from one another, so two columns swapped in the store or
    // the read would show. NDSPZm is left alone and has to come back as -1.
    p.NDSZm = 31; // 0.5 of 62
    p.NDSChZm = 93;
    p.CzySum = u"N"_s;
    p.NDSLaczKrot = 1.5f;
    p.NDSZmNP = 2.5f;
    p.CzyCzasNDSCh = u"T"_s;
    p.NumZwrotR = u"R10#R20/22#"_s;
    p.KatZagr = u"B"_s;
    p.TempRob = 21.5f;
    p.PozLotn = 2;
    p.IloscSubst = 3;
    // The apostrophes would break a statement put together from plain text, so they have to
    // survive both the store and the read.
    p.PozUfnosc = u"Poziom ufności 95% ('PN-Z-04008-7')"_s;
    p.NDSPOM = 1;
    const kelm::db::Params ses{{u"S"_s, s.ID}};
    // A measurement without its row yet (the new session stored one already).
    exec(u"DELETE FROM PCzChem WHERE IDSesjaPom = :S"_s, ses);
    ASSERT_TRUE(s.Zapisz(db()));
    EXPECT_EQ(
        ile(u"SELECT COUNT(*) FROM PCzChem c JOIN PCzynSes p ON p.ID = c.ID WHERE c.IDSesjaPom = :S"_s, ses),
        1)
        << "the row's ID is the measurement's PCzynSes ID";
    EXPECT_EQ(ile(u"SELECT NDSPOM FROM PCzChem WHERE IDSesjaPom = :S"_s, ses), 1)
        << "inserted with the flags";
    // The card editor maintains the below-quantification flags: a second save leaves them.
    exec(u"UPDATE PCzChem SET NDSPOM = 0, NDSCHPOM = 1 WHERE IDSesjaPom = :S"_s, ses);
    ASSERT_TRUE(s.Zapisz(db()));
    EXPECT_EQ(ile(u"SELECT COUNT(*) FROM PCzChem WHERE IDSesjaPom = :S"_s, ses), 1);

    // Read from a session loaded from the database, not from s, whose fields were set by hand
    // above.
    const TPomCzynnikaChem& w = pomiar(wczytanaSesja(), 272);
    EXPECT_EQ(w.NDSWz, 62.f);
    EXPECT_EQ(w.NDSChWz, 186.f);
    EXPECT_EQ(w.NDSPWz, -1.f);
    EXPECT_EQ(w.NDSZm, 31.f);
    EXPECT_EQ(w.NDSChZm, 93.f);
    EXPECT_EQ(w.NDSPZm, -1.f);
    EXPECT_EQ(w.CzySum, u"N"_s);
    // The fractions used here (.5) are exact in binary, so the floats can be compared for
    // equality.
    EXPECT_EQ(w.NDSLaczKrot, 1.5f);
    EXPECT_EQ(w.NDSZmNP, 2.5f);
    EXPECT_EQ(w.CzyCzasNDSCh, u"T"_s);
    EXPECT_EQ(w.CzyStezNDSCh, u"N"_s);
    EXPECT_EQ(w.Wersja, 3);
    EXPECT_EQ(w.NumZwrotR, u"R10#R20/22#"_s);
    EXPECT_EQ(w.KatZagr, u"B"_s);
    EXPECT_EQ(w.TempRob, 21.5f);
    EXPECT_EQ(w.PozLotn, 2);
    EXPECT_EQ(w.IloscSubst, 3);
    EXPECT_EQ(w.PozUfnosc, u"Poziom ufności 95% ('PN-Z-04008-7')"_s);
    EXPECT_EQ(w.NDSPOM, 0);
    EXPECT_EQ(w.NDSCHPOM, 1);
    // 31 / 62 and 93 / 186 both give 0.5; the third limit is -1 and adds nothing.
    EXPECT_FLOAT_EQ(w.DajKrotn(), 0.5f);
    // The first value has NDSPOM 0 and is printed with its uncertainty 2.5; the second has
    // NDSCHPOM 1 and so is printed as "< 93".
    EXPECT_EQ(w.DajWynikPom(), u"a) 31 ± 2.5\r\nb) < 93"_s) << "with the uncertainty option on";
}

TEST_F(ChemicalKind, TheWorkstationKeepsItsNoiseRowWhenTheChemicalRowsAreRewritten) {
    exec(u"INSERT INTO DCzynn VALUES (8005, 'Własny czynnik', '8005', 'TCzynnikChem', 10, 'PChem', 0, '')"_s);
    // 150 and 8005 are chemical agents of the built-in and the own range; 30001 lies outside both,
    // so the rewrite must not touch it.
    for (int id : {150, 8005, 30001})
        czynnik(id);
    kelm::db::Transaction tr(db());
    // The workstation's list is loaded in the same transaction before the rows are rewritten.
    st().DajCzynniki(tr);
    kind().DBUpdateCzynnNaStan(&st(), tr);
    tr.commit();
    const kelm::db::Params s{{u"S"_s, kStan}};
    EXPECT_EQ(
        ile(u"SELECT COUNT(*) FROM OCzStan WHERE IDStan = :S AND IDCzynn IN (150, 8005) AND Dodatkowe = 0"_s,
            s),
        2);
    EXPECT_EQ(ile(u"SELECT COUNT(*) FROM OCzStan WHERE IDStan = :S AND IDCzynn = 30001"_s, s), 1);
    // The total of 3 rules out leftovers and doubled rows that the two counts before it would not
    // catch.
    EXPECT_EQ(ile(u"SELECT COUNT(*) FROM OCzStan WHERE IDStan = :S"_s, s), 3);
}

TEST_F(ChemicalKind, OwnAgentsTakeTheGeneratorsIdentifier) {
    kelm::db::Transaction tr(db());
    // A factor of the same name elsewhere does not mislead the store.
    exec(
        u"INSERT INTO DCzynn VALUES (7000, 'Kwas O''Briena', '7000', 'TCzynnikInny', 140, 'PInne', 0, '')"_s);
    // The identifier -1 marks an agent that was never stored, so Zapisz has to take a new one, the
    // first of the own range.
    TCzynChemDod a(-1, u"8000"_s, u"Kwas O'Briena"_s, -1, -1, -1, 0x100, 0, u"[ 1-2-3 ]"_s, QString(), u"C"_s,
                   1, 120, u"czynnik własny"_s, QString());
    const int id = a.Zapisz(tr);
    tr.commit();
    EXPECT_EQ(id, 8000);
    EXPECT_EQ(a.Id, -1) << "the caller takes the identifier over after its commit";
    const kelm::db::Params p{{u"Id"_s, id}};
    EXPECT_EQ(scalar(u"SELECT Nazwa FROM DCzynn WHERE ID = :Id"_s, p).toString(), u"Kwas O'Briena"_s);
    EXPECT_EQ(scalar(u"SELECT NazwaKlasy FROM DCzynn WHERE ID = :Id"_s, p).toString(), u"TCzynnikChem"_s);
    // One limits row is expected under the agent's own identifier, valid from 1900 to 2100.
    // NumZwrotR has to be an empty text, because a NULL would not meet the condition.
    EXPECT_EQ(
        ile(u"SELECT COUNT(*) FROM DNDSCHEM WHERE Id = :Id AND IdCzChem = :Id AND DataWpr = '1900-01-01' AND "
            u"DataObow = '2100-01-01' AND NDS = -1 AND TypCzynnH = -1 AND NumZwrotR = ''"_s,
            p),
        1);
    // Stored again as a stored agent: the name and the row valid at the reference date change.
    TCzynChemDod b(id, u"8000"_s, u"Kwas"_s, 5, -1, -1, 0, 0, QString(), QString(), QString(), 0, -1,
                   QString(), u"H302"_s);
    kelm::db::Transaction tr2(db());
    EXPECT_EQ(b.Zapisz(tr2), id);
    tr2.commit();
    EXPECT_EQ(scalar(u"SELECT Nazwa FROM DCzynn WHERE ID = :Id"_s, p).toString(), u"Kwas"_s);
    EXPECT_EQ(scalar(u"SELECT NDS FROM DNDSCHEM WHERE Id = :Id"_s, p).toDouble(), 5.0);
    // Deleted with its rows; an agent never stored deletes nothing.
    kelm::db::Transaction tr3(db());
    TCzynChemDod(-1, {}, u"Nowy"_s, -1, -1, -1, 0, 0, {}, {}, {}, 0, -1, {}, {}).Usun(tr3);
    b.Usun(tr3);
    tr3.commit();
    EXPECT_EQ(ile(u"SELECT COUNT(*) FROM DNDSCHEM WHERE IdCzChem = :Id"_s, p), 0);
    EXPECT_EQ(ile(u"SELECT COUNT(*) FROM DCzynn WHERE ID = :Id"_s, p), 0);
    // The agent 7000 shared its name with the own agent at first and is still there, so stores and
    // deletes go by the identifier.
    EXPECT_EQ(ile(u"SELECT COUNT(*) FROM DCzynn WHERE ID = 7000"_s), 1);
}

TEST_F(ChemicalKind, NoOwnAgentBeyond9999) {
    exec(u"ALTER SEQUENCE GenDCzynn RESTART WITH 9999"_s);
    kelm::db::Transaction tr(db());
    TCzynChemDod a(-1, {}, u"Za dużo"_s, -1, -1, -1, 0, 0, {}, {}, u"A"_s, 2, -1, {}, {});
    try {
        a.Zapisz(tr);
        FAIL() << "an identifier above 9999 was taken";
    } catch (const kelm::core::Exception& e) {
        EXPECT_EQ(e.Message(), KomunikatBrakuIdentyfikatora());
    }
    // The commit is made in spite of the exception: the count of 0 then shows that Zapisz wrote
    // nothing before it refused, not that a rollback removed it.
    tr.commit();
    EXPECT_EQ(ile(u"SELECT COUNT(*) FROM DCzynn WHERE Nazwa = 'Za dużo'"_s), 0);
}

TEST_F(ChemicalKind, AChangedMeasurementDateRefreshesTheLimitsWithConsent) {
    czynnik(272);
    TSesjaPom& s = nowaSesja(QDate(2017, 5, 4));
    TPomCzynnikaChem& p = pomiar(s, 272);
    p.NDSZm = 40;
    // as the read-back of its panel remembers it
    kind().PoprzWersja = 3;
    kind().PoprzPomiar = kelm::framework::KluczPomiaru::Z(p);
    // The cases run in this order on the same measurement, so each starts from the limit the one
    // before it left. The last one keeps 62 because the third case set it.
    const struct {
        QDate data;
        kelm::ui::Answer odpowiedz; // Ok: no question expected
        bool wynik;
        float nds;
    } cases[] = {
        {QDate(2018, 8, 21), kelm::ui::Answer::Ok, true, 80},  // the same row: nothing asked
        {QDate(2019, 1, 1), kelm::ui::Answer::No, true, 80},   // refused: the limits and the version stay
        {QDate(2019, 1, 1), kelm::ui::Answer::Yes, true, 62},  // accepted
        {QDate(1999, 12, 31), kelm::ui::Answer::Ok, false, 62} // no row valid: the message, refused
    };
    for (const auto& c : cases) {
        kelm::test::PrompterGuard prompter;
        if (c.odpowiedz != kelm::ui::Answer::Ok)
            prompter->expect(kelm::ui::PromptKind::YesNo, c.odpowiedz, {},
                             u"Uaktualnić wartości dopuszczalne"_s);
        if (!c.wynik) prompter->expectWarning(u"Czynnik powinien być usunięty z sesji pomiarowej"_s);
        p.DataPom = kelm::core::toDateTime(c.data);
        // Set to 1 before each call, so a 3 afterwards can only be the remembered version put
        // back.
        p.Wersja = 1; // as a read-back after the date change would have set it
        // Answering No still returns true: the new date stands and only the limits stay old. False
        // comes back only when no dictionary row is valid on the date.
        EXPECT_EQ(kind().UaktWartDopPom(p), c.wynik) << c.data.toString().toStdString();
        EXPECT_EQ(p.NDSWz, c.nds) << c.data.toString().toStdString();
        EXPECT_EQ(p.Wersja, c.odpowiedz == kelm::ui::Answer::No || !c.wynik ? 3 : 1)
            << c.data.toString().toStdString();
    }
}

TEST_F(ChemicalKind, AnAgentLeavingASessionLowersTheOthersSum) {
    for (int id : {272, 343})
        czynnik(id);
    TSesjaPom& s = nowaSesja(QDate(2020, 5, 4));
    TPomCzynnikaChem& a = pomiar(s, 272);
    TPomCzynnikaChem& b = pomiar(s, 343);
    a.NDSZm = 31; // 0.5 of 62
    b.NDSZm = 9;  // 0.6 of 15
    // Both measurements carry the combined sum 0.5 + 0.6 = 1.1.
    a.NDSLaczKrot = b.NDSLaczKrot = 1.1f;
    ASSERT_TRUE(s.Zapisz(db()));
    kelm::db::Transaction tr(db());
    // The steps are asked for while the agent is still in the session, but run after its data are
    // removed and in the same transaction, so the removal and the new sum are committed together.
    auto kroki = FamilyRegistry::current().factorRemoving(s, a, tr);
    ASSERT_EQ(kroki.size(), 1u);
    s.DBRemoveDaneSesji(272, tr);
    kroki[0](tr);
    tr.commit();
    // 1.1 - 0.5 leaves 0.6, the agent's own share. The object in memory and the stored row are
    // both checked, since the step has to change both.
    EXPECT_FLOAT_EQ(b.NDSLaczKrot, 0.6f);
    EXPECT_EQ(b.OcenaM, 20);
    EXPECT_FLOAT_EQ(scalar(u"SELECT NDSLaczKrot FROM PCzChem WHERE IDCzynn = 343 AND IDSesjaPom = :S"_s,
                           {{u"S"_s, s.ID}})
                        .toFloat(),
                    0.6f);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM PCzChem WHERE IDCzynn = 272 AND IDSesjaPom = :S"_s, {{u"S"_s, s.ID}})
                  .toInt(),
              0);
}

} // namespace
