#pragma once
// The hazard-type check boxes of the chooser and of the own-agent window: the 17 boxes of the
// hazard types (TypCzynnika bits) and the 23 boxes of the CLP panel, 20 of them CLP classes
// (TypCzynnH bits) and three hazard types that stay outside CLP.

#include <QList>
#include <QString>
#include <array>
#include <functional>

class QCheckBox;
class QWidget;

namespace kelm::chemical {

struct PoleTypu {
    const char16_t* Nazwa;
    int Bit;
    const char16_t* Tytul;           // the chooser's caption
    const char16_t* TytulDopelniacz; // the own-agent window's caption
};

// The hazard-type boxes in the order of their bits 0x1 ... 0x10000. The first two have the
// captions of the categories from the date of the carcinogen categories on (below).
inline constexpr std::array<PoleTypu, 17> kPolaTypow{{
    {u"cbTypRak", 0x1, u"&rakotwórcze", u"&rakotwórczych"},
    {u"cbTypPrawdRak", 0x2, u"prawdopodobnie ra&kotwórcze", u"prawdopodobnie ra&kotwórczych"},
    {u"cbTypUczul", 0x4, u"uczu&lające", u"uczu&lających"},
    {u"cbTypWchlan", 0x8, u"wchłaniane przez &skórę", u"wchłanianych przez &skórę"},
    {u"cbTypZrace", 0x10, u"ż&rące", u"ż&rących"},
    {u"cbTypRoztwZrace", 0x20, u"żrące roz&twory", u"żrących roz&tworów"},
    {u"cbTypWybuch", 0x40, u"&wybuchowe", u"&wybuchowych"},
    {u"cbTypTrucizna", 0x80, u"truciz&ny", u"truciz&n"},
    {u"cbTypRozp", 0x100, u"rozpuszczalniki or&ganiczne", u"rozpuszczalników or&ganicznych"},
    {u"cbTypZabMlod", 0x200, u"zabronione dla &młodocianych", u"zabronionych dla &młodocianych"},
    {u"cbTypZabKob", 0x400, u"zabronione dla kobiet w ciąż&y i okresie karmienia",
     u"zabronionych dla kobiet w ciąż&y i okresie karmienia"},
    {u"cbTypDraz", 0x800, u"&drażniące", u"&drażniących"},
    {u"cbTypDrazRoz", 0x1000, u"drażniące roztw&ory", u"drażniących roztw&orów"},
    {u"cbTypToksPlod", 0x2000, u"działające tok&sycznie na płód", u"działających tok&sycznie na płód"},
    {u"cbMutK1", 0x4000, u"m&utagenne kategorii 1 (1A)", u"m&utagennych kategorii 1 (1A)"},
    {u"cbMutK2", 0x8000, u"mutag&enne kategorii 2 (1B)", u"mutag&ennych kategorii 2 (1B)"},
    {u"cbTypZwlok", 0x10000, u"zwłókniające", u"zwłókniające"},
}};
// The carcinogen captions from the date of the carcinogen categories on.
inline constexpr PoleTypu kRakotworczeKat1{u"cbTypRak", 0x1, u"&rakotwórcze kategorii 1 (1A)",
                                           u"&rakotwórczych kategorii 1 (1A)"};
inline constexpr PoleTypu kRakotworczeKat2{u"cbTypPrawdRak", 0x2, u"ra&kotwórcze kategorii 2 (1B)",
                                           u"ra&kotwórczych kategorii 2 (1B)"};

// A box of the CLP panel: a CLP class (TypCzynnH bit) or, with NaTypie, a hazard type.
struct PoleCLP {
    const char16_t* Nazwa;
    int Bit;
    bool NaTypie;
    const char16_t* Tytul;
};

inline constexpr std::array<PoleCLP, 23> kPolaCLP{{
    {u"cbTyp_New_0", 0x1, false, u"&wybuchowe"},
    {u"cbTyp_New_1", 0x2, false, u"&mieszaniny samoreaktywne"},
    {u"cbTyp_New_2", 0x4, false, u"&nadtlenki organiczne"},
    {u"cbTyp_New_3", 0x8, false, u"&aerozolowe łatwopalne"},
    {u"cbTyp_New_4", 0x10, false, u"ła&twopalne"},
    {u"cbTyp_New_5", 0x20, false, u"&piroforyczne"},
    {u"cbTyp_New_6", 0x40, false, u"&samonagrzewające się"},
    {u"cbTyp_New_7", 0x80, false, u"&reagujące z wodą"},
    {u"cbTyp_New_8", 0x100, false, u"&utleniające"},
    {u"cbTyp_New_9", 0x200, false, u"&gazy pod ciśnieniem"},
    {u"cbTyp_New_10", 0x8, true, u"wc&hłaniane przez skórę"},
    {u"cbTyp_New_11", 0x400, false, u"żrące i &drażniące"},
    {u"cbTyp_New_12", 0x800, false, u"&o ostrej toksyczności"},
    {u"cbTyp_New_13", 0x1000, false, u"toksy&czne na narządy docelowe"},
    {u"cbTyp_New_14", 0x2000, false, u"uczu&lające"},
    {u"cbTyp_New_15", 0x4000, false, u"mutagenne kategorii &1A, 1B"},
    {u"cbTyp_New_16", 0x8000, false, u"mutagenne kategorii &2"},
    {u"cbTyp_New_17", 0x10000, false, u"rakotwórcz&e kategorii 1A, 1B"},
    {u"cbTyp_New_18", 0x20000, false, u"rakotwórcze kategor&ii 2"},
    {u"cbTyp_New_19", 0x40000, false, u"sz&kodliwe na rozrodczość"},
    {u"cbTyp_New_20", 0x80000, false, u"&zagroż. spowodowane aspiracją"},
    {u"cbTyp_New_21", 0x100, true, u"rozpuszczalniki organiczne"},
    {u"cbTyp_New_22", 0x10000, true, u"zwłókniające"},
}};

// A panel of check boxes (objectName, caption) in columns of at most Wiersze rows; Klik gets the
// index of a box whose state changed and its new state.
struct OpisPola {
    QString Nazwa, Tytul;
};
QWidget* UtworzPanelPol(QWidget* Rodzic, const QString& Nazwa, const QList<OpisPola>& Pola, int Wiersze,
                        const std::function<void(int Indeks, bool Zaznaczony)>& Klik);
// The boxes of the two panels with the captions of the chooser (Dopelniacz false) or of the
// own-agent window (the hazard types in the genitive, the CLP classes without "&").
QList<OpisPola> PolaTypow(bool Dopelniacz);
QList<OpisPola> PolaCLP(bool BezAkceleratorow);
// The box of the panel by its name (nullptr when absent).
QCheckBox* Pole(const QWidget* Panel, const char16_t* Nazwa);

} // namespace kelm::chemical
