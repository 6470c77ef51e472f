/*
 * Creates the controls of both boxes first and then ties their signals to the rating. UstawPola
 * fills the controls from a measurement and rates once; CzytajPom goes the other way and stores
 * what the controls hold. In between, leaving an edit or clicking a radio group leads to
 * ObliczOcene, which turns exposures, impulse text and indices into levels, and those into group
 * codes and a date for UstawOcenyGrup. The period comes from okres, fed by the controls, the
 * session window and the database. It also leaves a date in DataNastBad, so its callers clear that
 * field beforehand.
 */
#include "factors/emf/em0300/panels/em0300_panel.h"

#include "core/database_connection.h"
#include "core/number_format.h"
#include "core/options_dialog.h"
#include "core/widget_utils.h"
#include "factors/emf/em0300/measurements.h"
#include "framework/entry_panel.h"
#include "framework/family_registry.h"
#include "framework/measurement_session_window.h"
#include "framework/session.h"
#include "platform/db/error_display.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/ui/help_service.h"
#include "platform/ui/prompter.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kelm::emf {

namespace {

// Stands in the impulse edit when the measurement has no impulse frequencies; see UstawPola.
const QString kNieDotyczy = u"nie dotyczy"_s;
// The position in the list is the stored zone code, and okres takes the larger code of body and
// limbs as the worse zone. The order must therefore keep rising in severity, and new entries
// cannot be put in between without changing the meaning of stored codes.
const QStringList kStrefy{u"bezpieczna"_s, u"zagrożenia/pośrednia"_s, u"niebezpieczna"_s};
const QStringList kEkspozycje{u"pomijalna"_s, u"dopuszczalna"_s, u"nadmierna"_s, u"niebezpieczna"_s};

// Name of the dynamic property that keeps an edit's normal length, so that pokazTekst can return
// to it after a longer text had widened the limit.
const char* const kDlugosc = "DlugoscPola";

// A text edit taking at most MaxDl typed characters.
QLineEdit* edycjaTekstu(QWidget* Rodzic, const QString& Nazwa, int MaxDl) {
    QLineEdit* e = framework::edycjaPanelu(Rodzic, Nazwa, false);
    e->setMaximumWidth(QWIDGETSIZE_MAX);
    e->setProperty(kDlugosc, MaxDl);
    e->setMaxLength(MaxDl);
    return e;
}

// Shows a stored text whole, also one longer than the edit's length (the card calculation writes
// up to its column's size): the edit then takes as many characters as the text has.
void pokazTekst(QLineEdit* e, const QString& Tekst) {
    // The limit has to be raised before setText, because QLineEdit cuts a text to its current
    // maxLength. With a normal length of 32, a text of 40 characters sets the limit to 40; a later
    // one of 10 characters brings it back to 32.
    e->setMaxLength(std::max(e->property(kDlugosc).toInt(), int(Tekst.size())));
    e->setText(Tekst);
}

QLineEdit* edycjaLiczby(QWidget* Rodzic, const QString& Nazwa) {
    return framework::edycjaPanelu(Rodzic, Nazwa, false);
}

// A caption and its control in one row of the grid.
void wiersz(QGridLayout* g, int w, QWidget* Rodzic, const QString& Etykieta, QWidget* Kontrolka) {
    g->addWidget(framework::etykietaPanelu(Rodzic, Etykieta), w, 0);
    // The control spans columns 1 to 4, the same ones that wierszWskaznikow fills with two
    // captions and two edits, so both kinds of row line up in one grid.
    g->addWidget(Kontrolka, w, 1, 1, 4);
}

// The indices' row: a caption, then "Wc :" and "Wk :" with their edits.
void wierszWskaznikow(QGridLayout* g, int w, QWidget* Rodzic, const QString& Etykieta, QLineEdit* Wc,
                      QLineEdit* Wk) {
    g->addWidget(framework::etykietaPanelu(Rodzic, Etykieta), w, 0);
    g->addWidget(framework::etykietaPanelu(Rodzic, u"Wc :"_s), w, 1);
    g->addWidget(Wc, w, 2);
    g->addWidget(framework::etykietaPanelu(Rodzic, u"Wk :"_s), w, 3);
    g->addWidget(Wk, w, 4);
}

QString liczbaTekst(float X) {
    return core::FormatujLiczbeSingle(X);
}

// The measurement date of the window: null when there is no window or its edit is empty; a text
// that is not a date raises EConvertError.
QDate dataPomiaru() {
    const framework::TfrmPomiar* o = framework::frmPomiar();
    if (!o || !o->eData || o->eData->text().trimmed().isEmpty()) return {};
    return core::StrToDate(o->eData->text());
}

// The frequency components of the session's card.
QList<SkladowaKartyEM> skladoweKarty(int IdSesji) {
    QList<SkladowaKartyEM> Wynik;
    db::Transaction Tr(core::DajBazeDanych());
    // The card is found through its session, and its components through the shared ID. The column
    // order matters: the values are taken by position below and go in that order into the fields
    // of SkladowaKartyEM.
    db::Query q(Tr, u"SELECT p.WART1MAX, p.WART2MAX, p.WART2MAXKON, p.POPRWART1, p.POPRWART2, p.WE1, p.WH1 "
                    u"FROM PEM0300P p JOIN PEM0300 k ON k.ID = p.ID WHERE k.IDSESJAPOM = :IdSes"_s);
    q.bind(u"IdSes"_s, IdSesji);
    q.exec();
    while (q.next())
        Wynik.append({q.value(0).toDouble(), q.value(1).toDouble(), q.value(2).toDouble(),
                      q.value(3).toDouble(), q.value(4).toDouble(), q.value(5).toDouble(),
                      q.value(6).toDouble()});
    Tr.commit();
    return Wynik;
}

} // namespace

