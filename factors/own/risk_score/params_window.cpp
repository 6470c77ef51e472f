#include "factors/own/risk_score/params_window.h"

#include <QPointer>
#include <QWidget>

namespace kelm::own {

namespace {
QPointer<QWidget>& okno() {
    static QPointer<QWidget> o;
    return o;
}
} // namespace

void PokazParametryRiskScore(int, QWidget*) {}

void ZamknijParametryRiskScore() {
    if (okno() && okno()->isVisible()) okno()->close();
}

bool ParametryRiskScoreWidoczne() {
    return okno() && okno()->isVisible();
}

} // namespace kelm::own
