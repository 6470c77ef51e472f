#pragma once
// TGenCzynnik: the abstract factor kind. One object per kind (owned by the factor manager)
// answers every kind-specific question of the program through the 23 virtual operations
// below. The base implementations are fallbacks: most of them show a warning naming the
// operation and the class, then return a neutral result, so that a kind lacking an operation
// announces it instead of doing nothing silently.

#include "core/delphi.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class QAbstractButton;
class QGroupBox;
class QListWidget;
class QObject;

namespace kelm::db {
class Transaction;
}

namespace kelm::framework {

class TGenPomCzynnika;
class TGenSpecCzynnik;
class OgolnePomiarow;
class BlokSesji;
class TPowiazaniePanelu;
template <class F, class Pom> class TPanelRodzaju;
class TSesjaPom;
class TStanowisko;

// The measurement window's rating callback (TfrmPomiar.UstawOcenyGrup bound to the window): the
// grades (or grade codes) of men, women, pregnant women and juveniles and the next-measurement
// date (0 = none).
using TUstawOcenyGrup =
    std::function<void(int OcenaM, int OcenaK, int OcenaKC, int OcenaMl, core::TDateTime TerminNast)>;

// Raised by a kind when a selection list hands it a control that is not its own.
class TENiewlasciwyCheckBox : public core::Exception {
public:
    TENiewlasciwyCheckBox();
};

// The group text of an own factor by its IdGrupy, as the own-factor kinds give it: 10
// "Chemiczne", 20 "Pyły", 30 "Biologiczne", 60 "Uciążliwe", 140 and 150 "Fizyczne"; any other
// value leaves Grupa unchanged.
void DajGrupeCzynnWlasnego(int IdGrupy, QString& Grupa);

class TGenCzynnik {
public:
    virtual ~TGenCzynnik();
    TGenCzynnik(const TGenCzynnik&) = delete;
    TGenCzynnik& operator=(const TGenCzynnik&) = delete;

    // The kind's class name, as stored in DCzynn.NazwaKlasy and named in the warnings.
    const QString& ClassName() const { return m_className; }

