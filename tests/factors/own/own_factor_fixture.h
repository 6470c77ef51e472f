#pragma once
// The own-factor family on a database copy: own factors defined and put on the workstation, the
// customer methods' definition rows, sessions read again, and the session window's keys (a list
// entry chosen, a value typed, a rating read, OK pressed).

#include "core/modal_result.h"
#include "factors/own/register.h"
#include "factors/own/rules/customer_methods.h"
#include "framework/factor_manager.h"
#include "framework/measurement_session_window.h"
#include "support/family_workstation.h"
#include "support/session_window_fixture.h"
#include "support/test_env.h"

#include <QComboBox>
#include <QLineEdit>
#include <QList>
#include <QRadioButton>
#include <QTest>
#include <array>
#include <gtest/gtest.h>
#include <initializer_list>
#include <stdexcept>

namespace kelm::test {

class OwnFactorWorkstation : public FamilyWorkstation {
protected:
    struct Czynnik {
        int Id;
        const char16_t* Nazwa;
        const char16_t* Klasa;
        int Grupa;
    };

    void registerFamily(framework::FamilyRegistry& Registry) override { own::registerOwnFactors(Registry); }

    // Own factors defined (their code is their id) and put on the workstation.
    static void czynniki(std::initializer_list<Czynnik> Lista) {
        for (const Czynnik& c : Lista) {
            exec(QStringLiteral("INSERT INTO DCzynn (ID, Nazwa, Kod, NazwaKlasy, IdGrupy, GrupaDostep, Typ, NazwaUzup) "
                                "VALUES (:Id, :N, :Id, :K, :G, 'PWlasny', 0, '')"),
                 {{QStringLiteral("Id"), c.Id},
                  {QStringLiteral("N"), QString::fromUtf16(c.Nazwa)},
                  {QStringLiteral("K"), QString::fromUtf16(c.Klasa)},
                  {QStringLiteral("G"), c.Grupa}});
            czynnik(c.Id);
        }
    }

    // The definition row of a customer method's factor: men's (M) and women's (K) thresholds, the
    // ones not given empty.
    static void skala(int Id, int Metoda, int TypDanych, const QString& Nazwa, int Precyzja, int TypWartDop,
                      const QList<double>& M, const QList<double>& K) {
        db::Params p{{QStringLiteral("Id"), Id},        {QStringLiteral("TM"), Metoda},
                     {QStringLiteral("TD"), TypDanych}, {QStringLiteral("N"), Nazwa},
                     {QStringLiteral("P"), Precyzja},   {QStringLiteral("TW"), TypWartDop}};
        QString kolumny, wartosci;
        for (int i = 0; i < own::kMaksParSkali; ++i) {
            const QString n = QString::number(i + 1);
            kolumny += QStringLiteral(", WartDopM_") + n + QStringLiteral(", WartDopK_") + n;
            wartosci += QStringLiteral(", :M") + n + QStringLiteral(", :K") + n;
            p.append({QStringLiteral("M") + n, i < M.size() ? QVariant(M[i]) : QVariant()});
            p.append({QStringLiteral("K") + n, i < K.size() ? QVariant(K[i]) : QVariant()});
        }
        exec(QStringLiteral("INSERT INTO OCzynnWl_IqPiTi (Id, IdCzynn, TypMetody, TypDanych, NazwaParam, Precyzja, "
                            "TypWartDop") +
                 kolumny + QStringLiteral(") VALUES (0, :Id, :TM, :TD, :N, :P, :TW") + wartosci + QStringLiteral(")"),
             p);
    }

    // The measurement of the factor in the session, of its kind.
    template <class P> static P& pomiar(framework::TSesjaPom& s, int IdCzynn) {
        return dynamic_cast<P&>(*s.ZnajdzPomiar(IdCzynn));
    }

    // The workstation's session (by its place in the list) read again from the database.
    framework::TSesjaPom& wczytana(int i = 0) {
        stanowisko.reset();
        return zPomiarami(*st().DajSesje().object(i));
    }
    // The session with the id read again from the database.
    framework::TSesjaPom& wczytanaId(int IdSesji) {
        stanowisko.reset();
        auto& l = st().DajSesje();
        for (int i = 0; i < l.count(); ++i)
            if (l.object(i)->ID == IdSesji) return zPomiarami(*l.object(i));
        throw std::runtime_error("no such session");
    }

    static framework::TGenCzynnik& rodzaj(int Typ) { return *framework::ZarzadcaCzynnikow().DajCzynnik(Typ); }
    // The rows of the session in the table.
    static int wiersze(const QString& Tabela, int IdSes) {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM ") + Tabela + QStringLiteral(" WHERE IDSesjaPom = :S"),
                      {{QStringLiteral("S"), IdSes}})
            .toInt();
    }

private:
    static framework::TSesjaPom& zPomiarami(framework::TSesjaPom& s) {
        db::Transaction tr(db());
        s.DajListePom(tr);
        return s;
    }
};

// The session window over an own-factor workstation (Base), driven by keys.
template <class Base> class OwnInSessionWindow : public SessionWindowOn<Base> {
protected:
    // The window showing the factor's measurement, made the active window (its edits take keys).
    framework::TfrmPomiar& otworzAktywne(int IdCzynn) {
        framework::TfrmPomiar& w = this->otworz(IdCzynn);
        w.activateWindow();
        pumpEvents();
        return w;
    }
    // A key pressed on the list.
    static void wybierz(QComboBox* c, Qt::Key Klawisz) {
        c->setFocus();
        QTest::keyClick(c, Klawisz);
        pumpEvents();
    }
    // The list's entry at the index chosen by keys from the first.
    static void wybierzPozycje(QComboBox* c, int Indeks) {
        c->setFocus();
        QTest::keyClick(c, Qt::Key_Home);
        for (int i = 0; i < Indeks; ++i) QTest::keyClick(c, Qt::Key_Down);
        pumpEvents();
    }
    // The text typed over the edit's, left with Tab.
    static void wpisz(QLineEdit* e, const QString& Tekst) {
        e->setFocus();
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(e, Tekst);
        QTest::keyClick(e, Qt::Key_Tab);
        pumpEvents();
    }
    static void kliknij(QRadioButton* b) {
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
        pumpEvents();
    }
    // The rating ticked in the window for men or women: 10, 20, 30; 0 for none.
    static int ocena(framework::TfrmPomiar& w, bool Kobiety = false) {
        const auto k = Kobiety ? std::array{w.rbOcenaKbtMale, w.rbOcenaKbtSrednie, w.rbOcenaKbtDuze}
                               : std::array{w.rbOcenaMzczMale, w.rbOcenaMzczSrednie, w.rbOcenaMzczDuze};
        for (int i = 0; i < 3; ++i)
            if (k[size_t(i)]->isChecked()) return 10 * (i + 1);
        return 0;
    }
    // OK pressed: the window closes with OK and the session is stored.
    static void zatwierdz(framework::TfrmPomiar& w) {
        w.bOK->click();
        ASSERT_EQ(w.result(), core::mrOk);
        w.Zakoncz(w.result());
    }
};

} // namespace kelm::test
