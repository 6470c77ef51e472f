#include "apps/kelmdemo/demo_cards.h"

#include "core/bit_btn_with_color.h"
#include "core/database_connection.h"
#include "framework/card_dispatch.h"
#include "framework/card_editor.h"
#include "framework/measurement.h"
#include "framework/session.h"
#include "framework/workstation.h"
#include "platform/db/database.h"
#include "platform/db/dataset.h"
#include "platform/db/dataset_model.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <exception>

using namespace Qt::StringLiterals;

namespace kelm::demo {

namespace {

using framework::TBaseForm;

// The dataset behind a grid of the editor: the named one, or the first grid of the page shown
// that takes rows.
db::Dataset* zbior(TBaseForm& e, const QString& Siatka) {
    if (!Siatka.isEmpty()) {
        auto* v = e.findChild<QTableView*>(Siatka);
        auto* m = v ? qobject_cast<db::DatasetModel*>(v->model()) : nullptr;
        return m ? m->dataset() : nullptr;
    }
    QWidget* strona = e.PageControl1 ? e.PageControl1->currentWidget() : &e;
    for (QTableView* v : strona->findChildren<QTableView*>()) {
        auto* m = qobject_cast<db::DatasetModel*>(v->model());
        if (!m || !v->isVisibleTo(&e) || !v->isEnabled() || m->isReadOnly()) continue;
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->isColumnEditable(c) && !v->isColumnHidden(c)) return m->dataset();
    }
    return nullptr;
}

void zatwierdz(db::Dataset& d) {
    if (d.isEditing()) d.post();
}

// The entries typed one after another; a grid's row is confirmed when another grid is typed into.
void wpisz(TBaseForm& e, const QList<Wpis>& Wpisy) {
    db::Dataset* poprzedni = nullptr;
    for (const Wpis& w : Wpisy) {
        db::Dataset* d = zbior(e, w.siatka);
        if (!d) throw std::runtime_error("no grid " + w.siatka.toStdString());
        if (poprzedni && poprzedni != d) zatwierdz(*poprzedni);
        poprzedni = d;
        if (w.pole.isEmpty()) {
            zatwierdz(*d);
            d->append();
            continue;
        }
        if (!d->isEditing()) {
            if (d->isEmpty()) d->append();
            else d->edit();
        }
        d->fieldByName(w.pole).setValue(w.wartosc);
    }
    if (poprzedni) zatwierdz(*poprzedni);
}

// A value of the card's row (-1 when it has none).
double wartoscKarty(const TBaseForm& e, const QString& Pole) {
    if (!e.Tbl.isOpen() || e.Tbl.isEmpty()) return -1;
    const db::Field& f = e.Tbl.fieldByName(Pole);
    return f.isNull() ? -1 : f.asFloat();
}

// A sample of a chemical agent taken by a dosimeter for the whole shift: 0.4 of its NDS.
void probkaChem(TBaseForm& e) {
    const double nds = wartoscKarty(e, u"NDSWZ"_s);
    if (nds <= 0) return;
    e.PTbl.append();
    e.PTbl.fieldByName(u"CZYNNOSC"_s).setValue(u"Praca na stanowisku"_s);
    e.PTbl.fieldByName(u"WARIANT"_s).setValue(u"Dozym"_s);
    e.PTbl.fieldByName(u"CZAS"_s).setValue(480);
    e.PTbl.fieldByName(u"STEZENIE"_s).setValue(0.4 * nds);
    e.PTbl.post();
}

// A dust sample of each fraction the card measures, for the whole shift: 0.3 of its limit.
void probkiPylu(TBaseForm& e) {
    auto* cele = e.findChild<QComboBox*>(u"CelCombo"_s);
    const double limity[] = {wartoscKarty(e, u"NDSCALK"_s), wartoscKarty(e, u"NDSRESP"_s)};
    for (int i = 0; i < 2 && cele && i < cele->count(); ++i) {
        if (limity[i] <= 0) continue;
        e.PTbl.append();
        e.PTbl.fieldByName(u"CZYNNOSC"_s).setValue(u"Praca na stanowisku"_s);
        e.PTbl.fieldByName(u"CEL"_s).setValue(cele->itemText(i));
        e.PTbl.fieldByName(u"WARIANT"_s).setValue(u"Dozym"_s);
        e.PTbl.fieldByName(u"CZAS"_s).setValue(480);
        e.PTbl.fieldByName(u"STEZENIE"_s).setValue(0.3 * limity[i]);
        e.PTbl.post();
    }
}

void poziomHalasu(TBaseForm& e) {
    const int ocena = core::DajBazeDanych()
                          .scalar(u"SELECT OcenaKonc FROM PCzynSes WHERE ID = :Id"_s, {{u"Id"_s, e.IdPCzynSes}})
                          .toInt();
    const double poziom = ocena >= 30 ? 88 : ocena >= 20 ? 83 : 80;
    wpisz(e, {{{}, {}},
              {{}, u"CZYNNOSC"_s, u"Praca na stanowisku"_s},
              {{}, u"L"_s, poziom},
              {{}, u"M"_s, poziom + 5},
              {{}, u"C"_s, poziom + 20},
              {{}, u"T"_s, 480},
              {{}, u"DZIEN"_s, 1}});
}

// Four readings of the chosen room type's task area.
QList<Wpis> odczytyOswietlenia() {
    QList<Wpis> w;
    for (int lx : {520, 480, 450, 500})
        w << Wpis{u"DBGrid2"_s, {}} << Wpis{u"DBGrid2"_s, u"OSWNATZ"_s, lx};
    return w;
}

struct Pomiar {
    int id, ses, czynnik, wersja;
};

// The measurements of the newest sessions with a demo card and without detail data, with the card
// version the session window opens their card in.
QList<Pomiar> doWypelnienia(db::Database& Baza) {
    QList<int> czynniki;
    for (const KartaDemo& k : kartyDemo())
        czynniki << k.czynniki;
    QList<Pomiar> l;
    db::Transaction Tr(Baza);
    for (const auto& st : stanowiskaZSesjami(Tr))
        for (const auto& e : st->DajSesje(Tr)) {
            framework::TSesjaPom* s = e.Object.get();
            if (!s->MoznaKas) continue;
            for (const auto& p : s->DajListePom(Tr))
                if (czynniki.contains(p->DajIdCzynn()) && p->Status < 2)
                    l.append(Pomiar{p->Id, s->ID, p->DajIdCzynn(), p->DajWersjeKarty()});
        }
    Tr.commit();
    return l;
}

} // namespace

