#pragma once
// The dust panels of the entry form kyForm (TkyForm): one group box per kind of the lists
// before 2018-08-21 (built from the table of kinds: the prefix names every edit, e.g. eWglPomCalk,
// eWglNDSCalk, eWglKrotCalk, eWglCalkNP), the shared 2018 panel gb2018Pyly (prefix ePyl) and the
// summed exposure gbLaczNarCzPyly ("Pyły - Łączne Narażenie"). While the user types, the panel
// computes the multiples, keeps the session's summed exposure (the names of the summed dusts in
// lbSumCzPyl, the sum of their inhalable multiples in eSumKrotn) and rates the dust for the four
// worker groups through the form's callback (TkyForm::PrzekazOceneKyForm). The dust kind fills
// the panels from a measurement and reads them back. Made on first use as a part of the form.

#include "factors/chemical/dusts/dust_limits.h"
#include "factors/chemical/rules/dust_measurement.h"

#include <QDate>
#include <QHash>
#include <QObject>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QWidget;

namespace kelm::framework {
class TGenPomCzynnika;
}

namespace kelm::chemical {

class TkyForm;
struct RodzajPylu;

class TkyFormPyly : public QObject {
    Q_OBJECT
public:
    explicit TkyFormPyly(TkyForm& Forma);
    // The dust part of the run's kyForm, made on first use.
    static TkyFormPyly& Forma();
    // The dust form when it was made, else nullptr (it is not made).
    static TkyFormPyly* Zrobiona();
    TkyForm& Ky;

    // A control of the form by name, case ignored; nullptr when there is none.
    QWidget* Kontrolka(const QString& Nazwa) const;
    template <class T> T* K(const QString& Nazwa) const { return qobject_cast<T*>(Kontrolka(Nazwa)); }
    // The panel of a kind before 2018 (nullptr for another identifier), gb2018Pyly for a 2018 kind.
    QGroupBox* Panel(int IdCzynn) const;

    // ---- called by the dust kind ------------------------------------------------------------
    // Fills the kind's panel and makes its controls current (Pom: the measurement shown).
    void OdswiezPanel(int IdCzynn, const DanePylu& D, const QDate& DataPom);
    // The current panel's values: measured values, limits, silica content, the summed exposure,
    // uncertainties and the sum mark. A text that is not a number raises core::EConvertError.
    struct Odczyt {
        float PomResp = -1, PomCalk = -1, NDSResp = 0, NDSCalk = 0, ZawKrzem = -1, NDSLaczKrot = 0;
        float PomRespNP = -1, PomCalkNP = -1;
        QString CzySum;
    };
    Odczyt CzytajPanel(int IdCzynn);
    // Keeps limits the user accepted (the hidden fields, or the range list read again on Data).
    void UaktualnijNDS(int IdCzynn, int Pozycja, float NDSCalk, float NDSResp, const QString& Nazwa,
                       const QDate& Data);
    // Selects a silica range and runs the list's change handler.
    void UstawListe(int IdCzynn, int Pozycja);
    // The selected silica range: position and name.
    std::pair<int, QString> DajUstawienieListy(int IdCzynn);
    // Checks the attribute's radio button (the kind's default when there is none) silently.
    void ZaznaczRadioB(int IdCzynn, const QString& Nazwa, const QDate& Data);
    // The component name of the current attribute radio button.
    QString DajAtrybut() const;
    // "???" in the kind's inhalable multiple (a summed dust left the session).
    void UniewaznijKrotnosc(int IdCzynn);
    // The summed exposure: the names taken off, the sum read and reset, both emptied.
    void UsunZSumy(const QString& Nazwa);
    double SumaKrotnosci() const;
    void CzyscSume();
    // The form's lists are read again when the reference date differs from theirs.
    void WczytajListyKrzem();

    // ---- computations of the panels -----------------------------------------------------------
    void ObliczKrotnosci(const QString& Prefiks);
    void GetOldKrot(const QString& Prefiks);
    void SumKrotClick(const QString& PanelNazwa);
    void ObliczOcene(const QString& Prefiks);

    // ---- state ------------------------------------------------------------------------------
    int TypCzynnika = 0, Wersja = 0, IdCzynn = 0;
    QDate DataPom;
    bool PierwszeObliczenie = false;
    // Set by the session window around the dust card editor of a 2018 dust, with the multiple
    // before the editor opened (PoprzKrotn).
    bool PoEdycjiKarty = false;
    float PoprzKrotn = 0;
    QString OstatniPrefiks;

    QGroupBox *gb2018Pyly = nullptr, *gbLaczNarCzPyly = nullptr;
    QListWidget* lbSumCzPyl = nullptr;
    QLineEdit* eSumKrotn = nullptr;
    QLineEdit* eSmietnik = nullptr;
    QCheckBox* cbSmietnik = nullptr;
    QLabel* lbUwaga = nullptr;

private:
    void UtworzPanel(const RodzajPylu& R);
    void Utworz2018();
    void UtworzSume();
    void Podlacz(const RodzajPylu& R);
    void Zarejestruj(QWidget* W);
    void UstawBiezace(const QString& Prefiks, const QString& ZawKrzem, const QString& SumKrot);
    void UstawNiepewnosc(const QString& Prefiks, float CalkNP, float RespNP);
    void UstawOpisyFrakcji(const RodzajPylu& R, const QDate& Data);
    void Pokaz2018(const DanePylu& D);
    void Pokaz2018Wartosci(const DanePylu& D);
    void ListaZmieniona(int IdCzynn);
    void RadioKlik(QRadioButton* Rb);
    void eCNPExit(QLineEdit* E);
    void ePomExit();
    void DopasujListe();
    float liczbaLubMinusJeden(const QLineEdit* E) const;
    const RodzajPylu* Biezacy() const;

    QHash<QString, QWidget*> m_kontrolki; // by lower-case name
    QHash<int, QGroupBox*> m_panele;
    QHash<int, QList<TPylKrzemNDS>> m_zakresy;
    QDate m_dataList; // the reference date the range lists were read for (null: not read)
    // The current controls (placeholders when the kind has none).
    QLineEdit *m_zawKrzem = nullptr, *m_pomResp = nullptr, *m_pomCalk = nullptr, *m_ndsResp = nullptr,
              *m_ndsCalk = nullptr, *m_calkNP = nullptr, *m_respNP = nullptr;
    QCheckBox* m_sumKrot = nullptr;
    QRadioButton* m_atrybut = nullptr;
    bool m_wypelnianie = false; // the panel is being filled: the change handlers wait
};

} // namespace kelm::chemical
