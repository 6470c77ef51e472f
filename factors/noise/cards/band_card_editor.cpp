/*
 * Gives the noise card editors their common parts: columns of the card row (Tbl) and of its
 * activities (PTbl), the widgets bound to them, and the details page with the report. A derived
 * constructor first declares the columns and then builds the widgets, because the edits and the
 * grid refer to columns by name. Level, time, weekday and uncertainty limits sit on the fields,
 * where a refused value raises DatasetError. After a calculation the derived editor hands its
 * outcome back through przyjmijRaport, and a band card also through zapiszWynikiPasm.
 */
#include "factors/noise/cards/band_card_editor.h"

#include "core/memo_window.h"
#include "core/window_positions.h"
#include "core/window_style.h"
#include "factors/noise/rules/cards.h"
#include "factors/noise/rules/rating.h"
#include "platform/db/dataset_delegate.h"
#include "platform/db/dataset_model.h"
#include "platform/db/error_display.h"

#include <QAction>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::noise {

namespace {
constexpr ui::TColor kKolorEdycjiKarty = 14680063; // RGB(255,255,223)
// Same byte order as the colour above, red lowest: 65535 is 0x00FFFF, so red and green are full
// and blue is zero.
constexpr ui::TColor kZoltyNumer = 65535;
} // namespace

TEdKartaHalasu::TEdKartaHalasu(QWidget* parent) : TBaseForm(parent) {}

TEdKartaHalasu::~TEdKartaHalasu() {
    // By now the derived editor's members are gone, so whatever is saved here may depend on the
    // base form alone.
    core::ZapiszRozmiarFormy(this);
}

db::GridColumn TEdKartaHalasu::kolumna(const QString& pole, const QString& tytul, int szerokosc) {
    db::GridColumn c;
    c.fieldName = pole;
    c.title = tytul;
    c.width = szerokosc;
    return c;
}

// The pick list merely offers the texts "1" to "7"; a value outside the range is refused by the
// field rule set in czasIDzienCzynnosci.
db::GridColumn TEdKartaHalasu::kolumnaDnia(const QString& tytul, int szerokosc) {
    db::GridColumn c = kolumna(u"DZIEN"_s, tytul, szerokosc);
    for (int d = 1; d <= 7; ++d)
        c.pickList << QString::number(d);
    return c;
}

void TEdKartaHalasu::odmow(const QString& Blad) {
    if (!Blad.isEmpty()) throw db::DatasetError(Blad);
}

// The columns must already be declared in Tbl, since the rule is hung on the existing fields.
void TEdKartaHalasu::odrzucajNiepewnosc(const QStringList& Kolumny) {
    for (const QString& k : Kolumny)
        Tbl.fieldByName(k).onValidate = [](db::Field& f) {
            // The float nearest 9.9 is about 9.8999996, so an entered 9.9 passes the upper limit.
            // The negated range test refuses NaN too, while a null (no uncertainty given) is
            // accepted.
            const float v = static_cast<float>(f.asFloat());
            if (!f.isNull() && !(v >= 0 && v <= 9.9)) throw db::DatasetError(KomunikatZakresuNiepewnosci());
        };
}

void TEdKartaHalasu::tabelaCzynnosci(const QString& Tabela) {
    PTbl.setTableName(Tabela);
    PTbl.addField(u"POMIARID"_s, db::FieldType::Integer).setRequired(true);
    PTbl.addField(u"CZYNNOSC"_s, db::FieldType::String, 75);
    PTbl.addField(u"OPIS"_s, db::FieldType::String, 250);
    // POMIARID is unique only within one card: two cards may both have an activity 1, and ID tells
    // them apart.
    PTbl.setKeyFields(u"ID;POMIARID"_s);
    PTbl.setOrderBy(u"POMIARID"_s);
    PTbl.setMaster(&Tbl, u"ID"_s, u"ID"_s);
}

// Both this method and czynnosciPasm declare the column T, so a card calls one of them, not both.
void TEdKartaHalasu::czasIDzienCzynnosci() {
    PTbl.addField(u"T"_s, db::FieldType::SmallInt).onValidate = [](db::Field& f) {
        odmow(BladCzasu(f.asInteger()));
    };
    PTbl.addField(u"DZIEN"_s, db::FieldType::SmallInt).onValidate = [](db::Field& f) {
        odmow(BladDnia(f.asInteger()));
    };
}

// The frame has no parent yet; the caller fills it and puts it on a page, which also settles who
// deletes it.
QFrame* TEdKartaHalasu::panelWynikow() {
    auto* f = new QFrame;
    f->setObjectName(u"pWyniki"_s);
    f->setToolTip(u"Zbiorcze zestawienie wyników"_s);
    f->setFrameShape(QFrame::StyledPanel);
    return f;
}