Tfrm0_300G::Tfrm0_300G() {
    setObjectName(u"frm0_300G"_s);
    setWindowTitle(u"Pole i promieniowanie elektromagn. w zakresie od 0 Hz do 300 GHz"_s);
    ui::setHelpContext(this, KontekstPomocy);
    // Both boxes must exist before the connections below, since the loops take the edit and group
    // pointers by value and these are null until the boxes are built.
    zbudujCialo();
    zbudujKonczyny();

    // Leaving an index edit copies it to its twin in the other box, then rates.
    for (QLineEdit* e : {eWCc, eWCk, eCzasPStref})
        connect(e, &QLineEdit::editingFinished, this, db::guard([this, e] { eWCExit(e); }, this));
    for (QLineEdit* e : {eWKc, eWKk})
        connect(e, &QLineEdit::editingFinished, this, db::guard([this, e] { eWKExit(e); }, this));
    connect(eFImp, &QLineEdit::editingFinished, this, db::guard([this] { ObiektOnExit(); }, this));
    // An exposure group rates on a click and also when the focus leaves it. The focus sits on the
    // single buttons and not on the group, so the filter goes on each button.
    for (core::RadioGroup* rg : {rgCTypEksp, rgKTypEksp}) {
        connect(rg, &core::RadioGroup::clicked, this, db::guard([this] { ObiektOnExit(); }, this));
        for (int i = 0; i < rg->count(); ++i)
            rg->button(i)->installEventFilter(this);
    }
    // A zone affects only the period, so these two groups have handlers of their own that look at
    // the measurement date first. The zones around the device (rgZrTypStref) have no handler,
    // because the rating does not read them.
    connect(rgCTypStref, &core::RadioGroup::clicked, this, db::guard([this] { rgCTypStrefClick(); }, this));
    connect(rgKTypStref, &core::RadioGroup::clicked, this, db::guard([this] { rgKTypStrefClick(); }, this));
}

