/*
 * Edits a dust card: one card row in Tbl with the results of two fractions, and its samples in
 * PTbl. The constructor declares the fields, builds the widgets and then the details page; on
 * showing, ustalFrakcje determines the fractions and pokazEtykiety displays the stored results.
 * ObliczKarte reads the samples, has the rules compute both fractions and writes the results back
 * to the card, the labels and the report. m_wersja separates the two forms: above 1 there are also
 * uncertainties and an edit per fraction for a value entered by hand. A result of -1 stands for
 * none throughout.
 */
#include "factors/chemical/dusts/cards/dust_card_editor.h"

#include "core/access_rights.h"
#include "core/delphi.h"
#include "core/main_data.h"
#include "core/number_format.h"
#include "core/options.h"
#include "core/widget_utils.h"
#include "core/window_positions.h"
#include "factors/chemical/common/chem_convert_dialog.h"
#include "factors/chemical/common/sample_grid.h"
#include "factors/chemical/rules/dust_card.h"
#include "factors/chemical/rules/sample_entry.h"
#include "platform/db/dataset_delegate.h"
#include "platform/db/dataset_model.h"
#include "platform/db/error_display.h"
#include "platform/ui/prompter.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kelm::chemical {

namespace {

// Shown for a negative, that is absent, result when the stored values are displayed.
const QString kBrakWynikuPylu = u" - "_s;

// The columns of the two fractions in the card row.
struct KolumnyFrakcji {
    // Pom holds the result, PomPom the flag that shows the hand edit when it is 1, and NP the
    // uncertainty.
    QString Pom, PomPom, NP;
};
// Index 0 is the first fraction and 1 the second, matching the arrays of labels and edits below.
// PomPom and NP are declared in Tbl just for m_wersja above 1, so code that reaches them must
// check the version or the existence of the edits first.
const KolumnyFrakcji kFrakcjaPylu[2] = {{u"POMCALK"_s, u"POMCALKPOM"_s, u"POMCALKNP"_s},
                                        {u"POMRESP"_s, u"POMRESPPOM"_s, u"POMRESPNP"_s}};

} // namespace

TEdDustForm::TEdDustForm(QWidget* parent) : TEdDustForm(1, parent) {}

// Runs after the delegated constructor, so this object name replaces the one set there.
TEdDustForm01::TEdDustForm01(QWidget* parent) : TEdDustForm(2, parent) {
    setObjectName(u"EdDustForm01"_s);
}

// The order matters: the grid model and the bound edits refer to fields that polaTabel declares,
// and the details page binds to PTbl as well. m_frakcje is allocated first because the new-record
// handler dereferences it.
TEdDustForm::TEdDustForm(int Wersja, QWidget* parent)
    : TBaseForm(parent), m_wersja(Wersja), m_frakcje(std::make_unique<FrakcjePylu>()) {
    setObjectName(u"EdDustForm"_s);
    setWindowTitle(u"Pyły"_s);
    polaTabel();
    zbuduj();
    stronaSzczegolow();
}

TEdDustForm::~TEdDustForm() {
    core::ZapiszRozmiarFormy(this);
}

// Gives Brak for a closed table, an empty one or a NULL. Callers pass -1, because 0 is a real
// result and must stay distinct from a missing one.
double TEdDustForm::wartosc(const QString& Kolumna, double Brak) const {
    if (!Tbl.isOpen() || Tbl.isEmpty()) return Brak;
    const db::Field& f = Tbl.fieldByName(Kolumna);
    return f.isNull() ? Brak : f.asFloat();
}

// ---------------------------------------------------------------------------------------
// Tables

