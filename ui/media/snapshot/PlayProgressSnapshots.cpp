// Drawings of the play-progress panel: 24-hour mode with four channels, single-channel mode and
// zoom 100.
#include "MediaSnapshot.h"
#include "SnapshotSkin.h"

#include "ui/media/CVXQTPlayProgressPanel.h"
#include "ui/media/PlayProgressModel.h"

#include <QApplication>

#include <memory>

namespace {

using snapshotskin::Name;

int Day()
{
    return PlayProgressModel::DayStart({2017, 3, 1});
}

int At(int hour, int minute = 0)
{
    return Day() + hour * 3600 + minute * 60;
}

std::unique_ptr<CVXQTPlayProgressPanel> MakePanel()
{
    auto panel = std::make_unique<CVXQTPlayProgressPanel>(nullptr);
    panel->Create(0, 0, 0, RECT{0, 0, 820, 172}, nullptr, 1);
    PlayProgressSkin skin;
    skin.strItem[24] = skin.strItem[25] = skin.strItem[26] = skin.strItem[28] = Name("row_up");
    skin.strItem[29] = skin.strItem[30] = skin.strItem[31] = skin.strItem[33] = Name("row_down");
    skin.strItem[35] = Name("zoom_in");
    skin.strItem[37] = Name("zoom_out");
    skin.strItem[45] = Name("back_off");
    skin.strItem[46] = Name("back_on");
    skin.strItem[47] = Name("fwd_off");
    skin.strItem[48] = Name("fwd_on");
    skin.strItem[49] = Name("logo");
    panel->SetSkin(skin);
    panel->SetBkImage(Name("panel_bg").c_str());
    PlayProgressLayout layout;
    const wchar_t* items[30] = {};
    items[0] = L"130,0,660,130";
    items[1] = L"0,24,790,106";
    items[2] = L"110,4,14,14";
    items[3] = L"796,4,14,14";
    items[4] = L"0,0,820,132";
    items[5] = L"8,4,16,16";
    items[7] = L"0,0,150,6";
    items[8] = L"0,6,150,6";
    items[9] = L"0,12,12,16";
    items[10] = L"12,12,12,16";
    items[11] = L"24,12,12,16";
    items[12] = L"36,12,12,16";
    items[13] = L"600,153,150,16";
    items[26] = L"8,153,20,16";
    items[27] = L"32,153,20,16";
    items[28] = L"574,153,20,16";
    items[29] = L"756,153,20,16";
    for (int i = 0; i < 30; ++i)
        if (items[i])
            layout.strItem[i] = items[i];
    layout.strItem[6] = Name("slider");
    panel->SetLayout(layout, 0);
    panel->SetRecordTypeFilter(14);
    return panel;
}

PlayProgressChannelInfo Channel(int number, std::vector<PlayProgressRecord> records)
{
    PlayProgressChannelInfo info;
    info.nChannel = number;
    info.strName = L"Camera " + std::to_wstring(number);
    info.vecRecords = std::move(records);
    return info;
}

// The first channel also records on the next day, so the day arrows show.
void AddFourChannels(CVXQTPlayProgressPanel& panel)
{
    panel.SetChannelInfo(Channel(1, {{2, At(0, 30), At(6)}, {4, At(6), At(7, 30)}, {2, At(9), At(11)}, {8, At(20), At(22)},
                                     {2, At(24, 30), At(26)}}));
    panel.SetChannelInfo(Channel(2, {{2, At(1), At(5)}, {8, At(8), At(12)}, {4, At(13, 15), At(13, 45)}}));
    panel.SetChannelInfo(Channel(3, {{4, At(3), At(4)}, {2, At(10), At(18)}}));
    panel.SetChannelInfo(Channel(4, {{8, At(0), At(23, 59)}}));
}

QImage Draw(CVXQTPlayProgressPanel& panel)
{
    panel.show();
    QApplication::processEvents();
    return panel.grab().toImage();
}

QImage DrawDay()
{
    auto panel = MakePanel();
    AddFourChannels(*panel);
    panel->SetPosition(1, At(10, 15));
    panel->SetPosition(2, At(2, 30));
    panel->SetPosition(3, At(15));
    panel->SetPosition(4, At(21, 40));
    panel->SetHighlightChannel(2);
    panel->SetCutMode(true);
    panel->SetCutPosition(0, At(16));
    panel->SetCutPosition(1, At(19, 30));
    return Draw(*panel);
}

QImage DrawSingle()
{
    auto panel = MakePanel();
    AddFourChannels(*panel);
    panel->SetPosition(2, At(9, 30));
    panel->SetSingleChannelMode(2, true);
    panel->SetCutMode(true);
    panel->SetCutPosition(0, At(10));
    panel->SetCutPosition(1, At(12));
    return Draw(*panel);
}

QImage DrawZoom100()
{
    auto panel = MakePanel();
    AddFourChannels(*panel);
    panel->SetPosition(2, At(13, 20));
    panel->SetHighlightChannel(2);
    panel->SetZoom(100);
    return Draw(*panel);
}

MediaSnapshotRegistration s_day("playprogress_24h.png", DrawDay);
MediaSnapshotRegistration s_single("playprogress_single.png", DrawSingle);
MediaSnapshotRegistration s_zoom("playprogress_zoom100.png", DrawZoom100);

} // namespace
