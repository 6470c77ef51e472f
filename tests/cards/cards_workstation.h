#pragma once
// A database copy with the noise and chemical families registered and one workstation
// "Szlifiernia" (no factors yet), the base of the workstation-card tests.

#include "core/access_rights.h"
#include "core/delphi.h"
#include "factors/chemical/agents/register.h"
#include "factors/noise/register.h"
#include "framework/measurement.h"
#include "framework/prevention.h"
#include "support/cut_texts.h"
#include "support/family_workstation.h"
#include "support/full_length.h"
#include "support/page_pdf.h"

namespace kelm::test {

class CardsWorkstation : public FamilyWorkstation {
protected:
    void registerFamily(framework::FamilyRegistry& Registry) override {
        noise::registerNoise(Registry);
        chemical::registerChemical(Registry);
    }
    // The kind of technical action recommended for a factor of the session.
    static void rodzajDzialania(framework::TSesjaPom& s, int IdCzynn, const QString& Rodzaj) {
        db::Transaction tr(db());
        for (framework::TZalecProfTech& z : s.DajProfilaktyke(tr).Zalecenia)
            if (z.DajIdCzynn() == IdCzynn) z.RodzDzial = Rodzaj;
        tr.commit();
    }
    // Every text of the pages printed whole, none over another text or through a rule.
    static void expectCaleTeksty(const std::vector<report::Page>& Strony, const std::string& Co) {
        pagePdf(Strony, QString::fromStdString(Co));
        EXPECT_TRUE(cutTexts(Strony).isEmpty()) << Co << " cut: " << cutTexts(Strony).join(u", ").toStdString();
        EXPECT_TRUE(crowdedTexts(Strony).isEmpty())
            << Co << " over each other: " << crowdedTexts(Strony).join(u", ").toStdString();
    }
    // The factors' names and codes at their columns' full length.
    static void pelneNazwyCzynnikow(std::initializer_list<int> Czynniki) {
        for (int id : Czynniki)
            exec(QStringLiteral("UPDATE DCzynn SET Nazwa = :N, Kod = :K WHERE Id = :Id"),
                 {{QStringLiteral("Id"), id}, {QStringLiteral("N"), fullLength(QStringLiteral("Czynnik %1").arg(id), 255)},
                  {QStringLiteral("K"), fullLength(QString::number(id), 20, u'-', true)}});
    }
    // A measurement's texts at their fields' full length, no next measurement.
    static void pelneTekstyPomiaru(framework::TGenPomCzynnika& p) {
        p.MiejscePom = fullLength(QStringLiteral("Hala"), 180);
        p.ZrodloZagr = fullLength(QStringLiteral("Szlifierka"), 160);
        p.Aparatura = fullLength(QStringLiteral("Miernik"), 100);
        p.OpisPracy = fullLength(QStringLiteral("Szlifowanie"), 200);
        p.KtoWykonal = fullLength(QStringLiteral("Jan Kowalski"), 50);
        p.NazwaLab = fullLength(QStringLiteral("Laboratorium"), 150);
        p.Uwagi = fullLength(QStringLiteral("Uwagi"), 200);
        p.TermNastBad = core::kNoFurtherMeasurement;
    }
    // Logs in a user whose rights are all 0 but those that Ustaw sets.
    static void zalogujZPrawami(const std::function<void(core::TPrawaDostepu&)>& Ustaw) {
        core::TPrawaDostepu::Wartosci w{};
        core::TPrawaDostepu p(w);
        Ustaw(p);
        core::ustawZalogowanegoUzytkownika(
            {1, QStringLiteral("test"), QStringLiteral("test"), std::make_shared<core::TPrawaDostepu>(p)});
    }
};

} // namespace kelm::test