void TEdDustForm::polaTabel() {
    using db::FieldType;
    Tbl.setTableName(u"PPYLY"_s);
    Tbl.addField(u"IDATRYB"_s, FieldType::Integer);
    Tbl.addField(u"NAZWAATRYB"_s, FieldType::String, 20);
    for (const QString& k : {u"NDSCALK"_s, u"NDSRESP"_s, u"POMCALK"_s, u"POMRESP"_s})
        Tbl.addField(k, FieldType::Float).setDisplayFormat(u"0.00"_s);
    Tbl.addField(u"WERSJA"_s, FieldType::SmallInt);
    Tbl.addField(u"JEDNCALK"_s, FieldType::String, 20);
    Tbl.addField(u"JEDNRESP"_s, FieldType::String, 13);
    // These columns belong to the second form alone; the first one must not ask Tbl for them.
    if (m_wersja > 1) {
        for (const KolumnyFrakcji& k : kFrakcjaPylu) {
            Tbl.addField(k.PomPom, FieldType::Integer);
            // A negative uncertainty is refused before the format is widened; NULL passes the
            // check.
            Tbl.addField(k.NP, FieldType::Float).onValidate = [this](db::Field& f) {
                if (!f.isNull() && f.asFloat() < 0)
                    throw db::DatasetError(u"Wartość niepewności nie może być mniejsza od zera."_s);
                poszerzFormatNiepewnosci(f.asFloat());
            };
        }
    }

    PTbl.setTableName(u"PPYLYP"_s);
    PolaProbek(PTbl, 9, [this](double Wartosc) { poszerzFormatStezenia(Wartosc); });
    // Replaces the fixed four decimals from PolaProbek with optional ones, so 0.5 is not padded to
    // 0.5000. It has to follow PolaProbek, which creates the field.
    PTbl.fieldByName(u"STEZENIE"_s).setDisplayFormat(u"0.####"_s);

    // Runs while the previously current row can still be read; in onNewRecord the fields are
    // already those of the new row. With three rows and the current one in period 2, the new
    // sample gets number 4 and period 2. An empty table or a period of 0 gives period 1.
    PTbl.beforeInsert = [this](db::Dataset& P) {
        m_nastepnyNumer = P.recordCount() + 1;
        const int okres = P.isEmpty() ? 0 : P.fieldByName(u"OKRESPOM"_s).asInteger();
        m_nastepnyOkres = okres == 0 ? 1 : okres;
    };
    // Fills in the new row from the numbers saved by beforeInsert. ID comes from the card row, or
    // from IdPCzynSes while there is no card. The zeros for time and concentration pass the checks
    // of PolaProbek.
    PTbl.onNewRecord = [this](db::Dataset& P) {
        P.fieldByName(u"ID"_s).setAsInteger(
            Tbl.isOpen() && !Tbl.isEmpty() ? Tbl.fieldByName(u"ID"_s).asInteger() : IdPCzynSes);
        P.fieldByName(u"POMIARID"_s).setAsInteger(m_nastepnyNumer);
        P.fieldByName(u"NRPROBKI"_s).setAsString(QString::number(m_nastepnyNumer));
        P.fieldByName(u"OKRESPOM"_s).setAsInteger(m_nastepnyOkres);
        P.fieldByName(u"CEL"_s).setAsString(FrakcjaNowejProbki(m_wersja, *m_frakcje));
        P.fieldByName(u"WARIANT"_s).setAsString(core::Opcje().MetodaDozym ? kDozym : kStacj);
        P.fieldByName(u"CZAS"_s).setAsInteger(0);
        P.fieldByName(u"STEZENIE"_s).setAsFloat(0);
    };
}

// ---------------------------------------------------------------------------------------
// Window