// The zone time and the impulse frequencies have their edits only in this box; the limbs' box has
// no twins for them.
void Tfrm0_300G::zbudujCialo() {
    gbCEM0_300G = new QGroupBox(u"Pole elektromagnetyczne (0 Hz - 300 GHz) - dla ciała"_s, this);
    gbCEM0_300G->setObjectName(u"gbCEM0_300G"_s);
    QWidget* p = gbCEM0_300G;
    auto* g = new QGridLayout(p);
    g->addWidget(framework::etykietaPanelu(p, u"Ciało"_s), 0, 0);
    eCzasPStref = edycjaLiczby(p, u"eCzasPStref"_s);
    wiersz(g, 1, p, u"Czas przebywania w strefach ochronnych [h] :"_s, eCzasPStref);
    eFCRyz = edycjaTekstu(p, u"eFCRyz"_s, 32);
    wiersz(g, 2, p, u"Częstotliwości uwzględnione w ocenie ryzyka :"_s, eFCRyz);
    eMaxWCRyz = edycjaTekstu(p, u"eMaxWCRyz"_s, 64);
    wiersz(g, 3, p, u"Maksymalne pola zmierzone na stanowisku pracy :"_s, eMaxWCRyz);
    rgCTypStref = new core::RadioGroup(u"rgCTypStref"_s, u"Stwierdzone strefy :"_s, kStrefy, p);
    g->addWidget(rgCTypStref, 4, 0, 1, 5);
    eCFStref = edycjaTekstu(p, u"eCFStref"_s, 32);
    wiersz(g, 5, p, u"Częstotliwości przy których stwierdzono strefy ochronne:"_s, eCFStref);
    eCFSymZr = edycjaTekstu(p, u"eCFSymZr"_s, 64);
    wiersz(g, 6, p, u"Symbole źródeł pól wokół których występują strefy ochronne:"_s, eCFSymZr);
    rgCTypEksp =
        new core::RadioGroup(u"rgCTypEksp"_s, u"Stwierdzona ekspozycja pracownika :"_s, kEkspozycje, p);
    g->addWidget(rgCTypEksp, 7, 0, 1, 5);
    eFImp = edycjaTekstu(p, u"eFImp"_s, 32);
    wiersz(g, 8, p, u"Przekraczanie wartości dopuszczalnej dla impulsu stwierdzono dla częstotliwości :"_s,
           eFImp);
    // The object names of the index edits and of the time edit are more than labels: eWCExit and
    // eWKExit compare them to find out which edit was left, so a renamed edit would no longer be
    // copied to its twin.
    eWCc = edycjaLiczby(p, u"eWCc"_s);
    eWKc = edycjaLiczby(p, u"eWKc"_s);
    wierszWskaznikow(g, 9, p, u"Wskaźnik ekspozycji :"_s, eWCc, eWKc);
}

void Tfrm0_300G::zbudujKonczyny() {
    gbKEM0_300G =
        new QGroupBox(u"Pole elektromagnetyczne (0 Hz - 300 GHz) - dla kończyn / urządzenia"_s, this);
    gbKEM0_300G->setObjectName(u"gbKEM0_300G"_s);
    QWidget* p = gbKEM0_300G;
    auto* g = new QGridLayout(p);
    g->addWidget(framework::etykietaPanelu(p, u"Kończyny"_s), 0, 0);
    eFKRyz = edycjaTekstu(p, u"eFKRyz"_s, 32);
    wiersz(g, 1, p, u"Częstotliwości uwzględnione w ocenie ryzyka :"_s, eFKRyz);
    eMaxWKRyz = edycjaTekstu(p, u"eMaxWKRyz"_s, 64);
    wiersz(g, 2, p, u"Maksymalne pola zmierzone na stanowisku pracy :"_s, eMaxWKRyz);
    rgKTypStref = new core::RadioGroup(u"rgKTypStref"_s, u"Stwierdzone strefy :"_s, kStrefy, p);
    g->addWidget(rgKTypStref, 3, 0, 1, 5);
    eKFStref = edycjaTekstu(p, u"eKFStref"_s, 32);
    wiersz(g, 4, p, u"Częstotliwości przy których stwierdzono strefy ochronne:"_s, eKFStref);
    eKFSymZr = edycjaTekstu(p, u"eKFSymZr"_s, 64);
    wiersz(g, 5, p, u"Symbole źródeł pól wokół których występują strefy ochronne:"_s, eKFSymZr);
    rgKTypEksp = new core::RadioGroup(u"rgKTypEksp"_s, u"Stwierdzona ekspozycja kończyn :"_s, kEkspozycje, p);
    g->addWidget(rgKTypEksp, 6, 0, 1, 5);
    rgZrTypStref = new core::RadioGroup(u"rgZrTypStref"_s, u"Strefy wokół urządzenia :"_s, kStrefy, p);
    g->addWidget(rgZrTypStref, 7, 0, 1, 5);
    eWCk = edycjaLiczby(p, u"eWCk"_s);
    eWKk = edycjaLiczby(p, u"eWKk"_s);
    wierszWskaznikow(g, 8, p, u"Wskaźniki ekspozycji :"_s, eWCk, eWKk);
}

Tfrm0_300G& Tfrm0_300G::Forma() {
    return framework::FamilyRegistry::current().panelForm<Tfrm0_300G>(u"Tfrm0_300G"_s);
}

