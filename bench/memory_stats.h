#pragma once
// Memory of the benchmark process, from /proc/self (Linux): resident now, peak since start or
// since the last reset.

#include <QByteArray>
#include <QFile>
#include <malloc.h>

namespace kelm::bench {

// A field of /proc/self/status in MiB ("VmRSS", "VmHWM"); 0 when it cannot be read.
inline double processMemoryMiB(const char* field) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

// Heap in use now (what the allocator has handed out and not got back).
inline double heapMiB() {
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
}

inline double residentMiB() {
    return processMemoryMiB("VmRSS");
}

inline double peakMiB() {
    return processMemoryMiB("VmHWM");
}

// Starts a new peak at the current resident size, after giving the memory freed so far back to
// the system (so that a run is not fed from what earlier runs left behind); false when the
// system does not allow it.
inline bool resetPeak() {
    malloc_trim(0);
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}

} // namespace kelm::bench
