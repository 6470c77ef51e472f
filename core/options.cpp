/*
 * Loads, checks and stores the program's options, driven by one table that ties a
 * configuration-file setting to a ProgramOptions member, a conversion kind and a dialog control.
 * WczytajOpcje walks that table and fills the run-wide Opcje() object; ZapiszOpcje goes the other
 * way through storedValue, but just for the names in storedSettings. The number checks used by the
 * options dialog are here too, and a text typed there passes them before it reaches the options. A
 * second group of values is read from and written to the OPARAM row in the database, apart from
 * Opcje().
 */
#include "core/options.h"

#include "core/database_connection.h"
#include "core/delphi.h"
#include "core/my_ini_file.h"
#include "core/program_state.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/report/report.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace kelm::core {

namespace {

const QString kGlobal = u"GLOBAL"_s;

// A function-local static is built on first use, so Opcje() also works when it is called during
// the static initialisation of another source file.
ProgramOptions& opcjeProgramu() {
    static ProgramOptions options;
    return options;
}

using P = ProgramOptions;
using K = OptionKind;

// Builds the row of an ordinary "T"/"N" setting. The kind changes only how the text is read;
// storedValue writes "T" or "N" for all three bool kinds.
OptionSetting yesNo(const QString& setting, bool P::*field, const QString& control, K kind = K::YesIfEquals) {
    return {setting, kind, field, control, u"T"_s, u"N"_s};
}

} // namespace

ProgramOptions& Opcje() {
    return opcjeProgramu();
}

// Assigns into the existing object, so references taken from Opcje() earlier stay valid and see
// the initial values.
void resetOpcje() {
    opcjeProgramu() = ProgramOptions();
}