// Filling the edits does not start the exit handlers, as setText does not emit editingFinished.
// That is why both twins of each index are set here and the rating is called explicitly, after the
// last control has its value.
void Tfrm0_300G::UstawPola(const TPomCzynEM0_300G& Pom) {
    rgCTypStref->SetItemIndex(Pom.TypCStref);
    rgKTypStref->SetItemIndex(Pom.TypKStref);
    pokazTekst(eCFStref, Pom.FWCStref);
    pokazTekst(eKFStref, Pom.FWKStref);
    pokazTekst(eCFSymZr, Pom.SymCStref);
    pokazTekst(eKFSymZr, Pom.SymKStref);
    rgCTypEksp->SetItemIndex(Pom.TypCEksp);
    rgKTypEksp->SetItemIndex(Pom.TypKEksp);
    for (QLineEdit* e : {eWCc, eWCk})
        e->setText(liczbaTekst(Pom.WartWCRyz));
    for (QLineEdit* e : {eWKc, eWKk})
        e->setText(liczbaTekst(Pom.WartWKRyz));
    pokazTekst(eFCRyz, Pom.FWCRyz);
    pokazTekst(eFKRyz, Pom.FWKRyz);
    pokazTekst(eMaxWCRyz, Pom.MaxWCPolRyz);
    pokazTekst(eMaxWKRyz, Pom.MaxWKPolRyz);
    // The edit never starts empty: missing frequencies appear as the "not applicable" text.
    // CzytajPom passes the edit's text through ImpulsDoZapisu on the way back.
    pokazTekst(eFImp, Pom.FEMaxImp.isEmpty() ? kNieDotyczy : Pom.FEMaxImp);
    eCzasPStref->setText(liczbaTekst(Pom.CzasPStref));
    rgZrTypStref->SetItemIndex(Pom.TypZrStref);
    ObliczOcene();
}

void Tfrm0_300G::CzytajPom(TPomCzynEM0_300G& Pom) const {
    // The numbers first: a text that is not one leaves the measurement as it was.
    const float Wc = float(core::StrToFloat(eWCc->text()));
    // Wc is read from the body's box and Wk from the limbs' box. Either twin would do, because the
    // exit handlers keep the pairs equal.
    const float Wk = float(core::StrToFloat(eWKk->text()));
    const float Czas = float(core::StrToFloat(eCzasPStref->text()));
    Pom.TypCStref = rgCTypStref->ItemIndex();
    Pom.TypKStref = rgKTypStref->ItemIndex();
    Pom.FWCStref = eCFStref->text();
    Pom.FWKStref = eKFStref->text();
    Pom.SymCStref = eCFSymZr->text();
    Pom.SymKStref = eKFSymZr->text();
    Pom.TypCEksp = rgCTypEksp->ItemIndex();
    Pom.TypKEksp = rgKTypEksp->ItemIndex();
    Pom.WartWCRyz = Wc;
    Pom.WartWKRyz = Wk;
    Pom.FWCRyz = eFCRyz->text();
    Pom.FWKRyz = eFKRyz->text();
    Pom.MaxWCPolRyz = eMaxWCRyz->text();
    Pom.MaxWKPolRyz = eMaxWKRyz->text();
    Pom.FEMaxImp = ImpulsDoZapisu(eFImp->text());
    Pom.CzasPStref = Czas;
    Pom.TypZrStref = rgZrTypStref->ItemIndex();
}

std::optional<double> Tfrm0_300G::liczba(QLineEdit* Edit) {
    const std::optional<double> v = core::TryStrToFloat(Edit->text());
    if (!v) {
        ui::prompter().error(u"Błąd"_s, u" Niepoprawna liczba !!!"_s, this);
        Edit->setFocus();
    }
    return v;
}

// Collects the input of the period rule. The look-ups of earlier measurements and of the card's
// components are handed over as functions, so the database is queried for them only if the rule
// calls them. Without a session window they answer false or an empty list.
OkresEM Tfrm0_300G::okres(const QDate& DataPom) {
    framework::TfrmPomiar* o = framework::frmPomiar();
    DaneOkresuEM d;
    d.DataPom = DataPom;
    // The worse of the two zones counts: body 0 and limbs 2 give 2. The zones around the device
    // are left out.
    d.MaxStrefa = std::max(rgCTypStref->ItemIndex(), rgKTypStref->ItemIndex());
    d.SprawdzPoprzPomiar = [o](const QString& Prog, int Miesiace) {
        return o && o->SprawdzPoprzPomiar(Prog, qint16(Miesiace));
    };
    d.SprawdzPoprzPomiar01 = [o] { return o && o->SprawdzPoprzPomiar01(); };
    d.SkladoweKarty = [o] { return o && o->Sesja ? skladoweKarty(o->Sesja->ID) : QList<SkladowaKartyEM>(); };
    // A text in the window that is not a date counts here as no date and raises nothing, unlike
    // the measurement date in dataPomiaru.
    if (o && o->eNastBad) d.NastBadOkna = core::TryStrToDate(o->eNastBad->text()).value_or(QDate());
    d.ZapamietanaDataPusta = !o || o->DataBadania.isEmpty();
    const OkresEM w = OkresEM0300(d);
    // Besides returning the period, the call overwrites DataNastBad with the date the rule settled
    // on.
    DataNastBad = core::toDateTime(w.DataNastBad);
    return w;
}

