/*
 * Builds the controls shared by the card editors and carries values between the datasets, the
 * rules' point structures and the card row. Throughout, F.Tbl holds the card row and F.PTbl its
 * points. An editor declares its tables and controls inside the callback of PrzygotujOkno. A
 * calculation then reads points through the row readers and puts its results back through the
 * Wpisz functions. EdytujKarte and ZerujKarte are the gates to the card row: they return false
 * when there is nothing that may be written, and otherwise leave the row in edit for the caller to
 * post.
 */
#include "factors/radiation/infrared/cards/uv_ir_card_support.h"

#include "core/number_format.h"
#include "core/window_positions.h"
#include "factors/radiation/rules/uv_ir_cards.h"
#include "platform/db/dataset_delegate.h"
#include "platform/db/dataset_error.h"
#include "platform/db/error_display.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::radiation {

QTableView* SiatkaKarty(QWidget* Rodzic, const QString& Nazwa, db::Dataset& Ds, const QList<db::GridColumn>& Kolumny,
                        std::vector<std::unique_ptr<db::DatasetModel>>& Modele) {
    auto* v = new QTableView(Rodzic);
    v->setObjectName(Nazwa);
    auto m = std::make_unique<db::DatasetModel>(&Ds);
    m->setColumns(Kolumny);
    db::attachDatasetView(v, m.get());
    // Moving the pointer does not move the model, so the address given to the view above stays
    // valid, also when the vector grows. Modele must live as long as the view uses the model.
    Modele.push_back(std::move(m));
    return v;
}

db::GridColumn KolumnaNumeru() {
    db::GridColumn c = KolumnaKarty(u"POMIARID"_s, u"Pkt.\npom."_s, 4, true);
    c.color = QColor(Qt::yellow);
    return c;
}

// The group is created without a parent, so the caller must place it in a layout. Siatka is an
// output: whatever it held before is replaced by the new grid.
QGroupBox* PanelPunktow(db::Dataset& PTbl, QTableView*& Siatka, const QList<db::GridColumn>& Kolumny,
                        std::vector<std::unique_ptr<db::DatasetModel>>& Modele, bool WWierszu) {
    auto* gora = new QGroupBox(u"Szczegółowe dane pomiarowe"_s);
    gora->setObjectName(u"pGora"_s);
    // The two layout classes do not convert to each other; casting one to the base gives the
    // conditional a common type.
    QBoxLayout* gl = WWierszu ? static_cast<QBoxLayout*>(new QHBoxLayout(gora)) : new QVBoxLayout(gora);
    Siatka = SiatkaKarty(gora, u"DBGrid1"_s, PTbl, Kolumny, Modele);
    gl->addWidget(Siatka, 1);
    return gora;
}

// The panel has no parent yet and only its grid is returned; the caller reaches the panel through
// the grid's parentWidget(). Each value fills three cells, so values in the same row need k at
// least 3 apart: one at k = 0 takes columns 0 to 2 and the next can start at 3.
QGridLayout* PanelWartosci(framework::TBaseForm& F, const QString& Nazwa,
                           std::initializer_list<WartoscKarty> Wartosci) {
    auto* panel = new QWidget;
    panel->setObjectName(Nazwa);
    auto* l = new QGridLayout(panel);
    l->setContentsMargins(0, 0, 0, 0);
    for (const WartoscKarty& w : Wartosci) {
        const QString kolumna = QString::fromUtf16(w.kolumna);
        l->addWidget(new QLabel(QString::fromUtf16(w.opis), panel), w.w, w.k);
        auto* e = new QLineEdit(panel);
        e->setObjectName(u"dbe"_s + kolumna);
        e->setReadOnly(true);
        F.PowiazEdycje(e, F.Tbl, kolumna);
        l->addWidget(e, w.w, w.k + 1);
        l->addWidget(new QLabel(QString::fromUtf16(w.jedn), panel), w.w, w.k + 2);
    }
    return l;
}

// Pola stays without a parent until Zakoncz puts it into the page's layout, so every page must end
// with that call.
StronaSzczegolow::StronaSzczegolow(framework::TBaseForm& Forma)
    : F(Forma), Strona(new QWidget(Forma.PageControl1)), Pola(new QGridLayout) {
    Strona->setObjectName(u"TabSheet2"_s);
}