void TEdDustForm::zbuduj() {
    DBGridP = new QTableView;
    DBGridP->setObjectName(u"DBGridP"_s);
    m_modelProbek = std::make_unique<db::DatasetModel>(&PTbl);
    // Gives a column an ellipsis button. The field name is copied into the handler, because c
    // itself is returned and gone by the time of a click.
    const auto przycisk = [this](db::GridColumn c) {
        c.onEllipsis = [this, k = c.fieldName](db::Dataset&, db::Field&) { DBGridPEditButtonClick(k); };
        return c;
    };
    // CEL is read-only in the grid in both versions and WARIANT in the second, so there their
    // values change through the button, which steps through the permitted ones. The model has to
    // have its columns before the view is attached.
    m_modelProbek->setColumns(
        {KolumnaProbek(u"POMIARID"_s, u"L.p."_s, 4), KolumnaProbek(u"CZYNNOSC"_s, u"Opis czynności"_s, 24),
         przycisk(KolumnaProbek(u"CEL"_s, u"Cel pomiaru"_s, 9, true)),
         przycisk(KolumnaProbek(u"WARIANT"_s, u"Metoda pomiaru"_s, 6, m_wersja > 1)),
         KolumnaProbek(u"OKRESPOM"_s, u"Okres pomiar."_s, 5),
         KolumnaProbek(u"NRPROBKI"_s, u"Numer próbki"_s, 8), KolumnaProbek(u"CZAS"_s, u"Czas [min]"_s, 5),
         przycisk(KolumnaProbek(u"STEZENIE"_s, u"Stężenie"_s, 10))});
    db::attachDatasetView(DBGridP, m_modelProbek.get());
    DodajNaStronie(DBGridP, 1);

    // The summary of the two fractions.
    auto* pWyniki = new QGroupBox;
    pWyniki->setObjectName(u"pWyniki"_s);
    auto* g = new QGridLayout(pWyniki);
    if (m_wersja > 1) {
        g->addWidget(new QLabel(u"Parametr"_s, pWyniki), 0, 0);
        g->addWidget(new QLabel(u"Jednostka"_s, pWyniki), 0, 1);
        g->addWidget(new QLabel(u"Zmierzony"_s, pWyniki), 0, 2);
    }
    // Builds one fraction's row and stores the widgets through the reference parameters. In
    // version 1 pom is left untouched, which is why later code tests the edits for null.
    const auto wiersz = [&](int r, QLabel*& opis, QLabel*& jedn, QLabel*& wynik, QLineEdit*& pom,
                            const QString& nOpis, const QString& nJedn, const QString& nWynik,
                            const QString& nPom) {
        opis = new QLabel(pWyniki);
        opis->setObjectName(nOpis);
        g->addWidget(opis, r, 0);
        jedn = new QLabel(pWyniki);
        jedn->setObjectName(nJedn);
        g->addWidget(jedn, r, 1);
        wynik = EtykietaWyniku(pWyniki, nWynik);
        auto* h = new QHBoxLayout;
        h->addWidget(wynik);
        if (m_wersja > 1) {
            pom = EdycjaWyniku(pWyniki, nPom);
            // Starts hidden; pokazEtykiety and ObliczKarte decide when it appears. The event
            // filter is what reports that the user has left it.
            pom->hide();
            pom->installEventFilter(this);
            h->addWidget(pom);
        }
        g->addLayout(h, r, 2);
    };
    wiersz(1, Aim1Label, Aim1UnitLabel, Aim1Calk, ePomCalk_pom, u"Aim1Label"_s, u"Aim1UnitLabel"_s,
           u"Aim1Calk"_s, u"ePomCalk_pom"_s);
    Bevel2 = new QFrame(pWyniki);
    Bevel2->setObjectName(u"Bevel2"_s);
    Bevel2->setFrameShape(QFrame::HLine);
    Bevel2->setFrameShadow(QFrame::Sunken);
    g->addWidget(Bevel2, 2, 0, 1, 3);
    wiersz(3, Aim2Label, Aim2UnitLabel, Aim2Resp, ePomResp_pom, u"Aim2Label"_s, u"Aim2UnitLabel"_s,
           u"Aim2Resp"_s, u"ePomResp_pom"_s);
    // The group spans rows 0 to 3 beside both fractions, and column 4 takes the spare width. In
    // version 1 pCNP and its edits are not created, hence the null tests elsewhere.
    if (m_wersja > 1) {
        pCNP = new QGroupBox(u"Niepewność"_s, pWyniki);
        pCNP->setObjectName(u"pCNP"_s);
        auto* n = new QVBoxLayout(pCNP);
        eCalkNP = PowiazEdycje(EdycjaWyniku(pCNP, u"eCalkNP"_s), Tbl, kFrakcjaPylu[0].NP);
        eRespNP = PowiazEdycje(EdycjaWyniku(pCNP, u"eRespNP"_s), Tbl, kFrakcjaPylu[1].NP);
        for (QLineEdit* e : {eCalkNP, eRespNP})
            n->addWidget(e);
        g->addWidget(pCNP, 0, 3, 4, 1);
    }
    g->setColumnStretch(4, 1);
    DodajNaStronie(pWyniki);
    DescrData->show();
}

// UtworzStrone comes first, as it makes the grid that Zbuduj fills and the MeasInfo memo that
// ObliczKarte writes to. The list of CelCombo is empty here because the fractions are not known
// until ustalFrakcje fills it.
void TEdDustForm::stronaSzczegolow() {
    QGridLayout* pola = SzczegolyProbki::UtworzStrone(*this);
    m_szczegoly = new SzczegolyProbki(*this);
    m_szczegoly->Zbuduj(pola, 0, {u"CelCombo"_s, {}, false}, {u"MetCombo"_s, {kDozym, kStacj}, false},
                        QString());
    CelCombo = m_szczegoly->CelCombo;
    MetCombo = m_szczegoly->MetCombo;
}

