#pragma once
// The numbers and texts of the fire and explosion hazard of chemical agents (HCAs, factor 98):
// the three scales (objective hazard rating OHR, exposure level EL, level of consequences LC),
// the risk code of their product, the measurement's texts, and the checklist card's rules - the
// rule lists of the questions, the questions left out for an agent, the classification of an
// answer, the card's OHR and the printout's row heights. QtCore only.

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>

namespace kelm::chemical {

// The factor of the kind.
inline constexpr int kIdCzynnikaHCAs = 98;

// ---- scales --------------------------------------------------------------------------------

// OHR: 2 "Może być poprawiona", 6 "Wadliwa", 10 "Bardzo wadliwa", any other value
// "Akceptowalna".
QString DajOpisOHR(int OHR);
// EL 1..4 and LC 10, 25, 60, 100 give their texts; any other value leaves Tekst unchanged.
void DajOpisEL(int EL, QString& Tekst);
void DajOpisLC(int LC, QString& Tekst);
// "Bardzo wadliwa" 10, "Wadliwa" 6, "Może być poprawiona" 2, any other text 0.
int DajOHRZOpisu(const QString& Tekst);

// The entries of the panel's combo boxes: value -> entry (0..3, -1 for none) and back (0 for
// none).
int IndeksOHR(int OHR);
int OHRZIndeksu(int Indeks);
int IndeksLC(int LC);
int LCZIndeksu(int Indeks);
// EL is the entry + 1 (0 for none).
int IndeksEL(int EL);

// The risk code of R = OHR x EL x LC: 600..4000 level 30, 150..500 level 20, otherwise 10, each
// joined with the period "99" (3099, 2099, 1099).
int RyzykoHCAs(int OHR, int EL, int LC);
int KodOcenyHCAs(int OHR, int EL, int LC);

// ---- measurement texts ----------------------------------------------------------------------

// The hazard numbers as shown: every "#" as ";".
QString NumeryDoWyswietlenia(const QString& NumZwrotR);
QString NazwaParamHCAs();
QString WynikTytulHCAs();
// "a) <OHR>\r\nb) <EL>\r\nc) <LC>" (EL and LC outside their scales empty).
QString WynikPomHCAs(int OHR, int EL, int LC);
// The same blocks laid side by side for the summary reports.
QString ZbWynikPomRapHCAs(int OHR, int EL, int LC);

// ---- checklist card ----------------------------------------------------------------------------

// The rule lists of one question: hazard numbers each followed by "|".
struct TPytOHR {
    int IdPyt = 0;
    QString OHR10, OHR6, OHR2;
};
// The rule rows in table order.
using ListaRegulOHR = QList<TPytOHR>;

// The rule table of a date: "OHCAsPytH" from 2018-01-01, "OHCAsPytR" before.
QString TabelaRegulOHR(const QDate& Data);
// The numbers of an agent's list cut at every "#"; a last piece without "#" is not used.
QStringList NumeryAgenta(const QString& NumZwrotR);
// The questions not offered for the agent: a question with rules is left out when some number
// of the agent stands in none of its three lists.
QSet<int> DajListeWykluczonych(const QString& NumZwrotR, const ListaRegulOHR& Reguly);
// The classification of an answer whose question leaves it to the rules: for each number in
// list order and each rule row of the question, 10 when the number stands in OHR10, else 6 in
// OHR6, else 2 in OHR2 (the first finding ends the search); 1 without a finding.
int DajOHRZOdpowiedzi(int IdPyt, const QString& NumZwrotR, const ListaRegulOHR& Reguly);
// The classification of a row answered Odp (1 "TAK", 2 "NIE") with the classifications of the
// two answers: a value >= 0 as it is, a negative one by the rules; a row typed by the user
// (IdPyt 0) keeps Obecna.
int KlasyfikacjaOdpowiedzi(int Odp, int IdPyt, int Tak, int Nie, int Obecna, const QString& NumZwrotR,
                           const ListaRegulOHR& Reguly);
// The answer of a new question: "NIE" (2) when the classification of "TAK" is not 0, else
// "TAK" (1).
int OdpowiedzNowegoPytania(int Tak);
// 1 "TAK", 2 "NIE", otherwise empty; the text back (0 for any other text).
QString TekstOdpowiedzi(int Odp);
int OdpowiedzZTekstu(const QString& Tekst);
// The card's OHR from the classifications of its rows: 10 when any is 10 or more than half are 6,
// else 6 when any is 6 or more than half are 2, else 2 when any is 2, else 1 (also for none).
int OHRKarty(const QList<int>& Klasyfikacje);

// ---- printout ---------------------------------------------------------------------------------

// A question row's frame height and bottom-line position: one more line for every further 130
// characters of the question.
int WysokoscRamkiPytania(int DlugoscPytania);
int PozycjaLiniiPytania(int DlugoscPytania);

} // namespace kelm::chemical
