#pragma once
// The program options (the option fields of TfrmSort): per installation in the configuration
// file (section SavedSettings, keys GLOBAL.<setting>.Str) and per database in the one row of
// OPARAM. Loaded once when the main window is first shown (WczytajOpcje) and held for the
// whole run in Opcje(); every part of the program reads them there without including the
// options dialog (core/options_dialog.h), which changes them and stores them on OK.

#include <QList>
#include <QString>
#include <QStringList>
#include <variant>

namespace kelm::db {
class Database;
}
namespace kelm::report {
class Report;
}

namespace kelm::core {

class TMyIniFile;

// The option fields. The initial values are what an empty configuration file gives.
struct ProgramOptions {
    bool SortStrukKod = false;        // structure elements ordered by code, not short name
    bool WydrZnakFirm = false;        // print the firm's logo
    bool MetodaDozym = false;         // default measuring method dosimetric (else stationary)
    bool WydrZatrOc = false;          // employment on the measurement card
    bool WydrKPOcena = false;         // risk assessment on the measurement card
    bool OcenaRyzKol = false;         // which assessment colours a workstation in the tree
    int LogoLab = 0;                  // card logos: 0 firm, 1 laboratory, 2 both
    bool WydrKPdane = false;          // unfilled items of the measurement card
    bool WydrOpracKP = false;         // the preparer's signature field
    bool WydrOdpKP = true;            // the signature field of the person responsible
    bool WydrKPInterpretacja = false; // the interpretation header
    bool WydrKPNarazeni = false;      // exposed persons and employment typed in by hand
    bool WydrKPLaczNaraz = true;      // the combined exposure
    bool WydrKPPelnaNazwa = false;    // structure paths with full names
    int KPOpuszczonaStrukt = 0;       // top structure levels left out on the cards
    bool WydrKPIdent = true;          // the card identifier
    bool NumStr = false;              // page numbers on printouts
    bool NoweOchr = false;            // personal protective equipment from the new dictionary
    bool Operacyjni = false;          // special factors offered (section "Operacyjni")
    bool RyzykoCNP = true;            // measurement uncertainty in risk assessment
    QString TopMargin = QStringLiteral("10.0");    // page margins in millimetres, as typed
    QString BottomMargin = QStringLiteral("10.0");
    bool MetodyKlienta = false;       // the customer's own assessment methods (section "Dravonel")
    int KPetykieta = 0;               // title of the measurement-card printout (item of cmbKPetykieta)
    int NrStrJust = 0;                // page number centred (0) or right (1)
    int LabPCA = 0;                   // accreditation note in the card header (item of rgPCA)
    double LogoWys = 0;               // height of the logo area in mm, 0 = not set
    int KopiujSrodkiOchr = 0;         // copying general data also copies protective equipment
    int KopiujMetodyPom = 0;          // ... measuring methods
    int KopiujWypadkiChZaw = 0;       // ... accidents and occupational diseases
    int KopiujDodInfo = 0;            // ... additional information
    int WzorDozym = 0;                // dosimetric index: 0 divides by the sampling time, 1 by 480 min
    QString StopkaOg;                 // general footer, copied in by the report dialogs
};

// The options of the run.
ProgramOptions& Opcje();
// Back to the values of an empty configuration file (tests).
void resetOpcje();

// How a setting of the configuration file becomes its field.
enum class OptionKind {
    YesIfEquals,   // bool: the value equals yesText
    YesUnlessN,    // bool: any value but "N"
    YesIfTFixed,   // bool: value "T"; a value other than "T" and "N" is first rewritten as "T"
    LogoLab,       // int: "T" 1, "N" 0, a whole number that number, else 0
    WholeNumber,   // int: a whole number, else 0
    Flag,          // int: a whole number, else 0; stored as "1" / "0"
    RealNumber,    // double: a real number, else 0
    Margin,        // text: kept when it is a number, else "10.0"
    SectionExists, // bool: the configuration file has the section named by setting
    DateFormat,    // no field: applied by UstawFormatDaty
};

using OptionField = std::variant<std::monostate, bool ProgramOptions::*, int ProgramOptions::*,
                                 double ProgramOptions::*, QString ProgramOptions::*>;

struct OptionSetting {
    QString setting;  // the setting name (key GLOBAL.<setting>.Str) or the section name
    OptionKind kind;
    OptionField field;
    QString control;  // objectName of the options dialog's control; empty when there is none
    QString yesText;  // bool kinds: the value stored for True ("T", "Dozymetryczna", "Kod")
    QString noText;   // bool kinds: the value stored for False ("N", "Stacjonarna")
};

// Every setting in loading order.
const QList<OptionSetting>& optionSettings();
// The setting of that name; nullptr when there is none.
const OptionSetting* optionSetting(const QString& setting);
// The settings the dialog's OK stores, in storing order.
const QStringList& storedSettings();

// Loads the options from the configuration file in loading order (rewriting WydrOdpKP and
// Ryzyko_CNP as "T" when they are neither "T" nor "N"; FormDaty sets the date format).
void WczytajOpcje(TMyIniFile& Ini, ProgramOptions& Options);
// The same for the program's configuration file and Opcje().
void WczytajOpcje();
// The text a setting is stored as.
QString storedValue(const OptionSetting& Setting, const ProgramOptions& Options);
// Stores the settings of storedSettings() in order. False when the file could not be written
// (every write is still tried).
bool ZapiszOpcje(TMyIniFile& Ini, const ProgramOptions& Options);

// The number fields of the options dialog.
enum class PoleLiczbowe { MarginesGorny, MarginesDolny, PoziomyStruktury, WysokoscLogo };
// How a field's text fares: a number in the field's range, not a number (real numbers with the
// decimal point ".", the levels a whole number), or a number outside the range.
enum class StanPola { Dobry, NieLiczba, PozaZakresem };

struct ZakresPola {
    QString Nazwa;     // the field's name in the refusal
    double Od;         // smallest value allowed
    double Do;         // greatest value allowed
    QString Jednostka; // " [mm]" or empty
};
const ZakresPola& zakresPola(PoleLiczbowe Pole);
StanPola SprawdzPole(PoleLiczbowe Pole, const QString& Tekst);
// The refusal of a text that is not Dobry: "Zły format danych!", for a number outside the range
// followed by the field's name and the range allowed.
QString KomunikatPola(PoleLiczbowe Pole, StanPola Stan);

// The dialog's margin texts and the omitted-levels number: taken over into Options only when
// all three are numbers in their ranges (SprawdzPole). Returns -1 when taken over, else the
// first that is not: 0 top, 1 bottom, 2 levels.
int UstawMarginesyIPoziomy(ProgramOptions& Options, const QString& Top, const QString& Bottom,
                           const QString& Levels);

// The date format of the run: unless Format is empty or "INI FILE ERROR", the short date
// format becomes Format and the date separator "/" when it contains "/", else "." when it
// contains ".", else "-".
void UstawFormatDaty(const QString& Format);
// The report page's top and bottom margins from TopMargin and BottomMargin (millimetres).
void UstawMarginesy(report::Report& Report);
// The logo file FileName in the logo folder (setting pathLogo). Only the file's own name is
// used, so a stored name cannot lead outside the folder. Empty when the setting is missing
// or empty, or FileName has no name.
QString DajSciezkeLogo(const QString& FileName);

// ---------------------------------------------------------------------------------------
// Options kept in OPARAM

struct OParamOptions {
    QString PozUfnosc;        // confidence-level statement on measurement cards (250)
    QString StopkaOg;         // general footer of every printout (100)
    QString TxtTerminAuto;    // printed for 9999-01-01 set by the program (32)
    QString TxtTerminWlasny;  // printed for 9999-01-01 typed by the user (32)
    bool ORiskScoreSkutki = false; // Risk Score "Skutki" after protection
    QString ORiskScoreInfo;   // general information on the Risk Score card (100)
};

struct OParamColumn {
    QString column;  // OPARAM column
    QString control; // the dialog's control
    int maxLength;   // characters; 0 for the check box
};
const QList<OParamColumn>& oparamColumns();

// The values of the first OPARAM row; empty ones when there is no row. Throws DbError.
OParamOptions CzytajOParam(db::Database& Database);
// Writes the six values in one transaction (and adds the row when the table has none).
// Throws DbError after rolling back.
void ZapiszOParam(db::Database& Database, const OParamOptions& Values);

// One text column of the OPARAM row (empty when there is no row); Kolumna is a constant of the
// caller. Throws DbError.
QString CzytajTekstOParam(db::Database& Database, const QString& Kolumna);
// Stores one text column of the OPARAM row in a transaction of its own and adds the row when the
// table has none. Throws DbError after rolling back.
void ZapiszTekstOParam(db::Database& Database, const QString& Kolumna, const QString& Wartosc);

// OPARAM.PozUfnosc (empty when there is no row). Throws DbError.
QString DajPozUfnosc(db::Database& Database);
QString DajPozUfnosc();
// OPARAM.TxtTerminWlasny when Wlasny is not 0, else OPARAM.TxtTerminAuto. Throws DbError.
QString DajTxtTermin(db::Database& Database, int Wlasny);
QString DajTxtTermin(int Wlasny);

} // namespace kelm::core
