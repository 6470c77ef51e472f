// The criteria of the low-voltage variants read from a database copy: the sample reference rows
// give every variant its criteria with the parameters where the engine takes them from, and a
// variant's table keeps its first 12 rows in the order of the criterion numbers.

#include "factors/electrical/lowvoltage/criteria_reader.h"

#include "core/database_connection.h"
#include "factors/electrical/rules/low_voltage_test_support.h"
#include "factors/electrical/rules/low_voltage_engine.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "support/printers.h"
#include "support/test_db.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::electrical;
using namespace kelm::electrical::test;

namespace {

QStringList symbole(const KryteriumPradNis& k) {
    QStringList s = k.NazwyPar.split(u'/');
    if (!s.isEmpty() && s.last().isEmpty()) s.removeLast();
    return s;
}

constexpr double kWpisana = 7.5;

// The parameters after the setup of variant v with the answers, all entered as 7.5.
std::array<double, kParametrow> poUstawieniu(int v, const std::vector<quint8>& Odp) {
    SilnikPradNis s;
    for (const QString& n : NazwyParametrow())
        *s.Parametr(n) = kWpisana;
    ustawDane(s, v, {});
    EXPECT_TRUE(s.UstawParWariantu(v, Odp));
    std::array<double, kParametrow> p{};
    for (int i = 0; i < kParametrow; ++i)
        p[std::size_t(i)] = *s.Parametr(NazwyParametrow().at(i));
    return p;
}

} // namespace

class LowVoltageCriteriaReader : public testing::Test {
protected:
    static void SetUpTestSuite() {
        kelm::core::setDatabaseForTests(kelm::test::openTestDatabase(kelm::test::templateDatabaseCopy()));
    }
    static void TearDownTestSuite() { kelm::core::resetDatabase(); }
};

TEST_F(LowVoltageCriteriaReader, SampleCriteriaOfEveryVariant) {
    for (int v : wszystkieWarianty()) {
        SCOPED_TRACE(v);
        const QList<KryteriumPradNis> kryteria = CzytajKrytWariantu(v);
        const int c = DajLiczbyWariantu(v)->c;
        ASSERT_EQ(kryteria.size(), c);
        for (int k = 1; k <= c; ++k) {
            const KryteriumPradNis& kr = kryteria.at(k - 1);
            SCOPED_TRACE(kr.Kryterium.toStdString());
            EXPECT_EQ(std::abs(kr.IdKryterium), k);
            EXPECT_TRUE(kr.Kryterium.endsWith(u"(przykład)"_s));
            const QStringList s = symbole(kr);
            EXPECT_EQ(std::abs(kr.IlPar), s.size());
            for (const QString& n : s)
                EXPECT_TRUE(NazwyParametrow().contains(n)) << n.toStdString();
        }

        // A parameter whose default the setup writes when criterion k alone is not fulfilled
        // (and keeps with every criterion fulfilled) is a parameter of criterion k.
        const std::vector<quint8> wszystkie(std::size_t(c), 1);
        const auto spelnione = poUstawieniu(v, wszystkie);
        for (int k = 1; k <= c; ++k) {
            std::vector<quint8> bez = wszystkie;
            bez[std::size_t(k - 1)] = 0;
            const auto p = poUstawieniu(v, bez);
            for (int i = 0; i < kParametrow; ++i) {
                if (spelnione[std::size_t(i)] == kWpisana && p[std::size_t(i)] != kWpisana) {
                    EXPECT_TRUE(symbole(kryteria.at(k - 1)).contains(NazwyParametrow().at(i)))
                        << "criterion " << k << " " << NazwyParametrow().at(i).toStdString();
                }
            }
        }

        // Up and Lwy have no default: where the computation needs them they are on a criterion
        // whose fields are always shown.
        SilnikPradNis bezUp = zrodlo(v, wszystkie);
        bezUp.Up = 0;
        bool czytaUp = false;
        try {
            bezUp.PrzeliczKryt();
        } catch (const EBladObliczenPradNis&) {
            czytaUp = true;
        }
        for (const QString& n : {u"Up"_s, u"Lwy"_s}) {
            const bool potrzebny = n == u"Up"_s ? czytaUp : v > 200;
            int ile = 0;
            for (const auto& kr : kryteria) {
                if (!symbole(kr).contains(n)) continue;
                ++ile;
                EXPECT_LT(kr.IlPar, 0) << n.toStdString();
            }
            EXPECT_EQ(ile, potrzebny ? 1 : 0) << n.toStdString();
        }
    }
}

TEST_F(LowVoltageCriteriaReader, AtMostTwelveRowsByCriterionNumber) {
    kelm::db::Transaction tr(kelm::core::DajBazeDanych());
    for (int id : {-3, -2, 1, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13})
        kelm::db::Query(tr, u"INSERT INTO KWPradNis (IDWariantu, IdKryterium, Kryterium, IlPar, NazwyPar)"
                            u" VALUES (99, :Id, :Kryterium, 1, 'Tk1/')"_s)
            .bind(u"Id"_s, id)
            .bind(u"Kryterium"_s, QString(u"Kryterium "_s + QString::number(id)))
            .exec();
    const QList<KryteriumPradNis> kryteria = CzytajKrytWariantu(tr, 99);
    QList<int> numery;
    for (const auto& k : kryteria) {
        numery.append(k.IdKryterium);
        EXPECT_EQ(k.Kryterium, u"Kryterium "_s + QString::number(k.IdKryterium));
        EXPECT_EQ(k.IlPar, 1);
        EXPECT_EQ(k.NazwyPar, u"Tk1/"_s);
    }
    EXPECT_EQ(numery, (QList<int>{1, -2, -3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_TRUE(CzytajKrytWariantu(tr, 35).isEmpty());
}