QString Tfrm0_300G::DajOkres() {
    // Cleared before the measurement date is read, so that a date which raises EConvertError does
    // not leave the value of an earlier call behind.
    DataNastBad = 0;
    return QString::number(okres(dataPomiaru()).Miesiace);
}

void Tfrm0_300G::ObliczOcene() {
    // The indices are checked one after the other, so two bad numbers give one error box at a
    // time. Nothing is sent before both are valid.
    const std::optional<double> Wc = liczba(eWCc);
    if (!Wc) return;
    const std::optional<double> Wk = liczba(eWKc);
    if (!Wk) return;
    const PoziomyEM Poziomy =
        PoziomyEM0300(rgCTypEksp->ItemIndex(), rgKTypEksp->ItemIndex(), eFImp->text(), *Wc, *Wk);
    const QDate DataPom = dataPomiaru();
    const framework::TfrmPomiar* o = framework::frmPomiar();
    const QDate DataSesji = o && o->Sesja ? core::toQDate(o->Sesja->Data) : QDate();
    // okres is passed below as a function and sets this field only when the rating asks for the
    // period; otherwise the 0 written here remains.
    DataNastBad = 0;
    const OcenaEM w =
        OcenaEM0300(Poziomy, DataPom, DataSesji, *Wc, [this, &DataPom] { return okres(DataPom); });
    // The window receives the date from the rating's result, not DataNastBad. With no callback
    // stored the result is dropped.
    if (UstawOcenyGrup)
        UstawOcenyGrup(w.Oceny.M, w.Oceny.K, w.Oceny.KC, w.Oceny.Ml, core::toDateTime(w.TerminNast));
}

void Tfrm0_300G::eWCExit(QObject* Sender) {
    const QString Nazwa = Sender ? Sender->objectName() : QString();
    // The copy comes before the rating because ObliczOcene reads only the body's edits. After 0.5
    // is typed into eWCk, eWCc must hold 0.5 before the rating starts.
    if (Nazwa == u"eWCc"_s) eWCk->setText(eWCc->text());
    if (Nazwa == u"eWCk"_s) eWCc->setText(eWCk->text());
    // The rating does not use the zone time; the check is there to report a bad number at once,
    // and it ends the handler so that no rating follows the error box.
    if (Nazwa == u"eCzasPStref"_s && !liczba(eCzasPStref)) return;
    ObliczOcene();
}

void Tfrm0_300G::eWKExit(QObject* Sender) {
    const QString Nazwa = Sender ? Sender->objectName() : QString();
    if (Nazwa == u"eWKc"_s) eWKk->setText(eWKc->text());
    if (Nazwa == u"eWKk"_s) eWKc->setText(eWKk->text());
    ObliczOcene();
}

void Tfrm0_300G::ObiektOnExit() {
    ObliczOcene();
}

void Tfrm0_300G::rgCTypStrefClick() {
    const QDate d = dataPomiaru();
    // Zones count only for measurements dated from DataStrefEM() on. For an earlier date, or with
    // no date at all, a click changes nothing in the rating and is ignored.
    if (d.isValid() && d >= DataStrefEM()) ObliczOcene();
}

void Tfrm0_300G::rgKTypStrefClick() {
    rgCTypStrefClick();
}

bool Tfrm0_300G::eventFilter(QObject* Obiekt, QEvent* Zdarzenie) {
    // Leaving an exposure group for another field rates as well.
    if (core::OpuszczaPole(Zdarzenie)) {
        auto* Grupa = qobject_cast<QWidget*>(Obiekt->parent());
        const QWidget* Nowy = QApplication::focusWidget();
        // Moving between buttons of the same group, for example with the arrow keys, is not
        // leaving it: the newly focused widget is then inside the group. If no widget has the
        // focus, the group counts as left.
        if (Grupa && !(Nowy && Grupa->isAncestorOf(Nowy))) db::guarded([this] { ObiektOnExit(); }, this);
    }
    // The event is passed on in every case, so the buttons still handle their own loss of focus.
    return QWidget::eventFilter(Obiekt, Zdarzenie);
}

} // namespace kelm::emf