void StronaSzczegolow::Edycja(const QString& Opis, const QString& Kolumna, bool Odczyt) {
    Pola->addWidget(new QLabel(Opis, Strona), Wiersz, 0);
    auto* e = new QLineEdit(Strona);
    e->setObjectName(u"dbe"_s + Kolumna);
    e->setReadOnly(Odczyt);
    F.PowiazEdycje(e, F.PTbl, Kolumna);
    // The counter moves on only here, after the label and the edit have both used the same row.
    Pola->addWidget(e, Wiersz++, 1);
}

QComboBox* StronaSzczegolow::Wybor(const QString& Opis, const QString& Nazwa, const QStringList& Pozycje,
                                   const QString& Kolumna) {
    Pola->addWidget(new QLabel(Opis, Strona), Wiersz, 0);
    auto* cb = new QComboBox(Strona);
    cb->setObjectName(Nazwa);
    cb->addItems(Pozycje);
    // The handler captures the form instead of this builder, so a later choice does not depend on
    // the StronaSzczegolow object still existing.
    framework::TBaseForm* f = &F;
    // The activated signal comes only from the user's choice. Setting the index in code, as
    // PokazWybor does, therefore writes nothing back to the point.
    QObject::connect(cb, &QComboBox::activated, f, db::guard([f, cb, Kolumna](int i) {
                         if (!MaWiersz(f->PTbl) || f->TylkoDoOdczytu()) return;
                         // Each choice is stored as a complete edit of the current point and
                         // posted at once.
                         f->PTbl.edit();
                         f->PTbl.fieldByName(Kolumna).setAsString(cb->itemText(i));
                         f->PTbl.post();
                     }, f));
    Pola->addWidget(cb, Wiersz++, 1);
    return cb;
}

void StronaSzczegolow::Zakoncz() {
    // Wiersz is now the first unused row, so the spare height goes below the controls: after five
    // rows (0 to 4) row 5 stretches. Rows added later would land in it.
    Pola->setRowStretch(Wiersz, 1);
    auto* s = new QHBoxLayout(Strona);
    s->addLayout(Pola);
    // This has to come before the next line, which places F.MeasInfo in the layout.
    F.UtworzMeasInfo(Strona);
    s->addWidget(F.MeasInfo, 1);
    F.PageControl1->addTab(Strona, u"Szczegóły"_s);
}

void PokazWybor(QComboBox* Cb, const db::Dataset& Ds, const QString& Kolumna) {
    // The index -1 clears the choice. It results from a missing row and also from a stored text
    // that is not among the items, since findText then returns -1.
    if (Cb) Cb->setCurrentIndex(MaWiersz(Ds) ? Cb->findText(Ds.fieldByName(Kolumna).asString()) : -1);
}

void PolaPunktow(framework::TBaseForm& F, const QString& Tabela) {
    db::Dataset& PTbl = F.PTbl;
    PTbl.setTableName(Tabela);
    PTbl.addField(u"POMIARID"_s, db::FieldType::Integer).setRequired(true);
    PTbl.addField(u"CZYNNOSC"_s, db::FieldType::String, 75);
    PTbl.addField(u"OPIS"_s, db::FieldType::String, 250);
    // The number alone does not identify a point; it is unique only together with the card's ID.
    PTbl.setKeyFields(u"ID;POMIARID"_s);
    PTbl.setOrderBy(u"ID, POMIARID"_s);
    PTbl.setMaster(&F.Tbl, u"ID"_s, u"ID"_s);
}

void NieUjemne(db::Field& F, const QString& Komunikat) {
    F.onValidate = [Komunikat](db::Field& p) {
        if (!p.isNull() && p.asFloat() < 0) throw db::DatasetError(Komunikat);
    };
}

PunktIR PunktIRZWiersza(const db::Dataset& P) {
    const auto f = [&P](const QString& n) { return P.fieldByName(n).asFloat(); };
    PunktIR p;
    p.PomiarId = P.fieldByName(u"POMIARID"_s).asInteger();
    p.Miejsce = P.fieldByName(u"TYPNARAZENIA"_s).asString();
    p.Zagrozenie = P.fieldByName(u"ZAGROZENIETERM"_s).asString();
    p.WysPom = f(u"WYSPOM"_s);
    p.OdlPom = f(u"ODLPOM"_s);
    p.T = f(u"T"_s);
    p.WartoscZm = f(u"WARTOSCZM"_s);
    // A null angle is read as -1, the same value TekstAlfy shows as "nie dotyczy", so the
    // calculation does not tell the two apart.
    p.Alfa = P.fieldByName(u"ALFA"_s).isNull() ? -1 : f(u"ALFA"_s);
    // findField is used because the stimulus column may be absent from the dataset; a missing
    // column and a null value both give -1.
    const db::Field* b = P.findField(u"BODZIEC"_s);
    p.Bodziec = b && !b->isNull() ? b->asInteger() : -1;
    return p;
}

