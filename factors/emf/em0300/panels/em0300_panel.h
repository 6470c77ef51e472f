#pragma once
// Tfrm0_300G: the entry panel of the electromagnetic field from 0 Hz to 300 GHz (factor 40010),
// lent to the measurement-session window as two group boxes: the body (gbCEM0_300G) and the
// limbs and device (gbKEM0_300G). It shows the measurement's 17 summary values, which the user may
// change, and rates them (rules/em0300_rating.h): the four groups' codes and the next-measurement
// date go to the window through the rating callback the kind stored. Both boxes show both indices:
// eWCc and eWCk hold the same Wc, eWKc and eWKk the same Wk. The form is never shown itself; the
// family registry owns it.

#include "core/delphi.h"
#include "factors/emf/rules/em0300_rating.h"
#include "framework/factor_kind.h"

#include <QWidget>
#include <optional>

class QGroupBox;
class QLineEdit;

namespace kelm::core {
class RadioGroup;
}

namespace kelm::emf {

class TPomCzynEM0_300G;

class Tfrm0_300G : public QWidget {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 9090;

    Tfrm0_300G();
    // The form of the run (made on first use by the family registry).
    static Tfrm0_300G& Forma();

    // Shows the measurement's values, then rates them.
    void UstawPola(const TPomCzynEM0_300G& Pom);
    // Reads the panel into the measurement: all values or, when Wc, Wk or the zone time is not a
    // number, none (EConvertError).
    void CzytajPom(TPomCzynEM0_300G& Pom) const;
    // Rates the panel and sends the codes and the date through the callback. A Wc or Wk that is
    // not a number shows " Niepoprawna liczba !!!", puts the focus back into its edit and sends
    // nothing; a measurement date that is not a date raises EConvertError.
    void ObliczOcene();
    // The months to the next measurement as text ("12", "24", "99"); sets DataNastBad.
    QString DajOkres();

    // Handlers (the sender tells which edit was left).
    void eWCExit(QObject* Sender);
    void eWKExit(QObject* Sender);
    void ObiektOnExit();
    void rgCTypStrefClick();
    void rgKTypStrefClick();

    framework::TUstawOcenyGrup UstawOcenyGrup;
    // A next-measurement date taken over from the window (0: none).
    core::TDateTime DataNastBad = 0;

    QGroupBox* gbCEM0_300G = nullptr;
    QLineEdit *eCzasPStref = nullptr, *eFCRyz = nullptr, *eMaxWCRyz = nullptr, *eCFStref = nullptr,
              *eCFSymZr = nullptr, *eFImp = nullptr, *eWCc = nullptr, *eWKc = nullptr;
    core::RadioGroup *rgCTypStref = nullptr, *rgCTypEksp = nullptr;

    QGroupBox* gbKEM0_300G = nullptr;
    QLineEdit *eFKRyz = nullptr, *eMaxWKRyz = nullptr, *eKFStref = nullptr, *eKFSymZr = nullptr,
              *eWCk = nullptr, *eWKk = nullptr;
    core::RadioGroup *rgKTypStref = nullptr, *rgKTypEksp = nullptr, *rgZrTypStref = nullptr;

protected:
    bool eventFilter(QObject* Obiekt, QEvent* Zdarzenie) override;

private:
    void zbudujCialo();
    void zbudujKonczyny();
    // The number in the edit; none after the error box, with the focus back in the edit.
    std::optional<double> liczba(QLineEdit* Edit);
    // The months and the date taken over, for a measurement dated DataPom.
    OkresEM okres(const QDate& DataPom);
};

} // namespace kelm::emf
