/*
 * Sets up the two linked datasets of a vibration card, the card row in Tbl and its activities in
 * PTbl, and the widgets that edit them. The constructor declares the columns and their checks,
 * after which a derived editor adds its own fields and builds its pages with siatka and
 * utworzSzczegoly. Results go into the card row only after edytujKarte has agreed. When the form
 * is shown with a status of 0 or 1, the stored results are first set to zero.
 */
#include "factors/vibration_lighting/vibration/cards/vibration_card_editor.h"

#include "core/delphi.h"
#include "core/main_data.h"
#include "core/window_positions.h"
#include "platform/db/dataset_delegate.h"
#include "platform/db/dataset_error.h"
#include "platform/db/dataset_model.h"
#include "platform/db/error_display.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace kelm::vibration {

namespace {

// These letters are also the endings of column names such as AWEQX and AWRMSX, so changing them
// changes which fields are looked up.
const QString kOsieEdytora[3] = {u"X"_s, u"Y"_s, u"Z"_s};

QString bladOsiEdytora(int o) {
    return u"Wartość przyspieszenia w kierunku "_s + kOsieEdytora[o] + u" nie może być mniejsza od zera."_s;
}

} // namespace

QString TEdVibForm::kolumna(const char16_t* Ogolne, const char16_t* Miejscowe) const {
    return QString::fromUtf16(ogolne() ? Ogolne : Miejscowe);
}

// One class serves both factors: kolumna picks the table and column names by m_czynnik, which is
// already set when the body starts. The AWPEAK columns exist only with ZeSzczytami, so code
// touching them must depend on the same flag.
TEdVibForm::TEdVibForm(Drgania Czynnik, const QString& Detail, bool ZeSzczytami, QWidget* parent)
    : TBaseForm(parent), m_czynnik(Czynnik), m_zeSzczytami(ZeSzczytami) {
    using db::FieldType;
    Tbl.setTableName(kolumna(u"PDRGOGLN", u"PDRGKONC"));
    Tbl.addField(kolumna(u"PLASZDRGO", u"PLASZDRGK"), FieldType::Integer);
    Tbl.addField(kolumna(u"WSPSZCZOK", u"WSPSZCZKK"), FieldType::Float);
    Tbl.addField(kolumna(u"PRZYSPDRGO", u"PRZYSPDRGK"), FieldType::Float);
    for (const QString& o : kOsieEdytora) {
        Tbl.addField(u"AWEQ"_s + o, FieldType::Float);
        Tbl.addField(u"K"_s + o, FieldType::Float);
    }
    Tbl.addField(kolumna(u"PRZYSPDRGO01", u"PRZYSPDRGK01"), FieldType::Float);
    Tbl.addField(kolumna(u"WARTDOPOK01", u"WARTDOPKK01"), FieldType::Float);
    Tbl.addField(kolumna(u"WARTDOPOM01", u"WARTDOPKM01"), FieldType::Float);
    Tbl.addField(kolumna(u"ROWNPRZYSPDRGO", u"ROWNPRZYSPDRGK"), FieldType::Float);
    Tbl.addField(u"CNP"_s, FieldType::Float);
    Tbl.addField(u"WERSJA"_s, FieldType::String, 1);

    PTbl.setTableName(Detail);
    PTbl.addField(u"POMIARID"_s, FieldType::Integer).setRequired(true);
    PTbl.addField(u"CZYNNOSC"_s, FieldType::String, 75);
    PTbl.addField(u"OPIS"_s, FieldType::String, 250);
    // An empty value and zero are accepted, and only a negative one is refused. The axis number is
    // captured by value because the check runs long after the loop has ended.
    for (int o = 0; o < 3; ++o)
        PTbl.addField(u"AWRMS"_s + kOsieEdytora[o], FieldType::Float).onValidate = [o](db::Field& f) {
            if (!f.isNull() && f.asFloat() < 0) throw db::DatasetError(bladOsiEdytora(o));
        };
    if (ZeSzczytami)
        for (int o = 0; o < 3; ++o)
            PTbl.addField(u"AWPEAK"_s + kOsieEdytora[o], FieldType::Float).onValidate = [this,
                                                                                         o](db::Field& f) {
                if (f.isNull()) return;
                if (f.asFloat() < 0) throw db::DatasetError(bladOsiEdytora(o));
                // The peak is compared with the effective value of the same axis in the current
                // row: with AWRMSX at 0.8 a peak of 0.5 is refused, while 0.8 is accepted.
                if (f.asFloat() < PTbl.fieldByName(u"AWRMS"_s + kOsieEdytora[o]).asFloat())
                    throw db::DatasetError(u"Wartość szczytowa nie może być mniejsza od skutecznej."_s);
            };
    PTbl.addField(u"T"_s, FieldType::SmallInt).onValidate = [](db::Field& f) {
        if (!f.isNull() && f.asInteger() < 0)
            throw db::DatasetError(u"Wartość czasu nie może być mniejsza od zera."_s);
    };
    // POMIARID tells activities apart only within one card, so the key needs the card's ID as
    // well.
    PTbl.setKeyFields(u"ID;POMIARID"_s);
    PTbl.setOrderBy(u"POMIARID"_s);
    // Limits PTbl to the activities whose ID equals that of the card in Tbl.
    PTbl.setMaster(&Tbl, u"ID"_s, u"ID"_s);
    // Gives the row zero accelerations and time, values that the checks above accept. AWRMS is
    // written before AWPEAK, so the peak is compared with an effective value that is already zero.
    NumerujWierszePTbl([this](db::Dataset& P, int) {
        for (const QString& o : kOsieEdytora) {
            P.fieldByName(u"AWRMS"_s + o).setAsFloat(0);
            if (m_zeSzczytami) P.fieldByName(u"AWPEAK"_s + o).setAsFloat(0);
        }
        P.fieldByName(u"T"_s).setAsInteger(0);
    });
}

