#pragma once
// The room-type dialogs of the onerous noise kinds: TfrmRodzPomH (onerous noise, room types 0 to
// 2) and TfrmRodzPomHInfra (onerous infrasound, 0 and 1). A kind shows its dialog when its factor
// is put on a workstation; only "Ok" keeps the factor, and the choice becomes the factor's room
// type. The dialogs live for the whole run (owned by the family registry) and keep their last
// choice until it is preset again.

#include <QDialog>
#include <QList>
#include <QString>

class QButtonGroup;
class QGroupBox;
class QLabel;

namespace kelm::core {
class TBitBtnWithColor;
}
namespace kelm::framework {
class TStanowisko;
}

namespace kelm::noise {

class TfrmRodzajPomieszczenia : public QDialog {
    Q_OBJECT
public:
    struct Pozycja {
        int TypPom;
        QString Opis; // the label beside the item (l0, l1, ...)
    };

    // Shows the dialog modally: core::mrOk, core::mrIgnore ("Usuń czynnik") or core::mrCancel
    // (the close box, after the question was answered Yes).
    int WykonajForm();
    // The chosen item (the room type).
    int DajTypPom() const;
    void UstawTypPomWprost(int TypPom);
    // The room type of the workstation's onerous noise or infrasound factors: the last of them in
    // the workstation's factor list decides; without one the choice stays.
    void UstawTypPom(framework::TStanowisko* Stanowisko);

    QGroupBox* rgTypPomieszczenia = nullptr;
    QButtonGroup* rgGrupa = nullptr;
    QList<QLabel*> Etykiety; // l0, l1, ...
    core::TBitBtnWithColor *bOk = nullptr, *bUsunCzynnik = nullptr;

protected:
    TfrmRodzajPomieszczenia(const QString& Nazwa, const QString& Tytul, const QList<Pozycja>& Pozycje);
    void closeEvent(QCloseEvent* e) override;
    void reject() override;
};

class TfrmRodzPomH : public TfrmRodzajPomieszczenia {
    Q_OBJECT
public:
    TfrmRodzPomH();
    static TfrmRodzPomH& Forma();
};

class TfrmRodzPomHInfra : public TfrmRodzajPomieszczenia {
    Q_OBJECT
public:
    TfrmRodzPomHInfra();
    static TfrmRodzPomHInfra& Forma();
};

} // namespace kelm::noise