// Leaving a visible, writable hand edit stores its value. The event still goes on to the base
// class, so normal focus handling is not cut short.
bool TEdDustForm::eventFilter(QObject* watched, QEvent* event) {
    if (core::OpuszczaPole(event)) {
        if ((watched == ePomCalk_pom || watched == ePomResp_pom) &&
            static_cast<QWidget*>(watched)->isVisible() && !static_cast<QLineEdit*>(watched)->isReadOnly()) {
            const int f = watched == ePomCalk_pom ? 1 : 2;
            db::guarded([this, f] { ePom_pomExit(f); }, this);
        }
    }
    return TBaseForm::eventFilter(watched, event);
}

// Applies the number of decimals to both uncertainty fields and then refreshes the edits, which
// would otherwise keep text in the old format.
void TEdDustForm::pokazNiepewnosci() {
    if (m_wersja <= 1 || !Tbl.isOpen() || Tbl.isEmpty()) return;
    for (const KolumnyFrakcji& k : kFrakcjaPylu)
        Tbl.fieldByName(k.NP).setDisplayFormat(core::DajFormatOpcjonalny(m_miejscaNiepewnosci));
    OdswiezEdycje();
}

// ---------------------------------------------------------------------------------------
// Opening

void TEdDustForm::ustalFrakcje() {
    // A date already known wins; otherwise the session's DATAPOM is taken, and if that is NULL the
    // date stays invalid and is passed on so.
    QDate data = m_dataPom;
    if (!data.isValid()) {
        const db::Field& d = core::MainData().PCzynSesTbl.fieldByName(u"DATAPOM"_s);
        if (!d.isNull()) data = d.asDate();
    }
    const bool karta = Tbl.isOpen() && !Tbl.isEmpty();
    // The second form treats a card as at least version 2: a stored 0 or 1 becomes 2, a 3 stays 3.
    // The first form always uses 1.
    const int wersjaKarty =
        m_wersja <= 1 ? 1 : std::max(2, karta ? Tbl.fieldByName(u"WERSJA"_s).asInteger() : 2);
    const auto tekst = [&](const QString& k) { return karta ? Tbl.fieldByName(k).asString() : QString(); };
    *m_frakcje = UstalFrakcje(wersjaKarty, karta ? Tbl.fieldByName(u"IDCZYNN"_s).asInteger() : KodCzynnika,
                              tekst(u"NAZWAATRYB"_s), data, tekst(u"JEDNCALK"_s), tekst(u"JEDNRESP"_s));
    m_dataPom = data;
    // Refilling the list loses the selection, so signals are blocked meanwhile and Odswiez then
    // selects the current row's fraction again.
    const QSignalBlocker b(CelCombo);
    CelCombo->clear();
    for (const QString& n : {m_frakcje->Frakcja1, m_frakcje->Frakcja2})
        if (!n.isEmpty()) CelCombo->addItem(n);
    m_szczegoly->Odswiez();
}

