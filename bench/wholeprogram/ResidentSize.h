// This process's resident size, from /proc/self/status, for the whole-program benchmarks.
#pragma once

#include <QByteArray>
#include <QFile>

#include <cstring>

// The kB figure of one /proc/self/status line ("VmHWM:", "VmRSS:"); -1 when it cannot be read.
inline long StatusKB(const char* key)
{
    QFile f("/proc/self/status");
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(static_cast<int>(std::strlen(key))).trimmed().split(' ').value(0).toLong();
    return -1;
}

inline double PeakMB() { return StatusKB("VmHWM:") / 1024.0; }
inline double NowMB() { return StatusKB("VmRSS:") / 1024.0; }
