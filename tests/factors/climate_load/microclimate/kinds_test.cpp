// The microclimate kinds on a database copy: new measurements by the session date, storage
// through the column maps (one row per session and factor, every value bound, flags as T/N),
// reading one measurement from another session, copying, and the workstation's factor rows.

#include "factors/climate_load/microclimate/kinds.h"
#include "factors/climate_load/microclimate/microclimate_workstation.h"
#include "framework/factor_manager.h"
#include "support/printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::framework;
using namespace kelm::climate_load;

namespace {

// Fixture that reaches the measurements through their static IdCzynnika and then casts to the
// concrete class, so a test names only the type it wants.
class MicroclimateKinds : public kelm::test::MicroclimateWorkstation {
protected:
    // Throws both when the session has no measurement with that id and when the object is of
    // another class, since dynamic_cast gives null in either case. The reference points at the
    // session's own object, not a copy.
    template <class P> static P& pomiar(TSesjaPom& s) {
        auto* p = dynamic_cast<P*>(s.ZnajdzPomiar(P::IdCzynnika));
        if (!p) throw std::runtime_error("no measurement");
        return *p;
    }
    // The session's measurement read again from the database.
    template <class P> P& wczytany() {
        // Without the reset the checks could pass on objects still in memory. Each call drops the
        // workstation again, so finish with one result before loading the next.
        stanowisko.reset();
        TSesjaPom& s = *st().DajSesje().object(0);
        kelm::db::Transaction tr(db());
        // The list is loaded here for its effect on the session; pomiar then looks the measurement
        // up in it.
        s.DajListePom(tr);
        return pomiar<P>(s);
    }
    // The cast is to a reference, so a kind of the wrong class throws std::bad_cast.
    template <class K> static K& kind(int type) {
        return dynamic_cast<K&>(*ZarzadcaCzynnikow().DajCzynnik(type));
    }
};

TEST_F(MicroclimateKinds, NewMeasurementsGroupsAndMissingCards) {
    TSesjaPom& s = nowaSesja(QDate(2010, 5, 1));
    const auto& h = pomiar<TPomCzynMKlimGrc>(s);
    EXPECT_EQ((std::tuple{h.Mtbl, h.OdczRuch, h.OsZaaklim, h.WartZm, h.WartDop}),
              (std::tuple{1, false, false, 0.f, 29.f}));
    const auto& z = pomiar<TPomCzynMKLimZimny>(s);
    // The session date picks the cold version: 2010 gives version 2 with reference 1200, while the
    // 2014 session further down gives version 3 with -24.
    EXPECT_EQ(z.Wersja, 2);
    EXPECT_EQ(z.WartDop, 1200.f);
    EXPECT_EQ(z.DajWersjeKarty(), 2);
    const struct {
        int type;
        int id;
        const char16_t* grupa;
    } grupy[] = {{44, 50001, u"Fizyczne"}, {45, 50002, u"Fizyczne"}, {50, 50007, u"Uciążliwe"}};
    for (const auto& g : grupy) {
        // Declared inside the loop so that a kind that sets no group cannot pass on the previous
        // one's text.
        QString grupa;
        ZarzadcaCzynnikow().DajCzynnik(g.type)->DajGrupeCzynn(*s.ZnajdzPomiar(g.id)->SpecCzynnik, grupa);
        EXPECT_EQ(grupa, QString::fromUtf16(g.grupa));
        EXPECT_FALSE(FamilyRegistry::current().isStandIn(g.type));
    }
    // The card editors and printouts come with their own windows.
    QStringList braki = FamilyRegistry::current().checkCompleteness();
    // Sorted so the failure message lists the gaps in a stable order.
    braki.sort();
    EXPECT_EQ(braki.size(), 0) << braki.join(u'\n').toStdString();
}

TEST_F(MicroclimateKinds, SavedTwiceOneRowEachAndEveryValueReadsBack) {
    TSesjaPom& s = nowaSesja(QDate(2014, 2, 3));
    auto& h = pomiar<TPomCzynMKlimGrc>(s);
    h.Mtbl = 3;
    h.OdczRuch = true;
    h.OsZaaklim = true;
    h.WartZm = 27.5f;
    h.WartDop = 26;
    auto& z = pomiar<TPomCzynMKLimZimny>(s);
    z.PracaNaZewn = 1;
    z.ICLr = 1.5f;
    z.IREQMin = 1.8f;
    z.IREQn = 2.4f;
    z.WartZm = -30;
    // The quote would end an SQL literal and the dashes would comment out the rest, so this text
    // survives only as a bound value.
    z.DozwCzas = u"Eksp. ciągła'; --"_s;
    auto& u = pomiar<TPomCzynMKLimUmiar>(s);
    u.WartZmPMV = -0.75f;
    u.WartZmPPD = 16.8f;
    ASSERT_TRUE(s.Zapisz(db()));
    // The second save must update the existing rows; inserting again would make the counts below
    // 2.
    ASSERT_TRUE(s.Zapisz(db()));
    // The join also checks the key: a row stored under another ID or factor would count as 0.
    // Table names cannot be bound, so they come from this fixed list.
    for (const char16_t* tabela : {u"PMKlmGrc", u"PMKlmZim", u"PMKlmUmiar"})
        EXPECT_EQ(
            scalar(
                u"SELECT COUNT(*) FROM "_s + QString::fromUtf16(tabela) +
                    u" t JOIN PCzynSes p ON p.ID = t.Id AND p.IDCzynn = t.IdCzynn WHERE t.IdSesjaPom = :S"_s,
                {{u"S"_s, s.ID}})
                .toInt(),
            1)
            << "one row keyed by the measurement's PCzynSes ID: " << QString::fromUtf16(tabela).toStdString();
    EXPECT_EQ(scalar(u"SELECT OdczRuch || OsZaaklim FROM PMKlmGrc"_s).toString(), u"TT"_s);

    const auto& wh = wczytany<TPomCzynMKlimGrc>();
    EXPECT_EQ((std::tuple{wh.Mtbl, wh.OdczRuch, wh.OsZaaklim, wh.WartZm, wh.WartDop}),
              (std::tuple{3, true, true, 27.5f, 26.f}));
    const auto& wz = wczytany<TPomCzynMKLimZimny>();
    // Wersja and WartDop are not assigned in this test. Values such as 1.8f have no exact binary
    // form, so exact equality also requires that storage loses no float precision.
    EXPECT_EQ((std::tuple{wz.Wersja, wz.PracaNaZewn, wz.WartZm, wz.WartDop, wz.ICLr, wz.IREQMin, wz.IREQn}),
              (std::tuple{3, 1, -30.f, -24.f, 1.5f, 1.8f, 2.4f}));
    EXPECT_EQ(wz.DozwCzas, u"Eksp. ciągła'; --"_s) << "the text is bound, never pasted into the statement";
    const auto& wu = wczytany<TPomCzynMKLimUmiar>();
    EXPECT_EQ(wu.WartZmPMV, -0.75f);
    EXPECT_EQ(wu.WartZmPPD, 16.8f);
}

TEST_F(MicroclimateKinds, ReadingFromAnotherSession) {
    TSesjaPom& s = nowaSesja(QDate(2014, 2, 3));
    // Saved first so that the UPDATE in the loop has a row to change.
    ASSERT_TRUE(s.Zapisz(db()));
    const int idSesji = s.ID;
    kelm::db::Transaction tr(db());
    // A hot row whose reference reads as 0 is not taken; otherwise the reference as a whole number.
    const struct {
        float wartDop;
        float oczekiwana;
        // For 0.4 the whole row is skipped: WartDop stays 29 and WartZm stays 0 although 31 is
        // stored. For 25.0 both stored values arrive.
        float wartZm;
    } hot[] = {{0.4f, 29, 0}, {25.0f, 25, 31}};
    auto& h = pomiar<TPomCzynMKlimGrc>(s);
    for (const auto& c : hot) {
        exec(u"UPDATE PMKlmGrc SET WartDop = :D, WartZm = 31, Mtbl = 4"_s, {{u"D"_s, c.wartDop}});
        // Puts the data part back to a new measurement's values, so each case starts alike and an
        // untouched object can be recognised.
        static_cast<DaneMKlimGrc&>(h) = {1, false, false, 0, 29};
        kind<TCzynnikMKlimGrc>(44).DBReadDanePom(idSesji, h, tr);
        EXPECT_EQ(h.WartDop, c.oczekiwana) << c.wartDop;
        EXPECT_EQ(h.WartZm, c.wartZm) << c.wartDop;
    }
    // Without a stored row the cold and moderate values become 0.
    auto& z = pomiar<TPomCzynMKLimZimny>(s);
    // A leftover value, so the empty string expected below proves that the read clears the field.
    z.DozwCzas = u"530"_s;
    kind<TCzynnikMKlimZimny>(45).DBReadDanePom(idSesji + 1000, z, tr);
    EXPECT_EQ((std::tuple{z.Wersja, z.WartDop, z.DozwCzas}), (std::tuple{0, 0.f, QString()}));
    EXPECT_EQ(z.DajWynikPom(), QString());
    auto& u = pomiar<TPomCzynMKLimUmiar>(s);
    u.WartZmPMV = 1;
    kind<TCzynnikMKlimUmiar>(50).DBReadDanePom(idSesji + 1000, u, tr);
    EXPECT_EQ(u.WartZmPMV, 0.f);
}

TEST_F(MicroclimateKinds, ColdCopyOfAVersion1MeasurementMeansOutdoorWork) {
    const struct {
        // From version 1 to 3 the flag turns from 0 to 1; from 1 to 1 and from 2 to 3 it stays 0,
        // and from 3 to 3 the source's 1 is copied.
        int zrodlo, cel, zewn, oczekiwane;
    } cases[] = {{1, 3, 0, 1}, {1, 1, 0, 0}, {2, 3, 0, 0}, {3, 3, 1, 1}};
    for (const auto& c : cases) {
        TPomCzynMKLimZimny z(nullptr, nullptr), p(nullptr, nullptr);
        z.Wersja = c.zrodlo;
        z.PracaNaZewn = c.zewn;
        z.WartZm = 1500;
        p.Wersja = c.cel;
        kind<TCzynnikMKlimZimny>(45).KopiujPom(z, p);
        EXPECT_EQ(p.PracaNaZewn, c.oczekiwane) << c.zrodlo << "->" << c.cel;
        // The copy takes over the source's version, so the target's own version counts only while
        // the copy is being made.
        EXPECT_EQ(p.Wersja, c.zrodlo);
        EXPECT_EQ(p.WartZm, 1500.f);
    }
}

TEST_F(MicroclimateKinds, MultiplesOfTheDecidingCriterion) {
    TPomCzynMKLimZimny z(nullptr, nullptr);
    z.Wersja = 2;
    z.WartDop = 1200;
    z.ICLr = 1.5f;
    z.IREQMin = 1.8f;
    z.IREQn = 2.4f;
    z.MaxMinKrotn = 1;
    z.ObliczKrotn();
    // 1.5 / 1.8 is about 0.833, so the divisor is IREQMin and not IREQn.
    EXPECT_FLOAT_EQ(z.WYB_M, 1.5f / 1.8f);
    EXPECT_EQ(z.MaxMinKrotn, 1);
    EXPECT_EQ(z.DajKrotn(), 30.f);
    // The same object goes on with ICLr above both IREQ values and outdoor work switched on; 1500
    // / 1200 then gives 1.25.
    z.ICLr = 3;
    z.PracaNaZewn = 1;
    z.WartZm = 1500;
    z.ObliczKrotn();
    EXPECT_FLOAT_EQ(z.MAKS_KC, 1.25f);
    EXPECT_EQ(z.MaxMinKrotn, 0) << "the outdoor criterion decides now";
    TPomCzynMKlimGrc h(nullptr, nullptr);
    h.WartZm = 25;
    h.ObliczKrotn();
    // WartDop is not assigned here, so the divisor 29 is the one a newly built object carries.
    EXPECT_FLOAT_EQ(h.WYB_ML, 25.f / 29.f);
    EXPECT_FLOAT_EQ(h.DajMaxKrotnGrup(1, 0, 0, 0), 25.f / 29.f);
}

} // namespace
