/*
 * Builds and runs a card on which light readings are typed into a grid and condensed into one
 * stored result with a value for each of ten planes. One class serves two cards: a flag fixed at
 * construction picks the tables, the result field, the captions and the rule function. Readings
 * flow from the detail table PTbl through lighOdczytyV1 into that rule function, and ObliczKarte
 * spreads its answer over the card row in Tbl, the plane labels and the status. The card row must
 * already be in edit mode for the result to be stored, which FormShow arranges for a card not yet
 * computed.
 */
#include "factors/vibration_lighting/lighting/cards/plane_card_editors.h"

#include "factors/vibration_lighting/lighting/cards/card_support.h"

#include "core/window_positions.h"
#include "core/window_style.h"
#include "factors/vibration_lighting/rules/lighting_cards.h"
#include "platform/db/dataset_delegate.h"
#include "platform/db/dataset_model.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace kelm::lighting {

namespace {

// Red sits in the lowest byte: 223 * 65536 + 255 * 256 + 255 = 14680063.
constexpr ui::TColor kLighKolorWyniku = 14680063; // RGB(255,255,223)

// Copies the readings in table order, so an index in the list is also the row number in P;
// ObliczKarte relies on this when it moves to the rows listed in Ujemne. The last member stays
// empty because these readings have no measuring place.
QList<OdczytOsw> lighOdczytyV1(const db::Dataset& P) {
    QList<OdczytOsw> o;
    const int n = P.fieldByName(u"OSWNATZ"_s).index(), p = P.fieldByName(u"NRPLASZCZ"_s).index(),
              a = P.fieldByName(u"NAZWAPLASZCZ"_s).index();
    for (int r = 0; r < P.recordCount(); ++r)
        o << OdczytOsw{P.valueAt(r, n).toDouble(), P.valueAt(r, p).toInt(), P.valueAt(r, a).toString(), {}};
    return o;
}

} // namespace

void TEdLighPlaszczyznyV1::ResetZapamietanych() {
    ResetZapamietanychOdczytow();
}

// The two cards use different keys, so a plane remembered on one does not turn up in new readings
// of the other.
ZapamietanyOdczyt& TEdLighPlaszczyznyV1::zapamietane() const {
    return Zapamietany(m_rownomiernosc ? u"TEdLighRForm"_s : u"TEdLighNForm"_s);
}

// Names the result field of Tbl only. The readings in PTbl are in OSWNATZ on both cards.
QString TEdLighPlaszczyznyV1::poleWyniku() const {
    return m_rownomiernosc ? u"OSWROWN"_s : u"OSWNATZ"_s;
}

