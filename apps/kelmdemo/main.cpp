// kelmdemo: completes the measurements of a demo enterprise made by "kelmdb create --demo" as the
// program makes them. The database tool writes each measurement's general row only, which the
// program takes for most factors (their card row is written when the session is saved). The
// chemical agents, the dusts and the lighting cards cannot do without theirs: a chemical or dust
// measurement without its row has no limit values (its card cannot be opened or has no fractions
// to measure), a lighting card of the room method without a room type takes no readings. Here
// those measurements (and those of the families below whose card row holds the card version, for
// the filled cards) get their card row from their factor's kind, just as a new session gets it
// (the agents and dusts take the limit values in force on the session's date), and the lighting
// cards of the room method the room type a user would choose.
// The measurements of each workstation's newest session whose family has a card get a filled
// card (demo_cards.h): activities, readings, samples or criteria typed into the program's card
// editor, which computes the card as it does for a user, so a new user sees filled cards and
// their printouts at once.
//
//   kelmdemo PLIK [--user NAME]

#include "apps/kelmdemo/demo_cards.h"
#include "apps/kelmryz/program_parts.h"
#include "core/access_rights.h"
#include "core/database_connection.h"
#include "core/main_data.h"
#include "framework/factor_kind.h"
#include "framework/family_registry.h"
#include "framework/measurement.h"
#include "framework/session.h"
#include "framework/workstation.h"
#include "platform/db/database.h"
#include "platform/db/db_error.h"
#include "platform/db/index_statistics.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/ui/prompter.h"

#include <QApplication>
#include <QFileInfo>
#include <cstdio>
#include <exception>

using namespace Qt::StringLiterals;
using namespace kelm;

namespace {

void out(FILE* f, const QString& text) {
    const QByteArray b = text.toUtf8();
    std::fwrite(b.constData(), 1, size_t(b.size()), f);
    std::fflush(f);
}

// The room (zone, task) type of the lighting cards of the room method by the workstation's kind
// of work: offices and laboratories write and read, designers draw, the others work in a hall.
struct RodzajWnetrza {
    int id;
    QString nazwa;
    double natezenie;
};
RodzajWnetrza rodzajWnetrza(const QString& stanowisko) {
    if (stanowisko.startsWith(u"Konstruktor"_s)) return {13, u"Rysunek techniczny"_s, 750};
    if (stanowisko.startsWith(u"Pracownik biurowy"_s) || stanowisko.startsWith(u"Laborant"_s))
        return {11, u"Pisanie, czytanie, przetwarzanie danych"_s, 500};
    return {31, u"Obróbka i montaż zgrubny"_s, 300};
}

// The card tables completed here (chemical agents, dusts, lighting of the room method, harmful
// noise), and those of the filled cards whose row holds the card version (onerous noise,
// vibration, ultraviolet, infrared, physical effort): a card row the editor made without it
// would be read again as another version's card, with none of the filled rows.
const QStringList kKarty{u"PCZCHEM"_s,  u"PPYLY"_s,    u"POSWNATZ"_s, u"POSWROWN"_s, u"PHALF"_s,   u"PHALU"_s,
                         u"PDRGKONC"_s, u"PDRGOGLN"_s, u"PPRMNADF"_s, u"PPRMPODC"_s, u"PWYSFIZ"_s};

int uzupelnij(db::Database& baza) {
    int karty = 0;
    db::Transaction tr(baza);
    QList<std::pair<int, QString>> stanowiska;
    {
        db::Query q(tr, u"SELECT DISTINCT s.IDStan, o.SkrotNazwa FROM OSesPom s JOIN OStrukt o ON o.Id = s.IDStan "
                        u"ORDER BY 1"_s);
        q.exec();
        while (q.next()) stanowiska.append({q.value(0).toInt(), q.value(1).toString()});
    }
    for (const auto& [idStan, nazwa] : stanowiska) {
        framework::TStanowisko st(idStan, nazwa, QString(), u"N"_s, 0, QString(), -1, 0);
        for (int i = 0; i < st.DajSesje(tr).count(); ++i) {
            framework::TSesjaPom* s = st.DajSesje(tr).object(i);
            for (const auto& p : s->DajListePom(tr)) {
                framework::TGenCzynnik* rodzaj = p->DajCzynnik();
                const QString tabela = rodzaj ? rodzaj->DajNazweTabPom() : QString();
                if (!kKarty.contains(tabela.toUpper()) || !p->SpecCzynnik) continue;
                db::Query jest(tr, u"SELECT COUNT(*) FROM "_s + tabela + u" WHERE ID = :Id"_s);
                jest.bind(u"Id"_s, p->Id).exec();
                if (jest.next() && jest.value(0).toInt() > 0) continue;
                // The measurement as a new session makes it, stored under the general row's id.
                std::unique_ptr<framework::TGenPomCzynnika> nowy = rodzaj->UtworzWynPomDlaCzynn(s, *p->SpecCzynnik);
                nowy->Id = p->Id;
                rodzaj->DBUpdatePomDlaSesji(*nowy, tr);
                ++karty;
            }
        }
        // The room type chosen on each lighting card of the room method (version 2) that has none.
        const RodzajWnetrza r = rodzajWnetrza(nazwa);
        for (const auto& [karta, pokoje] : {std::pair{u"POswNatz"_s, u"POSWNP_01"_s}, {u"POswRown"_s, u"POSWRP_01"_s}}) {
            db::Query q(tr, u"INSERT INTO "_s + pokoje + u" (ID, IDPOM, IDDNDSOSW1, NAZWA, WARTDOPNAT) "_s
                            u"SELECT k.ID, 1, :Rodz, :Nazwa, :Natz FROM "_s + karta + u" k "_s
                            u"JOIN PCzynSes p ON p.ID = k.ID JOIN OSesPom s ON s.ID = p.IDSesjaPom "_s
                            u"WHERE s.IDStan = :Stan AND k.Wersja = 2 AND NOT EXISTS "_s
                            u"(SELECT 1 FROM "_s + pokoje + u" r WHERE r.ID = k.ID)"_s);
            q.bind(u"Rodz"_s, r.id).bind(u"Nazwa"_s, r.nazwa).bind(u"Natz"_s, r.natezenie).bind(u"Stan"_s, idStan);
            q.exec();
        }
    }
    tr.commit();
    return karty;
}

// Whatever the card editor would ask goes to the standard error output, answered as by a user
// who goes on; nothing waits for a screen.
class Odpowiedzi : public ui::Prompter {
public:
    ui::Reply ask(const ui::Prompt& p) override {
        out(stderr, u"kelmdemo: "_s + p.caption + u" "_s + p.text + u"\n"_s);
        ui::Reply r;
        r.answer = p.kind == ui::PromptKind::YesNo || p.kind == ui::PromptKind::YesNoCancel ? ui::Answer::Yes
                                                                                           : ui::Answer::Ok;
        return r;
    }
};

} // namespace