TEdVibForm::~TEdVibForm() {
    // The child widgets still exist here, because QWidget deletes them only after this body. The
    // panel is found by its object name, so a derived editor has to name it pGora for its size to
    // be saved.
    core::ZapiszRozmiarFormy(this, findChild<QWidget*>(u"pGora"_s));
}

bool TEdVibForm::kartaOtwarta() const {
    return Tbl.isOpen() && !Tbl.isEmpty();
}

// Has to succeed before anything is written to Tbl. A card already being edited stays in that
// state and is not put into it again.
bool TEdVibForm::edytujKarte() {
    if (!kartaOtwarta() || TylkoDoOdczytu()) return false;
    if (!Tbl.isEditing()) Tbl.edit();
    return true;
}

QList<WierszDrganV23> TEdVibForm::wierszeV23() const {
    QList<WierszDrganV23> w;
    // A closed table gives an empty list before any field is looked up.
    if (!PTbl.isOpen()) return w;
    // Values are read by row and column number, so the loop does not step the dataset through its
    // records.
    const auto i = [this](const QString& n) { return PTbl.fieldByName(n).index(); };
    const int id = i(u"POMIARID"_s), t = i(u"T"_s);
    for (int r = 0; r < PTbl.recordCount(); ++r) {
        WierszDrganV23 a;
        // An empty cell becomes 0, as QVariant converts a null value to zero.
        a.PomiarId = PTbl.valueAt(r, id).toInt();
        a.T = PTbl.valueAt(r, t).toInt();
        for (int o = 0; o < 3; ++o)
            a.AwRms[size_t(o)] = PTbl.valueAt(r, i(u"AWRMS"_s + kOsieEdytora[o])).toDouble();
        w << a;
    }
    return w;
}

QDate TEdVibForm::dataPomiaru() {
    const db::Dataset& p = core::MainData().PCzynSesTbl;
    if (!p.isOpen() || p.isEmpty()) return {};
    const db::Field& f = p.fieldByName(u"DATAPOM"_s);
    // A date equal to day zero of core::toQDate counts as not entered, just like a null field. The
    // caller gets an invalid QDate in either case.
    if (f.isNull() || f.asDate() == core::toQDate(0)) return {};
    return f.asDate();
}

db::GridColumn TEdVibForm::kolumnaSiatki(const QString& Pole, const QString& Tytul, int Szerokosc,
                                         bool Odczyt) {
    return db::gridColumn(Pole, Tytul, Szerokosc, Odczyt);
}