    // 1. The group text of the factor ("Fizyczne", "Uciążliwe", "Pyły", "Biologiczne",
    //    "Chemiczne"); a kind may leave Grupa unchanged. Base: a placeholder text.
    virtual void DajGrupeCzynn(const TGenSpecCzynnik& SpecCzynnik, QString& Grupa);
    // 2. Sets or refreshes the admissible values of the measurement; False refuses the change
    //    that caused the call. Base: True (no values of its own, nothing refused).
    virtual bool UaktWartDopPom(TGenPomCzynnika& Pom);
    // Operations 3 to 7 of a kind bound to its panel form (PowiazPanel) go through the binding
    // (framework/panel_binding.h); the fallbacks below are those of a kind without one.
    // 3. The entry panel's group boxes for the measurement, in page order; the kind remembers
    //    the callback for its panel. Base: warning, no pages.
    virtual QList<QGroupBox*> DajTabyDlaCzynnika(TGenPomCzynnika& Pom, TUstawOcenyGrup UstawOcenyGrup);
    // 4. Reads the entry panel into the measurement. Base: warning.
    virtual void ZczytajTabyDlaCzynnika(TGenPomCzynnika& Pom);
    // 5. Fills the entry panel from the measurement. Base: warning.
    virtual void OdswiezForm(TGenPomCzynnika& Pom);
    // 6. After the entry pages were made read-only. Base: nothing.
    virtual void UstawFormPoZablok(TGenPomCzynnika& Pom);
    // 7. After the entry pages were made editable. Base: nothing.
    virtual void UstawFormPoOdblok(TGenPomCzynnika& Pom);
    // 8. Ticks the kind's control(s) of its selection list (silently) from the workstation.
    //    Base: warning.
    virtual void IniPolaFormCzynnNaStan(TStanowisko* Stanowisko);
    // 9. After the selection list closed with OK: brings the workstation's factors of the kind
    //    in line with the ticks. Base: warning.
    virtual void UaktListeCzynnNaStan(TStanowisko* Stanowisko);
    // 10. The user clicked the kind's control; the result becomes the box's state.
    //     Base: warning, False.
    virtual bool UzupCzynnNaStan(TStanowisko* Stanowisko, QObject* Kontrolka);
    // 11. A new measurement of the kind for the session on its own copy of the factor.
    //     Base: warning, then a plain TGenPomCzynnika made in the same way.
    virtual std::unique_ptr<TGenPomCzynnika> UtworzWynPomDlaCzynn(TSesjaPom* Sesja,
                                                                  const TGenSpecCzynnik& SpecCzynnik);
    // 12. Whether the kind's check box is ticked (first argument ignored). Base: warning, False.
    virtual bool UzupCzynnStan(QObject* Argument, QObject* CheckBox);
    // 13. The number of factors the kind contributes (argument ignored). Base: warning, 0.
    virtual int DajLiczbeCzynn(QObject* Argument);
    // 14. Refreshes the kind's entry of a list box (first argument ignored). Base: warning.
    virtual void UaktListeCzynn(QObject* Argument, QListWidget* Lista);
    // 15. Copies the kind's own measured values. Base: warning.
    virtual void KopiujPom(const TGenPomCzynnika& Zrodlo, TGenPomCzynnika& Cel);
    // 16. Rewrites the workstation's OCzStan rows of the kind. Base: warning.
    virtual void DBUpdateCzynnNaStan(TStanowisko* Stanowisko, db::Transaction& Tr);
    // 17. Reads the kind's factors of the workstation again with their extra data (for OCzStan
    //     rows with Dodatkowe = 1). Base: warning.
    virtual void DBReadCzynnNaStan(TStanowisko* Stanowisko, db::Transaction& Tr);
    // 18. Reads every stored measurement of the kind in the session into its measurement list.
    //     Base: nothing.
    virtual void DBReadPomDlaSesji(TSesjaPom* Sesja, db::Transaction& Tr);
    //     Reads ahead the kind's stored measurements of a block of sessions into Ogolne, from
    //     which DBReadPomDlaSesji then takes a session's; false when the kind reads each session
    //     on its own. Base: false.
    virtual bool DBReadPomBloku(OgolnePomiarow& Ogolne, const BlokSesji& Blok, db::Transaction& Tr);
    // 19. Reads the kind's values of the measurement's factor stored under another session.
    //     Base: warning.
    virtual void DBReadDanePom(int IdSesji, TGenPomCzynnika& Pom, db::Transaction& Tr);
    // 20. Stores the kind's values of the measurement (update, else insert). Base: warning.
    virtual void DBUpdatePomDlaSesji(TGenPomCzynnika& Pom, db::Transaction& Tr);
    // 21. Deletes the kind's stored rows of the session: all when IdCzynn is 0, else that
    //     factor's. Base: warning.
    virtual void DBRemovePomDlaSesji(TSesjaPom* Sesja, int IdCzynn, db::Transaction& Tr);
    // 22. The name of the kind's measurement table. Base: warning, empty text.
    virtual QString DajNazweTabPom();
    // 23. A new measurement of the kind in the target session on the given factor object, added
    //     to the session's list and filled from the source by KopiujPom. Base: warning.
    virtual void KopiujPomDoSesji(TSesjaPom* Cel, std::unique_ptr<TGenSpecCzynnik> SpecCzynnik,
                                  const TGenPomCzynnika& Zrodlo);

    // Puts the factor IdCzynn (one of the kind's) on the workstation when it is not there yet, as
    // ticking the kind's control and applying the list would (the method-change adjustment of a
    // new session adds the successors of abolished methods this way). Base: a plain factor
    // object read from DCzynn, appended under its name. A kind with more per-factor data
    // overrides it.
    virtual void DodajCzynnikNaStan(TStanowisko* Stanowisko, int IdCzynn);

