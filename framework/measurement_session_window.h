#pragma once
// TfrmPomiar: the measurement-session window. For the factor selected in its list it shows the
// general data of the measurement, the entry panels that the factor kind lends onto pages 1 to 4,
// the grades of the worker groups reported by the panels through the rating callback, the
// combined and final grades, the measured mark and the next-measurement date. It keeps the
// employees of the workstation on the session date, and on OK stores the exposed-employee counts
// and the whole session in one transaction. Made on first use and reused (frmPomiar()); entry
// panels and card editors read its members through frmPomiar().

#include "core/delphi.h"
#include "framework/session_window_rules.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QRadioButton;
class QTabWidget;
class QTableWidget;

namespace kelm::core {
class TBitBtnWithColor;
}
namespace kelm::db {
class Transaction;
}

namespace kelm::framework {

class TGenPomCzynnika;
class TSesjaPom;
class TStanowisko;

class TfrmPomiar : public QDialog {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 30000000;
    // The entry pages: 1 to 4 lend panels, the last one holds the panels taken off them.
    static constexpr int MaksPaneli = 4;

    explicit TfrmPomiar(QWidget* parent = nullptr);
    ~TfrmPomiar() override;

    // Opens the window modally on the session: the caller holds the workstation lock. Returns the
    // modal result: mrOk after a stored OK, another value when the window was left without
    // storing (the session is then read again), mrNone for an empty session (not opened).
    int WykonajForm(TSesjaPom* S);
    // The two halves of WykonajForm around the modal run: Otworz fills the window (false, with
    // the empty-session message, when the session has no measurements); Zakoncz discards what
    // was not stored (any result but mrOk) and empties the lists.
    bool Otworz(TSesjaPom* S);
    void Zakoncz(int Wynik);

    // ---- called by entry panels, card editors and reports ----------------------------------
    // The rating callback: the grades (or grade codes) of men, women, pregnant women and
    // juveniles, and a next-measurement date (0: none).
    void UstawOcenyGrup(int OcenaM, int OcenaK, int OcenaKC, int OcenaMl, core::TDateTime TerminNast);
    // Shows a grade on a group of three buttons: 0 and 40 none ticked, 40 with the red caption.
    void UstawOceneRyzyka(QRadioButton* Male, QRadioButton* Srednie, QRadioButton* Duze, QGroupBox* Ramka,
                          int Ocena);
    // Rewrites the grid column of the measurement.
    void OdswiezWartWprowadzone(TGenPomCzynnika* Pom);
    // Puts Nowy, centred, on the entry page that holds Obecny and names the page after Nowy's
    // caption; Obecny goes back to the form that lent it. False when no page holds Obecny.
    bool ZamienPanel(QGroupBox* Obecny, QGroupBox* Nowy);
    // Commits the selected measurement as it is shown (general data and panel read first), for a
    // program that works on it outside this window; false (told why) when the user may only read
    // its factor or storing failed.
    bool ZapiszWybranyPomiar();
    // The exposure-time check on leaving its edit: false (the text refused with a message and
    // the focus given back) when the text is not a number.
    bool eCzasEkspExit();
    // The employees of the workstation on the date: the employee list, the counts, the captions.
    void CzytajZatrudnionych(int IdStan, core::TDateTime Data);
    // Bit 1 men, 2 women, 4 pregnant women, 8 juveniles employed.
    qint16 DajGrupyZatrudnionych() const;
    // The employee list of the workstation, as listed.
    const QList<TZatrOsob>& Zatrudnieni() const { return m_zatrudnieni; }
    // The exposed-employee counts of the workstation, inside the OK transaction.
    void ZapiszZatrudnienie(db::Transaction& Tr, core::TDateTime Data);
    void UstawTerminNastBad(int Miesiace, core::TDateTime Data);
    void ObliczOkresBadan(core::TDateTime Data, core::TDateTime Termin);
    // Whether the previous measurement of the selected factor allows a longer period or no
    // further measurement (see session_window_rules.h).
    bool SprawdzPoprzPomiar(const QString& Prog, qint16 Miesiace);
    bool SprawdzPoprzPomiar01();
    bool SprawdzDateOswietl(bool Pytaj, core::TDateTime DataSesji, core::TDateTime DataPom);
    void SprawdzDatePyly(core::TDateTime Nowa, core::TDateTime Stara);
    void PrzebudujPanele();

