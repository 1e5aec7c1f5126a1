// Times the image panel with 1,000 thumbnails: adding them, and painting the strip at its
// start, in its middle and at its end.
#include "ui/VXFactory.h"
#include "ui/media/CVXQTImagePanel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QScrollBar>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    QImage thumb(160, 120, QImage::Format_RGB32);
    thumb.fill(QColor(70, 130, 180));
    const QString path = dir.filePath("thumb.png");
    thumb.save(path);

    std::unique_ptr<CVXQTImagePanel> p(dynamic_cast<CVXQTImagePanel*>(CreateVXImagePanel(nullptr)));
    p->Create(L"", RECT{0, 0, 1920, 120}, nullptr, 0);
    UIImagePanelStyle style;
    style.strItem[12] = L"FFFFFF";
    style.nThumbHeight = 72;
    style.nThumbWidth = 96;
    style.nMargin = 3;
    style.nTopOffset = 8;
    style.nSpacing = 3;
    p->SetSkin(&style);
    p->show();
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();

    const int items = 1000;
    const std::wstring wpath = path.toStdWString();
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < items; ++i) {
        const std::wstring name = L"Snap_" + std::to_wstring(i);
        p->AddItem(wpath.c_str(), name.c_str(), L"JPEG", L"10:00:00", L"10:00:30");
    }
    std::printf("%-44s %9.3f ms\n", "add 1,000 thumbnails", t.nsecsElapsed() / 1e6);

    QScrollBar* bar = p->ScrollBar();
    const int rounds = 50;
    for (const auto& [label, value] : {std::pair<const char*, int>{"paint 1,000 thumbnails, strip start", 0},
                                       {"paint 1,000 thumbnails, strip middle", bar->maximum() / 2},
                                       {"paint 1,000 thumbnails, strip end", bar->maximum()}}) {
        bar->setValue(value);
        t.restart();
        for (int r = 0; r < rounds; ++r)
            p->repaint();
        std::printf("%-44s %9.3f ms per paint\n", label, t.nsecsElapsed() / 1e6 / rounds);
    }
    return 0;
}
