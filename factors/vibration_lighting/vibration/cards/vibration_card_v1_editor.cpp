#include "factors/vibration_lighting/vibration/cards/vibration_card_v1_editor.h"

#include "core/memo_window.h"
#include "core/window_positions.h"
#include "core/window_style.h"
#include "factors/vibration_lighting/rules/vibration_card_v1.h"
#include "platform/db/dataset_delegate.h"
#include "platform/db/dataset_error.h"
#include "platform/db/dataset_model.h"
#include "platform/db/error_display.h"
#include "platform/ui/prompter.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::vibration {

namespace {

const QString kVibOsie[3] = {u"X"_s, u"Y"_s, u"Z"_s};

db::GridColumn vibKolumna(const QString& Pole, const QString& Tytul, int Szerokosc, bool Odczyt = false) {
    db::GridColumn c;
    c.fieldName = Pole;
    c.title = Tytul;
    c.width = Szerokosc;
    c.readOnly = Odczyt;
    return c;
}

// The card's activities as the rules take them, in the dataset's order.
QList<WierszDrganV1> vibWierszeV1(const db::Dataset& P) {
    QList<WierszDrganV1> w;
    if (!P.isOpen()) return w;
    const auto i = [&P](const QString& n) { return P.fieldByName(n).index(); };
    const int id = i(u"POMIARID"_s), t = i(u"T"_s);
    for (int r = 0; r < P.recordCount(); ++r) {
        WierszDrganV1 a;
        a.PomiarId = P.valueAt(r, id).toInt();
        a.T = P.valueAt(r, t).toInt();
        for (int o = 0; o < 3; ++o) {
            a.AwRms[size_t(o)] = P.valueAt(r, i(u"AWRMS"_s + kVibOsie[o])).toDouble();
            a.AwPeak[size_t(o)] = P.valueAt(r, i(u"AWPEAK"_s + kVibOsie[o])).toDouble();
        }
        w << a;
    }
    return w;
}

QString bladOsi(int o) {
    return u"Wartość przyspieszenia w kierunku "_s + kVibOsie[o] + u" nie może być mniejsza od zera."_s;
}

} // namespace

QString TEdVibV1Form::kolumna(const char16_t* Ogolne, const char16_t* Miejscowe) const {
    return QString::fromUtf16(m_czynnik == Drgania::Ogolne ? Ogolne : Miejscowe);
}

TEdVibV1Form::TEdVibV1Form(Drgania Czynnik, QWidget* parent) : TBaseForm(parent), m_czynnik(Czynnik) {
    using db::FieldType;
    const bool ogolne = Czynnik == Drgania::Ogolne;
    setObjectName(ogolne ? u"EdVibOForm"_s : u"EdVibKForm"_s);
    setWindowTitle(ogolne ? u"Drgania ogólne"_s : u"Drgania miejscowe"_s);
    Tbl.setTableName(kolumna(u"PDRGOGLN", u"PDRGKONC"));
    Tbl.addField(kolumna(u"PLASZDRGO", u"PLASZDRGK"), FieldType::Integer);
    Tbl.addField(kolumna(u"WSPSZCZOK", u"WSPSZCZKK"), FieldType::Float);
    Tbl.addField(kolumna(u"PRZYSPDRGO", u"PRZYSPDRGK"), FieldType::Float);
    for (const QString& o : kVibOsie) {
        Tbl.addField(u"AWEQ"_s + o, FieldType::Float);
        Tbl.addField(u"K"_s + o, FieldType::Float);
    }

    PTbl.setTableName(kolumna(u"PDRGOP", u"PDRGKP"));
    PTbl.addField(u"POMIARID"_s, FieldType::Integer).setRequired(true);
    PTbl.addField(u"CZYNNOSC"_s, FieldType::String, 75);
    PTbl.addField(u"OPIS"_s, FieldType::String, 250);
    for (int o = 0; o < 3; ++o)
        PTbl.addField(u"AWRMS"_s + kVibOsie[o], FieldType::Float).onValidate = [o](db::Field& f) {
            if (!f.isNull() && f.asFloat() < 0) throw db::DatasetError(bladOsi(o));
        };
    for (int o = 0; o < 3; ++o)
        PTbl.addField(u"AWPEAK"_s + kVibOsie[o], FieldType::Float).onValidate = [this, o](db::Field& f) {
            if (f.isNull()) return;
            if (f.asFloat() < 0) throw db::DatasetError(bladOsi(o));
            if (f.asFloat() < PTbl.fieldByName(u"AWRMS"_s + kVibOsie[o]).asFloat())
                throw db::DatasetError(u"Wartość szczytowa nie może być mniejsza od skutecznej."_s);
        };
    PTbl.addField(u"T"_s, FieldType::SmallInt).onValidate = [](db::Field& f) {
        if (!f.isNull() && f.asInteger() < 0)
            throw db::DatasetError(u"Wartość czasu nie może być mniejsza od zera."_s);
    };
    for (const QString& o : kVibOsie)
        for (const QString& p : {u"K"_s, u"Aweq"_s, u"Dop"_s, u"Kr"_s})
            PTbl.addCalculatedField(p + o, FieldType::Float);
    PTbl.onCalcFields = [Czynnik](db::Dataset& P) {
        WierszDrganV1 w;
        w.T = P.fieldByName(u"T"_s).asInteger();
        for (int o = 0; o < 3; ++o) {
            w.AwRms[size_t(o)] = P.fieldByName(u"AWRMS"_s + kVibOsie[o]).asFloat();
            w.AwPeak[size_t(o)] = P.fieldByName(u"AWPEAK"_s + kVibOsie[o]).asFloat();
        }
        const PolaWierszaV1 p = ObliczPolaWierszaV1(Czynnik, w);
        for (int o = 0; o < 3; ++o) {
            const size_t a = size_t(o);
            P.fieldByName(u"K"_s + kVibOsie[o]).setAsFloat(p.K[a]);
            P.fieldByName(u"Aweq"_s + kVibOsie[o]).setAsFloat(p.Aweq[a]);
            P.fieldByName(u"Dop"_s + kVibOsie[o]).setAsFloat(p.Dop[a]);
            P.fieldByName(u"Kr"_s + kVibOsie[o]).setAsFloat(p.Kr[a]);
        }
    };
    PTbl.setKeyFields(u"ID;POMIARID"_s);
    PTbl.setOrderBy(u"POMIARID"_s);
    PTbl.setMaster(&Tbl, u"ID"_s, u"ID"_s);
    PTbl.beforeInsert = [this](db::Dataset& P) { m_nastepnyNumer = P.recordCount() + 1; };
    PTbl.onNewRecord = [this](db::Dataset& P) {
        P.fieldByName(u"ID"_s).setAsInteger(Tbl.fieldByName(u"ID"_s).asInteger());
        P.fieldByName(u"POMIARID"_s).setAsInteger(m_nastepnyNumer);
        for (const QString& o : kVibOsie) {
            P.fieldByName(u"AWRMS"_s + o).setAsFloat(0);
            P.fieldByName(u"AWPEAK"_s + o).setAsFloat(0);
        }
        P.fieldByName(u"T"_s).setAsInteger(0);
    };
    zbuduj();
    core::CzytajRozmiarFormy(this);
}