    // ---- handlers --------------------------------------------------------------------------
    void lbCzynnikiClick();
    void cbMierzonyClick();
    void rbOcenaKoncClick(int Ocena);
    void gbOcenaClick();
    void CzyscOceny();
    void UstawDostepnosc(QWidget* Kontener, bool Wlaczony);
    void UstawPrzyciski();
    void ZapiszDaneOgolne(TGenPomCzynnika& Pom);
    void PokazDaneOgolne(TGenPomCzynnika& Pom);
    QString DajOpisOchron(const TGenPomCzynnika& Pom);
    void PokazOpisOchron(const TGenPomCzynnika& Pom);
    void bOKClick();
    void bAnulujClick();
    void bDanePomClick();
    // "Wy&druk Karty Pełny" and "Wydruk Karty &Skrócony": the measurement is stored and its card
    // printed through the card dispatcher.
    void bWydrPPomClick();
    void bWydrSPomClick();
    // The commands of the general page (measurement_session_commands.cpp).
    void bKopiujClick();
    void bWstawClick();
    void bOchronyClick();
    void bMetodyPomiaruClick();
    void bWypadkiClick();
    void bUwagiClick();
    void bBadanieClick();
    void bImportClick();
    // Paste of the lists of the copied factor's measurement into C (the source rows are those
    // stored for the copied session and factor).
    void WstawOchrony(TGenPomCzynnika& C);
    void WstawMetody(TGenPomCzynnika& C);
    void eDataClick();
    void eDataEnter();
    void eDataExit();
    void dtPomiarEnter();
    void dtPomiarChange();
    void eNastBadExit();
    void cbNastBadClick();
    void cbPracowExit();
    void cbLabClick();
    void sgWartWprowadzoneClick();
    void pcDanePomChange();

    // ---- state read and written by other windows ---------------------------------------------
    TSesjaPom* Sesja = nullptr;
    TStanowisko* Stanowisko = nullptr;
    TGenPomCzynnika* BiezPomiar = nullptr;
    int IleMezczyzn = 0, IleKobiet = 0, IleKobietWCiazy = 0, IleMlodocianych = 0, IleMlodocianychKobiet = 0;
    int GrupaM = 0, GrupaK = 0, GrupaKC = 0, GrupaMl = 0;
    int OkresBadan = -1;
    int LiczbaPaneli = 0;
    bool DataZmieniona = false;
    bool SprawdzNiepewnosc = false;
    QString DataBadania;
    // Opens the card editor of a measurement (PCzynSes id, session id, factor, card version):
    // the card dispatcher.
    std::function<void(int, int, int, int)> EdytujKarte;
    // Prints the card of a measurement (PCzynSes id, factor, full printout, card version): the
    // card dispatcher.
    std::function<void(int, int, bool, int)> DrukujKarte;

