#pragma once
// TEdEM0300R1Form: the printed card of the electromagnetic field from 0 Hz to 300 GHz (40010):
// the card's summary for the body and the limbs, two lines per frequency component (body and
// limbs) and the table of every measuring point, each with the value captions of its component.

#include "framework/card_printout.h"

#include <map>
#include <utility>

namespace kelm::emf {

class TEdEM0300R1Form : public framework::TRepForm {
public:
    TEdEM0300R1Form();
    ~TEdEM0300R1Form() override;

    // The card's points (linked to the card row only), open while the report prints.
    db::Dataset PPTbl;

    // The captions of a component's two values by its quantity.
    static std::pair<QString, QString> OpisyWielkosci(const QString& WartWielk);
    // Puts the component's captions on its lines and records them under its number.
    void UstawOpisyWielkosci();

    report::Band* qrbPunkty = nullptr;
    report::Band* qrbPunktyNaglowek = nullptr;

protected:
    void PrzedDrukiem() override;

private:
    void podsumowanie();
    void skladowe();
    void punkty();
    void skladowaPrzedDrukiem();
    void punktPrzedDrukiem();
    report::Label* napis(report::Band* B, const QString& Nazwa, double X, double Y, double W,
                         const QString& Tekst = {});
    // Captions of the components, by component number (any number of components).
    std::map<int, std::pair<QString, QString>> m_opisy;
};

} // namespace kelm::emf
