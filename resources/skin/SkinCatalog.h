// Every skin image the programs name, with the size that fits every rectangle
// cut from it and the function that draws it.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

struct SkinImage {
    QString name;
    QSize size;
    std::function<QImage()> draw;
};

std::vector<SkinImage> SkinCatalog();

// Encoded files that Qt does not write itself.
struct SkinFile {
    QString name;
    QSize size;
    std::function<QByteArray()> encode;
    int frames;  // > 1 for animations
};

std::vector<SkinFile> SkinFiles();