std::vector<std::unique_ptr<framework::TStanowisko>> stanowiskaZSesjami(db::Transaction& Tr) {
    std::vector<std::unique_ptr<framework::TStanowisko>> l;
    db::Query q(Tr, u"SELECT DISTINCT IDStan FROM OSesPom ORDER BY 1"_s);
    q.exec();
    while (q.next())
        l.push_back(std::make_unique<framework::TStanowisko>(q.value(0).toInt(), QString(), QString(), u"N"_s, 0,
                                                             QString(), -1, 0));
    for (const auto& st : l)
        for (const auto& e : st->DajSesje(Tr))
            e.Object->DajListePom(Tr);
    return l;
}

const QList<KartaDemo>& kartyDemo() {
    static const QList<KartaDemo> karty{
        // harmful noise: one activity for the whole shift at a level by the measurement's worst
        // grade, small 80 dB, medium 83 dB, large 88 dB (85 dB is the limit)
        {{30001}, {}, poziomHalasu},
        // onerous noise of an office: 55 dB for the whole shift
        {{30004},
         {{{}, u"CZYNNOSC"_s, u"Praca biurowa"_s},
          {{}, u"L"_s, 55},
          {{}, u"M"_s, 62},
          {{}, u"C"_s, 80},
          {{}, u"T"_s, 480}}},
        // hand-arm vibration: 1.2, 1.0 and 1.5 m/s2 on the axes, 4 hours of grinding
        {{10100},
         {{{}, u"AWRMSX"_s, 1.2},
          {{}, u"AWRMSY"_s, 1.0},
          {{}, u"AWRMSZ"_s, 1.5},
          {u"DBGrid1"_s, u"CZYNNOSC"_s, u"Szlifowanie"_s},
          {u"DBGrid1"_s, u"T"_s, 240}}},
        // whole-body vibration of a forklift: 0.3, 0.3 and 0.6 m/s2 for 6 hours
        {{10200},
         {{{}, u"CZYNNOSC"_s, u"Jazda wózkiem"_s},
          {{}, u"AWRMSX"_s, 0.3},
          {{}, u"AWRMSY"_s, 0.3},
          {{}, u"AWRMSZ"_s, 0.6},
          {{}, u"T"_s, 360}}},
        // illuminance and its uniformity: four readings on the task area of the room type
        {{10300, 10500}, odczytyOswietlenia()},
        // chemical agents and dusts: the samples of the shift
        {{272, 343, 862, 150}, {}, probkaChem},
        {{25360, 25340, 25420}, {}, probkiPylu},
        // mechanical factors: two criteria of the workstation, one of them not met
        {{2001, 2002, 2003},
         {{{}, u"KRYTERIUM"_s, u"Osłony i oznakowanie są kompletne"_s},
          {{}, u"WAGA"_s, 3},
          {{}, u"A"_s, 1},
          {{}, {}},
          {{}, u"KRYTERIUM"_s, u"Pracownicy są przeszkoleni"_s},
          {{}, u"WAGA"_s, 1},
          {{}, u"A"_s, 0}}},
        // fire and explosion: two hours of work in the zone
        {{4000}, {{{}, u"CZASPRAC"_s, 2}}},
        // high voltage: the group of workstations that operates the switchgear
        {{5002}, {{{}, u"NAZWASTAN"_s, u"Obsługa rozdzielni średniego napięcia"_s}}},
        // mental load: five of the twenty criteria met
        {{20001},
         {},
         [](TBaseForm& e) {
             for (int i : {1, 4, 7, 12, 15})
                 if (auto* c = e.findChild<QAbstractButton*>(u"CheckBox"_s + QString::number(i))) c->click();
         }},
        // static load: 600 s of forced posture with 12 kg
        {{30006},
         {{{}, u"KODPLECY"_s, 2},
          {{}, u"KODRAMIONA"_s, 1},
          {{}, u"KODNOGI"_s, 4},
          {u"DBGrid1"_s, u"CZYNNOSC"_s, u"Montaż"_s},
          {u"DBGrid1"_s, u"CZAS"_s, 600},
          {u"DBGrid1"_s, u"OBCZEWN"_s, 12},
          {u"DBGrid1"_s, u"POZYCJA"_s, u"wymuszona"_s}}},
        // monotony: 500 operations of the default type a shift
        {{30007}, {{{}, u"CZYNNOSC"_s, u"Pakowanie"_s}, {{}, u"CZAS"_s, 4}, {{}, u"LICZBAOPER"_s, 500}}},
        // hot microclimate at a furnace: WBGT 23 for the whole shift
        {{50001},
         {{{}, u"CZYNNOSC"_s, u"Obsługa pieca"_s},
          {{}, u"TG"_s, 30},
          {{}, u"TNW"_s, 20},
          {{}, u"TA"_s, 25},
          {{}, u"WBGT"_s, 23},
          {{}, u"M"_s, 200},
          {{}, u"TPOM"_s, 480}}},
        // physical effort: 10 kJ a minute for the whole shift
        {{50003}, {{{}, u"CZYNNOSC"_s, u"Przenoszenie"_s}, {{}, u"T"_s, 480}, {{}, u"WEMIN"_s, 10}}},
        // infrared at a furnace: 100 W/m2 on the face for 5 s
        {{50004},
         {{{}, u"CZYNNOSC"_s, u"Obsługa pieca"_s},
          {{}, u"TYPNARAZENIA"_s, u"twarz"_s},
          {{}, u"T"_s, 5},
          {u"DBGrid2"_s, u"WARTOSCZM"_s, 100}}},
        // ultraviolet of welding: 3 W/m2 on the eyes for 10 s
        {{50005}, {{{}, u"CZYNNOSC"_s, u"Spawanie"_s}, {{}, u"T"_s, 10}, {{}, u"WARTOSC"_s, 3}}},
    };
    return karty;
}