TEdLighPlaszczyznyV1::TEdLighPlaszczyznyV1(bool Rownomiernosc, QWidget* parent)
    : TBaseForm(parent), m_rownomiernosc(Rownomiernosc) {
    using db::FieldType;
    setObjectName(Rownomiernosc ? u"EdLighRForm"_s : u"EdLighNForm"_s);
    setWindowTitle(Rownomiernosc ? u"Oświetlenie : równomierność"_s : u"Oświetlenie : natężenie"_s);
    Tbl.setTableName(Rownomiernosc ? u"POSWROWN"_s : u"POSWNATZ"_s);
    Tbl.addField(poleWyniku(), FieldType::Float).setDisplayFormat(u"0.00"_s);
    Tbl.addField(u"NRPLASZCZ"_s, FieldType::Integer);
    Tbl.addField(u"NAZWAPLASZCZ"_s, FieldType::String, 40);

    PTbl.setTableName(Rownomiernosc ? u"POSWRP"_s : u"POSWNP"_s);
    PTbl.addField(u"POMIARID"_s, FieldType::Integer).setRequired(true);
    PTbl.addField(u"OSWNATZ"_s, FieldType::Float).setDisplayFormat(u"0.00"_s).onValidate = [](db::Field& f) {
        lighOdmow(BladNatezenia(f.asFloat()));
    };
    PTbl.addField(u"CZYNNOSC"_s, FieldType::String, 75);
    // An empty number is let through unchecked and leaves the remembered one alone. The check
    // comes before the assignment so that what is remembered is an accepted number.
    PTbl.addField(u"NRPLASZCZ"_s, FieldType::Integer).onValidate = [this](db::Field& f) {
        if (f.isNull()) return;
        lighOdmow(BladNumeruPlaszczyzny(f.asInteger()));
        zapamietane().NrPlaszcz = f.asInteger();
    };
    PTbl.addField(u"NAZWAPLASZCZ"_s, FieldType::String, 40);
    PTbl.setKeyFields(u"ID;POMIARID"_s);
    PTbl.setOrderBy(u"POMIARID"_s);
    PTbl.setMaster(&Tbl, u"ID"_s, u"ID"_s);
    // The first reading of a card starts on plane 1 without a name, whatever was remembered. Later
    // ones continue from the remembered plane: after a reading on plane 3, the next row starts
    // with 3.
    NumerujWierszePTbl([this](db::Dataset& P, int Numer) {
        P.fieldByName(u"OSWNATZ"_s).setValue(0.0);
        const bool pierwszy = Numer == 1;
        P.fieldByName(u"NRPLASZCZ"_s).setAsInteger(pierwszy ? 1 : zapamietane().NrPlaszcz);
        P.fieldByName(u"NAZWAPLASZCZ"_s).setAsString(pierwszy ? QString() : zapamietane().NazwaPlaszcz);
    });

    // ---- the readings
    auto* gora = new QGroupBox(u"Szczegółowe wyniki pomiarów natężenia oświetlenia"_s);
    gora->setObjectName(u"pGora"_s);
    auto* gl = new QVBoxLayout(gora);
    DBGrid1 = new QTableView(gora);
    DBGrid1->setObjectName(u"DBGrid1"_s);
    gl->addWidget(DBGrid1);
    // The model works on PTbl, which belongs to the base class, so the model is destroyed before
    // the table it points to.
    m_model = std::make_unique<db::DatasetModel>(&PTbl);
    m_model->setColumns(
        {lighKolumna(u"POMIARID"_s, u"Num.\npom."_s, 5), lighKolumna(u"CZYNNOSC"_s, u"Opis czynności"_s, 30),
         lighKolumna(u"NRPLASZCZ"_s, u"Numer\npłaszczyzny"_s, 10),
         lighKolumna(u"NAZWAPLASZCZ"_s, u"Nazwa\npłaszczyzny"_s, 20),
         lighKolumna(u"OSWNATZ"_s, Rownomiernosc ? u"Natężenie\noświetlenia\n[Lx]"_s : u"Natężenie\n[Lx]"_s,
                     10)});
    db::attachDatasetView(DBGrid1, m_model.get());
    DodajNaStronie(gora, 1);

    // ---- the result and the value of every plane
    auto* dol = new QGroupBox;
    dol->setObjectName(u"pWynik"_s);
    dol->setToolTip(u"Zbiorcze zestawienie wyników"_s);
    auto* g = new QGridLayout(dol);
    g->addWidget(
        new QLabel(Rownomiernosc ? u"Równomierność oświetlenia :"_s : u"Średnie natężenie oświetlenia :"_s,
                   dol),
        0, 0, 1, 3);
    dbeWynik = new QLineEdit(dol);
    dbeWynik->setObjectName(u"dbe"_s + poleWyniku());
    dbeWynik->setReadOnly(true);
    dbeWynik->setMaximumWidth(90);
    core::ustawKolor(dbeWynik, kLighKolorWyniku, QPalette::Base);
    PowiazEdycje(dbeWynik, Tbl, poleWyniku());
    g->addWidget(dbeWynik, 0, 3, 1, 2);
    if (!Rownomiernosc) g->addWidget(new QLabel(u"[Lx]"_s, dol), 0, 5);
    g->addWidget(new QLabel(u"Nr płasz."_s, dol), 1, 0);
    g->addWidget(new QLabel(Rownomiernosc ? u"Równom.\n[-]"_s : u"Śr. natęż."_s, dol), 2, 0);
    // Column 0 holds the captions, so plane i + 1 sits in grid column i + 1 while its label has
    // array index i.
    for (int i = 0; i < kLiczbaPlaszczyzn; ++i) {
        g->addWidget(new QLabel(QString::number(i + 1), dol), 1, i + 1, Qt::AlignCenter);
        Plaszczyzny[i] = new QLabel(dol);
        Plaszczyzny[i]->setObjectName(u"lPlaszczyzna%1"_s.arg(i + 1));
        g->addWidget(Plaszczyzny[i], 2, i + 1, Qt::AlignCenter);
    }
    g->setColumnStretch(kLiczbaPlaszczyzn + 1, 1);
    DodajNaStronie(dol);
    DescrData->show();
}