// The kind and the member type of a row must agree: WczytajOpcje and storedValue choose the
// std::get type by the kind, and a wrong pairing throws std::bad_variant_access. K::Flag, for
// example, needs an int member although it stands for on or off.
const QList<OptionSetting>& optionSettings() {
    static const QList<OptionSetting> settings = {
        {u"SortStrukList"_s, K::YesIfEquals, &P::SortStrukKod, {}, u"Kod"_s, {}},
        yesNo(u"WydrZnakFirm"_s, &P::WydrZnakFirm, u"rgLogo"_s),
        {u"MetodPomiar"_s, K::YesIfEquals, &P::MetodaDozym, u"rgMetPom"_s, u"Dozymetryczna"_s, u"Stacjonarna"_s},
        yesNo(u"WydrZatrOc"_s, &P::WydrZatrOc, u"rgZatrOc"_s),
        yesNo(u"WydrKPOcena"_s, &P::WydrKPOcena, u"rgOcena"_s),
        yesNo(u"OcenaRyzKol"_s, &P::OcenaRyzKol, {}),
        {u"LogoLab"_s, K::LogoLab, &P::LogoLab, u"rgLogoLab"_s, {}, {}},
        yesNo(u"WydrKPdane"_s, &P::WydrKPdane, u"rgKPdane"_s),
        yesNo(u"WydrOpracKP"_s, &P::WydrOpracKP, u"rgOpracKP"_s),
        yesNo(u"WydrOdpKP"_s, &P::WydrOdpKP, u"rgOdpKP"_s, K::YesIfTFixed),
        yesNo(u"WydrKPInterpretacja"_s, &P::WydrKPInterpretacja, u"rgKPInterpretacja"_s),
        yesNo(u"WydrKPNarazeni"_s, &P::WydrKPNarazeni, u"rgKPNarazeni"_s),
        yesNo(u"WydrKPLaczNaraz"_s, &P::WydrKPLaczNaraz, u"rgKPLaczNaraz"_s, K::YesUnlessN),
        yesNo(u"WydrKPPelnaNazwa"_s, &P::WydrKPPelnaNazwa, u"rgKPPelnaNazwa"_s),
        {u"KPOpuszczonaStrukt"_s, K::WholeNumber, &P::KPOpuszczonaStrukt, u"lOpuszczonaStrukt"_s, {}, {}},
        yesNo(u"WydrKPIdent"_s, &P::WydrKPIdent, u"rgKPIdent"_s, K::YesUnlessN),
        yesNo(u"NumStr"_s, &P::NumStr, u"rgNumStr"_s),
        yesNo(u"NoweOchr"_s, &P::NoweOchr, {}),
        {u"Operacyjni"_s, K::SectionExists, &P::Operacyjni, {}, {}, {}},
        {u"FormDaty"_s, K::DateFormat, std::monostate{}, {}, {}, {}},
        yesNo(u"Ryzyko_CNP"_s, &P::RyzykoCNP, u"rgCNP"_s, K::YesIfTFixed),
        {u"TopMargin"_s, K::Margin, &P::TopMargin, u"eTopMargin"_s, {}, {}},
        {u"BottomMargin"_s, K::Margin, &P::BottomMargin, u"eBottomMargin"_s, {}, {}},
        {u"Dravonel"_s, K::SectionExists, &P::MetodyKlienta, {}, {}, {}},
        {u"KPetykieta"_s, K::WholeNumber, &P::KPetykieta, u"cmbKPetykieta"_s, {}, {}},
        {u"NrStrJust"_s, K::WholeNumber, &P::NrStrJust, u"rgNrStrJust"_s, {}, {}},
        {u"LabPCA"_s, K::WholeNumber, &P::LabPCA, u"rgPCA"_s, {}, {}},
        {u"LogoWys"_s, K::RealNumber, &P::LogoWys, u"eLogoWys"_s, {}, {}},
        {u"KopiujSrodkiOchr"_s, K::Flag, &P::KopiujSrodkiOchr, u"cbKopiujSrodkiOchr"_s, {}, {}},
        {u"KopiujMetodyPom"_s, K::Flag, &P::KopiujMetodyPom, u"cbKopiujMetodyPom"_s, {}, {}},
        {u"KopiujWypadkiChZaw"_s, K::Flag, &P::KopiujWypadkiChZaw, u"cbKopiujWypadkiChZaw"_s, {}, {}},
        {u"KopiujDodInfo"_s, K::Flag, &P::KopiujDodInfo, u"cbKopiujDodInfo"_s, {}, {}},
        {u"WzorDozym"_s, K::Flag, &P::WzorDozym, u"rgWzorDozym"_s, {}, {}},
    };
    return settings;
}

// Compares names exactly, including case. The pointer leads into the static table and stays valid
// for the rest of the run. ZapiszOpcje and the dialog dereference it at once, so the names they
// pass must have a row.
const OptionSetting* optionSetting(const QString& setting) {
    for (const OptionSetting& s : optionSettings())
        if (s.setting == setting) return &s;
    return nullptr;
}

// Each name needs a row in optionSettings(). SortStrukList, OcenaRyzKol, NoweOchr and FormDaty are
// loaded but not listed, so ZapiszOpcje leaves them as they stand in the file; the two section
// settings have no value to write.
const QStringList& storedSettings() {
    static const QStringList order = {
        u"MetodPomiar"_s,      u"WydrZatrOc"_s,       u"WydrKPOcena"_s,      u"LogoLab"_s,
        u"KPOpuszczonaStrukt"_s, u"WydrZnakFirm"_s,   u"NumStr"_s,           u"Ryzyko_CNP"_s,
        u"WydrKPdane"_s,       u"WydrOpracKP"_s,      u"WydrOdpKP"_s,        u"WydrKPInterpretacja"_s,
        u"WydrKPNarazeni"_s,   u"WydrKPLaczNaraz"_s,  u"WydrKPPelnaNazwa"_s, u"WydrKPIdent"_s,
        u"TopMargin"_s,        u"BottomMargin"_s,     u"KPetykieta"_s,       u"NrStrJust"_s,
        u"LabPCA"_s,           u"LogoWys"_s,          u"KopiujSrodkiOchr"_s, u"KopiujMetodyPom"_s,
        u"KopiujWypadkiChZaw"_s, u"KopiujDodInfo"_s,  u"WzorDozym"_s,
    };
    return order;
}