    // ---- components ----------------------------------------------------------------------
    QWidget* Panel5 = nullptr;
    QListWidget* lbCzynniki = nullptr;
    QPlainTextEdit* mmCzynnik = nullptr;
    QCheckBox* cbMierzony = nullptr;
    QTableWidget* sgWartWprowadzone = nullptr;
    QPlainTextEdit* mmGridTxt = nullptr;
    QTabWidget* pcDanePom = nullptr;
    QWidget* TabSheet2 = nullptr;
    QWidget* ts[MaksPaneli] = {};
    QWidget* smietnik = nullptr;
    QLineEdit* eData = nullptr;
    QDateEdit* dtPomiar = nullptr;
    QLabel* lCzasEksp = nullptr;
    QLineEdit* eCzasEksp = nullptr;
    QComboBox* cbLab = nullptr;
    QLineEdit *eNazwLab = nullptr, *eKto = nullptr, *eKodUp = nullptr, *eMiejsce = nullptr,
              *eZrodloZagr = nullptr, *eAparatura = nullptr, *eOpisPracy = nullptr;
    QComboBox* cbPracow = nullptr;
    QGroupBox *gbMezczyzni = nullptr, *gbKobiety = nullptr, *gbKobCiez = nullptr, *gbMlodociani = nullptr;
    QRadioButton *rbOcenaMzczDuze = nullptr, *rbOcenaMzczSrednie = nullptr, *rbOcenaMzczMale = nullptr;
    QRadioButton *rbOcenaKbtDuze = nullptr, *rbOcenaKbtSrednie = nullptr, *rbOcenaKbtMale = nullptr;
    QRadioButton *rbOcenaKbtWCDuze = nullptr, *rbOcenaKbtWCSrednie = nullptr, *rbOcenaKbtWCMale = nullptr;
    QRadioButton *rbOcenaMldcDuze = nullptr, *rbOcenaMldcSrednie = nullptr, *rbOcenaMldcMale = nullptr;
    QGroupBox* gbKompLaczna = nullptr;
    QRadioButton *rbOcenaKompDuze = nullptr, *rbOcenaKompSrednie = nullptr, *rbOcenaKompMale = nullptr;
    QGroupBox* gbOcena = nullptr;
    QRadioButton *rbOcenaKoncDuze = nullptr, *rbOcenaKoncSrednie = nullptr, *rbOcenaKoncMale = nullptr;
    QLabel* lNastBad = nullptr;
    QLineEdit* eNastBad = nullptr;
    QCheckBox* cbNastBad = nullptr;
    QPlainTextEdit* mmOchrPom = nullptr;
    core::TBitBtnWithColor *bOK = nullptr, *bAnuluj = nullptr;
    core::TBitBtnWithColor *bDanePom = nullptr, *bWydrPPom = nullptr, *bWydrSPom = nullptr,
                           *bKopiuj = nullptr, *bWstaw = nullptr, *bOchrony = nullptr,
                           *bMetodyPomiaru = nullptr, *bWypadki = nullptr, *bUwagi = nullptr,
                           *bBadanie = nullptr, *bImport = nullptr;
    QCheckBox *cbDaneOg = nullptr, *cbDanePom = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;
    bool eventFilter(QObject* Obiekt, QEvent* Zdarzenie) override;

private:
    // The picker beside the measurement date shows the date in eData, or the reference date when
    // it holds none.
    void pokazDateWKalendarzu();
    void FormCreate();
    QWidget* UtworzStroneOgolna();
    QWidget* UtworzOceny();
    void FormActivate();
    void WypelnijWartWprowadzone();
    void WypelnijKolumne(int Kolumna, const TGenPomCzynnika& Pom);
    void CzytajLaboratoria();
    void OdswiezChemPyly();
    void ZapiszSumyKrotn();
    void CzyscSumyKrotn();
    // Saves the session: false (the error shown, nothing written) when it failed.
    bool ZapiszSesje();
    // The selected measurement; nullptr without a selection.
    TGenPomCzynnika* Wybrany() const;
    // The measurement of a row of the factor list (looked up in the session by its factor id).
    TGenPomCzynnika* PomiarWiersza(int Wiersz) const;
    // The user's right on the factor group of the measurement.
    int PrawoCzynnika(const TGenPomCzynnika& Pom) const;
    // Puts the panels of the list onto the entry pages (centred, or filling the page).
    void PokazPanele(const QList<QGroupBox*>& Panele, bool Wysrodkuj);
    void OdlozPanele();
    void OddajPanele();
    void UkryjStronyPoPanelach();
    void UstawCzasEkspWidoczny(const TGenPomCzynnika& Pom);
    void DrukujKartePomiaru(bool Pelny);
    // Stores the measurement (a user who may only read its factor stores nothing); false when
    // that failed (the error shown).
    bool ZapiszPomiar(TGenPomCzynnika& Pom);
    void UstawPrawaStron(int Prawo);
    // Enables a control; a command this window does not offer yet stays disabled.
    void Wlacz(QWidget* Kontrolka, bool Wlaczony);
    int OcenaZGrupy(QRadioButton* Male, QRadioButton* Srednie, QRadioButton* Duze, QGroupBox* Ramka) const;
    QDate DataZEdycji() const;
    // The next-date edit's colour: typed by the user, or set by the program.
    void UstawKolorTerminu(bool Wlasny);
    // The measurements of the workstation's other sessions, in session and list order.
    QList<const TGenPomCzynnika*> PomiaryInnychSesji();
    void WyczyscListy();

    struct Pozyczony {
        QPointer<QGroupBox> Panel;
        QPointer<QWidget> Wlasciciel;
    };
    QList<Pozyczony> m_pozyczone;
    // What "Kopiuj" keeps for "Wstaw"; it lives as long as the window.
    struct BuforKopii {
        core::TDateTime DataPom = 0;
        QString CzasEksp, ZrodloZagr, Kto, KodUp, NazwLab, Aparatura, OpisPracy, Miejsce;
        std::optional<int> IdLab;
        int IdPrac = -1;
        int IdSesji = 0, IdCzynn = 0, WersjaKarty = 0;
        QString NazwaCzynn;
        QString Wypadki, InneNast;
        int ChorZawod = 0;
        QString Uwagi, Ident, UmotZmOceny, StopkaKartPom, PozUfnosc, Interpretacja;
        float KosztPom = 0.0f;
    } m_bufor;
    // After a dialog of the measurement: its summary and grid column again.
    void PoDialogu();
    QList<TZatrOsob> m_zatrudnieni;
    LiczbyZatrudnionych m_liczby;
    QString m_wprowadzonaData;
    QString m_klasaRodzaju;
    int m_kontekstStron = 0;
    bool m_przezOkno = true; // cbMierzony.Tag: 1 while the window itself runs cbMierzonyClick
    bool m_pokazane = false;
    // The fields whose entering and leaving the window watches (eventFilter).
    QList<QObject*> polaSprawdzane() const;
    bool m_pominiete = false; // the last save left out measurements the user may only read
};

// The window while it exists (made on first use); nullptr before.
TfrmPomiar* frmPomiar();
// The window, made on first use as a window of its own owned by Rodzic.
TfrmPomiar& DajFrmPomiar(QWidget* Rodzic);

} // namespace kelm::framework
