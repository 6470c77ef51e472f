// The measurement-session window: the rating callback, the employees of the workstation, the
// measurement date and its checks, the next-measurement date, the previous-measurement test and
// the exposure time.

#include "core/access_rights.h"
#include "core/database_connection.h"
#include "core/widget_utils.h"
#include "framework/factor_kind.h"
#include "framework/factor_kind_catalog.h"
#include "framework/measurement.h"
#include "framework/measurement_session_window.h"
#include "framework/session.h"
#include "framework/session_employment.h"
#include "framework/workstation.h"
#include "framework/workstation_factor.h"
#include "platform/db/error_display.h"
#include "platform/db/transaction.h"
#include "platform/ui/prompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace kelm::framework {

namespace {

// Built on each call, so the date it names is right even when the program runs past midnight.
QString komunikatDaty() {
    return u"Niepoprawna data (dzisiejsza data: "_s + core::DateToStr(core::Today()) + u")"_s;
}

// Gives 0 without a measurement or a kind, so every flag test fails for them. Callers may
// therefore use the measurement without a null check once a flag was found set.
unsigned cechy(const TGenPomCzynnika* P) {
    return P && P->DajCzynnik() ? factorKindFlags(P->DajCzynnik()->ClassName()) : 0u;
}

// For places where a text that is no date counts as no date: it gives a null QDate instead of an
// exception.
QDate dataLubPusta(const QString& Tekst) {
    return core::TryStrToDate(Tekst).value_or(QDate());
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Rating callback

void TfrmPomiar::UstawOcenyGrup(int OcenaM, int OcenaK, int OcenaKC, int OcenaMl,
                                core::TDateTime TerminNast) {
    // The kind's panels call this through the function handed over in PrzebudujPanele. The grades
    // are recalculated with the employee counts, so CzytajZatrudnionych has to have filled
    // m_liczby for this workstation and date. Oceny holds men, women, pregnant women and
    // juveniles, in that order.
    const OcenyGrup W = PrzeliczOcenyGrup(OcenaM, OcenaK, OcenaKC, OcenaMl, m_liczby);
    const QDate D = dataLubPusta(eData->text());
    UstawOceneRyzyka(rbOcenaMzczMale, rbOcenaMzczSrednie, rbOcenaMzczDuze, gbMezczyzni, W.Oceny[0]);
    UstawOceneRyzyka(rbOcenaKbtMale, rbOcenaKbtSrednie, rbOcenaKbtDuze, gbKobiety, W.Oceny[1]);
    UstawOceneRyzyka(rbOcenaKbtWCMale, rbOcenaKbtWCSrednie, rbOcenaKbtWCDuze, gbKobCiez, W.Oceny[2]);
    UstawOceneRyzyka(rbOcenaMldcMale, rbOcenaMldcSrednie, rbOcenaMldcDuze, gbMlodociani, W.Oceny[3]);
    // A new rating always resets the final grade to the combined one.
    UstawOceneRyzyka(rbOcenaKompMale, rbOcenaKompSrednie, rbOcenaKompDuze, gbKompLaczna, W.Laczna);
    UstawOceneRyzyka(rbOcenaKoncMale, rbOcenaKoncSrednie, rbOcenaKoncDuze, gbOcena, W.Laczna);
    OkresBadan = W.Okres;
    // A next date set by hand stays, and a factor marked as not measured gets none. The grades and
    // OkresBadan are already updated by then.
    if (cbNastBad->isChecked() || !cbMierzony->isChecked()) return;
    // Date and period are derived from each other. Without a given date, the period yields the
    // date; a date given by the kind is shown as it is, and the period is computed back from it,
    // replacing the one set above.
    if (TerminNast == 0) {
        UstawTerminNastBad(W.Okres, core::toDateTime(D));
    } else {
        eNastBad->setText(core::DateToStr(core::toQDate(TerminNast)));
        ObliczOkresBadan(core::toDateTime(D), TerminNast);
    }
}

// ---------------------------------------------------------------------------------------------
// Employees

void TfrmPomiar::CzytajZatrudnionych(int IdStan, core::TDateTime Data) {
    // Refilling the box changes its current index several times; the block keeps these steps from
    // reaching its handlers.
    const QSignalBlocker b(cbPracow);
    cbPracow->clear();
    m_zatrudnieni.clear();
    m_liczby = {};
    db::Transaction Tr(core::DajBazeDanych());
    // The namespace is needed: the method of the same name would hide the free function.
    ZatrudnieniNaDzien Z = framework::CzytajZatrudnionych(Tr, IdStan, core::toQDate(Data));
    Tr.commit();
    m_zatrudnieni = Z.Osoby;
    m_liczby = Z.Liczby;
    // The box follows the order of m_zatrudnieni, and other code uses its index in that list.
    // Sorting one without the other would assign the wrong person.
    for (const TZatrOsob& o : m_zatrudnieni)
        cbPracow->addItem(o.Nazwisko + u' ' + o.Imie, o.IdPrac);
    // Qt selects the first entry added to an empty combo box. Resetting it avoids naming an
    // employee nobody chose.
    cbPracow->setCurrentIndex(-1);
    IleMezczyzn = m_liczby.Mezczyzn;
    IleKobiet = m_liczby.Kobiet;
    IleKobietWCiazy = m_liczby.KobietWCiazy;
    IleMlodocianych = m_liczby.Mlodocianych;
    IleMlodocianychKobiet = m_liczby.MlodocianychKobiet;
    gbMezczyzni->setTitle(u"Mężczyźni: "_s + QString::number(IleMezczyzn));
    gbKobiety->setTitle(u"Kobiety: "_s + QString::number(IleKobiet));
    gbKobCiez->setTitle(u"Kobiety w ciąży: "_s + QString::number(IleKobietWCiazy));
    gbMlodociani->setTitle(u"Młodociani: "_s + QString::number(IleMlodocianych));
}

qint16 TfrmPomiar::DajGrupyZatrudnionych() const {
    // Reflects the counts of the last CzytajZatrudnionych, not a fresh read.
    return m_liczby.Grupy();
}

void TfrmPomiar::ZapiszZatrudnienie(db::Transaction& Tr, core::TDateTime Data) {
    // Without a workstation there is nothing to store. The reference date goes along with the
    // measurement date.
    if (Stanowisko) framework::ZapiszZatrudnienie(Tr, *Stanowisko, core::toQDate(Data), DataOdniesienia());
}

// ---------------------------------------------------------------------------------------------
// Next-measurement date

void TfrmPomiar::UstawTerminNastBad(int Miesiace, core::TDateTime Data) {
    // Changes only the displayed date; OkresBadan stays with the caller. ObliczOkresBadan below is
    // the opposite direction, from two dates to the period.
    eNastBad->setText(core::DateToStr(TerminNastBad(Miesiace, core::toQDate(Data))));
}

void TfrmPomiar::ObliczOkresBadan(core::TDateTime Data, core::TDateTime Termin) {
    OkresBadan = framework::ObliczOkresBadan(core::toQDate(Data), core::toQDate(Termin));
}

void TfrmPomiar::cbNastBadClick() {
    // Checking the box only unlocks the field and keeps the date in it as the starting point for
    // editing.
    if (cbNastBad->isChecked()) {
        eNastBad->setReadOnly(false);
        UstawKolorTerminu(true);
        return;
    }
    // The date the program derives comes back.
    if (isVisible()) eDataExit();
    eNastBad->setReadOnly(true);
    UstawKolorTerminu(false);
}

void TfrmPomiar::eNastBadExit() {
    // A read-only field holds a derived date, which needs no check of what the user typed.
    if (eNastBad->isReadOnly()) return;
    // An empty field is an answer too: no further measurement. It is stored as a fixed date, which
    // then passes through the same check as a typed one.
    if (eNastBad->text().trimmed().isEmpty()) {
        const QString Data = core::DateToStr(core::noFurtherMeasurementDate());
        ui::prompter().message(
            u" Brak konieczności dokonywania pomiarów danego czynnika zostanie oznaczony przez datę: "_s +
                Data,
            this);
        eNastBad->setText(Data);
    }
    if (const QString Blad = core::BladPolaDaty(eNastBad->text(), komunikatDaty()); !Blad.isEmpty()) {
        ui::prompter().warning(u"Uwaga!"_s, Blad, this);
        eNastBad->setFocus();
    }
}

// ---------------------------------------------------------------------------------------------
// Measurement date

void TfrmPomiar::eDataClick() {
    // A date already present is left alone, so clicking into the field cannot overwrite it.
    if (!eData->text().isEmpty()) return;
    eData->setText(core::DateToStr(DataOdniesienia()));
    // The proposed date is selected: a date typed next replaces it.
    eData->selectAll();
}

void TfrmPomiar::pokazDateWKalendarzu() {
    // As on entering the picker: the edit's date, or the reference date when it holds none.
    const QSignalBlocker b(dtPomiar);
    const QDate D = dataLubPusta(eData->text());
    dtPomiar->setDate(D.isValid() ? D : DataOdniesienia());
}

void TfrmPomiar::eDataEnter() {
    // The text on entry is what eDataExit compares with to detect a change, and what it puts back
    // when the new date is refused.
    m_wprowadzonaData = eData->text();
}

void TfrmPomiar::dtPomiarEnter() {
    pokazDateWKalendarzu();
    // The picker writes into the same edit, so it needs the same starting value for the later
    // comparison.
    m_wprowadzonaData = eData->text();
}

void TfrmPomiar::dtPomiarChange() {
    eData->setText(core::DateToStr(dtPomiar->date()));
}

void TfrmPomiar::eDataExit() {
    // However the date is taken or refused, the picker shows what the edit holds after it.
    const struct PoWyjsciu {
        TfrmPomiar* Okno;
        // As a destructor it also runs on the early returns and after the catch blocks below, so
        // no exit path needs its own call.
        ~PoWyjsciu() { Okno->pokazDateWKalendarzu(); }
    } poWyjsciu{this};
    if (eData->text().isEmpty()) {
        eNastBad->clear();
        return;
    }
    if (const QString Blad = core::BladPolaDaty(eData->text(), komunikatDaty()); !Blad.isEmpty()) {
        // A text that is no date the program takes: the measurement keeps its date.
        ui::prompter().warning(u"Uwaga!"_s, Blad, this);
        eData->setText(m_wprowadzonaData);
        eData->setFocus();
        return;
    }
    TGenPomCzynnika* M = BiezPomiar;
    try {
        QDate D = core::StrToDate(eData->text());
        // True means the user has to correct the date, which stays in the field. False can also
        // mean that the check replaced it with the reference date, hence the second reading of the
        // field below.
        if (Sesja && SprawdzDateOswietl(false, Sesja->Data, core::toDateTime(D))) return;
        D = core::StrToDate(eData->text());
        if (!cbNastBad->isChecked()) UstawTerminNastBad(OkresBadan, core::toDateTime(D));
        TGenCzynnik* Rodzaj = M ? M->DajCzynnik() : nullptr;
        // Compared as text with the value on entry, so passing through the field unchanged does
        // not recompute or rebuild anything.
        if (eData->text() != m_wprowadzonaData) {
            DataZmieniona = true;
            if (M && Rodzaj) {
                // The kind's methods receive just the measurement, so the new date has to be in it
                // before they run. The panels are read back first, then the admissible values are
                // updated for that date, and OdswiezForm shows the result.
                M->DataPom = core::toDateTime(D);
                Rodzaj->ZczytajTabyDlaCzynnika(*M);
                // The kind refuses a date it cannot take: the previous one comes back.
                if (!Rodzaj->UaktWartDopPom(*M)) {
                    eData->setText(m_wprowadzonaData);
                    // The measurement keeps the date the field shows again (none when empty).
                    const auto Poprzednia = core::TryStrToDate(m_wprowadzonaData);
                    M->DataPom = Poprzednia ? core::toDateTime(*Poprzednia) : 0;
                    DataZmieniona = false;
                }
                // A refused date has set DataZmieniona back to false, so it requests no
                // uncertainty check.
                SprawdzNiepewnosc = DataZmieniona;
                Rodzaj->OdswiezForm(*M);
            }
            UstawPrzyciski();
            PrzebudujPanele();
            // A refusal may have restored an empty field, and StrToDate would throw on it.
            if (!eData->text().isEmpty())
                SprawdzDatePyly(core::toDateTime(core::StrToDate(eData->text())),
                                core::toDateTime(dataLubPusta(m_wprowadzonaData)));
            pcDanePom->setFocus();
        } else {
            DataZmieniona = false;
        }
        // Runs for an unchanged date as well. An examination without a date keeps its link; one
        // with a different date loses both its id and its description, so the two cannot disagree.
        if (M && M->IdBad != 0) {
            const QString DataBad = M->DajDateBadania(core::DajBazeDanych());
            if (!DataBad.isEmpty() && DataBad != eData->text()) {
                ui::prompter().message(u"UWAGA: Data pomiaru i data przypisanego badania różnią się. \n\r"
                                       u"Powiązanie badania zostanie usunięte."_s,
                                       this);
                M->IdBad = 0;
                M->OpisBadania.clear();
                PokazOpisOchron(*M);
            }
        }
    } catch (const core::EConvertError&) {
        ui::prompter().warning(u"Uwaga!"_s, komunikatDaty(), this);
        eData->setText(m_wprowadzonaData);
        eData->setFocus();
    } catch (...) {
        // Has to be called inside the handler, since it reports the exception being handled. As
        // for a conversion error, the text on entry comes back and the field gets the focus.
        db::showCurrentError(this);
        eData->setText(m_wprowadzonaData);
        eData->setFocus();
    }
}

bool TfrmPomiar::SprawdzDateOswietl(bool Pytaj, core::TDateTime DataSesji, core::TDateTime DataPom) {
    // The result tells the caller whether to stop: true for a date that must not be taken yet,
    // false to go on. Kinds without this flag pass at once.
    if (!(cechy(BiezPomiar) & kfDataOswietlenia)) return false;
    if (!DataOswietleniaNiezgodna(core::toQDate(DataSesji), core::toQDate(DataPom))) return false;
    ui::prompter().message(u" Data pomiaru niezgodna z datą sesji pomiarowej. \n\r"
                           u" W celu wprowadzenia danych sPo 2004-11-09, należy zdefiniować\n\r"
                           u" sesję pomiarową na stanowisku z wcześniejszą datą odniesienia."_s,
                           this);
    // With Pytaj true the message is all and the date is refused. With false the user is offered
    // the reference date instead.
    if (Pytaj) return true;
    if (ui::prompter().yesNo(
            u"Zmienić datę pomiaru?"_s,
            u"Data pomiaru niezgodna z datą sesji pomiarowej.\n\rCzy zmienić datę pomiaru na datę "
            u"aktualną ?"_s,
            ui::Answer::Yes, this) != ui::Answer::Yes) {
        eData->setFocus();
        return true;
    }
    // The conflicting date is remembered before it is replaced. If 3 May is replaced by 10 May,
    // eDataExit then finds 10 May different from 3 May and treats it as a change.
    eDataEnter();
    eData->setText(core::DateToStr(DataOdniesienia()));
    return false;
}

void TfrmPomiar::SprawdzDatePyly(core::TDateTime Nowa, core::TDateTime Stara) {
    TGenPomCzynnika* M = BiezPomiar;
    // A set flag also proves that M is not null, which the next lines rely on.
    if (!(cechy(M) & kfDataPylow)) return;
    // The full printout is offered: the measurement has detail data.
    const bool Szczegolowe = (M->Status == 2 || M->Status == 3) && core::Prawa().WKARTPOMP != core::pdBrak &&
                             PrawoCzynnika(*M) != core::pdBrak;
    if (!Szczegolowe || !DataPylowZmieniaParametry(core::toQDate(Nowa), core::toQDate(Stara))) return;
    ui::prompter().message(u" W związku ze zmianą daty pomiaru, zmienił się opis mierzonych parametrów. \n\r"
                           u" Należy zaktualizować cel pomiaru w szczegółowych danych pomiarowych."_s,
                           this);
}

void TfrmPomiar::PrzebudujPanele() {
    TGenPomCzynnika* M = Wybrany();
    if (!M || !(cechy(M) & kfWersjaWgDaty)) return;
    TGenCzynnik* Rodzaj = M->DajCzynnik();
    // Entered values are taken and the old grades cleared before new panels are requested, because
    // these report their grades through the function passed below.
    OdswiezWartWprowadzone(M);
    CzyscOceny();
    const QList<QGroupBox*> Panele = Rodzaj->DajTabyDlaCzynnika(
        *M, [this](int Mz, int K, int KC, int Ml, core::TDateTime T) { UstawOcenyGrup(Mz, K, KC, Ml, T); });
    LiczbaPaneli = int(Panele.size());
    Rodzaj->OdswiezForm(*M);
    // The old panels are put aside before the new ones are shown, so the pages do not hold both
    // sets.
    OdlozPanele();
    PokazPanele(Panele, false);
    UstawCzasEkspWidoczny(*M);
    UkryjStronyPoPanelach();
    m_przezOkno = true;
    cbMierzonyClick();
    const int R = PrawoCzynnika(*M);
    // The pages were just rebuilt, so access is applied again: read-only access disables a page's
    // contents, no access hides the page. Page 0 is left out.
    for (int i = 1; i < pcDanePom->count(); ++i) {
        if (R == core::pdOdczyt) UstawDostepnosc(pcDanePom->widget(i), false);
        if (R == core::pdBrak) pcDanePom->setTabVisible(i, false);
    }
}

// ---------------------------------------------------------------------------------------------
// Previous measurement

QList<const TGenPomCzynnika*> TfrmPomiar::PomiaryInnychSesji() {
    // Callers have to make sure that Stanowisko and Sesja are set. The list borrows its pointers
    // and owns nothing; both callers use it up within one expression.
    QList<const TGenPomCzynnika*> Inne;
    db::Transaction Tr(core::DajBazeDanych());
    for (const auto& e : Stanowisko->DajSesje(Tr)) {
        if (e.Object->ID == Sesja->ID) continue;
        for (const auto& P : e.Object->DajListePom(Tr))
            Inne << P.get();
    }
    Tr.commit();
    return Inne;
}

bool TfrmPomiar::SprawdzPoprzPomiar(const QString& Prog, qint16 Miesiace) {
    const TGenPomCzynnika* C = BiezPomiar;
    if (!C || !Stanowisko || !Sesja) return false;
    const GrupyPorownania G{qint16(GrupaM), qint16(GrupaK), qint16(GrupaKC), qint16(GrupaMl)};
    // The date comes from the field, so one not yet transferred to the measurement already counts.
    // Without a measurement, workstation or session the answer is false.
    return framework::SprawdzPoprzPomiar(*C, ZnajdzPoprzedniPomiar(*C, PomiaryInnychSesji(), false),
                                         dataLubPusta(eData->text()), G, Prog, Miesiace);
}

bool TfrmPomiar::SprawdzPoprzPomiar01() {
    const TGenPomCzynnika* C = BiezPomiar;
    if (!C || !Stanowisko || !Sesja) return false;
    const GrupyPorownania G{qint16(GrupaM), qint16(GrupaK), qint16(GrupaKC), qint16(GrupaMl)};
    // Same candidates as above, but the search runs with its last argument true and the comparison
    // takes no date, threshold or period.
    return framework::SprawdzPoprzPomiar01(*C, ZnajdzPoprzedniPomiar(*C, PomiaryInnychSesji(), true), G);
}

// ---------------------------------------------------------------------------------------------
// Exposure time

bool TfrmPomiar::eCzasEkspExit() {
    // False means the time was refused and the focus is back in the field; callers can use it to
    // stop what they were doing.
    if (const CzasEkspozycji Czas = SprawdzCzasEksp(eCzasEksp->text()); !Czas.Wartosc) {
        ui::prompter().warning(u"Uwaga!"_s, Czas.Komunikat, this);
        eCzasEksp->setFocus();
        return false;
    }
    TGenPomCzynnika* M = BiezPomiar;
    TGenCzynnik* Rodzaj = M ? M->DajCzynnik() : nullptr;
    if (!Rodzaj) return true;
    // The kind gets a copy of the text that it may adjust. The field is written only if the copy
    // differs, so an unchanged text causes no needless update.
    QString Tekst = eCzasEksp->text();
    const bool Przelicz = Rodzaj->ZmianaCzasuEksp(*M, Tekst);
    if (Tekst != eCzasEksp->text()) eCzasEksp->setText(Tekst);
    // The same order as after a date change: read the panels back, update the admissible values,
    // then show them. Refreshing first would display values for the previous exposure time.
    if (Przelicz) {
        Rodzaj->ZczytajTabyDlaCzynnika(*M);
        Rodzaj->UaktWartDopPom(*M);
        Rodzaj->OdswiezForm(*M);
        UstawPrzyciski();
    }
    return true;
}

} // namespace kelm::framework
