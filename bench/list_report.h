#pragma once
// The list report of the report benchmarks: a page header, column heads, one detail row per
// workstation (Lp., name, code, multiple, measurement date, a rule), and "Strona n / m" in the
// page footer: 50 rows a page. Its rows come from any data source with the fields LP, NAZWA, KOD,
// KROTNOSC and DATAPOM.

#include "platform/report/report.h"

#include <QDateTime>

namespace kelm::bench {

struct ListReport {
    report::Report r;

    explicit ListReport(report::DataSource* rows) {
        using namespace report;
        r.setDataSource(rows);
        r.setPrintDate(QDateTime(QDate(2024, 5, 6), QTime(10, 0)));
        Band* header = r.addBand(BandType::PageHeader, QStringLiteral("PageHeader"), 30);
        header->addLabel(QStringLiteral("lTytul"), 0, 4, 500, 20, QStringLiteral("ZESTAWIENIE STANOWISK"))
            ->setFont(reportFont(QStringLiteral("Arial"), 12, true));
        header->addSystemData(QStringLiteral("sData"), SystemData::Kind::Date, 600, 4, 115, 16);
        Band* columns = r.addBand(BandType::ColumnHeader, QStringLiteral("ColumnHeader"), 20);
        const char* heads[] = {"Lp.", "Stanowisko", "Kod", "Krotność", "Data pomiaru"};
        const double xs[] = {0, 50, 420, 500, 600};
        for (int i = 0; i < 5; ++i) {
            auto* l = columns->addLabel(QStringLiteral("h%1").arg(i), xs[i], 2, 100, 16,
                                        QString::fromUtf8(heads[i]));
            l->setBold(true);
            l->frame().setAll(true);
        }
        // 50 rows fill the 972.9 pixels between the column header and the footer.
        Band* detail = r.addBand(BandType::Detail, QStringLiteral("Detail"), 19.45);
        detail->addField(QStringLiteral("eLp"), QStringLiteral("LP"), 0, 1, 45, 16)
            ->setAlignment(Qt::AlignRight);
        detail->addField(QStringLiteral("eNazwa"), QStringLiteral("NAZWA"), 50, 1, 365, 16);
        detail->addField(QStringLiteral("eKod"), QStringLiteral("KOD"), 420, 1, 75, 16);
        auto* k = detail->addField(QStringLiteral("eKrotn"), QStringLiteral("KROTNOSC"), 500, 1, 90, 16);
        k->setDisplayFormat(QStringLiteral("0.##"));
        k->setAlignment(Qt::AlignRight);
        detail->addField(QStringLiteral("eData"), QStringLiteral("DATAPOM"), 600, 1, 115, 16);
        detail->addShape(QStringLiteral("sLinia"), Shape::Kind::HorLine, 0, 18, 715, 1)->setPen(Qt::gray);
        Band* footer = r.addBand(BandType::PageFooter, QStringLiteral("PageFooter"), 24);
        Label* str = footer->addLabel(QStringLiteral("qrlStr"), 600, 4, 115, 16);
        str->setAlignment(Qt::AlignRight);
        footer->onBeforePrint = [this, str](Band&, bool&) {
            str->setCaption(QStringLiteral("Strona %1 / %2").arg(r.pageNumber()).arg(r.pageCount()));
        };
    }
};

} // namespace kelm::bench
