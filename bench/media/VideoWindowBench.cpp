// Times the video window and its layout model: an 8 x 8 window through the ten presets and a
// resize to 1920 x 1080; 1080p RGB32 frames rendered into 16 and into 64 panes (frames per
// second, painted); rebuilding the panes and following the mouse in edit mode on 255 x 255.
#include "ui/VXFactory.h"
#include "ui/media/CQTVideoWindowLayout.h"
#include "ui/media/CVXQTVideoWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

void Settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

std::unique_ptr<CVXQTVideoWindow> MakeWindow(int mode, int rows, int cols, int width, int height)
{
    std::unique_ptr<CVXQTVideoWindow> w(dynamic_cast<CVXQTVideoWindow*>(CreateVXVideoWindow(mode, nullptr, rows, cols)));
    w->Create(L"bench", RECT{0, 0, width - 1, height - 1}, nullptr, 1);
    w->show();
    Settle();
    return w;
}

QByteArray GridText(int n)
{
    QString text;
    CQTVideoWindowLayout(n, n, 400, 300).ToText(text);
    return text.toUtf8();
}

void PresetsAndResize()
{
    auto w = MakeWindow(0, 8, 8, 640, 480);
    QElapsedTimer t;
    const int rounds = 20;
    t.start();
    for (int r = 0; r < rounds; ++r) {
        for (int p = 0; p < 10; ++p) {
            w->SetDefaultLayout(static_cast<DEFAULT_LAYOUT>(p));
            w->repaint();
        }
    }
    std::printf("%-52s %9.3f ms per preset\n", "8x8 window, ten presets (set and paint)", t.nsecsElapsed() / 1e6 / (rounds * 10));
    w->SetDefaultLayout(DEFAULT_LAYOUT_36);
    Settle();
    t.restart();
    w->MoveWindow(0, 0, 1920, 1080);
    w->repaint();
    std::printf("%-52s %9.3f ms\n", "8x8 window, 36 panes, resize to 1920x1080", t.nsecsElapsed() / 1e6);
}

void Frames(int grid, const char* label)
{
    auto w = MakeWindow(0, grid, grid, 1920, 1080);
    const QByteArray text = GridText(grid);
    w->SetLayout(text.constData());
    const int panes = grid * grid;
    for (int id = 0; id < panes; ++id)
        w->SetSubWinVideo(id, 1);
    std::vector<QImage> frames;
    for (int i = 0; i < 2; ++i) {
        QImage f(1920, 1080, QImage::Format_RGB32);
        f.fill(i ? QColor(30, 90, 160) : QColor(160, 90, 30));
        frames.push_back(f);
    }
    Settle();
    const int rounds = 20;
    QElapsedTimer t;
    t.start();
    for (int r = 0; r < rounds; ++r) {
        QImage& f = frames[r % 2];
        for (int id = 0; id < panes; ++id)
            w->RenderSubWin(id, f.bits(), RENDER_DATA_RGB32_DRAW, f.width(), f.height());
        w->repaint();
    }
    const double seconds = t.nsecsElapsed() / 1e9;
    std::printf("%-52s %9.1f frames/s (%.1f per pane)\n", label, rounds * panes / seconds, rounds / seconds);
}

QString AllHidden()
{
    CQTVideoWindowLayout l(255, 255, 2550, 2550);
    QString text;
    l.ToText(text);
    QStringList fields = text.split('/');
    QStringList segments = fields[4].split('-');
    for (QString& s : segments) {
        QStringList n = s.split(':');
        n[1] = "0";
        s = n.join(':');
    }
    fields[4] = segments.join('-');
    fields[5].clear();
    return fields.join('/');
}

void Grid255()
{
    CQTVideoWindowLayout l(255, 255, 2550, 2550);
    QElapsedTimer t;
    const int rebuilds = 20;
    t.start();
    for (int i = 0; i < rebuilds; ++i)
        l.RebuildPanes();
    std::printf("%-52s %9.3f ms\n", "255x255 RebuildPanes", t.nsecsElapsed() / 1e6 / rebuilds);

    // A mouse path across the grid, one HighlightAt per move.
    const int moves = 500;
    t.restart();
    int hits = 0;
    for (int i = 0; i < moves; ++i)
        hits += l.HighlightAt(QPoint(5 + i * 5, 9 + i * 5));
    std::printf("%-52s %9.3f ms per move (%d on a segment)\n", "255x255 HighlightAt, all shown", t.nsecsElapsed() / 1e6 / moves, hits);

    CQTVideoWindowLayout merged(1, 1, 2550, 2550);
    if (!merged.ParseText(AllHidden())) {
        std::printf("255x255 all-hidden text refused\n");
        return;
    }
    merged.RebuildPanes();
    t.restart();
    size_t chain = 0;
    for (int i = 0; i < moves; ++i) {
        merged.HighlightAt(QPoint(1270 + (i % 9), 5 + i * 5));
        chain += merged.Highlights().size();
    }
    std::printf("%-52s %9.3f ms per move (%.0f segments lit)\n", "255x255 HighlightAt, one pane (a 255-long line)",
                t.nsecsElapsed() / 1e6 / moves, double(chain) / moves);
    t.restart();
    const int toggled = merged.ToggleHighlighted();
    std::printf("%-52s %9.3f ms (result %d, %d panes)\n", "255x255 ToggleHighlighted of that line", t.nsecsElapsed() / 1e6,
                toggled, merged.PaneCount());
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    PresetsAndResize();
    Frames(4, "1080p frames into 16 panes (render and paint)");
    Frames(8, "1080p frames into 64 panes (render and paint)");
    Grid255();
    return 0;
}
