#pragma once
// What the start-up and report benchmarks share: a prompter that prints instead of asking (a
// benchmark run has no one to answer dialogs) and the program folder of a generated enterprise.

#include "apps/kelmryz/program_parts.h"
#include "core/access_rights.h"
#include "core/program_state.h"
#include "core/startup.h"
#include "db/database_builder.h"
#include "framework/family_registry.h"
#include "platform/db/database.h"
#include "platform/ui/prompter.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace kelm::bench {

class PrintingPrompter : public ui::Prompter {
public:
    ui::Reply ask(const ui::Prompt& p) override {
        std::fprintf(stderr, "%s\n", p.text.toUtf8().constData());
        return {};
    }
};

inline void writeFile(const QString& path, const QString& text) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    f.write(text.toUtf8());
}

// A measured process that starts the program as kelmryz does: its parts registered, the printing
// prompter, the folder's configuration, the login replaced by a user with every right.
inline void prepareProgramProcess(const QString& folder, kelm::framework::FamilyRegistry& families) {
    using namespace Qt::StringLiterals;
    kelm::ui::setPrompter(std::make_unique<PrintingPrompter>());
    kelm::app::registerProgramParts(families);
    kelm::core::programState().ProgramFolder = folder;
    kelm::core::setLoginStep([] {
        kelm::core::TPrawaDostepu::Wartosci w;
        w.fill(2);
        kelm::core::ustawZalogowanegoUzytkownika(
            {1, u"admin"_s, u"admin"_s, std::make_shared<kelm::core::TPrawaDostepu>(w)});
        return true;
    });
}

// The program folder of a generated enterprise of the size under root: the database (its index
// statistics fresh; with the prevention records and noise card rows the reports read), its alias
// file and dorw.ini; made once and kept (it takes minutes).
inline QString programFolder(const QString& root, int workstations) {
    using namespace Qt::StringLiterals;
    const QString folder = root + u"/ws"_s + QString::number(workstations);
    if (QFile::exists(folder + u"/kelm.fdb"_s)) return folder;
    QDir().mkpath(folder);
    kelm::dbsetup::CreateOptions o;
    o.path = folder + u"/kelm.fdb"_s;
    o.workstations = workstations;
    o.reportRecords = true;
    o.testPasswords = true;
    kelm::dbsetup::createDatabase(o);
    {
        // Nobody to answer the employment-change notice: no workstation is marked.
        auto db = kelm::db::Database::open(o.path, u"dorw"_s);
        db->exec(u"UPDATE OStanow SET ZmStrZatr = 0 WHERE ZmStrZatr <> 0"_s);
    }
    writeFile(folder + u"/aliases.ini"_s, u"[Kelm]\nDatabase="_s + o.path + u"\nUser=dorw\n"_s);
    writeFile(folder + u"/dorw.ini"_s, u"[Database]\r\nAliasName=Kelm\r\n"_s);
    return folder;
}

} // namespace kelm::bench
