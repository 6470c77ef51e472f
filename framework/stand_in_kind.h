#pragma once
// TCzynnikZastepczy: the kind of a factor whose family is not part of the program. Its factors
// are listed on the workstations and in the sessions like any other (a session shows their
// general data), but it offers no check box, no entry panel and no data of its own, and it never
// shows a message: nothing a user does can reach an operation it cannot perform.

#include "framework/factor_kind.h"

namespace kelm::framework {

class TCzynnikZastepczy : public TGenCzynnik {
public:
    explicit TCzynnikZastepczy(const QString& NazwaKlasy);

    QList<QGroupBox*> DajTabyDlaCzynnika(TGenPomCzynnika& Pom, TUstawOcenyGrup UstawOcenyGrup) override;
    void ZczytajTabyDlaCzynnika(TGenPomCzynnika& Pom) override;
    void OdswiezForm(TGenPomCzynnika& Pom) override;
    // A changed measurement date is never refused: there are no admissible values to follow it.
    bool UaktWartDopPom(TGenPomCzynnika& Pom) override;
    void IniPolaFormCzynnNaStan(TStanowisko* Stanowisko) override;
    void UaktListeCzynnNaStan(TStanowisko* Stanowisko) override;
    bool UzupCzynnNaStan(TStanowisko* Stanowisko, QObject* Kontrolka) override;
    std::unique_ptr<TGenPomCzynnika> UtworzWynPomDlaCzynn(TSesjaPom* Sesja, const TGenSpecCzynnik& SpecCzynnik) override;
    bool UzupCzynnStan(QObject* Argument, QObject* CheckBox) override;
    int DajLiczbeCzynn(QObject* Argument) override;
    void UaktListeCzynn(QObject* Argument, QListWidget* Lista) override;
    void KopiujPom(const TGenPomCzynnika& Zrodlo, TGenPomCzynnika& Cel) override;
    // Only the rows of factors taken off the workstation are deleted and rows of factors put on it
    // are added; the others stay as stored.
    void DBUpdateCzynnNaStan(TStanowisko* Stanowisko, db::Transaction& Tr) override;
    void DBReadCzynnNaStan(TStanowisko* Stanowisko, db::Transaction& Tr) override;
    // The general part of every stored measurement of the kind in the session.
    void DBReadPomDlaSesji(TSesjaPom* Sesja, db::Transaction& Tr) override;
    void DBReadDanePom(int IdSesji, TGenPomCzynnika& Pom, db::Transaction& Tr) override;
    void DBUpdatePomDlaSesji(TGenPomCzynnika& Pom, db::Transaction& Tr) override;
    void DBRemovePomDlaSesji(TSesjaPom* Sesja, int IdCzynn, db::Transaction& Tr) override;
    QString DajNazweTabPom() override;
    void KopiujPomDoSesji(TSesjaPom* Cel, std::unique_ptr<TGenSpecCzynnik> SpecCzynnik,
                          const TGenPomCzynnika& Zrodlo) override;
};

} // namespace kelm::framework