void WczytajOpcje(TMyIniFile& Ini, ProgramOptions& o) {
    for (const OptionSetting& s : optionSettings()) {
        // A section setting has no value of its own, so it is answered before the value is read.
        // Its case in the switch below only completes the enumeration.
        if (s.kind == K::SectionExists) {
            o.*std::get<bool P::*>(s.field) = Ini.IstniejeSekcja(s.setting);
            continue;
        }
        QString value = Ini.CzytajUstawienie(kGlobal, s.setting);
        switch (s.kind) {
        case K::YesIfEquals:
            // The match is exact: for MetodPomiar only "Dozymetryczna" gives true, and any other
            // text, an empty one included, gives false.
            o.*std::get<bool P::*>(s.field) = value == s.yesText;
            break;
        case K::YesUnlessN:
            // An empty or unknown text counts as yes here, which agrees with the initial true of
            // WydrKPLaczNaraz and WydrKPIdent.
            o.*std::get<bool P::*>(s.field) = value != u"N"_s;
            break;
        case K::YesIfTFixed:
            // The correction goes both to the file and into value, so the field becomes true for
            // this run whether or not the write succeeds.
            if (value != u"T"_s && value != u"N"_s) {
                Ini.ZapiszUstawienie(kGlobal, s.setting, u"T"_s);
                value = u"T"_s;
            }
            o.*std::get<bool P::*>(s.field) = value == u"T"_s;
            break;
        case K::LogoLab:
            // The letters are tested first because TryStrToInt would find no number in them and
            // "T" would end as 0. storedValue writes the number, so a "T" from the file becomes
            // "1" at the next store and still reads as 1.
            o.*std::get<int P::*>(s.field) = value == u"T"_s ? 1 : value == u"N"_s ? 0 : TryStrToInt(value).value_or(0);
            break;
        case K::WholeNumber:
        case K::Flag:
            // A Flag keeps its number in memory (5 stays 5), so readers test it with != 0;
            // storedValue reduces it to "1".
            o.*std::get<int P::*>(s.field) = TryStrToInt(value).value_or(0);
            break;
        case K::RealNumber:
            o.*std::get<double P::*>(s.field) = TryStrToFloat(value).value_or(0.0);
            break;
        case K::Margin:
            // The test asks whether a number was read, not whether it differs from zero, so "0" is
            // kept. The text itself is stored, so "12.50" is shown again just as it was typed.
            o.*std::get<QString P::*>(s.field) = TryStrToFloat(value) ? value : u"10.0"_s;
            break;
        case K::DateFormat:
            // This row has no field: loading it changes the global format settings directly.
            UstawFormatDaty(value);
            break;
        case K::SectionExists:
            break;
        }
    }
}

void WczytajOpcje() { WczytajOpcje(IniFile(), Opcje()); }

// The counterpart of the switch in WczytajOpcje: a text returned here must load back to the same
// option. A new kind needs a case in both.
QString storedValue(const OptionSetting& s, const ProgramOptions& o) {
    switch (s.kind) {
    case K::YesIfEquals:
    case K::YesUnlessN:
    case K::YesIfTFixed:
        return o.*std::get<bool P::*>(s.field) ? s.yesText : s.noText;
    case K::LogoLab:
    case K::WholeNumber:
        return QString::number(o.*std::get<int P::*>(s.field));
    case K::Flag:
        return o.*std::get<int P::*>(s.field) != 0 ? u"1"_s : u"0"_s;
    case K::RealNumber:
        return FloatToStr(o.*std::get<double P::*>(s.field));
    case K::Margin:
        return o.*std::get<QString P::*>(s.field);
    case K::SectionExists:
    case K::DateFormat:
        break;
    }
    // Kinds without a storable value end here with an empty text; no name in storedSettings() has
    // such a kind.
    return {};
}

