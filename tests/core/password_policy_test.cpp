// The password rules and the access rights without a database: the policy test of a password's
// characters, the 30-day expiry, the reasons for a change, the stored hash form, and the factor
// group keys of TPrawaDostepu.

#include "core/access_rights.h"
#include "core/password_policy.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm;
using core::OcenaHasla;

// The length is tested first, then the classes: a lower-case letter, an upper-case letter, and a
// digit or special character. "ab1DEF!" has all the classes but only seven characters, so the
// result is ZaKrotkie.
TEST(PasswordPolicy, ClassesOfCharacters) {
    struct Case {
        QString password;
        OcenaHasla expected;
        const char* why;
    };
    // The first five rows differ only in the eighth character, so the result depends on that one
    // alone. A Polish letter stands in for the digit or punctuation, whatever its case.
    const Case cases[] = {
        {u"abcdEFGH"_s, OcenaHasla::BrakZestawuZnakow, "eight Latin letters, mixed case"},
        {u"abcdEFG1"_s, OcenaHasla::Zgodne, "one letter replaced by a digit"},
        {u"abcdEFG."_s, OcenaHasla::Zgodne, "one letter replaced by punctuation"},
        {u"abcdEFGą"_s, OcenaHasla::Zgodne, "a Polish letter counts as special"},
        {u"abcdEFGŁ"_s, OcenaHasla::Zgodne, "an upper-case Polish letter too"},
        {u"ABCDEFG1"_s, OcenaHasla::BrakZestawuZnakow, "no lower-case letter"},
        {u"abcdefg1"_s, OcenaHasla::BrakZestawuZnakow, "no upper-case letter"},
        {u"ab1DEF!"_s, OcenaHasla::ZaKrotkie, "seven characters, all classes"},
        {u""_s, OcenaHasla::ZaKrotkie, "empty"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::OcenHaslo(c.password), c.expected) << c.why;
}

// "abcdefg" also lacks an upper-case letter and a digit, yet a single message must appear: a
// password that is too short is not tested further for the user.
TEST(PasswordPolicy, SevenCharactersShowOnlyTheLengthMessage) {
    test::PrompterGuard g;
    g->expectMessage(u"Hasło musi się składać z minimum 8 znaków."_s);
    EXPECT_FALSE(core::SprawdzPolitykeHasla(u"abcdefg"_s, true));
    EXPECT_EQ(g->calls.size(), 1);
}

TEST(PasswordPolicy, MissingClassShowsTheSetMessage) {
    test::PrompterGuard g;
    // No text is given here; the recorded call is compared below instead.
    g->expectMessage();
    EXPECT_FALSE(core::SprawdzPolitykeHasla(u"abcdEFGH"_s, true));
    EXPECT_EQ(g->calls.at(0).text,
              u"Hasło niezgodne z wdrożoną polityką bezpieczeństwa, gdyż nie zawiera:\r\n"
              u"małych liter i dużych liter oraz cyfr lub znaków specjalnych\r\n"_s);
    // Without ShowMessages nothing is shown.
    EXPECT_FALSE(core::SprawdzPolitykeHasla(u"abcdEFGH"_s, false));
    EXPECT_TRUE(core::SprawdzPolitykeHasla(u"abcdEFG1"_s, true));
}

TEST(PasswordPolicy, ExpiresAfterThirtyDays) {
    const QDate changed(2024, 3, 1); // a date without time
    struct Case {
        QDateTime now;
        bool expired;
    };
    // The limit is counted from the start of the day of the change: 1 March 00:00 plus 30 days is
    // 31 March 00:00. That moment itself is still valid, and one second later the password has
    // expired.
    const Case cases[] = {
        {QDateTime(QDate(2024, 3, 30), QTime(23, 59, 59)), false},
        {QDateTime(QDate(2024, 3, 31), QTime(0, 0, 0)), false}, // exactly 30 days
        {QDateTime(QDate(2024, 3, 31), QTime(0, 0, 1)), true},
        {QDateTime(QDate(2024, 3, 31), QTime(9, 0, 0)), true},
        {QDateTime(QDate(2024, 4, 15), QTime(9, 0, 0)), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::HasloWygaslo(changed, c.now), c.expired) << c.now.toString(Qt::ISODate).toStdString();
}

TEST(PasswordPolicy, ReasonsForAChange) {
    // At this time a change on 1 March is 30 days and 10 hours old, so expired, and one on 2 March
    // is 29 days and 10 hours old, so still valid.
    const QDateTime now(QDate(2024, 3, 31), QTime(10, 0));
    const QString weak = u"abcdEFGH"_s;
    const QString good = u"abcdEFG1"_s;
    // A null date of change stands for a password set by the administrator. It gives this reason
    // alone, without the one about expiry.
    EXPECT_EQ(core::PowodyZmianyHasla(QDate(), now, &good),
              u"- hasło było ustawione przez administratora systemu\n\r"_s);
    EXPECT_EQ(core::PowodyZmianyHasla(QDate(2024, 3, 1), now, &good), u"- wygasła ważność hasła\n\r"_s);
    EXPECT_EQ(core::PowodyZmianyHasla(QDate(2024, 3, 2), now, &good), QString());
    // Reasons add up in a fixed order, expiry before the missing characters, and each part ends
    // with \n\r, in that order of the two characters.
    EXPECT_EQ(core::PowodyZmianyHasla(QDate(2024, 3, 1), now, &weak),
              u"- wygasła ważność hasła\n\r- hasło nie zawiera zestawu wymaganych znaków\n\r"
              u" (małe, duże litery oraz cyfry lub znaki specjalne)\n\r"_s);
    // The automatic login has no typed password: only the date counts.
    EXPECT_EQ(core::PowodyZmianyHasla(QDate(2024, 3, 2), now, nullptr), QString());
    // The reasons are appended to a fixed introduction; text that follows them is not checked
    // here.
    EXPECT_TRUE(
        core::komunikatZmianyHasla(u"- x\n\r"_s)
            .startsWith(u"Uwaga!\r\nZgodnie z wdrożoną polityką bezpieczeństwa wymagana jest zmiana hasła "
                        u"przez użytkownika, gdyż: \n\r- x"_s));
}

TEST(PasswordPolicy, StoredFormIsArgon2id) {
    const QString hash = core::SkrotHasla(u"Nowe1Haslo"_s, core::SilaSkrotu::Minimalna);
    // The encoded Argon2 form carries its parameters and salt, which is why the check below needs
    // only this string and the password.
    EXPECT_TRUE(hash.startsWith(u"$argon2id$"_s)) << hash.toStdString();
    EXPECT_FALSE(hash.contains(u"Nowe1Haslo"_s));
    EXPECT_TRUE(core::HasloZgodneZeSkrotem(hash, u"Nowe1Haslo"_s));
    EXPECT_FALSE(core::HasloZgodneZeSkrotem(hash, u"nowe1haslo"_s));
    // Two hashes of one password differ (random salt); a plain or empty stored value never matches.
    EXPECT_NE(core::SkrotHasla(u"Nowe1Haslo"_s, core::SilaSkrotu::Minimalna), hash);
    // Both arguments are equal in these two calls, so a plain text comparison would accept them.
    EXPECT_FALSE(core::HasloZgodneZeSkrotem(u"Nowe1Haslo"_s, u"Nowe1Haslo"_s));
    EXPECT_FALSE(core::HasloZgodneZeSkrotem(QString(), QString()));
}

TEST(AccessRights, FactorGroupKeys) {
    // Every right gets a distinct value: its position in the column list plus 100.
    core::TPrawaDostepu::Wartosci values{};
    // Distinct values expose swapped fields: a right read from the wrong column shows that
    // column's number.
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = int(i) + 100;
    const core::TPrawaDostepu prawa(values);
    ASSERT_EQ(core::TPrawaDostepu::NazwyKolumn().size(), 68);
    // First and last column: with 68 columns the positions run from 0 to 67, so the values run
    // from 100 to 167.
    EXPECT_EQ(prawa.AZAKL, 100);
    EXPECT_EQ(prawa.RRiskScore, 167);
    EXPECT_EQ(prawa.wartosci(), values);

    struct Case {
        QString key;
        QString column; // the right the key stands for; empty: none (0)
    };
    // The first sixteen keys match their column apart from upper and lower case; PWlasny and
    // PPolicja lead to columns with other names. Keys are case-sensitive, so "pchem" and "PCHEM"
    // give 0, as do an unknown and an empty key.
    const Case cases[] = {
        {u"PChem"_s, u"PCHEM"_s},
        {u"PPyly"_s, u"PPYLY"_s},
        {u"PBiol"_s, u"PBIOL"_s},
        {u"PHalas"_s, u"PHALAS"_s},
        {u"POswietl"_s, u"POSWIETL"_s},
        {u"PDrgan"_s, u"PDRGAN"_s},
        {u"PPromien"_s, u"PPROMIEN"_s},
        {u"PElektrom"_s, u"PELEKTROM"_s},
        {u"PMikrokl"_s, u"PMIKROKL"_s},
        {u"PMech"_s, u"PMECH"_s},
        {u"PWybPoz"_s, u"PWYBPOZ"_s},
        {u"PObcStat"_s, u"POBCSTAT"_s},
        {u"PMonotyp"_s, u"PMONOTYP"_s},
        {u"PWysFiz"_s, u"PWYSFIZ"_s},
        {u"PObcPsych"_s, u"POBCPSYCH"_s},
        {u"PPrad"_s, u"PPRAD"_s},
        {u"PWlasny"_s, u"PWlasneCzynn"_s},
        {u"PPolicja"_s, u"POper"_s},
        {u"pchem"_s, {}},
        {u"PCHEM"_s, {}},
        {u"PSesja"_s, {}},
        {u""_s, {}},
    };
    for (const Case& c : cases) {
        // A column name missing from the list gives indexOf -1 and so an expected 99, a value that
        // no right has here; a typing error in the table therefore fails.
        const int expected =
            c.column.isEmpty() ? 0 : 100 + int(core::TPrawaDostepu::NazwyKolumn().indexOf(c.column));
        EXPECT_EQ(prawa.DajPrawoCzynnika(c.key), expected) << c.key.toStdString();
    }
    // Checked against the fields directly, without the column list that the loop relies on.
    EXPECT_EQ(prawa.DajPrawoCzynnika(u"PPolicja"_s), prawa.POper);
    EXPECT_EQ(prawa.DajPrawoCzynnika(u"PWlasny"_s), prawa.PWlasneCzynn);
}

TEST(AccessRights, NobodyLoggedInHasNoRights) {
    // The logged-in user is global, so one left by an earlier test has to be cleared first.
    core::resetZalogowanegoUzytkownika();
    EXPECT_FALSE(core::czyZalogowany());
    EXPECT_EQ(core::Prawa().BAdmin, core::pdBrak);
    EXPECT_EQ(core::IdUzytkownika(), 0);

    core::TPrawaDostepu::Wartosci values{};
    // All rights get the same value, different from pdBrak, so the PCHEM check below shows that
    // the rights come from the user just set.
    values.fill(core::pdOdczyt);
    core::ustawZalogowanegoUzytkownika(
        {7, u"jan"_s, u"jan (Jan Kowalski)"_s, std::make_shared<const core::TPrawaDostepu>(values)});
    EXPECT_TRUE(core::czyZalogowany());
    EXPECT_EQ(core::Prawa().PCHEM, core::pdOdczyt);
    EXPECT_EQ(core::OpisUzytkownika(), u"jan (Jan Kowalski)"_s);
    // Logs the user out again for later tests. The checks above are EXPECT, so this line is
    // reached even when one of them fails.
    core::resetZalogowanegoUzytkownika();
    EXPECT_FALSE(core::czyZalogowany());
}