// Needs the fractions and date from ustalFrakcje. An empty Aim2 means there is no second fraction,
// and its result, separator and edits are hidden.
void TEdDustForm::pokazEtykiety() {
    const EtykietyPylu e = UstalEtykiety(m_wersja, *m_frakcje, m_dataPom);
    Aim1Label->setText(e.Aim1);
    Aim1UnitLabel->setText(e.Jedn1);
    Aim2Label->setText(e.Aim2);
    Aim2UnitLabel->setText(e.Jedn2);
    const bool druga = !e.Aim2.isEmpty();
    Aim2Resp->setVisible(druga);
    Bevel2->setVisible(druga);
    if (eCalkNP) eCalkNP->setVisible(!e.Aim1.isEmpty());
    if (eRespNP) eRespNP->setVisible(druga);

    const bool karta = Tbl.isOpen() && !Tbl.isEmpty();
    // In status 0 or 1 the stored results are replaced by -1 before they are read below, so the
    // labels show none. A read-only card keeps its values.
    if (karta && (Status == 0 || Status == 1) && !TylkoDoOdczytu()) {
        Tbl.edit();
        for (const KolumnyFrakcji& k : kFrakcjaPylu)
            Tbl.fieldByName(k.Pom).setAsFloat(-1);
    }
    QLabel* wyniki[2] = {Aim1Calk, Aim2Resp};
    QLineEdit* edycje[2] = {ePomCalk_pom, ePomResp_pom};
    // The concentration column starts with as many decimals as the more precise stored result.
    // With 1.25 and -1 it gets the places of 1.25, since a missing result is skipped.
    int miejsca = 0;
    for (int i = 0; i < 2; ++i) {
        const double v = wartosc(kFrakcjaPylu[i].Pom, -1);
        if (v >= 0) miejsca = std::max(miejsca, core::DajMiejscaDziesietne(v));
        wyniki[i]->setText(v < 0 ? kBrakWynikuPylu : core::FormatujLiczbe(v));
        // Version 1 has no edits, so the PomPom column it lacks is not read either.
        if (!edycje[i]) continue;
        edycje[i]->setText(v < 0 ? u"0.0"_s : core::FormatujLiczbe(v));
        edycje[i]->setVisible(karta && Tbl.fieldByName(kFrakcjaPylu[i].PomPom).asInteger() == 1 &&
                              (i == 0 || druga));
    }
    m_miejscaStezenia = miejsca;
    PTbl.fieldByName(u"STEZENIE"_s).setDisplayFormat(core::DajFormatOpcjonalny(miejsca));
    if (m_wersja > 1) {
        int np = 0;
        for (const KolumnyFrakcji& k : kFrakcjaPylu) {
            const double v = wartosc(k.NP, -1);
            if (v >= 0) np = std::max(np, core::DajMiejscaDziesietne(v));
        }
        // Set outright, not widened: the stored uncertainties give the starting precision, and
        // later values can only raise it.
        m_miejscaNiepewnosci = np;
        pokazNiepewnosci();
    }
}

// ustalFrakcje has to precede pokazEtykiety, which reads the fractions and the date. The
// visibility of pCNP follows the user's option, and just the second form recalculates on opening.
void TEdDustForm::FormShow() {
    TBaseForm::FormShow();
    ustalFrakcje();
    pokazEtykiety();
    if (pCNP) pCNP->setVisible(core::Opcje().RyzykoCNP);
    if (m_wersja > 1) PrzeliczKarte();
}

// The format only grows here: with two decimals shown, 0.125 widens the column to three, while a
// following 0.5 leaves it at three. Narrowing would hide digits of rows already entered.
void TEdDustForm::poszerzFormatStezenia(double Wartosc) {
    const int m = core::DajMiejscaDziesietne(Wartosc);
    if (m <= m_miejscaStezenia) return;
    m_miejscaStezenia = m;
    PTbl.fieldByName(u"STEZENIE"_s).setDisplayFormat(core::DajFormatOpcjonalny(m));
}

// Both fractions share one precision, so a longer value in either widens both fields.
void TEdDustForm::poszerzFormatNiepewnosci(double Wartosc) {
    const int m = core::DajMiejscaDziesietne(Wartosc);
    if (m <= m_miejscaNiepewnosci) return;
    m_miejscaNiepewnosci = m;
    for (const KolumnyFrakcji& k : kFrakcjaPylu)
        Tbl.fieldByName(k.NP).setDisplayFormat(core::DajFormatOpcjonalny(m));
}

// ---------------------------------------------------------------------------------------
// The card calculation