TEdLighPlaszczyznyV1::~TEdLighPlaszczyznyV1() {
    core::ZapiszRozmiarFormy(this);
}

void TEdLighPlaszczyznyV1::FormShow() {
    TBaseForm::FormShow();
    // The row is put into edit mode here because ObliczKarte writes its result only to a row being
    // edited. This has to come before PrzeliczKarte.
    if ((Status == 0 || Status == 1) && !TylkoDoOdczytu() && Tbl.isOpen() && !Tbl.isEmpty()) {
        Tbl.edit();
        Tbl.fieldByName(poleWyniku()).setValue(0.0);
    }
    PrzeliczKarte();
    OdswiezEdycje();
}

// Hands the readings to the rule function, then applies its answer in turn to the readings, the
// remembered plane, the card row, the labels and the status.
void TEdLighPlaszczyznyV1::ObliczKarte() {
    const KartaPlaszczyznV1 k = m_rownomiernosc ? ObliczKarteRownomiernosciV1(lighOdczytyV1(PTbl))
                                                : ObliczKarteNatezeniaV1(lighOdczytyV1(PTbl));
    // Negative readings (only in stored data: typing refuses them) are set to 0 in the table.
    if (!k.Ujemne.isEmpty() && !TylkoDoOdczytu()) {
        const db::Bookmark b = PTbl.bookmark();
        // Recalculation is switched off while rows are posted, so that this method is not started
        // again from its own corrections. The previous value is put back, not simply true, in case
        // it was already off.
        const bool przeliczac = PrzeliczacKarte;
        PrzeliczacKarte = false;
        for (int r : k.Ujemne) {
            PTbl.moveTo(r);
            PTbl.edit();
            PTbl.fieldByName(u"OSWNATZ"_s).setValue(0.0);
            PTbl.post();
        }
        PrzeliczacKarte = przeliczac;
        PTbl.gotoBookmark(b);
    }
    // Without a last reading, the plane remembered earlier stays in force.
    if (k.Ostatni) {
        zapamietane().NrPlaszcz = k.Ostatni->NrPlaszcz;
        zapamietane().NazwaPlaszcz = k.Ostatni->NazwaPlaszcz;
    }
    if (Tbl.isOpen() && !Tbl.isEmpty() && Tbl.isEditing()) {
        Tbl.fieldByName(poleWyniku()).setValue(k.Wynik);
        Tbl.fieldByName(u"NRPLASZCZ"_s).setAsInteger(k.NrPlaszcz);
        Tbl.fieldByName(u"NAZWAPLASZCZ"_s).setAsString(k.NazwaPlaszcz);
    }
    const auto etykiety = EtykietyPlaszczyzn(k.Plaszczyzny);
    for (int i = 0; i < kLiczbaPlaszczyzn; ++i) {
        // Czerwona is a plane number counted from 1, so 3 marks the label at index 2.
        lighEtykieta(Plaszczyzny[i], etykiety[i], i + 1 == k.Czerwona);
    }
    if (k.ZastapKomunikat)
        TekstStatusu = k.Komunikat;
    else
        TekstStatusu += k.Komunikat;
    Status = k.Status;
    OdswiezEdycje();
}

} // namespace kelm::lighting
