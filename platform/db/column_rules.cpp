/*
 * Answers which rule a column has by keeping a hash keyed by table and column names. Two constant
 * tables feed it: one lists columns one by one, the other lists name endings that are each
 * expanded into two columns. The hash is built on the first lookup and then only read, so callers
 * may keep the pointer they get. A lookup tries the table's own key first and then the key with an
 * empty table part, which is how a rule for every table is stored.
 */
#include "platform/db/column_rules.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace kelm::db {

namespace {

// The texts are pointers to UTF-16 literals so that the whole list can be a compile-time constant;
// makeRules converts them to QString once.
struct Entry {
    // Null becomes an empty table part in the key, so the entry for CZASEKSP is stored under
    // ".CZASEKSP".
    const char16_t* table; // nullptr: every table
    // The case used here does not matter, since key() upper-cases the name when the rule is stored
    // and again when it is looked up.
    const char16_t* column;
    // Copied into the rule as it is; it plays no part in finding the rule.
    ColumnKind kind;
    // Need not be unique: "P1" names a column in several tables. What must be unique is the pair
    // of table and column, because a second entry with the same pair would replace the first.
    const char16_t* label;
};

using K = ColumnKind;

// The columns a user types into (in a window, a card editor's grid or its edits) whose value has
// a meaning the database does not check, named as the windows name them.
constexpr Entry kEntries[] = {
    // Every measurement and card: the exposure time and the costs.
    {nullptr, u"CZASEKSP", K::Time, u"czas ekspozycji"},
    {nullptr, u"KOSZTPOM", K::Cost, u"koszt pomiaru"},
    {nullptr, u"KOSZTPRZEW", K::Cost, u"koszt przewidywany"},
    {nullptr, u"KOSZTRZECZ", K::Cost, u"koszt rzeczywisty"},
    // The dose registry: the doses of a year and of a quarter, and the limits.
    {u"POSDAWROKPRMJON", u"SKUTROK", K::Dose, u"Dawka skuteczna (efektywna) E [mSv]"},
    {u"POSDAWROKPRMJON", u"SKUTOBCIAZROK", K::Dose, u"Dawka skuteczna w tym obciążająca [mSv]"},
    {u"POSDAWROKPRMJON", u"DOPSKUTROK", K::Dose, u"Dawka skuteczna - wartość dopuszczalna"},
    {u"POSDAWROKPRMJON", u"DOPSKUTROKML", K::Dose, u"Dawka skuteczna - wartość dopuszczalna (młodociani)"},
    {u"POSDAWROKPRMJON", u"DOPSKUTROKWAR", K::Dose, u"Dawka skuteczna - wartość dopuszczalna warunkowa"},
    {u"POSDAWROKPRMJON", u"SKUT4LATA", K::Dose, u"Dawka w ostatnich 4 latach"},
    {u"POSDAWROKPRMJON", u"DOPSKUT5LAT", K::Dose, u"Wartość dopuszczalna w ciągu 5 lat"},
    {u"POSDAWROKPRMJON", u"ROWNOCZYROK", K::Dose, u"Dawka równoważna dla oczu [mSv]"},
    {u"POSDAWROKPRMJON", u"DOPROWNOCZYROK", K::Dose, u"Dawka równoważna dla oczu - wartość dopuszczalna"},
    {u"POSDAWROKPRMJON", u"DOPROWNOCZYROKML", K::Dose,
     u"Dawka równoważna dla oczu - wartość dopuszczalna (młodociani)"},
    {u"POSDAWROKPRMJON", u"ROWNSKORAROK", K::Dose, u"Dawka równoważna dla skóry [mSv]"},
    {u"POSDAWROKPRMJON", u"DOPROWNSKORAROK", K::Dose, u"Dawka równoważna dla skóry - wartość dopuszczalna"},
    {u"POSDAWROKPRMJON", u"DOPROWNSKORAROKML", K::Dose,
     u"Dawka równoważna dla skóry - wartość dopuszczalna (młodociani)"},
    {u"POSDAWROKPRMJON", u"ROWNINNEROK", K::Dose,
     u"Dawka równoważna dla dłoni, przedramion, stóp i podudzi [mSv]"},
    {u"POSDAWROKPRMJON", u"DOPROWNINNEROK", K::Dose,
     u"Dawka równoważna dla dłoni, przedramion, stóp i podudzi - wartość dopuszczalna"},
    {u"POSDAWROKPRMJON", u"DOPROWNINNEROKML", K::Dose,
     u"Dawka równoważna dla dłoni, przedramion, stóp i podudzi - wartość dopuszczalna (młodociani)"},
    {u"POSDAWSZCZPRMJON", u"SKUT", K::Dose, u"Dawka skuteczna [mSv]"},
    {u"POSDAWSZCZPRMJON", u"SKUTOBCIAZ", K::Dose, u"Dawka skuteczna w tym obciążająca [mSv]"},
    {u"POSDAWSZCZPRMJON", u"ROWNOCZY", K::Dose, u"Dawka równoważna [mSv] dla oczu"},
    {u"POSDAWSZCZPRMJON", u"ROWNSKORA", K::Dose, u"Dawka równoważna [mSv] dla skóry"},
    {u"POSDAWSZCZPRMJON", u"ROWNINNE", K::Dose, u"Dawka równoważna [mSv] dla dłoni, przedramion, stóp i podudzi"},
    // The probability thresholds of the hazards.
    {u"DPRWMECH", u"MCHP1", K::Threshold, u"P1"},
    {u"DPRWMECH", u"MCHP2", K::Threshold, u"P2"},
    {u"DPRWWYBUCH", u"WCHP1", K::Threshold, u"P1"},
    {u"DPRWWYBUCH", u"WCHP2", K::Threshold, u"P2"},
    {u"DPRWPOL", u"POLP1", K::Threshold, u"P1"},
    {u"DPRWPOL", u"POLP2", K::Threshold, u"P2"},
    {u"DPRWPRADNIS", u"WPNP1", K::Threshold, u"P1"},
    {u"DPRWPRADNIS", u"WPNP2", K::Threshold, u"P2"},
    {u"DPRWPRADWYS", u"WPWP1", K::Threshold, u"P1"},
    {u"DPRWPRADWYS", u"WPWP2", K::Threshold, u"P2"},
    // The Risk Score scale: the thresholds of R and the values of P, E and S.
    {u"ORISKSCORE", u"RYZYKO1", K::Threshold, u"Wart. R [minimum]"},
    {u"ORISKSCORE", u"RYZYKO2", K::Threshold, u"Wart. R [minimum]"},
    {u"ORISKSCORE", u"RYZYKO3", K::Threshold, u"Wart. R [minimum]"},
    {u"ORISKSCORE", u"RYZYKO4", K::Threshold, u"Wart. R [minimum]"},
    {u"ORISKSCORE", u"RYZYKO5", K::Threshold, u"Wart. R [minimum]"},
    {u"ORISKSCOREPARAM", u"WARTOSC", K::Threshold, u"wartość parametru"},
    // Explosion activities and the activities of an explosion card.
    {u"PWYBUCHCZYNNOSC", u"CZASPRACY", K::Time, u"Czas pracy"},
    {u"PWYBUCHCZYNNOSC", u"CZASEKSPOZYCJI", K::Time, u"Czas ekspozycji"},
    {u"PWYBUCHP", u"CZASPRAC", K::Time, u"Czas pracy"},
    // Low-voltage sources.
    {u"PZRODLPRADNIS", u"NAPZMIAN", K::Voltage, u"Napięcie znamionowe [ V ]"},
    // Laser cards.
    {u"PPRMLAS", u"CZASIMP", K::Time, u"Czas impulsu"},
    {u"PPRMLAS", u"LICZBAIMP", K::Count, u"Liczba impulsów"},
    {u"PPRMLAS", u"CZASJEDN", K::Time, u"Czas jednorazowej ekspozycji"},
    {u"PPRMLASP", u"TIMP", K::Time, u"Czas impulsu [s]"},
    {u"PPRMLASP", u"LICZIMP", K::Count, u"Liczba impulsów"},
    {u"PPRMLASP_01", u"TIMP", K::Time, u"Czas poj. impulsu [s]"},
    {u"PPRMLASPP_01", u"TJEDN", K::Time, u"Czas ekspozycji jednorazowy"},
    {u"PPRMLASPP_01", u"TCALK", K::Time, u"Czas ekspozycji całkowity"},
    // Infrared cards.
    {u"PPRMPODC", u"CZASEKSPOKO", K::Time, u"czas ekspozycji oka"},
    {u"PPRMPODC", u"CZASEKSPSKORA", K::Time, u"czas ekspozycji skóry"},
    // Electromagnetic fields.
    {u"PEM0P", u"CZASEKSPGODZ", K::Time, u"Czas eksp. [godz]"},
    {u"PEM50P", u"CZASEKSPGODZ", K::Time, u"Czas eksp. [godz]"},
    {u"PEM100KP", u"CZASEKSPGODZ", K::Time, u"Czas eksp. [godz]"},
    {u"PEM10MP", u"CZASEKSPGODZ", K::Time, u"Czas eksp. [godz]"},
    {u"PEM300MP", u"CZASEKSPGODZ", K::Time, u"Czas eksp. [godz]"},
    {u"PEM300GP", u"CZASEKSPGODZ", K::Time, u"Czas eksp. [godz]"},
    {u"PEM0300PP", u"ILOSCOPER", K::Count, u"Ilość operacji"},
    {u"PEM0300PP", u"CZASOPER", K::Time, u"Czas operacji"},
    {u"PEM0300PP", u"LICZPRAC", K::Count, u"Liczba pracowników"},
};

// The yearly figures of the Z10 report: counts of cases and days and amounts in PLN, one column
// per accidents at work (W) and occupational diseases (C).
struct Z10Row {
    // The column's name without its first letter: LICZPRZYP stands for both WLICZPRZYP and
    // CLICZPRZYP.
    const char16_t* suffix;
    // Shared by the W and the C column, so a pair whose columns differ in kind cannot be written
    // as one row here.
    ColumnKind kind;
    // The common part of the label; makeRules adds the group in brackets, so that the user can
    // tell the two columns of a pair apart in a refusal.
    const char16_t* text;
};
// The 15 rows give 30 rules, all for the table OZ10. A new figure needs one row here, provided
// both of its columns exist under the W and C names.
constexpr Z10Row kZ10Rows[] = {
    {u"LICZPRZYP", K::Count, u"Liczba przypadków"},
    {u"LICZABSOGL", K::Count, u"Liczba dni absencji ogółem"},
    {u"LICZABSZAK", K::Count, u"Liczba dni absencji finansowanych przez zakład"},
    {u"KOSZZASOGL", K::Cost, u"Kwota (w PLN) wypłaconych zasiłków chorobowych"},
    {u"KOSZZASZAK", K::Cost, u"Kwota zasiłków chorobowych finasowanych ze środków zakładu"},
    {u"LICZODSZWYP", K::Count, u"Odszkodowania - liczba"},
    {u"KOSZODSZWYP", K::Cost, u"Odszkodowania - koszt"},
    {u"LICZSWIADWYR", K::Count, u"Świadczenia wyrównawcze - liczba"},
    {u"KOSZSWIADWYR", K::Cost, u"Świadczenia wyrównawcze - koszt"},
    {u"LICZDODWYR", K::Count, u"Dodatki wyrównawcze - liczba"},
    {u"KOSZDODWYR", K::Cost, u"Dodatki wyrównawcze - koszt"},
    {u"LICZZASWYR", K::Count, u"Zasiłki wyrównawcze - liczba"},
    {u"KOSZZASWYR", K::Cost, u"Zasiłki wyrównawcze - koszt"},
    {u"LICZPOZSWIAD", K::Count, u"Pozostałe świadczenia - liczba"},
    {u"KOSZPOZSWIAD", K::Cost, u"Pozostałe świadczenia - koszt"},
};

// Joins the upper-cased names with a dot, so "pprmlasp" and "timp" give "PPRMLASP.TIMP". The dot
// keeps the two parts apart: without it, table AB with column C and table A with column BC would
// share a key. Storing and looking up must both go through this function, or a rule would not be
// found.
QString key(const QString& table, const QString& column) {
    return table.toUpper() + u'.' + column.toUpper();
}

// Fills the hash from both tables. QHash::insert replaces the value of an existing key, so for a
// repeated pair the later entry wins without a warning, and a Z10 row would win over an entry of
// the first list.
QHash<QString, ColumnRule> makeRules() {
    QHash<QString, ColumnRule> rules;
    // An entry without a table gets the same key, starting with a dot, that columnRule builds for
    // its second lookup.
    for (const Entry& e : kEntries)
        rules.insert(key(e.table ? QString::fromUtf16(e.table) : QString(), QString::fromUtf16(e.column)),
                     {e.kind, QString::fromUtf16(e.label)});
    // Each row is inserted twice. LICZPRZYP gives OZ10.WLICZPRZYP, labelled "Liczba przypadków
    // (wypadki przy pracy)", and OZ10.CLICZPRZYP, labelled "Liczba przypadków (choroby zawodowe)".
    for (const Z10Row& r : kZ10Rows)
        for (const auto& [prefix, who] : {std::pair{u'W', u"wypadki przy pracy"}, std::pair{u'C', u"choroby zawodowe"}})
            rules.insert(key(u"OZ10"_s, prefix + QString::fromUtf16(r.suffix)),
                         {r.kind, QString::fromUtf16(r.text) + u" ("_s + QString::fromUtf16(who) + u')'});
    return rules;
}

} // namespace

// The result points into the static hash, so the caller must not delete it. It stays valid while
// the program runs because nothing is inserted after the hash is made; adding rules later could
// move the values and leave kept pointers dangling. The language guarantees that the hash is built
// once even when several threads make the first call together.
const ColumnRule* columnRule(const QString& table, const QString& column) {
    // Constant once made; made on first use, holding only texts.
    static const QHash<QString, ColumnRule> rules = makeRules();
    // A value that is only compared or computed with is stored into no column, so no rule applies
    // to it.
    if (column.isEmpty()) return nullptr;
    // The more precise key goes first: PEM0P with CZASEKSPGODZ is found here, while PEM0P with
    // CZASEKSP is not and goes on to the lookup below. With an empty table both keys would be the
    // same, so this step is skipped.
    if (!table.isEmpty())
        if (const auto it = rules.constFind(key(table, column)); it != rules.constEnd()) return &*it;
    // Finds rules given for every table, such as ".KOSZTPOM". A column listed only under a certain
    // table is not found here: SKUT in a table other than POSDAWSZCZPRMJON has no rule.
    const auto it = rules.constFind(key(QString(), column));
    return it != rules.constEnd() ? &*it : nullptr;
}

} // namespace kelm::db