QLineEdit* TEdKartaHalasu::poleWyniku(const QString& Kolumna, QWidget* Rodzic, QGridLayout* Siatka,
                                      int Wiersz, int Pozycja) {
    // The edit is bound although the user cannot type in it: results reach it through the column
    // of Tbl. For ZMPOZ4 the object name becomes dbeZMPOZ4.
    QLineEdit* e = poleKarty(u"dbe"_s + Kolumna, Tbl, Kolumna, false);
    e->setReadOnly(true);
    e->setParent(Rodzic);
    Siatka->addWidget(e, Wiersz, Pozycja);
    return e;
}

// For the suffixes 4 and 8 the columns are ZMPOZ4, ZMMAKS4, ZMPOZ8, ZMMAKS8. wynikiPasm and
// zapiszWynikiPasm compose the same names, so this has to run before either of them.
void TEdKartaHalasu::kolumnyWynikowPasm(const QStringList& Sufiksy) {
    for (const QString& s : Sufiksy) {
        Tbl.addField(u"ZMPOZ"_s + s, db::FieldType::Float);
        Tbl.addField(u"ZMMAKS"_s + s, db::FieldType::Float);
    }
}

void TEdKartaHalasu::wynikiPasm(QWidget* Wyniki, QGridLayout* Siatka, const QStringList& Opisy,
                                const QStringList& Sufiksy, const QString& TytulSrednich,
                                const QString& TytulMaks, QLineEdit** Poz, QLineEdit** Maks) {
    // Column 0 is kept for the row titles, so band i stands in column i + 1; four bands fill
    // columns 1 to 4. Opisy and Sufiksy must list the bands in the same order.
    for (int i = 0; i < Opisy.size(); ++i)
        Siatka->addWidget(new QLabel(Opisy[i], Wyniki), 0, i + 1);
    Siatka->addWidget(new QLabel(TytulSrednich, Wyniki), 1, 0);
    Siatka->addWidget(new QLabel(TytulMaks, Wyniki), 2, 0);
    // Poz and Maks are plain arrays of the caller and need room for as many pointers as there are
    // suffixes.
    for (int i = 0; i < Sufiksy.size(); ++i) {
        Poz[i] = poleWyniku(u"ZMPOZ"_s + Sufiksy[i], Wyniki, Siatka, 1, i + 1);
        Maks[i] = poleWyniku(u"ZMMAKS"_s + Sufiksy[i], Wyniki, Siatka, 2, i + 1);
    }
}

// The caller makes sure that Tbl has a row in edit state, and that both arrays hold a value for
// each suffix in the same order.
void TEdKartaHalasu::zapiszWynikiPasm(const QStringList& Sufiksy, const double* Poz, const double* Maks) {
    for (int i = 0; i < Sufiksy.size(); ++i) {
        Tbl.fieldByName(u"ZMPOZ"_s + Sufiksy[i]).setAsFloat(Poz[i]);
        Tbl.fieldByName(u"ZMMAKS"_s + Sufiksy[i]).setAsFloat(Maks[i]);
    }
}

QLineEdit* TEdKartaHalasu::poleCzasuEkspozycji(QWidget* Wyniki) {
    // This edit is not bound to a column: the exposure time lives in CzasEksp, and the editor has
    // to write the text itself after each change.
    auto* e = new QLineEdit(Wyniki);
    e->setObjectName(u"eCzasEksp"_s);
    e->setReadOnly(true);
    return e;
}

int TEdKartaHalasu::Wersja() const {
    return Tbl.isOpen() && !Tbl.isEmpty() ? Tbl.fieldByName(u"WERSJA"_s).asInteger() : 0;
}

QTableView* TEdKartaHalasu::siatkaCzynnosci(const QList<db::GridColumn>& Kolumny, QWidget* Tytuly) {
    auto* naglowek = new QLabel(u"Szczegółowe dane pomiarowe"_s, TabSheet1);
    naglowek->setObjectName(u"lNaglowek"_s);
    QFont pogrubiona = naglowek->font();
    pogrubiona.setBold(true);
    naglowek->setFont(pogrubiona);
    DodajNaStronie(naglowek);
    if (Tytuly) DodajNaStronie(Tytuly);

    auto* siatka = new QTableView;
    DodajNaStronie(siatka, 1);
    // The view gets a bare pointer while the form owns the model, so one form can have one such
    // grid: a second call would destroy the first model. As a member of this class the model is
    // also destroyed before PTbl, which belongs to the base.
    m_model = std::make_unique<db::DatasetModel>(&PTbl);
    QList<db::GridColumn> k = Kolumny;
    if (!k.isEmpty()) k[0].color = ui::toQColor(kZoltyNumer);
    m_model->setColumns(k);
    db::attachDatasetView(siatka, m_model.get());
    return siatka;
}