void TEdDustForm::ObliczKarte() {
    const bool karta = Tbl.isOpen() && !Tbl.isEmpty();
    DaneKartyPylu d;
    d.Probki = CzytajProbki(PTbl);
    d.Frakcje = *m_frakcje;
    d.WzorDozym = core::Opcje().WzorDozym == 1;
    // Hands over the stored result and its flag, so the calculation also receives a value entered
    // by hand in ePom_pomExit. This must happen before the results below overwrite those fields.
    if (m_wersja > 1 && karta) {
        d.Zapis1 = {wartosc(kFrakcjaPylu[0].Pom, -1), Tbl.fieldByName(kFrakcjaPylu[0].PomPom).asInteger()};
        d.Zapis2 = {wartosc(kFrakcjaPylu[1].Pom, -1), Tbl.fieldByName(kFrakcjaPylu[1].PomPom).asInteger()};
    }
    const WynikKartyPylu w = ObliczKartePylu(d, m_wersja);
    // The concentration column keeps the decimals it has shown and widens for a row that needs more.
    for (const Probka& p : d.Probki)
        m_miejscaStezenia = std::max(m_miejscaStezenia, core::DajMiejscaDziesietne(p.Stezenie));
    PTbl.fieldByName(u"STEZENIE"_s).setDisplayFormat(core::DajFormatOpcjonalny(m_miejscaStezenia));
    // Points into the local w, so the pointers are valid just within this method.
    const WynikFrakcji* wyniki[2] = {&w.Frakcja1, &w.Frakcja2};
    if (karta && !TylkoDoOdczytu()) {
        // The row may already be in edit mode from typing or an earlier calculation. It is left
        // unposted here.
        if (!Tbl.isEditing()) Tbl.edit();
        for (int i = 0; i < 2; ++i) {
            Tbl.fieldByName(kFrakcjaPylu[i].Pom).setAsFloat(wyniki[i]->Wynik);
            if (m_wersja > 1) Tbl.fieldByName(kFrakcjaPylu[i].PomPom).setAsInteger(wyniki[i]->Pom);
        }
    }
    Aim1Calk->setText(w.Frakcja1.Etykieta);
    Aim2Resp->setText(w.Frakcja2.Etykieta);
    QLineEdit* edycje[2] = {ePomCalk_pom, ePomResp_pom};
    for (int i = 0; i < 2; ++i) {
        if (!edycje[i]) continue;
        edycje[i]->setVisible(wyniki[i]->EdycjaWidoczna);
        // A hidden edit keeps its old text; it is replaced when the calculation shows the edit
        // again.
        if (wyniki[i]->EdycjaWidoczna) edycje[i]->setText(wyniki[i]->TekstEdycji);
    }
    MeasInfo->setPlainText(w.Raport.join(u'\n'));
    TekstStatusu = w.Opis;
    // BladDanych is raised here but not lowered, so a calculation without an error does not clear
    // a mark set earlier.
    if (w.Blad) BladDanych = true;
    // While Status stays 3, pokazEtykiety does not reset the stored results to -1.
    if (m_wersja > 1) Status = 3;
}

// ---------------------------------------------------------------------------------------
// Limit of quantification

bool TEdDustForm::ePom_pomExit(int Frakcja) {
    QLineEdit* e = Frakcja == 1 ? ePomCalk_pom : ePomResp_pom;
    if (!e) return true;
    const std::optional<double> v = core::TryStrToFloat(e->text().trimmed());
    if (!v) {
        ui::prompter().message(KomunikatGranicyOznaczalnosci(), this);
        // This runs while the focus is still moving away, so the return to the edit is put off
        // until the event loop is reached again.
        QTimer::singleShot(0, e, [e] { e->setFocus(); });
        return false;
    }
    if (!Tbl.isOpen() || Tbl.isEmpty() || TylkoDoOdczytu()) return true;
    Tbl.edit();
    Tbl.fieldByName(kFrakcjaPylu[Frakcja - 1].Pom).setAsFloat(*v);
    (Frakcja == 1 ? Aim1Calk : Aim2Resp)->setText(*v > 0 ? core::FormatujLiczbe(*v) : u"-"_s);
    Status = 3;
    return true;
}

// ---------------------------------------------------------------------------------------
// Grid buttons

void TEdDustForm::DBGridPEditButtonClick(const QString& Kolumna) {
    if (core::Prawa().PPYLY != core::pdPelny) return;
    if (!PTbl.isOpen() || TylkoDoOdczytu()) return;
    if (Kolumna == u"STEZENIE"_s) {
        // The row enters edit mode only once the converter has returned a value, so giving up
        // leaves the row as it was.
        const std::optional<double> c = TfrmChemPrzel::Forma().Przelicz(this, true);
        if (!c) return;
        if (!PTbl.isEditing()) PTbl.edit();
        // The value is rounded to single precision before storing; assigning it to the field is
        // subject to the checks set in PolaProbek.
        PTbl.fieldByName(u"STEZENIE"_s).setAsFloat(float(*c));
        return;
    }
    if (!PTbl.isEditing()) PTbl.edit();
    // CEL and WARIANT step on from their present value with each click; the fractions offered come
    // from m_frakcje, so ustalFrakcje must have run.
    db::Field& f = PTbl.fieldByName(Kolumna);
    if (Kolumna == u"CEL"_s)
        f.setAsString(NastepnaFrakcja(f.asString(), *m_frakcje));
    else if (Kolumna == u"WARIANT"_s)
        f.setAsString(NastepnaMetodaPylu(f.asString()));
}

} // namespace kelm::chemical
