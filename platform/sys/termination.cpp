#include "platform/sys/termination.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace kelm::sys {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The self-pipe: the signal action writes, the notifier on the main thread reads.
int g_pipe[2] = {-1, -1};

TerminationHandler& handler() {
    static TerminationHandler h;
    return h;
}

QSocketNotifier*& notifier() {
    static QSocketNotifier* n = nullptr;
    return n;
}

extern "C" void onSignal(int signal) {
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(signal);
    // Async-signal-safe; a full pipe only loses a repeated signal.
    [[maybe_unused]] const ssize_t n = ::write(g_pipe[1], &byte, 1);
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

void readSignals() {
    unsigned char byte = 0;
    while (::read(g_pipe[0], &byte, 1) == 1)
        if (handler()) handler()(int(byte));
}

} // namespace

void onTerminationSignal(TerminationHandler Handler) {
    handler() = std::move(Handler);
    if (g_pipe[0] < 0) {
        if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
        notifier() = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, QCoreApplication::instance());
        QObject::connect(notifier(), &QSocketNotifier::activated, notifier(), [] { readSignals(); });
    }
    installActions();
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
