// A temporary skin folder with solid-colour images, set as the framework's skin prefix while
// it lives (the previous prefix comes back afterwards).
#pragma once

#include "ui/VXFramework.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QTemporaryDir>

class TestSkinDir {
public:
    TestSkinDir() : m_previous(GetVXSkinPath())
    {
        SetVXSkinPath((m_dir.path() + QLatin1Char('/')).toStdWString().c_str());
    }
    ~TestSkinDir() { SetVXSkinPath(m_previous.toStdWString().c_str()); }

    // Writes name as a w x h image of one colour; returns the name for a skin record.
    std::wstring Image(const QString& name, int w, int h, const QColor& colour) const
    {
        QImage image(w, h, QImage::Format_ARGB32);
        image.fill(colour);
        image.save(m_dir.path() + QLatin1Char('/') + name);
        return name.toStdWString();
    }

private:
    QTemporaryDir m_dir;
    QString m_previous;
};