QTableView* TEdVibForm::siatka(QWidget* Rodzic, const QString& Nazwa, const QList<db::GridColumn>& Kolumny) {
    auto* v = new QTableView(Rodzic);
    v->setObjectName(Nazwa);
    auto m = std::make_unique<db::DatasetModel>(&PTbl);
    m->setColumns(Kolumny);
    db::attachDatasetView(v, m.get());
    // A QTableView does not own its model, so the editor keeps it in m_modele; if it were released
    // here, the view would lose its data.
    m_modele.push_back(std::move(m));
    return v;
}

// Each entry of wiersze yields a label, an edit box bound to the named PTbl field and, where
// given, a unit. The fields must therefore be declared before this call.
void TEdVibForm::utworzSzczegoly() {
    auto* szczegoly = new QWidget(PageControl1);
    szczegoly->setObjectName(u"TabSheet2"_s);
    auto* s = new QHBoxLayout(szczegoly);
    auto* pola = new QGridLayout;
    struct Wiersz {
        QString opis, kolumna, jednostka;
    };
    QList<Wiersz> wiersze{{u"L.p. :"_s, u"POMIARID"_s, {}},
                          {u"Opis czynności :"_s, u"CZYNNOSC"_s, {}},
                          {u"Opis szczegółowy :"_s, u"OPIS"_s, {}},
                          {u"Czas ekspozycji :"_s, u"T"_s, u"[min]"_s}};
    for (const QString& o : kOsieEdytora)
        wiersze << Wiersz{u"Skut. przysp drgań "_s + o + u" :"_s, u"AWRMS"_s + o, u"[m/s^2]"_s};
    // Follows the constructor's condition, since the AWPEAK fields are not declared otherwise.
    if (m_zeSzczytami)
        for (const QString& o : kOsieEdytora)
            wiersze << Wiersz{u"Szcz. przysp drgań "_s + o + u" :"_s, u"AWPEAK"_s + o, u"[m/s^2]"_s};
    int r = 0;
    for (const Wiersz& w : wiersze) {
        pola->addWidget(new QLabel(w.opis, szczegoly), r, 0);
        auto* e = new QLineEdit(szczegoly);
        e->setObjectName(u"dbe"_s + w.kolumna);
        // The number is part of the row's key, so this page shows it without letting it be typed
        // over.
        e->setReadOnly(w.kolumna == u"POMIARID"_s);
        PowiazEdycje(e, PTbl, w.kolumna);
        // The grids title their columns by number: a refused value names the field as this page does.
        PTbl.fieldByName(w.kolumna).setDisplayLabel(QString(w.opis).remove(u':').trimmed());
        pola->addWidget(e, r, 1);
        if (!w.jednostka.isEmpty()) pola->addWidget(new QLabel(w.jednostka, szczegoly), r, 2);
        ++r;
    }
    // The empty row after the last field takes up the spare height and keeps the boxes together at
    // the top.
    pola->setRowStretch(r, 1);
    s->addLayout(pola);
    // Must come before the next line, which places MeasInfo in the layout.
    UtworzMeasInfo(szczegoly);
    s->addWidget(MeasInfo, 1);
    PageControl1->addTab(szczegoly, u"Szczegóły"_s);
}

void TEdVibForm::FormShow() {
    TBaseForm::FormShow();
    // The status is tested first, so a card with any other status is not put into edit just by
    // being shown. When edytujKarte refuses, the stored values stay as they are.
    if ((Status == 0 || Status == 1) && edytujKarte()) {
        Tbl.fieldByName(kolumna(u"PLASZDRGO", u"PLASZDRGK")).setAsInteger(0);
        for (const QString& n : {kolumna(u"WSPSZCZOK", u"WSPSZCZKK"), kolumna(u"PRZYSPDRGO", u"PRZYSPDRGK"),
                                 u"AWEQX"_s, u"AWEQY"_s, u"AWEQZ"_s, u"KX"_s, u"KY"_s, u"KZ"_s})
            Tbl.fieldByName(n).setAsFloat(0);
        // The later versions start from a zero result as well.
        if (!m_zeSzczytami) Tbl.fieldByName(kolumna(u"PRZYSPDRGO01", u"PRZYSPDRGK01")).setAsFloat(0);
    }
    OdswiezEdycje();
}

} // namespace kelm::vibration
