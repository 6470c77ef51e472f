#pragma once
// The shared small windows of the program (message, report wait, progress, calculation report):
// their start-up registration and the one instance of each that the whole program uses.

class QWidget;

namespace kelm::core {

class TfrmMessage;
class TfrmStatRep;
class TfrmProgres;
class TMemForm;

// Registers TfrmProgres, TfrmMessage, TMemForm (group 1) and TfrmStatRep (group 5) with the
// start-up window registry.
void registerSmallWindows();

// The instance created at start-up; when start-up has not created one (tests, tools) one is
// created on first use and kept until resetSmallWindows().
TfrmMessage* frmMessage();
TfrmStatRep* frmStatRep();
TfrmProgres* frmProgres();
TMemForm* MemForm();
// Destroys the instances created on first use (tests).
void resetSmallWindows();

// Moves a top-level window to the centre of its screen.
void centrujNaEkranie(QWidget* Window);

} // namespace kelm::core