TEdVibV1Form::~TEdVibV1Form() {
    core::ZapiszRozmiarFormy(this, findChild<QWidget*>(u"pGora"_s));
}

void TEdVibV1Form::zbuduj() {
    // ---- page "Pomiary": the activities and their values in two grids, the dominant plane
    auto* gora = new QGroupBox(u"Szczegółowe dane pomiarowe"_s);
    gora->setObjectName(u"pGora"_s);
    auto* gl = new QVBoxLayout(gora);
    auto* splitter = new QSplitter(Qt::Horizontal, gora);
    splitter->setObjectName(u"Splitter1"_s);
    DBGrid1 = new QTableView(splitter);
    DBGrid1->setObjectName(u"DBGrid1"_s);
    m_model1 = std::make_unique<db::DatasetModel>(&PTbl);
    m_model1->setColumns({vibKolumna(u"POMIARID"_s, u"1"_s, 4), vibKolumna(u"CZYNNOSC"_s, u"2"_s, 30),
                          vibKolumna(u"T"_s, u"3"_s, 6)});
    db::attachDatasetView(DBGrid1, m_model1.get());
    DBGrid2 = new QTableView(splitter);
    DBGrid2->setObjectName(u"DBGrid2"_s);
    m_model2 = std::make_unique<db::DatasetModel>(&PTbl);
    QList<db::GridColumn> wartosci{vibKolumna(u"POMIARID"_s, u"1"_s, 4, true)};
    for (const QString& p : {u"AWRMS"_s, u"AWPEAK"_s, u"K"_s})
        for (const QString& o : kVibOsie)
            wartosci << vibKolumna(p + o, QString::number(wartosci.size() + 1), 6, p == u"K"_s);
    m_model2->setColumns(wartosci);
    db::attachDatasetView(DBGrid2, m_model2.get());
    gl->addWidget(splitter, 1);
    DodajNaStronie(gora, 1);

    auto* dol = new QWidget;
    dol->setObjectName(u"pPlaszczyzna"_s);
    auto* dl = new QHBoxLayout(dol);
    dl->setContentsMargins(0, 0, 0, 0);
    dl->addWidget(new QLabel(u"Dominująca płaszczyzna drgań:"_s, dol));
    lPlaszczyzna = new QLabel(u"-"_s, dol);
    lPlaszczyzna->setObjectName(u"lPlaszczyzna"_s);
    dl->addWidget(lPlaszczyzna);
    dl->addStretch(1);
    DodajNaStronie(dol);
    DescrData->show();

    // ---- page "Szczegóły": the current activity and the calculation report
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
    for (const QString& o : kVibOsie)
        wiersze << Wiersz{u"Skut. przysp drgań "_s + o + u" :"_s, u"AWRMS"_s + o, u"[m/s^2]"_s};
    for (const QString& o : kVibOsie)
        wiersze << Wiersz{u"Szcz. przysp drgań "_s + o + u" :"_s, u"AWPEAK"_s + o, u"[m/s^2]"_s};
    int r = 0;
    for (const Wiersz& w : wiersze) {
        pola->addWidget(new QLabel(w.opis, szczegoly), r, 0);
        auto* e = new QLineEdit(szczegoly);
        e->setObjectName(u"dbe"_s + w.kolumna);
        e->setReadOnly(w.kolumna == u"POMIARID"_s);
        m_pola << Pokaz{e, w.kolumna};
        if (!e->isReadOnly())
            connect(e, &QLineEdit::editingFinished, this,
                    db::guard(
                        [this, e, k = w.kolumna] {
                            if (e->isModified()) zapiszTekst(e, k);
                        },
                        this));
        pola->addWidget(e, r, 1);
        if (!w.jednostka.isEmpty()) pola->addWidget(new QLabel(w.jednostka, szczegoly), r, 2);
        ++r;
    }
    pola->setRowStretch(r, 1);
    s->addLayout(pola);
    UtworzMeasInfo(szczegoly);
    s->addWidget(MeasInfo, 1);
    PageControl1->addTab(szczegoly, u"Szczegóły"_s);

    connect(&PTbl, &db::Dataset::currentRowChanged, this, [this] { odswiezPola(); });
    connect(&PTbl, &db::Dataset::rowChanged, this, [this] { odswiezPola(); });
    connect(&PTbl, &db::Dataset::resetDone, this, [this] { odswiezPola(); });
}

