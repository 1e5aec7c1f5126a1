// A play-progress panel with a fixed layout and a sink that records its calls, for the panel's
// tests. Bar: x 100 .. 499, y 0 .. 99; rows from y 20, four of 20 pixels; day arrows left and
// right of the bar.
#pragma once

#include "ui/media/CVXQTPlayProgressPanel.h"
#include "ui/media/VXQtPlayProgressPanel.h"

#include <QString>
#include <QStringList>

#include <memory>

// Gives the panel's tests a ready, visible panel at known coordinates and a log of what it
// reports. Each callback the sink overrides appends one line of text to calls, so a test can
// compare a whole sequence of events as a string list; position reports also leave their value in
// lastPos. PlayProgressFixture owns the sink and the panel, and its constructor creates, lays out
// and shows the panel in that order.
class CRecordingProgressSink : public IPlayProgressEvent {
public:
    void OnPositionChanged(UINT nID, int nChannel, int nType, int nPos, VIDEOCUT_TYPE cut, bool bMoving) override
    {
        calls << QStringLiteral("position %1 %2 %3 %4 %5 %6").arg(nID).arg(nChannel).arg(nType).arg(nPos).arg(int(cut)).arg(bMoving);
        lastPos = nPos;
    }
    void OnSetHighlight(UINT nID, int nChannel) override { calls << QStringLiteral("highlight %1 %2").arg(nID).arg(nChannel); }
    void OnMouseOverChannel(UINT nID, int nChannel, POINT, int nTime) override
    {
        calls << QStringLiteral("over %1 %2 %3").arg(nID).arg(nChannel).arg(nTime);
    }
    void PPP_OnMouseLeave(UINT nID) override { calls << QStringLiteral("leave %1").arg(nID); }

    QStringList calls;
    int lastPos = 0;
};

struct PlayProgressFixture {
    static constexpr int kLeft = 100;
    // Last bar pixel for the default width of 400 (100 + 400 - 1); it does not follow a different
    // barWidth.
    static constexpr int kRight = 499;
    static constexpr int kRowsTop = 20;

    // Declared before the panel, which holds a pointer to it and must be destroyed first.
    CRecordingProgressSink sink;
    std::unique_ptr<CVXQTPlayProgressPanel> panel;

    explicit PlayProgressFixture(int barWidth = 400)
    {
        panel = std::make_unique<CVXQTPlayProgressPanel>(&sink);
        // 100 pixels left of the bar, the bar itself and 40 on its right, which leave room for the
        // second day arrow.
        const int w = 100 + barWidth + 40;
        // The last argument, 7, is the id that shows up in the recorded calls.
        panel->Create(0, 0, 0, RECT{0, 0, w, 150}, nullptr, 7);
        PlayProgressLayout layout;
        layout.strItem[0] = QStringLiteral("100,0,%1,100").arg(barWidth).toStdWString();
        // 80 pixels from y 20 make the four rows of 20 that RowY counts on.
        layout.strItem[1] = QStringLiteral("0,20,%1,80").arg(100 + barWidth).toStdWString();
        layout.strItem[2] = L"80,2,12,12";
        // With the default width this arrow covers x 505 to 516, so a click at kRight + 10 = 509
        // hits it.
        layout.strItem[3] = QStringLiteral("%1,2,12,12").arg(105 + barWidth).toStdWString();
        layout.strItem[4] = QStringLiteral("0,0,%1,100").arg(w).toStdWString();
        layout.strItem[5] = L"4,20,10,10";
        layout.strItem[13] = L"300,125,100,20";
        layout.strItem[26] = L"0,125,20,20";
        layout.strItem[27] = L"25,125,20,20";
        layout.strItem[28] = L"260,125,20,20";
        layout.strItem[29] = L"410,125,20,20";
        panel->SetLayout(layout, 0);
        panel->show();
    }

    VXQtPlayProgressPanel* TimeLine() const { return panel->TimeLine(); }
    const PlayProgressModel& Model() const { return panel->Model(); }

    // Builds the record list's owner by value; the vector is moved in, so a braced list can be
    // passed straight from a test.
    static PlayProgressChannelInfo Channel(int number, std::vector<PlayProgressRecord> records)
    {
        PlayProgressChannelInfo info;
        info.nChannel = number;
        info.strName = L"Channel " + std::to_wstring(number);
        info.vecRecords = std::move(records);
        return info;
    }
    // y in the middle of visible row i.
    static int RowY(int i) { return kRowsTop + i * 20 + 10; }
};
