// Times the play-progress panel and a vertical scene: a repaint of four channels of 10,000
// records each at zoom 1 and 100, SetChannelInfo of 10,000 records, drag moves per second
// (with the repaint each one asks for) and a scene redraw per marker move. Prints the figures.
#include "ui/media/CVXQTPlayProgressPanel.h"
#include "ui/media/CVXQTVerticalScene.h"
#include "ui/media/VXQtPlayProgressPanel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsView>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include <cstdio>
#include <memory>

namespace {

const int kRecords = qEnvironmentVariableIsSet("KW_BENCH_RECORDS") ? qEnvironmentVariableIntValue("KW_BENCH_RECORDS") : 10000;
const int kDay = PlayProgressModel::DayStart({2017, 3, 1});

PlayProgressChannelInfo Channel(int number)
{
    PlayProgressChannelInfo info;
    info.nChannel = number;
    info.strName = L"Camera " + std::to_wstring(number);
    const double step = 86400.0 / kRecords;
    for (int i = 0; i < kRecords; ++i) {
        const int start = kDay + static_cast<int>(i * step);
        info.vecRecords.push_back({1 << (1 + i % 3), start, start + static_cast<int>(step * 0.6) + 1, 0});
    }
    return info;
}

std::unique_ptr<CVXQTPlayProgressPanel> MakePanel()
{
    auto panel = std::make_unique<CVXQTPlayProgressPanel>(nullptr);
    panel->Create(0, 0, 0, RECT{0, 0, 1280, 172}, nullptr, 1);
    PlayProgressLayout layout;
    layout.strItem[0] = L"130,0,1120,130";
    layout.strItem[1] = L"0,24,1250,106";
    layout.strItem[2] = L"110,4,14,14";
    layout.strItem[3] = L"1256,4,14,14";
    layout.strItem[4] = L"0,0,1280,132";
    layout.strItem[13] = L"1000,153,150,16";
    panel->SetLayout(layout, 0);
    panel->SetRecordTypeFilter(14);
    panel->show();
    return panel;
}

void Report(const char* what, double value, const char* unit)
{
    std::printf("%-52s %10.3f %s\n", what, value, unit);
}

double RepaintMs(VXQtPlayProgressPanel* line, int rounds)
{
    QImage image(line->size(), QImage::Format_ARGB32_Premultiplied);
    line->render(&image); // warm up
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < rounds; ++i)
        line->render(&image);
    return timer.nsecsElapsed() / 1e6 / rounds;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    std::printf("records per channel: %d\n", kRecords);

    auto panel = MakePanel();
    const PlayProgressChannelInfo info = Channel(1);
    QElapsedTimer timer;
    const int setRounds = 20;
    timer.start();
    for (int i = 0; i < setRounds; ++i) {
        PlayProgressChannelInfo copy = info;
        copy.nChannel = 1 + i % 4;
        panel->SetChannelInfo(copy);
    }
    Report("SetChannelInfo of one channel", timer.nsecsElapsed() / 1e6 / setRounds, "ms");
    for (int c = 1; c <= 4; ++c)
        panel->SetPosition(c, kDay + 12 * 3600 + c * 600);

    Report("repaint, 4 channels, zoom 1", RepaintMs(panel->TimeLine(), 20), "ms");
    panel->SetHighlightChannel(2);
    panel->SetZoom(100);
    Report("repaint, 4 channels, zoom 100", RepaintMs(panel->TimeLine(), 50), "ms");
    panel->SetZoom(1);

    VXQtPlayProgressPanel* line = panel->TimeLine();
    const int y = 24 + 13;
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(300, y), line->mapToGlobal(QPointF(300, y)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(line, &press);
    const int moves = 400;
    timer.start();
    for (int i = 0; i < moves; ++i) {
        const QPointF at(200 + (i * 7) % 1000, y);
        QMouseEvent move(QEvent::MouseMove, at, line->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(line, &move);
        QApplication::processEvents(); // the repaint the move asked for
    }
    Report("drag moves with their repaint", moves / (timer.nsecsElapsed() / 1e9), "moves/s");
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(300, 150), line->mapToGlobal(QPointF(300, 150)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(line, &release);

    CVXQTVerticalScene scene(nullptr);
    scene.Create(L"scene", 0x10000000u, RECT{0, 0, 699, 449}, nullptr, 1);
    ImageVericalStyle style;
    scene.SetSkin(&style);
    QApplication::processEvents();
    const int sceneMoves = 500;
    timer.start();
    for (int i = 0; i < sceneMoves; ++i) {
        scene.OnSliderMoved(2, 200 + i % 100);
        scene.View()->viewport()->repaint();
    }
    Report("vertical scene redraw and repaint per marker move", timer.nsecsElapsed() / 1e3 / sceneMoves, "us");
    return 0;
}
