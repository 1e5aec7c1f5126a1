// Windows icon files with 32-bit bitmap entries.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QVector>

QByteArray IcoData(const QVector<QImage>& images);