int wypelnijKarty(db::Database& Baza, const std::function<void(const QString&)>& uwagi) {
    int wypelnione = 0;
    for (const Pomiar& p : doWypelnienia(Baza)) {
        const KartaDemo* karta = nullptr;
        for (const KartaDemo& k : kartyDemo())
            if (k.czynniki.contains(p.czynnik)) karta = &k;
        bool otwarty = false;
        QPointer<TBaseForm> edycja;
        // The editor's question whether data with errors is kept: kept, as a user who goes on.
        QTimer pytanie;
        pytanie.setInterval(5);
        QObject::connect(&pytanie, &QTimer::timeout, [&] {
            if (auto* info = qobject_cast<framework::TInfoForm*>(QApplication::activeModalWidget())) {
                uwagi(u"karta "_s + QString::number(p.id) + u" ("_s + QString::number(p.czynnik) + u"): "_s +
                      info->InfoMemo->toPlainText() + (edycja ? u" "_s + edycja->DescrData->toPlainText() : QString()));
                info->AcceptBtn->click();
            }
        });
        pytanie.start();
        QTimer edytor;
        edytor.setInterval(5);
        QObject::connect(&edytor, &QTimer::timeout, [&] {
            auto* e = qobject_cast<TBaseForm*>(QApplication::activeModalWidget());
            if (!e || otwarty) return;
            otwarty = true;
            edycja = e;
            edytor.stop();
            try {
                wpisz(*e, karta->wpisy);
                if (karta->wypelnij) karta->wypelnij(*e);
                e->OKBtn->click();
            } catch (const std::exception& b) {
                uwagi(u"karta "_s + QString::number(p.id) + u" ("_s + QString::number(p.czynnik) + u"): "_s +
                      QString::fromUtf8(b.what()));
            }
            // A card the editor did not take stays empty.
            if (e->isVisible()) e->done(QDialog::Rejected);
        });
        edytor.start();
        if (framework::EdytujKarteCzynnika(nullptr, p.id, p.ses, p.czynnik, p.wersja)) ++wypelnione;
        edytor.stop();
        pytanie.stop();
    }
    return wypelnione;
}

} // namespace kelm::demo
