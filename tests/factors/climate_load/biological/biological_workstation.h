#pragma once
// A database copy with the biological kind registered, one workstation "Hala" (without factors
// until a test puts them on), and a known set of agents in place of the sample ones:
//   3005        fixed ratings
//   3900        bacteria, group 3, may be lowered, marking "T"
//   3901        viruses, group 2, may be lowered, predefined
//   3902        fungi, group 2 up to 2009, from 2010 group 4 that may be lowered (two rows)
//   3903        no parameters at all
//   3904        parasites, group 1, predefined
//   3905        other, group 2, valid from 2005-05-26 only

#include "factors/climate_load/biological/register.h"
#include "support/family_workstation.h"

namespace kelm::test {

class BiologicalWorkstation : public FamilyWorkstation {
protected:
    void registerFamily(framework::FamilyRegistry& Registry) override {
        climate_load::registerBiological(Registry);
    }
    void SetUp() override {
        FamilyWorkstation::SetUp();
        exec(QStringLiteral("DELETE FROM DParBiol"));
        exec(QStringLiteral("UPDATE DCzynn SET Typ = 0 WHERE ID BETWEEN 3000 AND 3998"));
        const struct {
            int id, typ;
            const char16_t* nazwa;
        } agenci[] = {{3005, 0, u"Agent stały 3005"},     {3900, 0, u"Bakteria obniżalna"},
                      {3901, 1, u"Wirus grupy 2"},        {3902, 0, u"Grzyb dwa okresy"},
                      {3903, 0, u"Agent bez parametrów"}, {3904, 1, u"Pasożyt grupy 1"},
                      {3905, 0, u"Pozostały od 2005"}};
        for (const auto& a : agenci)
            exec(QStringLiteral(
                     "UPDATE OR INSERT INTO DCzynn (ID, Nazwa, Kod, NazwaKlasy, IdGrupy, GrupaDostep, "
                     "Typ, NazwaUzup) VALUES (:Id, :N, :Kod, 'TCzynnikBiol', 30, 'PBiol', :Typ, '') "
                     "MATCHING (ID)"),
                 {{QStringLiteral("Id"), a.id},
                  {QStringLiteral("N"), QString::fromUtf16(a.nazwa)},
                  {QStringLiteral("Kod"), QStringLiteral("K%1").arg(a.id)},
                  {QStringLiteral("Typ"), a.typ}});
        const struct {
            int id, grupa, uszcz;
            const char16_t* ozn;
            int rodzaj;
            QDate od, do_;
        } parametry[] = {
            {3005, 3, 0, u"", 2, {1999, 12, 31}, {2100, 1, 1}},
            {3900, 3, 1, u"T", 1, {1999, 12, 31}, {2100, 1, 1}},
            {3901, 2, 1, u"", 2, {1999, 12, 31}, {2100, 1, 1}},
            {3902, 2, 0, u"A", 4, {1999, 12, 31}, {2010, 1, 1}},
            {3902, 4, 1, u"A", 4, {2010, 1, 1}, {2100, 1, 1}},
            {3904, 1, 0, u"", 3, {1999, 12, 31}, {2100, 1, 1}},
            {3905, 2, 0, u"", 5, {2005, 5, 26}, {2100, 1, 1}},
        };
        for (const auto& p : parametry)
            exec(QStringLiteral(
                     "INSERT INTO DParBiol (IDCzBiol, GrZagr, UszczGrZagr, OznDod, TypCzynnika, DataWpr, "
                     "DataObow) VALUES (:Id, :G, :U, :O, :T, :Od, :Do)"),
                 {{QStringLiteral("Id"), p.id},
                  {QStringLiteral("G"), p.grupa},
                  {QStringLiteral("U"), p.uszcz},
                  {QStringLiteral("O"), QString::fromUtf16(p.ozn)},
                  {QStringLiteral("T"), p.rodzaj},
                  {QStringLiteral("Od"), p.od},
                  {QStringLiteral("Do"), p.do_}});
    }
    static int typ(int id) {
        return scalar(QStringLiteral("SELECT Typ FROM DCzynn WHERE ID = :Id"), {{QStringLiteral("Id"), id}})
            .toInt();
    }
};

} // namespace kelm::test