void TEdVibV1Form::zapiszTekst(QLineEdit* e, const QString& Kolumna) {
    e->setModified(false);
    if (!PTbl.isOpen() || PTbl.isEmpty() || TylkoDoOdczytu()) {
        odswiezPola();
        return;
    }
    try {
        PTbl.edit();
        PTbl.fieldByName(Kolumna).setText(e->text().trimmed());
        PTbl.post(); // the card follows a changed activity
    } catch (const db::DatasetError& E) {
        if (PTbl.isEditing()) PTbl.cancel();
        ui::prompter().message(E.message(), this);
        QTimer::singleShot(0, e, [e] { e->setFocus(); });
    }
    odswiezPola();
}

void TEdVibV1Form::odswiezPola() {
    const bool dane = PTbl.isOpen() && !PTbl.isEmpty();
    for (const Pokaz& p : m_pola) {
        if (p.Edycja->hasFocus() && p.Edycja->isModified()) continue;
        p.Edycja->setText(dane ? PTbl.fieldByName(p.Kolumna).displayText() : QString());
        p.Edycja->setModified(false);
    }
}

void TEdVibV1Form::FormShow() {
    TBaseForm::FormShow();
    const bool karta = Tbl.isOpen() && !Tbl.isEmpty();
    if (karta && !TylkoDoOdczytu() && (Status == 0 || Status == 1)) {
        Tbl.edit();
        Tbl.fieldByName(kolumna(u"PLASZDRGO", u"PLASZDRGK")).setAsInteger(0);
        Tbl.fieldByName(kolumna(u"WSPSZCZOK", u"WSPSZCZKK")).setAsFloat(0);
        Tbl.fieldByName(kolumna(u"PRZYSPDRGO", u"PRZYSPDRGK")).setAsFloat(0);
        for (const QString& o : kVibOsie) {
            Tbl.fieldByName(u"AWEQ"_s + o).setAsFloat(0);
            Tbl.fieldByName(u"K"_s + o).setAsFloat(0);
        }
    }
    // The plane of the stored card; the report waits for the first calculation.
    if (karta)
        lPlaszczyzna->setText(
            OpisPlaszczyzny(Tbl.fieldByName(kolumna(u"PLASZDRGO", u"PLASZDRGK")).asInteger()));
    odswiezPola();
}

void TEdVibV1Form::ObliczKarte() {
    const WynikKartyV1 k = ObliczKarteV1(m_czynnik, vibWierszeV1(PTbl));
    if (Tbl.isOpen() && !Tbl.isEmpty() && !TylkoDoOdczytu()) {
        if (!Tbl.isEditing()) Tbl.edit();
        for (int o = 0; o < 3; ++o) {
            Tbl.fieldByName(u"AWEQ"_s + kVibOsie[o]).setAsFloat(k.AWEQ[size_t(o)]);
            Tbl.fieldByName(u"K"_s + kVibOsie[o]).setAsFloat(k.K[size_t(o)]);
        }
        Tbl.fieldByName(kolumna(u"WSPSZCZOK", u"WSPSZCZKK")).setAsFloat(k.WspSzcz);
        Tbl.fieldByName(kolumna(u"PLASZDRGO", u"PLASZDRGK")).setAsInteger(k.Plasz);
        Tbl.fieldByName(kolumna(u"PRZYSPDRGO", u"PRZYSPDRGK")).setAsFloat(k.Przysp);
    }
    lPlaszczyzna->setText(k.OpisPlaszczyzny);
    BladDanych = k.Blad;
    MeasInfo->setPlainText(k.MeasInfo.join(u'\n'));
    TekstStatusu += k.Opis;
    CzasEksp = k.CzasEksp;
    Status = k.Status;
    odswiezPola();
}

} // namespace kelm::vibration
