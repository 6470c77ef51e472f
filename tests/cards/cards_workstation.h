#pragma once
// A database copy with the noise and chemical families registered and one workstation
// "Szlifiernia" (no factors yet), the base of the workstation-card tests.

#include "core/access_rights.h"
#include "factors/chemical/agents/register.h"
#include "factors/noise/register.h"
#include "framework/prevention.h"
#include "support/cut_texts.h"
#include "support/family_workstation.h"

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
        EXPECT_TRUE(cutTexts(Strony).isEmpty()) << Co << " cut: " << cutTexts(Strony).join(u", ").toStdString();
        EXPECT_TRUE(crowdedTexts(Strony).isEmpty())
            << Co << " over each other: " << crowdedTexts(Strony).join(u", ").toStdString();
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
