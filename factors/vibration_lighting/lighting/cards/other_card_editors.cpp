/*
 * Builds the editor forms of the glare, colour rendering and flicker cards. The constructors
 * declare the columns of the card row Tbl and, for version 2 of glare and colour rendering, of the
 * measurement rows PTbl and PPTbl, then bind controls to them through PolaKartyOsw. FormShow()
 * lets the base form run first, may clear old results while Status is still 0 or 1, and refreshes
 * the bound controls. ObliczKarte() ends by setting Status: the version-2 glare and colour cards
 * gather their rows into plain lists, hand them to the rule functions and pass the outcome to
 * lighStatus(), while the other cards set 3 themselves.
 */
#include "factors/vibration_lighting/lighting/cards/other_card_editors.h"

#include "core/main_data.h"
#include "core/options.h"
#include "core/window_positions.h"
#include "factors/vibration_lighting/lighting/cards/card_support.h"
#include "factors/vibration_lighting/lighting/room_type_dialogs.h"
#include "factors/vibration_lighting/rules/lighting_cards.h"
#include "factors/vibration_lighting/rules/lighting_limits.h"
#include "factors/vibration_lighting/rules/lighting_ratings.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <map>

using namespace Qt::StringLiterals;

namespace kelm::lighting {

namespace {

// The stored result of a card never computed (status 0 or 1) is cleared before it is shown.
bool lighDoWyczyszczenia(framework::TBaseForm& F) {
    // The callers write card fields as soon as this is true, so it also demands a writable right
    // and an existing card row. A card with status 3 keeps its values.
    return (F.Status == 0 || F.Status == 1) && !F.TylkoDoOdczytu() && F.Tbl.isOpen() && !F.Tbl.isEmpty();
}

// A row of a label and a control.
QWidget* lighWiersz(const QString& Etykieta, QWidget* Kontrolka, const QString& Jednostka = {}) {
    // The row is returned without a parent and becomes owned once the caller puts it in a layout.
    // The control is moved into it, which is why edits can be made with a null parent. The width
    // limit of 120 is set here, so a caller wanting a wider field must raise the limit after this
    // call, or it is overwritten.
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(new QLabel(Etykieta, w));
    Kontrolka->setParent(w);
    Kontrolka->setMaximumWidth(120);
    l->addWidget(Kontrolka);
    if (!Jednostka.isEmpty()) l->addWidget(new QLabel(Jednostka, w));
    l->addStretch(1);
    return w;
}

// A check in the form Dodaj() expects: an empty result means nothing to report. An empty text
// passes, and a text that NiepewnoscCalkowita() turns down gives the warning, after which the
// value is stored all the same.
QString lighNiepewnoscLuminancji(const QString& Tekst) {
    return Tekst.isEmpty() || NiepewnoscCalkowita(Tekst) ? QString() : KomunikatNiepewnoscCalkowita();
}

// Takes the outcome of a rule function over into the form. With "A" already in TekstStatusu and
// "B" as the message, the text becomes "B" when ZastapKomunikat is set and "AB" otherwise; Status
// is overwritten in either case.
void lighStatus(framework::TBaseForm& F, const WynikKartyOsw& K) {
    if (K.ZastapKomunikat)
        F.TekstStatusu = K.Komunikat;
    else
        F.TekstStatusu += K.Komunikat;
    F.Status = K.Status;
}

} // namespace

// ---------------------------------------------------------------------------------------
// Glare version 1

TEdLighOForm::TEdLighOForm(QWidget* parent) : TBaseForm(parent) {
    using db::FieldType;
    setObjectName(u"EdLighOForm"_s);
    setWindowTitle(u"Oświetlenie : olśnienie"_s);
    Tbl.setTableName(u"POSWOLSN"_s);
    Tbl.addField(u"IDPOMIESZ"_s, FieldType::Integer);
    Tbl.addField(u"OSWNATZ"_s, FieldType::Float).setDisplayFormat(u"0.0"_s);
    Tbl.addField(u"KLASAOLSN"_s, FieldType::SmallInt);
    Tbl.addField(u"PLAOPR"_s, FieldType::SmallInt);
    Tbl.addField(u"TYPOPR"_s, FieldType::SmallInt);
    Tbl.addField(u"KATOPR"_s, FieldType::SmallInt);
    Tbl.addField(u"OSWOLSN"_s, FieldType::Float).setDisplayFormat(u"0.0"_s);

    m_pola = new PolaKartyOsw(this);
    auto* strona = new QWidget;
    auto* l = new QGridLayout(strona);
    eTypPom = new QLineEdit;
    eTypPom->setObjectName(u"eTypPom"_s);
    eTypPom->setReadOnly(true);
    auto* typ = lighWiersz(u"Typ pomieszczenia"_s, eTypPom);
    // Lifts the limit lighWiersz() has just set, so that a long room type name can use the full
    // width of the two grid columns.
    eTypPom->setMaximumWidth(QWIDGETSIZE_MAX);
    l->addWidget(typ, 0, 0, 1, 2);
    dbeOSWNATZ = m_pola->Dodaj(nullptr, u"dbeOSWNATZ"_s, Tbl, u"OSWNATZ"_s, false);
    l->addWidget(lighWiersz(u"Natężenie oświetlenia :"_s, dbeOSWNATZ), 1, 0);
    dbeOSWOLSN = m_pola->Dodaj(nullptr, u"dbeOSWOLSN"_s, Tbl, u"OSWOLSN"_s, false);
    l->addWidget(lighWiersz(u"Luminancja :"_s, dbeOSWOLSN), 1, 1);
    // No first value is passed, so the items count from 0: "kierunek C90" is stored as 0 and
    // "kierunek C0" as 1. Reordering the texts would change the meaning of stored cards.
    rgPLAOPR = m_pola->DodajGrupe(strona, u"rgPLAOPR"_s, u"Płaszczyzna oprawy"_s, Tbl, u"PLAOPR"_s,
                                  {u"kierunek C90"_s, u"kierunek C0"_s});
    rgTYPOPR = m_pola->DodajGrupe(strona, u"rgTYPOPR"_s, u"Typ oprawy oświetleniowej"_s, Tbl, u"TYPOPR"_s,
                                  {u"A (jasne boki)"_s, u"B (ciemne boki)"_s});
    // The field holds the position of the item and not the angle: 85 degrees is 0, 75 is 1, 65 is
    // 2 and 55 is 3.
    rgKATOPR = m_pola->DodajGrupe(strona, u"rgKATOPR"_s, u"Kąt oprawy"_s, Tbl, u"KATOPR"_s,
                                  {u"85 stopni"_s, u"75 stopni"_s, u"65 stopni"_s, u"55 stopni"_s});
    // The class comes from the room type.
    rgKLASAOLSN = m_pola->DodajGrupe(
        strona, u"rgKLASAOLSN"_s, u"Klasa olśnienia"_s, Tbl, u"KLASAOLSN"_s,
        {u"I  - pomieszczenia do prac dokładnych i specjalnych (przemysł precyzyjny, biura, sale wykładowe, "
         u"izby "
         u"lekcyjne, przychodnie lekarskie)"_s,
         u"II - pomieszczenia do prac zwykłych (poczekalnie w biurach, prace przy maszynach do obróbki "
         u"drewna, "
         u"małe sklepy, izby żołnierskie)"_s,
         u"III- pomieszczenia do prac prostych (odlewnie, walcownie, cegielnie, elektrownie, fabryki mebli, "
         u"młyny, chłodnie, piekarnie, magazyny)"_s},
        1);
    // The group counts from 1, so classes I, II and III are the stored values 1, 2 and 3, and a
    // stored 0 leaves none selected. Disabled, it displays the class but takes no clicks.
    rgKLASAOLSN->setEnabled(false);
    l->addWidget(rgPLAOPR, 2, 0);
    l->addWidget(rgTYPOPR, 2, 1);
    l->addWidget(rgKATOPR, 3, 0);
    l->addWidget(rgKLASAOLSN, 4, 0, 1, 2);
    DodajNaStronie(strona, 1);
}

// Nothing is calculated for this card. Status 3 marks it as done, which also takes it out of the
// clearing in FormShow(), since that looks for 0 and 1.
void TEdLighOForm::ObliczKarte() {
    Status = 3;
}

// The base goes first because the steps below rely on Status, the right and the open state of Tbl
// as it leaves them.
void TEdLighOForm::FormShow() {
    TBaseForm::FormShow();
    if (lighDoWyczyszczenia(*this)) {
        // The row has to be in edit mode before its fields are set.
        Tbl.edit();
        Tbl.fieldByName(u"OSWNATZ"_s).setValue(0.0);
        Tbl.fieldByName(u"OSWOLSN"_s).setValue(0.0);
    }
    if (Tbl.isOpen() && !Tbl.isEmpty()) {
        // The card keeps just the ID of the room type, so the name is read from DNDSOsw at each
        // showing, in a snapshot transaction that lasts for this block. An ID without a matching
        // row gives an empty text.
        db::Transaction tr(core::MainData().Karty(), db::Transaction::Snapshot);
        db::Query q(tr, u"SELECT NazwaPom FROM DNDSOsw WHERE ID = :Id"_s);
        q.bind(u"Id"_s, Tbl.fieldByName(u"IDPOMIESZ"_s).asInteger()).exec();
        eTypPom->setText(q.next() ? q.value(u"NazwaPom"_s).toString() : QString());
    }
    // Comes after the clearing, so the controls show the zeros and not the old results.
    m_pola->Odswiez();
}

// ---------------------------------------------------------------------------------------
// Glare version 2

TEdLighO1Form::TEdLighO1Form(QWidget* parent) : TBaseForm(parent) {
    using db::FieldType;
    setObjectName(u"EdLighO1Form"_s);
    setWindowTitle(u"Oświetlenie - parametr olśnienie"_s);
    // The same table as in version 1, with other columns declared: the uncertainty OSWOLSNNP and
    // WERSJA, which decides in FormShow() whether that uncertainty is shown.
    Tbl.setTableName(u"POSWOLSN"_s);
    Tbl.addField(u"OSWNATZ"_s, FieldType::Float).setDisplayFormat(u"0.0"_s);
    Tbl.addField(u"OSWOLSN"_s, FieldType::Float).setDisplayFormat(u"0.0"_s);
    Tbl.addField(u"OSWOLSNNP"_s, FieldType::Float).setDisplayFormat(u"0"_s);
    Tbl.addField(u"WERSJA"_s, FieldType::SmallInt);

    PTbl.setTableName(u"POSWOP_01"_s);
    PTbl.addField(u"POMIARID"_s, FieldType::Integer).setRequired(true);
    PTbl.addField(u"CZYNNOSC"_s, FieldType::String, 75);
    PTbl.addField(u"OSWOLSN"_s, FieldType::Float).setDisplayFormat(u"0.0"_s);
    PTbl.addField(u"NAZWAZRODLA"_s, FieldType::String, 80);
    PTbl.setKeyFields(u"ID;POMIARID"_s);
    PTbl.setOrderBy(u"POMIARID"_s);
    // Ties the measurement rows to the card through ID, so the grid and ObliczKarte() work on the
    // rows of this card.
    PTbl.setMaster(&Tbl, u"ID"_s, u"ID"_s);
    // The count is taken before the insert and kept in m_nastepny for onNewRecord. With three rows
    // present the new one gets 4.
    PTbl.beforeInsert = [this](db::Dataset& P) { m_nastepny = P.recordCount() + 1; };
    // ID and POMIARID form the key and the link to the card, so they are filled in here and not
    // left to the user. The luminance starts at 0, which enters the calculation like a measured
    // value.
    PTbl.onNewRecord = [this](db::Dataset& P) {
        P.fieldByName(u"ID"_s).setAsInteger(Tbl.fieldByName(u"ID"_s).asInteger());
        P.fieldByName(u"POMIARID"_s).setAsInteger(m_nastepny);
        P.fieldByName(u"OSWOLSN"_s).setValue(0.0);
    };

    // The number column is read-only because the insert handlers assign it and it is part of the
    // key.
    DBGrid1 = lighSiatka(
        nullptr, u"DBGrid1"_s, PTbl,
        {lighKolumna(u"POMIARID"_s, u"Num.\npom."_s, 5, true),
         lighKolumna(u"CZYNNOSC"_s, u"Opis czynności"_s, 30),
         lighKolumna(u"NAZWAZRODLA"_s,
                     u"Rodzaj (nazwa)  źródła olśnienia i jego położenie względem oczu pracownika"_s, 40),
         lighKolumna(u"OSWOLSN"_s, u"Zmierzona luminancja  źródła światła L [kcd/m2] "_s, 14)});
    DodajNaStronie(DBGrid1, 1);

    m_pola = new PolaKartyOsw(this);
    auto* dol = new QGroupBox;
    dol->setObjectName(u"pWynik"_s);
    auto* l = new QVBoxLayout(dol);
    // Read-only, as the value is the result ObliczKarte() writes.
    dbeOSWOLSN = m_pola->Dodaj(nullptr, u"dbeOSWOLSN"_s, Tbl, u"OSWOLSN"_s, true);
    l->addWidget(lighWiersz(u"Największa zmierzona luminancja źródła światła L [kcd/m2] "_s, dbeOSWOLSN));
    dbeOSWOLSNNP =
        m_pola->Dodaj(nullptr, u"dbeOSWOLSNNP"_s, Tbl, u"OSWOLSNNP"_s, false, lighNiepewnoscLuminancji);
    pCNP = lighWiersz(u"Niepewność [kcd/m2] "_s, dbeOSWOLSNNP);
    pCNP->setObjectName(u"pCNP"_s);
    // Stays hidden until FormShow() has the card's version and the program option to decide by.
    pCNP->hide();
    l->addWidget(pCNP);
    DodajNaStronie(dol);
    DescrData->show();
}

TEdLighO1Form::~TEdLighO1Form() {
    core::ZapiszRozmiarFormy(this);
}

// Reads the luminances by row index, so the current row of the grid does not move. Without
// measurements the rule function gets an empty list and still supplies the status and message.
void TEdLighO1Form::ObliczKarte() {
    QList<double> luminancje;
    const int i = PTbl.fieldByName(u"OSWOLSN"_s).index();
    for (int r = 0; r < PTbl.recordCount(); ++r)
        luminancje << PTbl.valueAt(r, i).toDouble();
    const KartaOlsnieniaV2 k = ObliczKarteOlsnieniaV2(luminancje);
    // The result is written if the card row is already being edited; this method does not start an
    // edit itself. Status and message are set below regardless.
    if (Tbl.isOpen() && !Tbl.isEmpty() && Tbl.isEditing()) Tbl.fieldByName(u"OSWOLSN"_s).setValue(k.OswOlsn);
    lighStatus(*this, k);
}

void TEdLighO1Form::FormShow() {
    TBaseForm::FormShow();
    const bool karta = Tbl.isOpen() && !Tbl.isEmpty();
    if (lighDoWyczyszczenia(*this)) {
        Tbl.edit();
        Tbl.fieldByName(u"OSWNATZ"_s).setValue(0.0);
        Tbl.fieldByName(u"OSWOLSN"_s).setValue(0.0);
    }
    // Needs a card row, WERSJA of at least 2 and the option RyzykoCNP together. A card with WERSJA
    // 1 hides the uncertainty even when the option is on.
    pCNP->setVisible(karta && Tbl.fieldByName(u"WERSJA"_s).asInteger() >= 2 && core::Opcje().RyzykoCNP);
    m_pola->Odswiez();
}

// ---------------------------------------------------------------------------------------
// Colour rendering version 1

TEdLighBForm::TEdLighBForm(QWidget* parent) : TBaseForm(parent) {
    using db::FieldType;
    setObjectName(u"EdLighBForm"_s);
    setWindowTitle(u"Oświetlenie : ocena wskaźnika oddawania barw"_s);
    Tbl.setTableName(u"POSWBARW"_s);
    Tbl.addField(u"RODZPOMIESZB"_s, FieldType::Integer);
    Tbl.addField(u"OSWBARW"_s, FieldType::Float).setDisplayFormat(u"0.00"_s);
    Tbl.addField(u"WARTDOPOSWB"_s, FieldType::Float);

    m_pola = new PolaKartyOsw(this);
    auto* strona = new QWidget;
    auto* l = new QVBoxLayout(strona);
    // The empty braces mean no check before storing. The last argument recalculates the card once
    // the new Ra has been stored, so the assessment uses the new value.
    DBEdit1 = m_pola->Dodaj(nullptr, u"DBEdit1"_s, Tbl, u"OSWBARW"_s, false, {}, [this] { PrzeliczKarte(); });
    l->addWidget(lighWiersz(u"Wskaźnik oddawania barw Ra :"_s, DBEdit1));
    l->addWidget(
        new QLabel(u"UWAGA: Wartość wskaźnika Ra określana jest na podstawie danych katalogowych lub "
                   u"odczytana bezpośrednio ze źródła"_s,
                   strona));
    // The items stand for the categories 0, 1 and 2 in RODZPOMIESZB, from essential colour
    // distinction down to little or none. KategoriaBarwV1() is looked up with the same number, so
    // the order of the texts must match it.
    DBRodzPom = m_pola->DodajGrupe(strona, u"DBRodzPom"_s, u"Kategoria stanowiska lub wykonywane czynności"_s,
                                   Tbl, u"RODZPOMIESZB"_s,
                                   {u"stanowiska na których rozróżnianie barw ma zasadnicze znaczenie "
                                    u"(kontrola barwy, kuchnie, restauracje, "
                                    u"sklepy...)"_s,
                                    u"stanowiska na których rozróżnianie barw ma średnie znaczenie (prace "
                                    u"biurowe, montaż drobnego sprzętu, "
                                    u"sale szkolne, sale chorych...)"_s,
                                    u"stanowiska na których rozróżnianie barw ma małe znaczenie lub jest bez "
                                    u"znaczenia (walcownie, magazyny, "
                                    u"kotłownie, odlewnie...)"_s},
                                   0, [this] {
                                       // First the description and the required Ra follow the new
                                       // category, then the card is recalculated with them in
                                       // place.
                                       DBRodzPomChange();
                                       PrzeliczKarte();
                                   });
    l->addWidget(DBRodzPom);
    lOpis = new QLabel(strona);
    lOpis->setObjectName(u"lOpis"_s);
    l->addWidget(lOpis);
    l->addStretch(1);
    DodajNaStronie(strona, 1);
    DescrData->show();
}

// Brings the description and the required Ra in line with the stored category. Until FormShow()
// sets m_ustawiaj the method does nothing. An unknown category empties the description and leaves
// the stored requirement as it was.
void TEdLighBForm::DBRodzPomChange() {
    if (!m_ustawiaj || !Tbl.isOpen() || Tbl.isEmpty()) return;
    const KategoriaBarw* k = KategoriaBarwV1(Tbl.fieldByName(u"RODZPOMIESZB"_s).asInteger());
    lOpis->setText(k ? k->Opis : QString());
    // Under a read-only right the description has been updated by now, but the card row must not
    // be written.
    if (!k || TylkoDoOdczytu()) return;
    Tbl.edit();
    Tbl.fieldByName(u"WARTDOPOSWB"_s).setValue(double(k->Ra));
}

// A missing card row or an unset category is passed on as -1, which keeps it apart from category
// 0, a real choice. The text replaces TekstStatusu instead of being added to it.
void TEdLighBForm::ObliczKarte() {
    const bool karta = Tbl.isOpen() && !Tbl.isEmpty();
    const int kategoria = karta && !Tbl.fieldByName(u"RODZPOMIESZB"_s).isNull()
                              ? Tbl.fieldByName(u"RODZPOMIESZB"_s).asInteger()
                              : -1;
    TekstStatusu = OcenaKartyBarwV1(kategoria, karta ? Tbl.fieldByName(u"OSWBARW"_s).asFloat() : 0);
    Status = 3;
}

void TEdLighBForm::FormShow() {
    TBaseForm::FormShow();
    if (lighDoWyczyszczenia(*this)) {
        Tbl.edit();
        Tbl.fieldByName(u"RODZPOMIESZB"_s).setAsInteger(0);
        Tbl.fieldByName(u"OSWBARW"_s).setValue(0.0);
    }
    // Setting the category in code is not a click, so the radio group's callback does not run and
    // the method is called directly. On a cleared card it thus looks up category 0 and stores that
    // category's Ra. It also puts a writable card with a known category into edit mode on opening.
    m_ustawiaj = true;
    DBRodzPomChange();
    m_pola->Odswiez();
}

// ---------------------------------------------------------------------------------------
// Colour rendering version 2

TEdLighBForm1::TEdLighBForm1(QWidget* parent) : TBaseForm(parent) {
    using db::FieldType;
    setObjectName(u"EdLighBForm1"_s);
    setWindowTitle(u"Oświetlenie - parametr: wskaźnik oddawania barw"_s);
    Tbl.setTableName(u"POSWBARW"_s);
    Tbl.addField(u"RODZPOMIESZB"_s, FieldType::Integer);
    Tbl.addField(u"OSWBARW"_s, FieldType::Float).setDisplayFormat(u".##"_s);
    Tbl.addField(u"WARTDOPOSWB"_s, FieldType::Float);
    Tbl.addField(u"NAZWAPOM"_s, FieldType::String, 255);
    Tbl.addField(u"WERSJA"_s, FieldType::SmallInt);

    PTbl.setTableName(u"POSWBP_01"_s);
    PTbl.addField(u"POMIARID"_s, FieldType::Integer).setRequired(true);
    PTbl.addField(u"POMID"_s, FieldType::Integer);
    PTbl.addField(u"POMNAZWA"_s, FieldType::String, 255);
    PTbl.addField(u"WYMRA"_s, FieldType::Float);
    // m_wiersze is created further down, after the grids it needs. The function takes the pointer
    // by reference, so the handlers see the object once it exists; a copy taken here would miss
    // it.
    lighTabelaPomieszczen(*this, u"POMIARID"_s, m_wiersze, [](db::Dataset& P) {
        P.fieldByName(u"POMID"_s).setAsInteger(0);
        P.fieldByName(u"POMNAZWA"_s).setAsString({});
        P.fieldByName(u"WYMRA"_s).setValue(0.0);
    });

    PPTbl.setTableName(u"POSWBPP_01"_s);
    PPTbl.addField(u"POMIARID"_s, FieldType::Integer).setRequired(true);
    PPTbl.addField(u"NRPOM"_s, FieldType::Integer).setRequired(true);
    PPTbl.addField(u"POMID"_s, FieldType::Integer);
    PPTbl.addField(u"CZYNNOSC"_s, FieldType::String, 75);
    PPTbl.addField(u"NAZWAZRODLA"_s, FieldType::String, 40);
    PPTbl.addField(u"WYZRA"_s, FieldType::Float).setDisplayFormat(u".##"_s);
    PPTbl.setKeyFields(u"ID;POMIARID;NRPOM"_s);
    PPTbl.setOrderBy(u"POMIARID,NRPOM"_s);
    // PPTbl follows the current room row, so it normally holds the light sources of that one room.
    // Code needing those of the whole card must go through WszystkiePodwiersze, as oblicz() does.
    PPTbl.setMaster(&PTbl, u"ID;POMIARID"_s, u"ID;POMIARID"_s);
    // Counts the sub-rows of the current room, so the numbering starts at 1 again in each room.
    PPTbl.beforeInsert = [this](db::Dataset& P) { m_nastepneZrodlo = P.recordCount() + 1; };
    // Takes the card's ID from Tbl and the room number from the current row of PTbl, which
    // together link the new source to its room. A room row must therefore be current, and
    // m_wiersze guards the way into DBGrid2 for that.
    PPTbl.onNewRecord = [this](db::Dataset& P) {
        P.fieldByName(u"ID"_s).setAsInteger(Tbl.fieldByName(u"ID"_s).asInteger());
        P.fieldByName(u"POMIARID"_s).setAsInteger(PTbl.fieldByName(u"POMIARID"_s).asInteger());
        P.fieldByName(u"NRPOM"_s).setAsInteger(m_nastepneZrodlo);
        P.fieldByName(u"CZYNNOSC"_s).setAsString({});
        P.fieldByName(u"NAZWAZRODLA"_s).setAsString({});
        P.fieldByName(u"WYZRA"_s).setValue(0.0);
    };

    auto* podzial = new QSplitter(Qt::Vertical);
    pGora = new QWidget;
    pGora->setObjectName(u"pGora"_s);
    auto* gl = new QVBoxLayout(pGora);
    gl->setContentsMargins(0, 0, 0, 0);
    // The columns are read-only because the number comes from the insert handler, and the name and
    // required Ra from the room type dialog.
    DBGrid1 =
        lighSiatka(pGora, u"DBGrid1"_s, PTbl,
                   {lighKolumna(u"POMIARID"_s, u"L.p."_s, 4, true),
                    lighKolumna(u"POMNAZWA"_s, u" Rodzaj wnętrza (strefy), zadania lub czynności"_s, 50, true),
                    lighKolumna(u"WYMRA"_s, u"Wymagana wartość wskaźnika oddawania barw Ra"_s, 18, true)});
    gl->addWidget(DBGrid1);
    podzial->addWidget(pGora);
    auto* szczegoly = new QGroupBox(u"Szczegółowe dane pomiarowe"_s);
    auto* sl = new QVBoxLayout(szczegoly);
    DBGrid2 = lighSiatka(szczegoly, u"DBGrid2"_s, PPTbl,
                         {lighKolumna(u"NRPOM"_s, u"Nr pomiaru"_s, 6, true),
                          lighKolumna(u"CZYNNOSC"_s, u"Czynność"_s, 30),
                          lighKolumna(u"NAZWAZRODLA"_s, u"Nazwa/typ źródła światła"_s, 25),
                          lighKolumna(u"WYZRA"_s, u"Wyznaczona wartość wskaźnika oddawania barw Ra"_s, 16)});
    sl->addWidget(DBGrid2);
    podzial->addWidget(szczegoly);
    DodajNaStronie(podzial, 1);
    // Made after both grids, since it is attached to them. The ways of choosing a room row lead to
    // DBGrid1DblClick().
    m_wiersze = new WierszePomieszczenOsw(this, DBGrid1, DBGrid2, u"Dwukrotnie kliknij"_s,
                                          [this] { DBGrid1DblClick(); });

    m_pola = new PolaKartyOsw(this);
    auto* dol = new QGroupBox;
    dol->setObjectName(u"pWynik"_s);
    auto* l = new QHBoxLayout(dol);
    l->addWidget(new QLabel(u"Wartość wskaźnika oddawania barw Ra : "_s, dol));
    // This and the next two fields are read-only: oblicz() writes them.
    dbeWARTDOPOSWB = m_pola->Dodaj(nullptr, u"dbeWARTDOPOSWB"_s, Tbl, u"WARTDOPOSWB"_s, true);
    l->addWidget(lighWiersz(u"wymagana "_s, dbeWARTDOPOSWB));
    dbeOSWBARW = m_pola->Dodaj(nullptr, u"dbeOSWBARW"_s, Tbl, u"OSWBARW"_s, true);
    l->addWidget(lighWiersz(u"wyznaczona "_s, dbeOSWBARW));
    dbeNAZWAPOM = m_pola->Dodaj(nullptr, u"dbeNAZWAPOM"_s, Tbl, u"NAZWAPOM"_s, true);
    auto* najgorszy = lighWiersz(u"Najgorsze warunki oświetlenia dla:"_s, dbeNAZWAPOM);
    dbeNAZWAPOM->setMaximumWidth(QWIDGETSIZE_MAX);
    auto* wynik = new QWidget;
    auto* wl = new QVBoxLayout(wynik);
    wl->addWidget(dol);
    wl->addWidget(najgorszy);
    DodajNaStronie(wynik);
    DescrData->show();
}

TEdLighBForm1::~TEdLighBForm1() {
    // Has to come first, while pGora, the upper part of the splitter, still exists.
    core::ZapiszRozmiarFormy(this, pGora);
    // Off the grids before they and the card's tables go.
    delete m_wiersze;
    // The tables' handlers were given this pointer by reference, so from here on they would find
    // null and not the address of a deleted object.
    m_wiersze = nullptr;
}

void TEdLighBForm1::FormShow() {
    TBaseForm::FormShow();
    // Forgets a deletion made in an earlier showing, so room rows can be added again.
    m_wiersze->Otwarto();
    // Covers the clearing below as well: whenever lighDoWyczyszczenia() is true, the card is open,
    // not empty and writable, so the row is already in edit mode here.
    if (Tbl.isOpen() && !Tbl.isEmpty() && !TylkoDoOdczytu()) Tbl.edit();
    if (lighDoWyczyszczenia(*this)) {
        Tbl.fieldByName(u"RODZPOMIESZB"_s).setAsInteger(0);
        Tbl.fieldByName(u"OSWBARW"_s).setValue(0.0);
        Tbl.fieldByName(u"WARTDOPOSWB"_s).setValue(0.0);
        Tbl.fieldByName(u"NAZWAPOM"_s).setAsString({});
    }
    m_pola->Odswiez();
}

// From here until the next FormShow() new room rows are refused.
void TEdLighBForm1::PTblAfterDelete() {
    TBaseForm::PTblAfterDelete();
    m_wiersze->PoUsunieciu();
}

void TEdLighBForm1::DBGrid1DblClick() {
    // Under a read-only right the dialog changes nothing, so it is not opened.
    if (TylkoDoOdczytu()) return;
    // Hands the dialog the room type already chosen, or 0 when there is no room row.
    const int id = PTbl.isOpen() && !PTbl.isEmpty() ? PTbl.fieldByName(u"POMID"_s).asInteger() : 0;
    TfrmOswStan::Wynik w;
    if (!TfrmOswStan::Forma().WykonajForm(3, id, 0, w)) return;
    // Reached after the dialog was accepted; a cancel leaves the row untouched. Name and required
    // Ra are copied into the row along with the ID, so oblicz() can work from PTbl alone. The post
    // stores the three together.
    PTbl.edit();
    PTbl.fieldByName(u"POMID"_s).setAsInteger(w.IDPom);
    PTbl.fieldByName(u"POMNAZWA"_s).setAsString(w.NazwaPom);
    PTbl.fieldByName(u"WYMRA"_s).setValue(double(w.WskOdBarw));
    PTbl.post();
}

void TEdLighBForm1::ObliczKarte() {
    oblicz();
}

// Recalculates while the user works in the grids: the current room row is remembered before
// oblicz() and restored after it. A bookmark of 0 means there is no row to return to.
void TEdLighBForm1::ObliczDaneSzcz() {
    const db::Bookmark b = PTbl.bookmark();
    oblicz();
    if (b != 0) PTbl.gotoBookmark(b);
}

// Groups the measured Ra values by room, lets ObliczKarteBarwV2() work out the result and writes
// it to the card row. A room without sources stays in the list with no Ra values, so the rule
// function sees it too.
void TEdLighBForm1::oblicz() {
    QList<PomieszczenieBarw> pomieszczenia;
    {
        // Opens PPTbl to the sub-rows of the whole card for as long as this object lives. The
        // enclosing block ends that before the card row is edited.
        WszystkiePodwiersze wszystkie(PPTbl, PTbl, u"ID;POMIARID"_s);
        std::map<int, int> pozycje;
        const int pNr = PTbl.fieldByName(u"POMIARID"_s).index(), pId = PTbl.fieldByName(u"POMID"_s).index(),
                  pNazwa = PTbl.fieldByName(u"POMNAZWA"_s).index(),
                  pRa = PTbl.fieldByName(u"WYMRA"_s).index();
        for (int r = 0; r < PTbl.recordCount(); ++r) {
            // Maps the room number to its position in the list. Rooms numbered 1, 2 and 4 get
            // positions 0, 1 and 2, so a source with POMIARID 4 goes to pomieszczenia[2]. A
            // position stays valid while the list grows, which a pointer to an element would not.
            pozycje[PTbl.valueAt(r, pNr).toInt()] = int(pomieszczenia.size());
            pomieszczenia << PomieszczenieBarw{PTbl.valueAt(r, pId).toInt(),
                                               PTbl.valueAt(r, pNazwa).toString(),
                                               PTbl.valueAt(r, pRa).toDouble(),
                                               {}};
        }
        const int zNr = PPTbl.fieldByName(u"POMIARID"_s).index(), zRa = PPTbl.fieldByName(u"WYZRA"_s).index();
        for (int r = 0; r < PPTbl.recordCount(); ++r) {
            const auto p = pozycje.find(PPTbl.valueAt(r, zNr).toInt());
            // A source whose number matches no room row is left out.
            if (p != pozycje.end()) pomieszczenia[p->second].ZrodlaRa << PPTbl.valueAt(r, zRa).toDouble();
        }
    }
    const KartaBarwV2 k = ObliczKarteBarwV2(pomieszczenia);
    // Without Wyniki the card fields keep their former values, yet the status and message below
    // are still updated.
    if (k.Wyniki && Tbl.isOpen() && !Tbl.isEmpty()) {
        if (!Tbl.isEditing()) Tbl.edit();
        Tbl.fieldByName(u"RODZPOMIESZB"_s).setAsInteger(k.Wyniki->RodzPomieszB);
        Tbl.fieldByName(u"WARTDOPOSWB"_s).setValue(k.Wyniki->WartDopOswB);
        Tbl.fieldByName(u"NAZWAPOM"_s).setAsString(k.Wyniki->NazwaPom);
        Tbl.fieldByName(u"OSWBARW"_s).setValue(k.Wyniki->OswBarw);
    }
    lighStatus(*this, k);
    m_pola->Odswiez();
}

// ---------------------------------------------------------------------------------------
// Flicker

TEdLighTetnienie::TEdLighTetnienie(QWidget* parent) : TBaseForm(parent) {
    using db::FieldType;
    Tbl.setTableName(u"POSWTETN"_s);
    Tbl.addField(u"RODZMASZYNT"_s, FieldType::SmallInt);
    Tbl.addField(u"TYPOPRAWY"_s, FieldType::String, 30);
    // One character each, for the "T" or "N" the check boxes write.
    for (const QString& k : {u"OPRSEL"_s, u"OPRZASIL"_s, u"OPRSTROB"_s, u"OPRZAPLON"_s})
        Tbl.addField(k, FieldType::String, 1);

    m_pola = new PolaKartyOsw(this);
    auto* strona = new QWidget;
    auto* l = new QVBoxLayout(strona);
    dbeTYPOPRAWY = m_pola->Dodaj(nullptr, u"dbeTYPOPRAWY"_s, Tbl, u"TYPOPRAWY"_s, false);
    auto* typ = lighWiersz(u"Typ oprawy (dane producenta oprawy) :"_s, dbeTYPOPRAWY);
    dbeTYPOPRAWY->setMaximumWidth(260);
    l->addWidget(typ);
    auto* parametry = new QGroupBox(u"Parametry oprawy"_s, strona);
    parametry->setObjectName(u"gbParametry"_s);
    auto* pl = new QVBoxLayout(parametry);
    cbOPRSEL = m_pola->DodajPole(parametry, u"cbOPRSEL"_s, u"oprawa selekcjonowana"_s, Tbl, u"OPRSEL"_s);
    cbOPRSEL->hide();
    cbOPRZASIL = m_pola->DodajPole(parametry, u"cbOPRZASIL"_s, u"zasilanie trójfazowe"_s, Tbl, u"OPRZASIL"_s);
    cbOPRSTROB = m_pola->DodajPole(parametry, u"cbOPRSTROB"_s,
                                   u"oprawa wyposażona w układ antystroboskopowy"_s, Tbl, u"OPRSTROB"_s);
    cbOPRZAPLON = m_pola->DodajPole(
        parametry, u"cbOPRZAPLON"_s,
        u"oprawa wyposażona w elektroniczny układ zapłonowy (o podwyższonej częstotliwości)"_s, Tbl,
        u"OPRZAPLON"_s);
    for (QCheckBox* c : {cbOPRSEL, cbOPRZASIL, cbOPRSTROB, cbOPRZAPLON})
        pl->addWidget(c);
    l->addWidget(parametry);
    // An empty container for the observed effect. The two derived forms add their own controls
    // through its layout, so the layout must be set here, in the base constructor, which runs
    // before theirs.
    m_efekt = new QWidget(strona);
    auto* el = new QVBoxLayout(m_efekt);
    el->setContentsMargins(0, 0, 0, 0);
    l->addWidget(m_efekt);
    l->addStretch(1);
    DodajNaStronie(strona, 1);
}

void TEdLighTetnienie::ObliczKarte() {
    Status = 3;
}

void TEdLighTetnienie::FormShow() {
    TBaseForm::FormShow();
    m_pola->Odswiez();
}

TEdLighTForm::TEdLighTForm(QWidget* parent) : TEdLighTetnienie(parent) {
    setObjectName(u"EdLighTForm"_s);
    setWindowTitle(u"Oświetlenie : tętnienie i aperiodyczne zmiany strumienia świetlnego"_s);
    // The item position is stored in RODZMASZYNT: 0 to 2 concern rotating machines, 3 and 4 other
    // machines and workstations. TEdLighTForm1 splits the same codes at the same point.
    RodzMaszynT = m_pola->DodajGrupe(
        m_efekt, u"RodzMaszynT"_s, u"Obserwowany efekt powiązany z typem maszyny (wirująca, inna)"_s, Tbl,
        u"RODZMASZYNT"_s,
        {u"postrzegane tętnienia bez efektu stroboskopowego (dotyczy wyłącznie maszyn wirujących)"_s,
         u"występowanie efektu stroboskopowego                   (dotyczy wyłącznie maszyn wirujących)"_s,
         u"brak postrzegania tętnienia                                       (dotyczy wyłącznie maszyn wirujących)"_s,
         u"postrzeganie efektu tętnienia                                    (dotyczy innych maszyn i stanowisk pracy)"_s,
         u"brak postrzegania tętnienia                                       (dotyczy innych maszyn i "
         u"stanowisk "
         u"pracy)"_s});
    m_efekt->layout()->addWidget(RodzMaszynT);
    eOpisEfektu = new QLineEdit(m_efekt);
    eOpisEfektu->setObjectName(u"eOpisEfektu"_s);
    eOpisEfektu->setReadOnly(true);
    m_efekt->layout()->addWidget(eOpisEfektu);
    const auto opis = [this] {
        const bool dane = Tbl.isOpen() && !Tbl.isEmpty();
        eOpisEfektu->setText(dane ? OpisEfektuTetnieniaV1(Tbl.fieldByName(u"RODZMASZYNT"_s).asInteger())
                                  : QString());
    };
    // A change within the row and a reload of the data are separate signals; the description must
    // follow either one.
    connect(&Tbl, &db::Dataset::rowChanged, this, opis);
    connect(&Tbl, &db::Dataset::resetDone, this, opis);
}

TEdLighTForm1::TEdLighTForm1(QWidget* parent) : TEdLighTetnienie(parent) {
    setObjectName(u"EdLighTForm1"_s);
    setWindowTitle(u"Oświetlenie :  migotanie i efekty stroboskopowe"_s);
    rgRodzM = new QGroupBox(u"Rodzaj maszyny: "_s, m_efekt);
    rgRodzM->setObjectName(u"rgRodzM"_s);
    auto* rl = new QVBoxLayout(rgRodzM);
    // The machine kind is not a column of its own. FormShow() derives it from the effect code, so
    // these buttons are handled here and not by PolaKartyOsw.
    rgRodzMPrzyciski = new QButtonGroup(rgRodzM);
    const QString rodzaje[] = {u"Maszyna z ruchem obrotowym lub postępowo-zwrotnym"_s, u"Inna"_s};
    for (int i = 0; i < 2; ++i) {
        auto* r = new QRadioButton(rodzaje[i], rgRodzM);
        r->setObjectName(u"rgRodzM%1"_s.arg(i));
        rgRodzMPrzyciski->addButton(r, i);
        rl->addWidget(r);
    }
    connect(rgRodzMPrzyciski, &QButtonGroup::idClicked, this, [this] { rgRodzMClick(); });
    rgEfekt0 = m_pola->DodajGrupe(m_efekt, u"rgEfekt0"_s, u"Obserwowany efekt : "_s, Tbl, u"RODZMASZYNT"_s,
                                  {u"Postrzegane migotania bez efektu stroboskopowego"_s,
                                   u"Występowanie efektu stroboskopowego"_s,
                                   u"Brak postrzegania migotania bez efektu stroboskopowego"_s});
    // Bound to the same field as rgEfekt0 but counting from 3, so its items stand for 3 and 4.
    // Code 4 selects the second item here and nothing in rgEfekt0, whose items cover 0 to 2.
    rgEfekt1 = m_pola->DodajGrupe(m_efekt, u"rgEfekt1"_s, u"Obserwowany efekt : "_s, Tbl, u"RODZMASZYNT"_s,
                                  {u"Postrzegane migotania "_s, u"Brak postrzegania migotania "_s}, 3);
    for (QWidget* w :
         {static_cast<QWidget*>(rgRodzM), static_cast<QWidget*>(rgEfekt0), static_cast<QWidget*>(rgEfekt1)})
        m_efekt->layout()->addWidget(w);
    rgEfekt1->hide();
}

void TEdLighTForm1::FormShow() {
    TEdLighTetnienie::FormShow();
    // A missing card row counts as code 0 and so shows the group for rotating machines. With code
    // 3 or 4 the second group and the button "Inna" are chosen.
    const int kod = Tbl.isOpen() && !Tbl.isEmpty() ? Tbl.fieldByName(u"RODZMASZYNT"_s).asInteger() : 0;
    rgEfekt1->setVisible(kod > 2);
    rgEfekt0->setVisible(kod <= 2);
    // Checking a button in code does not emit idClicked, so rgRodzMClick() does not run while the
    // form is being shown.
    rgRodzMPrzyciski->button(kod > 2 ? 1 : 0)->setChecked(true);
    // PolaKartyOsw disables just the groups it made itself, so the read-only right has to be
    // applied to these buttons here.
    for (QAbstractButton* b : rgRodzMPrzyciski->buttons())
        b->setEnabled(!TylkoDoOdczytu());
}

void TEdLighTForm1::rgRodzMClick() {
    // Id 1 is the button "Inna", as numbered in the constructor; the two effect groups swap places
    // accordingly.
    const bool inna = rgRodzMPrzyciski->checkedId() == 1;
    QGroupBox* pokazana = inna ? rgEfekt1 : rgEfekt0;
    rgEfekt0->setVisible(!inna);
    rgEfekt1->setVisible(inna);
    const QList<QRadioButton*> efekty = pokazana->findChildren<QRadioButton*>();
    const bool wybrany =
        std::any_of(efekty.begin(), efekty.end(), [](QRadioButton* r) { return r->isChecked(); });
    if (!wybrany && !efekty.isEmpty()) efekty.first()->setChecked(true);
}

} // namespace kelm::lighting
