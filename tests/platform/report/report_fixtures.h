/*
 * Builds a grouped master-detail report from tables held in memory, ready to be prepared and
 * inspected. StaffReport fills the tables, lays out the bands and notes in which pass the report
 * starts, while LinkedSource narrows the task table to the current employee for the sub-detail
 * band. The constructor only describes the report; preparing it is left to the test. The report,
 * the linked source and the callbacks point into the StaffReport object itself, so it has to stay
 * at one address while in use.
 */
#pragma once
// Reports shared by the report engine's tests.

#include "platform/report/report.h"

#include <QDateTime>

namespace kelm::report::testing {

// The rows of a detail table that belong to the current row of a master table
// (what a master–detail link of the data layer does).
class LinkedSource : public DataSource {
public:
    // Keeps plain pointers and owns neither source, so both must outlive it. Nothing is positioned
    // here: until first() is called, the current row need not belong to the master row.
    LinkedSource(TableDataSource* rows, QString key, DataSource* master, QString masterKey)
        : rows_(rows), key_(std::move(key)), master_(master), masterKey_(std::move(masterKey)) {}
    // The master's key is read while skipping, so first() has to be called again whenever the
    // master has moved to another row.
    void first() override {
        rows_->first();
        skip();
    }
    void next() override {
        rows_->next();
        skip();
    }
    // True when no further row matches, because skip() runs on to the end of the table in that
    // case.
    bool eof() const override { return rows_->eof(); }
    QVariant value(const QString& field) const override { return rows_->value(field); }

private:
    // Moves on to the next row whose key equals the master's, staying put if the current one does.
    // For employee 2 it passes the two rows of employee 1 and stops at "Zadanie 2-a"; after
    // "Zadanie 2-b" it passes the other 76 rows to the end. The end is tested first, so no value
    // is read past the last row.
    void skip() {
        while (!rows_->eof() && rows_->value(key_) != master_->value(masterKey_))
            rows_->next();
    }
    TableDataSource* rows_;
    QString key_;
    DataSource* master_;
    QString masterKey_;
};

// A report over 40 employees in 4 departments, each employee with 2 tasks: title,
// page header, column header, group header and footer per department, detail, a
// sub-detail of tasks, summary and a page footer "Strona n / m". Three A4 pages.
struct StaffReport {
    Report r;
    TableDataSource staff{{QStringLiteral("ID"), QStringLiteral("DZIAL"), QStringLiteral("NAZWISKO"),
                           QStringLiteral("STAWKA")}};
    TableDataSource allTasks{{QStringLiteral("IDPRAC"), QStringLiteral("OPIS")}};
    // Takes the addresses of both tables, which are declared above it and therefore already
    // constructed.
    LinkedSource tasks{&allTasks, QStringLiteral("IDPRAC"), &staff, QStringLiteral("ID")};
    Band *title, *header, *columns, *group, *groupFooter, *detail, *sub, *summary, *footer;
    int reportStarts = 0;
    std::vector<PreparePass> passes;

    StaffReport() {
        for (int i = 1; i <= 40; ++i) {
            const QString id = QString::number(i);
            // Integer division puts ten employees in each department: 1 to 10 give 1, 11 gives 10
            // / 10 + 1 = 2, 40 gives 4. The rows come out sorted by department, so the group value
            // changes just three times.
            staff.addRow({i, QStringLiteral("Dział %1").arg((i - 1) / 10 + 1),
                          QStringLiteral("Pracownik %1").arg(i), i * 10.5});
            // The key is stored as the same int as ID in the staff table, so LinkedSource compares
            // like with like.
            allTasks.addRow({i, QStringLiteral("Zadanie %1-a").arg(i)});
            allTasks.addRow({i, QStringLiteral("Zadanie %1-b").arg(i)});
        }
        r.setPrintDate(QDateTime(QDate(2024, 5, 6), QTime(10, 0)));
        r.setDataSource(&staff);
        // Runs at the start of the report and records the pass, so a test can check how often the
        // report was started and in what order the passes came.
        r.onBeforePrint = [this](Report& rep) {
            ++reportStarts;
            passes.push_back(rep.pass());
        };

        title = r.addBand(BandType::Title, QStringLiteral("Title"), 60);
        auto* t =
            title->addLabel(QStringLiteral("lTytul"), 0, 10, 718, 30, QStringLiteral("LISTA PRACOWNIKÓW"));
        t->setFont(reportFont(QStringLiteral("Arial"), 14, true));
        t->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

        header = r.addBand(BandType::PageHeader, QStringLiteral("PageHeader"), 30);
        header->addSystemData(QStringLiteral("qrDataWydr"), SystemData::Kind::Date, 0, 5, 200, 16)
            ->setPrefix(QStringLiteral("Wydrukowano : "));
        header->frame().bottom = true;

        columns = r.addBand(BandType::ColumnHeader, QStringLiteral("ColumnHeader"), 22);
        columns->addLabel(QStringLiteral("hNazwisko"), 0, 3, 300, 16, QStringLiteral("Nazwisko"));
        columns->addLabel(QStringLiteral("hStawka"), 500, 3, 100, 16, QStringLiteral("Stawka"))
            ->setAlignment(Qt::AlignRight);

        // The value that decides the grouping is read from the current staff row each time the
        // function is called.
        group = r.addGroupHeader(QStringLiteral("GroupHeader"), 24,
                                 [this] { return staff.value(QStringLiteral("DZIAL")); });
        auto* g = group->addField(QStringLiteral("eDzial"), QStringLiteral("DZIAL"), 0, 4, 300, 16);
        g->setBold(true);
        // The footer is tied to its header by this pointer, so the header has to be added first.
        groupFooter = r.addGroupFooter(QStringLiteral("GroupFooter"), group, 20);
        groupFooter->addLabel(QStringLiteral("lKoniecDzialu"), 0, 2, 300, 16,
                              QStringLiteral("koniec działu"));

        detail = r.addBand(BandType::Detail, QStringLiteral("Detail"), 20);
        detail->addField(QStringLiteral("eNazwisko"), QStringLiteral("NAZWISKO"), 0, 2, 300, 16);
        auto* s = detail->addField(QStringLiteral("eStawka"), QStringLiteral("STAWKA"), 500, 2, 100, 16);
        s->setDisplayFormat(QStringLiteral("0.00"));
        s->setAlignment(Qt::AlignRight);

        sub = r.addSubDetail(QStringLiteral("SubDetail"), 16);
        // The sub-detail reads the linked tasks instead of the staff table the report itself uses.
        sub->setDataSource(&tasks);
        sub->addField(QStringLiteral("eOpis"), QStringLiteral("OPIS"), 40, 0, 300, 16)
            ->setFont(reportFont(QStringLiteral("Courier New"), 8));

        summary = r.addBand(BandType::Summary, QStringLiteral("Summary"), 30);
        summary->addLabel(QStringLiteral("lRazem"), 0, 5, 300, 16, QStringLiteral("Razem: 40 pracowników"));

        footer = r.addBand(BandType::PageFooter, QStringLiteral("PageFooter"), 24);
        auto* str = footer->addLabel(QStringLiteral("qrlStr"), 600, 4, 115, 16);
        str->setAlignment(Qt::AlignRight);
        // The caption is set just before each footer is printed, since the page number differs
        // from page to page. On the second of three pages it reads "Strona 2 / 3".
        footer->onBeforePrint = [this, str](Band&, bool&) {
            str->setCaption(QStringLiteral("Strona %1 / %2").arg(r.pageNumber()).arg(r.pageCount()));
        };
    }
};

} // namespace kelm::report::testing