    // A copy of a session onto another workstation has taken over the general data of Zrodlo
    // into Cel (after the kind's KopiujPomDoSesji). A kind whose own values depend on them copies
    // its values again here. Base: nothing.
    virtual void PoKopiiDanychOgolnych(const TGenPomCzynnika& Zrodlo, TGenPomCzynnika& Cel);

    // The session window's exposure-time edit was left with a number (Tekst). A kind whose values
    // follow the exposure time may correct the text (its limits) and take the value over; true
    // asks the window to read the panels again, refresh the admissible values and the form.
    // Base: false.
    virtual bool ZmianaCzasuEksp(TGenPomCzynnika& Pom, QString& Tekst);
    // Whether the measurement has a detail card for "Dane Pomiarowe". Base: every kind but those
    // the catalogue marks as keeping none.
    virtual bool MaKarteSzczeg(const TGenPomCzynnika& Pom) const;
    // Kinds whose measurements share a combined exposure kept by their entry form: on OK the
    // session window shows each of their measurements and then lets the kind take the combined
    // value over (ZapiszSumeKrotn); when the window is left without storing, the kind takes the
    // session's entries off its form (CzyscSumeKrotn). Base: nothing.
    virtual void ZapiszSumeKrotn(TGenPomCzynnika& Pom);
    virtual void CzyscSumeKrotn(TGenPomCzynnika& Pom);

    // Check-box binding. A kind bound to a check box of a selection list knows the box's
    // objectName (set by the kind's constructor). PowiazCheckBox checks that the control is a
    // button with that name, keeps it as the kind's box and returns it; any other control
    // raises TENiewlasciwyCheckBox, so a box wired to the wrong kind is found at its first
    // click. The selection lists also call it when they are shown, so that the kind can tick
    // its box before any click.
    QAbstractButton* PowiazCheckBox(QObject* Kontrolka);
    // The objectName of the kind's check box (by default the control the catalogue names for the
    // kind's class); empty for a kind that has none.
    const QString& NazwaCheckBoxa() const { return m_checkBoxName; }
    // The bound check box; nullptr before binding or after the box was destroyed.
    QAbstractButton* CheckBox() const;

protected:
    // NazwaKlasy: the kind's class name (DCzynn.NazwaKlasy).
    explicit TGenCzynnik(const QString& NazwaKlasy);

    // Binds the kind to the form F that lends the entry panel of its measurements (class Pom),
    // with the form's member keeping the rating callback; the steps are set on the result. Defined
    // in framework/panel_binding.h, which the kind's source includes.
    template <class F, class Pom> TPanelRodzaju<F, Pom>& PowiazPanel(TUstawOcenyGrup F::*PoleOceny);
    template <class F, class Pom>
    TPanelRodzaju<F, Pom>& PowiazPanel(std::function<TUstawOcenyGrup&(F&)> PoleOceny);
    // The binding PowiazPanel<F, Pom> made, for a derived kind that adds a step of its own;
    // std::logic_error when the kind is not bound so.
    template <class F, class Pom> TPanelRodzaju<F, Pom>& PowiazanyPanel();

    // The objectName of the kind's check box on its selection list.
    void UstawNazweCheckBoxa(const QString& Nazwa) { m_checkBoxName = Nazwa; }

    // The warning of an unimplemented operation: Prefix followed by the class name, as a
    // warning box with an OK button.
    void OstrzezBrakOperacji(const QString& Prefix) const;

    // The exception for a measurement of a factor the kind does not handle:
    // " Blad wewnetrzny! Klasa <class> nie potrafi obsluzyc czynnika <factor name>".
    core::Exception BladObcegoCzynnika(const QString& NazwaCzynnika) const;

private:
    friend class TPowiazaniePanelu;
    void UstawPanel(std::unique_ptr<TPowiazaniePanelu> Panel);

    QString m_className;
    QString m_checkBoxName;
    QPointer<QAbstractButton> m_checkBox;
    std::unique_ptr<TPowiazaniePanelu> m_panel;
};

} // namespace kelm::framework
