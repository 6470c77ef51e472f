// Main-window rules without the window: tree images and the buttons the rights switch off.

#include "core/access_rights.h"
#include "registry/main_window_rules.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::registry;

namespace {

TEST(MainWindowRules, TreeImages) {
    const struct {
        bool children, expanded;
        int type, risk, image;
    } cases[] = {
        {true, false, 0, 0, 0},   {true, true, 1, 30, 1},  {false, false, 0, 30, 1}, {false, false, 1, 0, 2},
        {false, false, 1, 10, 3}, {false, false, 1, 20, 4}, {false, false, 1, 30, 5}, {false, false, 1, 40, 6},
        {false, false, 1, -1, 2},  // no grade yet
        {false, false, 1, 14, 3},  {false, false, 1, 15, 4}, // 1.5 -> 2 (half to even)
        {false, false, 1, 25, 4},  // 2.5 -> 2
        {false, false, 1, 50, -1}, // beyond the image list
    };
    for (const auto& c : cases)
        EXPECT_EQ(IndeksObrazka(c.children, c.expanded, c.type, c.risk), c.image)
            << c.children << c.expanded << " type " << c.type << " risk " << c.risk;
}

TEST(MainWindowRules, ButtonsSwitchedOffByRights) {
    using kelm::core::TPrawaDostepu;
    TPrawaDostepu none;
    EXPECT_EQ(PrzyciskiWylaczonePrzezPrawa(none),
              (QStringList{u"bCzynniki"_s, u"bKartBezp"_s, u"bSwiadczenia"_s, u"bbOsPromJon"_s, u"bNowaSesja"_s,
                           u"bUsunSesje"_s, u"bAktualSesje"_s, u"miZmienSes"_s, u"bDanePomiarowe"_s,
                           u"bOgraniczanieRyzyka"_s, u"bWydruki"_s, u"bDodOper"_s}));
    // Renaming a session stores it: a read-only session right has no way to it.
    TPrawaDostepu readOnly;
    readOnly.PSESJA = kelm::core::pdOdczyt;
    EXPECT_TRUE(PrzyciskiWylaczonePrzezPrawa(readOnly).contains(u"miZmienSes"_s));
    EXPECT_FALSE(PrzyciskiWylaczonePrzezPrawa(readOnly).contains(u"bNowaSesja"_s));
    // The dose registry is viewed with a read-only right on ionizing radiation.
    readOnly.PPROMIEN = kelm::core::pdOdczyt;
    EXPECT_FALSE(PrzyciskiWylaczonePrzezPrawa(readOnly).contains(u"bbOsPromJon"_s));

    // One right of a group is enough for its button.
    const struct {
        int TPrawaDostepu::*right;
        const char16_t* button;
    } oneOfGroup[] = {
        {&TPrawaDostepu::POper, u"bDanePomiarowe"},     {&TPrawaDostepu::RWlasneCzynn, u"bDanePomiarowe"},
        {&TPrawaDostepu::PPROFORG, u"bOgraniczanieRyzyka"}, {&TPrawaDostepu::WZESTZBPOM, u"bWydruki"},
        {&TPrawaDostepu::RDODCZYNCHEM, u"bDodOper"},    {&TPrawaDostepu::PSESJA, u"bUsunSesje"},
        {&TPrawaDostepu::ACZYNSTAN, u"bCzynniki"},
    };
    for (const auto& c : oneOfGroup) {
        TPrawaDostepu p;
        p.*c.right = 1;
        EXPECT_FALSE(PrzyciskiWylaczonePrzezPrawa(p).contains(QString::fromUtf16(c.button)))
            << QString::fromUtf16(c.button).toStdString();
    }
    TPrawaDostepu card;
    card.WKARTABEZP = 2;
    const QStringList off = PrzyciskiWylaczonePrzezPrawa(card);
    EXPECT_FALSE(off.contains(u"bKartBezp"_s));
    EXPECT_FALSE(off.contains(u"bWydruki"_s)) << "the card right also opens the printouts";
    EXPECT_TRUE(off.contains(u"bSwiadczenia"_s));
}

} // namespace