void TEdKartaHalasu::czynnosciPasm(const QStringList& Srednie, const QStringList& Maks,
                                   std::function<QString(double, int, bool)> BladPoziomu,
                                   QString (*BladCzasu)(int)) {
    // The index restarts for the maxima, so the rule receives the band and a flag: a value for
    // Maks[2] is checked by BladPoziomu(level, 2, true). The lambdas copy what they need because
    // they run long after this method has returned.
    for (bool maks : {false, true}) {
        const QStringList& kolumny = maks ? Maks : Srednie;
        for (int i = 0; i < kolumny.size(); ++i)
            PTbl.addField(kolumny[i], db::FieldType::Float).onValidate =
                [BladPoziomu, i, maks](db::Field& f) { odmow(BladPoziomu(f.asFloat(), i, maks)); };
    }
    // The parameter BladCzasu hides the general rule of that name used in czasIDzienCzynnosci, so
    // the card brings its own limit for the duration.
    PTbl.addField(u"T"_s, db::FieldType::SmallInt).onValidate = [BladCzasu](db::Field& f) {
        odmow(BladCzasu(f.asInteger()));
    };
    NumerujWierszePTbl([Kolumny = Srednie + Maks](db::Dataset& P, int) {
        for (const QString& k : Kolumny)
            P.fieldByName(k).setValue(0);
        P.fieldByName(u"T"_s).setValue(0);
    });
}

// Each entry carries the address of the editor's own pointer, and the new edit is stored there;
// those members stay null until this page is built.
void TEdKartaHalasu::stronaSzczegolow(const QList<OpisPola>& Pola) {
    auto* szczegoly = new QWidget(PageControl1);
    szczegoly->setObjectName(u"TabSheet2"_s);
    auto* s = new QVBoxLayout(szczegoly);
    auto* pola = new QGridLayout;
    int r = 0;
    for (const OpisPola& w : Pola) {
        pola->addWidget(new QLabel(w.opis, szczegoly), r, 0);
        *w.edycja = poleKarty(u"dbe"_s + w.kolumna, PTbl, w.kolumna, false);
        (*w.edycja)->setParent(szczegoly);
        pola->addWidget(*w.edycja, r, 1);
        if (!w.jednostka.isEmpty()) pola->addWidget(new QLabel(w.jednostka, szczegoly), r, 2);
        ++r;
    }
    pola->setColumnStretch(1, 1);
    s->addLayout(pola);
    // Must precede the next line, which places MeasInfo, and any call of przyjmijRaport, which
    // writes into it.
    UtworzMeasInfo(szczegoly);
    s->addWidget(MeasInfo, 1);
    PageControl1->addTab(szczegoly, u"Szczegóły"_s);
}

QLineEdit* TEdKartaHalasu::poleKarty(const QString& nazwa, db::Dataset& Ds, const QString& kolumna,
                                     bool niepewnosc) {
    auto* e = new QLineEdit(this);
    e->setObjectName(nazwa);
    core::ustawKolor(e, kKolorEdycjiKarty, QPalette::Base);
    OpcjeEdycji opcje;
    // The check returns the text to show, and an empty text means accepted. Clearing the edit is
    // therefore allowed, whereas a malformed number and one out of range get different messages.
    if (niepewnosc)
        opcje.Sprawdz = [](const QString& Tekst) {
            if (Tekst.isEmpty()) return QString();
            switch (SprawdzWpisNiepewnosci(Tekst).Blad) {
            case BladNiepewnosci::Format:
                return KomunikatFormatuNiepewnosciKarty();
            case BladNiepewnosci::Zakres:
                return KomunikatZakresuNiepewnosci();
            default:
                return QString();
            }
        };
    return PowiazEdycje(e, Ds, kolumna, std::move(opcje));
}

void TEdKartaHalasu::przyjmijRaport(const QStringList& Raport, const QString& Komunikat, bool BrakWierszy,
                                    bool Blad, int Czas) {
    BladDanych = Blad;
    MeasInfo->setPlainText(Raport.join(u'\n'));
    // Without activities the message replaces the status text; otherwise it is appended to what is
    // already there.
    TekstStatusu = BrakWierszy ? Komunikat : TekstStatusu + Komunikat;
    CzasEksp = Czas;
    // FormShow of the infrasound editors zeroes the results at Status 0 or 1, so a computed card
    // is left alone while this value stands.
    Status = 3;
}

} // namespace kelm::noise