int main(int argc, char** argv) {
    // The kinds may build their entry panels: no screen is needed for that.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    QString uzytkownik = u"dorw"_s;
    if (args.isEmpty() || (args.size() != 1 && !(args.size() == 3 && args.at(1) == u"--user"_s))) {
        out(stderr, u"Użycie: kelmdemo PLIK [--user UŻYTKOWNIK]\n"_s);
        return 2;
    }
    if (args.size() == 3) uzytkownik = args.at(2);
    framework::FamilyRegistry rodziny;
    app::registerProgramParts(rodziny);
    ui::setPrompter(std::make_unique<Odpowiedzi>());
    // The tool writes as the administrator would, with every right.
    core::TPrawaDostepu::Wartosci prawa;
    prawa.fill(2);
    core::ustawZalogowanegoUzytkownika(
        {0, u"kelmdemo"_s, u"kelmdemo"_s, std::make_shared<core::TPrawaDostepu>(prawa)});
    try {
        const QString plik = QFileInfo(args.at(0)).absoluteFilePath();
        core::setDatabaseForTests(db::Database::open(plik, uzytkownik));
        // The card editors' own attachment.
        core::setMainData(std::make_unique<core::TMainData>(db::Database::open(plik, uzytkownik)));
        const int karty = uzupelnij(core::DajBazeDanych());
        const int wypelnione = demo::wypelnijKarty(core::DajBazeDanych(), [](const QString& t) {
            out(stderr, u"kelmdemo: "_s + t + u"\n"_s);
        });
        db::recomputeIndexStatistics(core::DajBazeDanych());
        core::setMainData(nullptr);
        core::resetDatabase();
        out(stdout, u"kelmdemo: karty pomiarów uzupełnione: "_s + QString::number(karty) +
                        u", wypełnione karty: "_s + QString::number(wypelnione) + u"\n"_s);
        return 0;
    } catch (const db::DbError& e) {
        out(stderr, u"kelmdemo: "_s + e.message() + u"\n"_s);
    } catch (const std::exception& e) {
        out(stderr, u"kelmdemo: "_s + QString::fromUtf8(e.what()) + u"\n"_s);
    }
    return 1;
}