bool ZapiszOpcje(TMyIniFile& Ini, const ProgramOptions& o) {
    bool ok = true;
    for (const QString& name : storedSettings()) {
        const OptionSetting* s = optionSetting(name);
        // The write is made inside the condition, so a failure clears ok without ending the loop,
        // and a later success does not set it back to true.
        if (!Ini.ZapiszUstawienie(kGlobal, name, storedValue(*s, o))) ok = false;
    }
    return ok;
}

// The enumeration value is the index into the table, so the rows must stay in the order of
// PoleLiczbowe, and a new field needs its row at the matching position.
const ZakresPola& zakresPola(PoleLiczbowe Pole) {
    // Margins beyond 50 mm leave no room for a card's bands; a structure is never 20 levels deep;
    // the logo area is at most 100 mm high.
    static const ZakresPola zakresy[] = {
        {u"Margines górny"_s, 0, 50, u" [mm]"_s},
        {u"Margines dolny"_s, 0, 50, u" [mm]"_s},
        {u"Ilość niedrukowanych poziomów struktury organizacyjnej"_s, 0, 20, {}},
        {u"Wysokość obszaru na logo"_s, 0, 100, u" [mm]"_s},
    };
    return zakresy[static_cast<int>(Pole)];
}

// The reading depends on the field: levels go through TryStrToInt, so "2.5" is NieLiczba there,
// while a margin of "2.5" is a valid real number.
StanPola SprawdzPole(PoleLiczbowe Pole, const QString& Tekst) {
    std::optional<double> v;
    if (Pole == PoleLiczbowe::PoziomyStruktury) {
        if (const std::optional<int> i = TryStrToInt(Tekst)) v = *i;
    } else {
        v = TryStrToFloat(Tekst);
    }
    if (!v) return StanPola::NieLiczba;
    const ZakresPola& z = zakresPola(Pole);
    // Both ends belong to the range: a margin of "50" is Dobry, "50.5" is PozaZakresem.
    return *v < z.Od || *v > z.Do ? StanPola::PozaZakresem : StanPola::Dobry;
}

// Meant for a refused text; Dobry would also get the plain format message. A top margin of "60"
// gives the format message, then on a new line "Margines górny: dozwolone wartości od 0 do 50
// [mm]".
QString KomunikatPola(PoleLiczbowe Pole, StanPola Stan) {
    const QString zly = u"Zły format danych!"_s;
    if (Stan != StanPola::PozaZakresem) return zly;
    const ZakresPola& z = zakresPola(Pole);
    return zly + u"\r\n"_s + z.Nazwa + u": dozwolone wartości od "_s + FloatToStr(z.Od) + u" do "_s +
           FloatToStr(z.Do) + z.Jednostka;
}

// All three texts are checked before the first assignment, so a refusal leaves the options
// untouched. With "12", "70" and "2" the result is 1 and even the correct top margin is not taken
// over.
int UstawMarginesyIPoziomy(ProgramOptions& o, const QString& Top, const QString& Bottom, const QString& Levels) {
    if (SprawdzPole(PoleLiczbowe::MarginesGorny, Top) != StanPola::Dobry) return 0;
    if (SprawdzPole(PoleLiczbowe::MarginesDolny, Bottom) != StanPola::Dobry) return 1;
    if (SprawdzPole(PoleLiczbowe::PoziomyStruktury, Levels) != StanPola::Dobry) return 2;
    o.TopMargin = Top;
    o.BottomMargin = Bottom;
    // StrToInt cannot meet a bad text here, because SprawdzPole has just read the same text as a
    // whole number.
    o.KPOpuszczonaStrukt = StrToInt(Levels);
    return -1;
}

