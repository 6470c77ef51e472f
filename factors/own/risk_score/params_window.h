#pragma once
// The Risk Score parameter window as the rest of the family reaches it.

class QWidget;

namespace kelm::own {

// Opens the window, not modally, in view mode on the version (the assessment tab's "Pomoc").
void PokazParametryRiskScore(int Wersja, QWidget* Rodzic);
// Closes the window when it is showing.
void ZamknijParametryRiskScore();
// Whether the window is showing.
bool ParametryRiskScoreWidoczne();

} // namespace kelm::own
