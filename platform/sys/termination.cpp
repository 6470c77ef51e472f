/*
 * Carries a signal out of its restricted context into ordinary code through a pipe. onSignal
 * writes a byte, and readSignals, called by the notifier or by handlePendingTermination, takes it
 * out and calls the handler. A second pipe wakes a detached thread that can end the process by
 * itself. An open g_pipe marks the installation as done: before that the other public functions do
 * nothing or answer false.
 */
#include "platform/sys/termination.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <thread>
#include <unistd.h>

namespace kelm::sys {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The self-pipe: the signal action writes, the notifier on the main thread reads.
int g_pipe[2] = {-1, -1};

// The watcher's pipe: the signal action writes, the watcher thread waits for the first byte.
int g_deadline[2] = {-1, -1};

TerminationHandler& handler() {
    static TerminationHandler h;
    return h;
}

QSocketNotifier*& notifier() {
    static QSocketNotifier* n = nullptr;
    return n;
}

extern "C" void onSignal(int signal) {
    // The signal may land between a failed call and the reading of its errno, and write can change
    // it.
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(signal);
    // Async-signal-safe; a full pipe only loses a repeated signal.
    [[maybe_unused]] const ssize_t n = ::write(g_pipe[1], &byte, 1);
    if (g_deadline[1] >= 0) {
        [[maybe_unused]] const ssize_t d = ::write(g_deadline[1], &byte, 1);
    }
    errno = saved;
}

void installActions() {
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int s : kSignals)
        ::sigaction(s, &action, nullptr);
}

// Takes each byte out before calling the handler, so a nested call from inside the handler does
// not meet the same signal again. The non-blocking read fails on an empty pipe, which ends the
// loop.
void readSignals() {
    unsigned char byte = 0;
    while (::read(g_pipe[0], &byte, 1) == 1)
        if (handler()) handler()(int(byte));
}

void startWatcher(std::chrono::milliseconds Limit) {
    // The first positive Limit starts the one watcher; later calls leave it and its limit as they
    // are.
    if (g_deadline[0] >= 0 || Limit <= std::chrono::milliseconds::zero()) return;
    if (::pipe2(g_deadline, O_CLOEXEC) != 0) {
        g_deadline[0] = g_deadline[1] = -1;
        return;
    }
    // A full pipe must never block the signal action.
    ::fcntl(g_deadline[1], F_SETFL, ::fcntl(g_deadline[1], F_GETFL) | O_NONBLOCK);
    std::thread([fd = g_deadline[0], Limit] {
        unsigned char byte = 0;
        ssize_t n = 0;
        do n = ::read(fd, &byte, 1);
        while (n < 0 && errno == EINTR);
        if (n != 1) return;
        // The time runs from the first byte; later signals do not extend it.
        std::this_thread::sleep_for(Limit);
        static const char note[] = "kelm: the orderly end took too long (the database does not answer); "
                                   "ending now, the server frees what this program held\n";
        // write and _exit bypass stdio, destructors and exit handlers, which could wait for the
        // stuck main thread.
        [[maybe_unused]] const ssize_t w = ::write(STDERR_FILENO, note, sizeof note - 1);
        ::_exit(0);
    }).detach();
}

} // namespace

void onTerminationSignal(TerminationHandler Handler, std::chrono::milliseconds Limit) {
    handler() = std::move(Handler);
    startWatcher(Limit);
    if (g_pipe[0] < 0) {
        if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
        notifier() = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, QCoreApplication::instance());
        QObject::connect(notifier(), &QSocketNotifier::activated, notifier(), [] { readSignals(); });
    }
    // Last, because onSignal writes to g_pipe[1]; when the pipe cannot be made, the early return
    // leaves the signals with their former effect.
    installActions();
}

void handlePendingTermination() {
    if (g_pipe[0] >= 0) readSignals();
}

bool terminationPending() {
    if (g_pipe[0] < 0) return false;
    pollfd p{g_pipe[0], POLLIN, 0};
    // A zero timeout only looks: the byte stays in the pipe for readSignals.
    return ::poll(&p, 1, 0) == 1 && (p.revents & POLLIN) != 0;
}

void reinstallTerminationSignals() {
    if (g_pipe[0] >= 0) installActions();
}

bool terminationSignalsInstalled() {
    if (g_pipe[0] < 0) return false;
    for (int s : kSignals) {
        struct sigaction current {};
        if (::sigaction(s, nullptr, &current) != 0 || current.sa_handler != onSignal) return false;
    }
    return true;
}

} // namespace kelm::sys