void UstawFormatDaty(const QString& Format) {
    // Without a usable format the date settings already in force stay unchanged.
    if (Format.isEmpty() || Format == iniFileError()) return;
    FormatSettings& fs = formatSettings();
    fs.ShortDateFormat = Format;
    // The slash is looked for first, so a format holding both "/" and "." gets "/". One with
    // neither, such as "yyyy MM dd", gets "-".
    if (Format.contains(u'/'))
        fs.DateSeparator = u'/';
    else if (Format.contains(u'.'))
        fs.DateSeparator = u'.';
    else
        fs.DateSeparator = u'-';
}

void UstawMarginesy(report::Report& Report) {
    const ProgramOptions& o = Opcje();
    // The current margins are read first and only top and bottom replaced, so the page keeps its
    // left and right margins.
    report::Margins m = Report.margins();
    m.top = TryStrToFloat(o.TopMargin).value_or(10.0);
    m.bottom = TryStrToFloat(o.BottomMargin).value_or(10.0);
    Report.setMargins(m);
}

// Joins the folder and the bare file name without looking whether the file exists. Folder
// "D:\Logo\" and name "C:\stare\firma.png" give "D:/Logo/firma.png".
QString DajSciezkeLogo(const QString& FileName) {
    const QString folder = IniFile().CzytajUstawienie(kGlobal, u"pathLogo"_s);
    if (folder.isEmpty() || folder == iniFileError()) return {};
    // Names stored by the Windows programs of the suite may carry "\" separators.
    QString name = FileName;
    // Outside Windows QFileInfo takes a backslash for an ordinary character, so without this step
    // the whole stored path would count as the file name.
    name.replace(u'\\', u'/');
    name = QFileInfo(name).fileName();
    // fileName() is empty for a path ending in "/", and it returns "." and ".." as they are; none
    // of these names a file.
    if (name.isEmpty() || name == u".."_s || name == u"."_s) return {};
    QString base = folder;
    base.replace(u'\\', u'/');
    while (base.size() > 1 && base.endsWith(u'/')) base.chop(1);
    return base + u'/' + name;
}

// ---------------------------------------------------------------------------------------

const QList<OParamColumn>& oparamColumns() {
    // The dialog's maxLengthOf looks its limits up here by control name, so these names must equal
    // the object names given to the controls there.
    static const QList<OParamColumn> columns = {
        {u"PozUfnosc"_s, u"mPozUfnosc"_s, 250},
        {u"StopkaOg"_s, u"edStopkaOg"_s, 100},
        {u"TxtTerminAuto"_s, u"edTxtTerminAuto"_s, 32},
        {u"TxtTerminWlasny"_s, u"edTxtTerminWlasny"_s, 32},
        {u"ORiskScoreSkutki"_s, u"cbRiskScoreSkutki"_s, 0},
        {u"ORiskScoreInfo"_s, u"edRiskScoreInfo"_s, 100},
    };
    return columns;
}

OParamOptions CzytajOParam(db::Database& Database) {
    OParamOptions v;
    db::Transaction tr(Database);
    db::Query q(tr, u"SELECT * FROM OPARAM "_s);
    q.exec();
    // Without a row the defaults are returned: empty texts and ORiskScoreSkutki false. The
    // transaction needs no commit, as nothing is written in it.
    if (!q.next()) return v;
    v.PozUfnosc = q.value(u"PozUfnosc"_s).toString();
    v.StopkaOg = q.value(u"StopkaOg"_s).toString();
    v.TxtTerminAuto = q.value(u"TxtTerminAuto"_s).toString();
    v.TxtTerminWlasny = q.value(u"TxtTerminWlasny"_s).toString();
    // Only the number 1 means true, which fits the 1 or 0 written by ZapiszOParam.
    v.ORiskScoreSkutki = q.value(u"ORiskScoreSkutki"_s).toInt() == 1;
    v.ORiskScoreInfo = q.value(u"ORiskScoreInfo"_s).toString();
    return v;
}

