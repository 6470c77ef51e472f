#pragma once
// Ending the program on a signal: SIGTERM (shutdown, logout, kill), SIGINT (Ctrl+C in a
// terminal) and SIGHUP (the terminal or the session went away).
//
// The signal itself only writes its number into a pipe; the handler runs later on the main
// thread, from the event loop, the nested loops of modal windows and message boxes included. So
// the handler may use the database, Qt and everything else, as any slot may.

#include <chrono>
#include <functional>

namespace kelm::sys {

using TerminationHandler = std::function<void(int Signal)>;

// Installs the handler (replacing an earlier one) and the signal actions. Call on the main thread
// once a Qt application object exists.
//
// With a Limit, the end is bounded: from the first signal on, a watcher thread ends the process
// (exit code 0) once Limit has passed, whatever the main thread is doing by then - waiting for a
// database server that does not answer, in the handler or before the event loop could run it.
void onTerminationSignal(TerminationHandler Handler, std::chrono::milliseconds Limit = {});

// A long step that runs no event loop (a chain of database statements) calls this between its
// parts: a signal that came meanwhile runs the handler now, on this thread. Nothing otherwise.
void handlePendingTermination();

// True when a signal came whose handler has not run yet.
bool terminationPending();

// Puts the program's signal actions back in place, after a library has installed its own (the
// database client does, when it is first used). Nothing before onTerminationSignal().
void reinstallTerminationSignals();

// True when the signal actions in force are the program's own.
bool terminationSignalsInstalled();

} // namespace kelm::sys