PunktIRv1 PunktIRv1ZWiersza(const db::Dataset& P) {
    const auto f = [&P](const QString& n) { return P.fieldByName(n).asFloat(); };
    PunktIRv1 p;
    p.PomiarId = P.fieldByName(u"POMIARID"_s).asInteger();
    p.Typ = P.fieldByName(u"TYPNARAZENIA"_s).asString();
    p.PX = f(u"PX"_s);
    p.PY = f(u"PY"_s);
    p.PZ = f(u"PZ"_s);
    p.E1 = f(u"E1"_s);
    p.E2 = f(u"E2"_s);
    p.E3 = f(u"E3"_s);
    p.TS = f(u"TS"_s);
    return p;
}

void WpiszWartosciPunktuIR(db::Dataset& P, const WartosciPunktuIR& W) {
    // Without set values the point's columns keep what they held; they are not cleared. The
    // function neither opens nor posts the edit, which is left to the caller.
    if (!W.Ustawione) return;
    P.fieldByName(u"PARMIERZ"_s).setAsString(W.ParMierz);
    P.fieldByName(u"PARPOR"_s).setAsString(W.ParPor);
    P.fieldByName(u"WARTOSCPOR"_s).setAsFloat(W.WartoscPor);
    P.fieldByName(u"WARTOSCNDN"_s).setAsFloat(W.WartoscNDN);
    if (db::Field* k = P.findField(u"KROTNOSC"_s)) k->setAsFloat(W.Krotnosc);
}

QString TekstAlfy(bool Pusta, double Alfa) {
    if (Pusta) return QString();
    // The exact comparison works because -1 is a marker that is assigned, not the result of
    // arithmetic.
    return Alfa == -1 ? QString::fromUtf16(kNieDotyczy) : core::FormatujLiczbe(Alfa);
}

void PrzygotujOkno(framework::TBaseForm& F, const QString& Nazwa, const QString& Tytul,
                   const std::function<void()>& Przygotuj) {
    F.setObjectName(Nazwa);
    F.setWindowTitle(Tytul);
    Przygotuj();
    core::CzytajRozmiarFormy(&F);
}

bool EdytujKarte(framework::TBaseForm& F) {
    if (!MaWiersz(F.Tbl) || F.TylkoDoOdczytu()) return false;
    // A row already in edit is left as it is, so changes not yet posted stay part of the same
    // edit.
    if (!F.Tbl.isEditing()) F.Tbl.edit();
    return true;
}

// Nothing is checked here, so call it only after EdytujKarte has returned true.
void WpiszDoKarty(framework::TBaseForm& F, std::initializer_list<std::pair<const char16_t*, double>> Wartosci) {
    for (const auto& [n, v] : Wartosci)
        F.Tbl.fieldByName(QString::fromUtf16(n)).setAsFloat(v);
}

// The report memo must already exist; Zakoncz creates it through UtworzMeasInfo.
void PokazWynik(framework::TBaseForm& F, bool Blad, const QStringList& Raport, const QString& Opis) {
    F.BladDanych = Blad;
    F.MeasInfo->setPlainText(Raport.join(u'\n'));
    F.TekstStatusu = Opis;
    F.Status = 3;
}

void PrzeliczPoOtwarciu(framework::TBaseForm& F) {
    F.ObliczKarte();
    // Clearing must follow the calculation, because PokazWynik fills TekstStatusu with the
    // interpretation, which is not to remain after a mere opening.
    F.TekstStatusu.clear();
    F.DescrData->setPlainText(u"Od momentu otwarcia formularza karty pomiarowej nie wykonano żadnej operacji na "
                              u"danych szczegółowych."_s);
}

bool ZerujKarte(framework::TBaseForm& F, const QStringList& Kolumny) {
    if (!MaWiersz(F.Tbl) || F.TylkoDoOdczytu()) return false;
    F.Tbl.edit();
    for (const QString& n : Kolumny)
        F.Tbl.fieldByName(n).setAsFloat(0);
    return true;
}

} // namespace kelm::radiation