void ZapiszOParam(db::Database& Database, const OParamOptions& v) {
    db::Transaction tr(Database);
    // The statements have no WHERE because the table is meant to hold one row. All six share the
    // parameter name dane, so one loop can bind and run them.
    const QList<QPair<QString, QVariant>> values = {
        {u"UPDATE OPARAM SET PozUfnosc = :dane"_s, v.PozUfnosc},
        {u"UPDATE OPARAM SET StopkaOg = :dane"_s, v.StopkaOg},
        {u"UPDATE OParam SET TxtTerminAuto= :dane"_s, v.TxtTerminAuto},
        {u"UPDATE OParam SET TxtTerminWlasny= :dane"_s, v.TxtTerminWlasny},
        {u"UPDATE OParam SET ORiskScoreSkutki= :dane"_s, v.ORiskScoreSkutki ? u"1"_s : u"0"_s},
        {u"UPDATE OParam SET ORiskScoreInfo= :dane"_s, v.ORiskScoreInfo},
    };
    bool rowExists = true;
    for (const auto& [sql, value] : values) {
        db::Query q(tr, sql);
        q.bind(u"dane"_s, value).exec();
        // An UPDATE that touches no row is not an error in SQL, so the count of affected rows is
        // the only sign that the row does not exist yet.
        if (q.rowsAffected() == 0) rowExists = false;
    }
    if (!rowExists) {
        // A database without its options row would silently keep nothing: add the row.
        db::Query q(tr, u"INSERT INTO OPARAM (PozUfnosc, StopkaOg, TxtTerminAuto, TxtTerminWlasny, ORiskScoreSkutki, "
                        u"ORiskScoreInfo) VALUES (:PozUfnosc, :StopkaOg, :TxtTerminAuto, :TxtTerminWlasny, "
                        u":ORiskScoreSkutki, :ORiskScoreInfo)"_s);
        q.bind(u"PozUfnosc"_s, v.PozUfnosc)
            .bind(u"StopkaOg"_s, v.StopkaOg)
            .bind(u"TxtTerminAuto"_s, v.TxtTerminAuto)
            .bind(u"TxtTerminWlasny"_s, v.TxtTerminWlasny)
            .bind(u"ORiskScoreSkutki"_s, v.ORiskScoreSkutki ? 1 : 0)
            .bind(u"ORiskScoreInfo"_s, v.ORiskScoreInfo)
            .exec();
    }
    // Reached only when each statement succeeded; an exception skips it, so the six values are
    // stored together or not at all.
    tr.commit();
}

QString CzytajTekstOParam(db::Database& Database, const QString& Kolumna) {
    // A column name cannot be a bound parameter in SQL, so it is joined into the statement text.
    return Database.scalar(u"SELECT "_s + Kolumna + u" FROM OPARAM "_s).toString();
}

void ZapiszTekstOParam(db::Database& Database, const QString& Kolumna, const QString& Wartosc) {
    db::Transaction tr(Database);
    db::Query u(tr, u"UPDATE OPARAM SET "_s + Kolumna + u" = :dane"_s);
    u.bind(u"dane"_s, Wartosc).exec();
    // The added row carries just this one column; the others get what the table gives by default.
    if (u.rowsAffected() == 0) {
        // A database without its options row would silently keep nothing: add the row.
        db::Query i(tr, u"INSERT INTO OPARAM ("_s + Kolumna + u") VALUES (:dane)"_s);
        i.bind(u"dane"_s, Wartosc).exec();
    }
    tr.commit();
}

QString DajPozUfnosc(db::Database& Database) {
    return CzytajTekstOParam(Database, u"PozUfnosc"_s);
}

QString DajPozUfnosc() { return DajPozUfnosc(DajBazeDanych()); }

// Both texts replace the date 9999-01-01 on printouts; Wlasny tells who set that date, the user
// (not 0) or the program (0).
QString DajTxtTermin(db::Database& Database, int Wlasny) {
    return CzytajTekstOParam(Database, Wlasny != 0 ? u"TxtTerminWlasny"_s : u"TxtTerminAuto"_s);
}

QString DajTxtTermin(int Wlasny) { return DajTxtTermin(DajBazeDanych(), Wlasny); }

} // namespace kelm::core
