/*
 * Gives the control tests a parent that logs custom events and a skin made of generated images.
 * RecordingParent copies each event's fields into messages, which Take empties and CountCommands
 * reads. TestSkin writes plain coloured files into its folder, points the skin path there and
 * returns styles naming those files, so it has to exist before controls load images from it.
 */
#include "TestSupport.h"

#include "ui/controls/ListNotify.h"

#include <QImage>
#include <QPainter>
#include <QTest>

RecordingParent::RecordingParent()
{
    resize(800, 600);
}

void RecordingParent::customEvent(QEvent* event)
{
    const CVXCustomEvent* e = AsVXCustomEvent(event);
    if (!e)
        return;
    RecordedMessage m;
    m.message = e->m_nMessage;
    m.code = e->m_nCode;
    m.id = e->m_nID;
    // A header click carries a pointer to the column number alone, so it must be handled before
    // the branch that reads a full VX_LISTNOTIFY.
    if (m.message == 78 && m.code == kListNotifyHeaderClick && e->m_pData) {
        m.column = *static_cast<int*>(e->m_pData);
    } else if (m.message == 78 && e->m_pData) {
        // The fields are copied out at once, so a recorded message doesn't depend on the sender's
        // record afterwards.
        const auto* rec = static_cast<const VX_LISTNOTIFY*>(e->m_pData);
        m.row = rec->iItem;
        m.column = rec->iSubItem;
        m.data = rec->lParam;
    }
    messages.push_back(m);
}

std::vector<RecordedMessage> RecordingParent::Take()
{
    std::vector<RecordedMessage> out;
    // Swapping empties messages, so each one is returned once and CountCommands starts again from
    // 0.
    out.swap(messages);
    return out;
}

int RecordingParent::CountCommands(int id) const
{
    int n = 0;
    for (const RecordedMessage& m : messages)
        n += (m.message == 273 && m.id == id) ? 1 : 0;
    return n;
}

namespace {
void WriteImage(const QString& path, int w, int h, QColor colour, bool mark)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(colour);
    if (mark) {
        // The tick runs through three points; at 16 x 16 they are (3, 8), (7, 12) and (13, 3). The
        // painter ends with this block, before the image is saved.
        QPainter p(&image);
        p.setPen(QPen(Qt::white, 2));
        p.drawLine(3, h / 2, w / 2 - 1, h - 4);
        p.drawLine(w / 2 - 1, h - 4, w - 3, 3);
    }
    image.save(path);
}

void WriteFramedImage(const QString& path, int w, int h, QColor frame, QColor fill)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(frame);
    // The temporary painter is gone at the end of the statement, ahead of save. A 40 x 20 image
    // gets a 38 x 18 fill inside a one-pixel frame.
    QPainter(&image).fillRect(1, 1, w - 2, h - 2, fill);
    image.save(path);
}
} // namespace

TestSkin::TestSkin()
{
    struct Image {
        const char* name;
        int w;
        int h;
        QColor colour;
        bool mark;
    };
    const Image images[] = {
        {"btn_nor.png", 24, 24, QColor(70, 130, 200), false},  {"btn_over.png", 24, 24, QColor(90, 160, 230), false},
        {"btn_down.png", 24, 24, QColor(40, 90, 160), false},  {"btn_dis.png", 24, 24, QColor(180, 180, 180), false},
        {"chk_on.png", 16, 16, QColor(40, 120, 220), true},    {"chk_on_over.png", 16, 16, QColor(60, 140, 240), true},
        {"chk_on_down.png", 16, 16, QColor(30, 90, 180), true}, {"chk_off.png", 16, 16, QColor(200, 205, 215), false},
        {"chk_off_over.png", 16, 16, QColor(180, 190, 210), false},
        {"chk_off_down.png", 16, 16, QColor(150, 160, 180), false},
        {"chk_on_dis.png", 16, 16, QColor(150, 150, 150), true}, {"chk_off_dis.png", 16, 16, QColor(220, 220, 220), false},
        {"progress_chunk.png", 8, 16, QColor(60, 180, 90), false}, {"progress_bg.png", 8, 16, QColor(235, 235, 235), false},
        {"picture.png", 16, 16, QColor(230, 150, 40), false},
    };
    for (const Image& i : images)
        WriteImage(Path(QString::fromLatin1(i.name)), i.w, i.h, i.colour, i.mark);
    WriteFramedImage(Path(QStringLiteral("bg_edit.png")), 40, 20, FieldFrame(true), FieldFill(true));
    WriteFramedImage(Path(QStringLiteral("bg_ipedit_nor.png")), 40, 20, FieldFrame(true), FieldFill(true));
    WriteFramedImage(Path(QStringLiteral("bg_ipedit_dis.png")), 40, 20, FieldFrame(false), FieldFill(false));
    // Set last, when the files exist; it ends in a slash because the styles hold bare file names.
    SetVXSkinPath((m_dir.path() + QLatin1Char('/')).toStdWString().c_str());
}

TestSkin::~TestSkin()
{
    SetVXSkinPath(L"");
}

QString TestSkin::Path(const QString& name) const
{
    return m_dir.path() + QLatin1Char('/') + name;
}

ImageButtonStyle TestSkin::Button()
{
    // These names have to match the images the constructor writes.
    ImageButtonStyle s;
    s.strNormal = L"btn_nor.png";
    s.strHover = L"btn_over.png";
    s.strPressed = L"btn_down.png";
    s.strDisabled = L"btn_dis.png";
    return s;
}

ImageRadioBox TestSkin::Check()
{
    ImageRadioBox s;
    s.strCheckedNormal = L"chk_on.png";
    s.strCheckedHover = L"chk_on_over.png";
    s.strCheckedPressed = L"chk_on_down.png";
    s.strUncheckedNormal = L"chk_off.png";
    s.strUncheckedHover = L"chk_off_over.png";
    s.strUncheckedPressed = L"chk_off_down.png";
    s.strCheckedDisabled = L"chk_on_dis.png";
    s.strUncheckedDisabled = L"chk_off_dis.png";
    return s;
}

ImageProgressCtrlStyle TestSkin::Progress()
{
    ImageProgressCtrlStyle s;
    s.strChunkImage = L"progress_chunk.png";
    s.strBgImage = L"progress_bg.png";
    return s;
}

bool ShowActive(QWidget* w)
{
    // Activation applies to top-level windows, so a child is shown through its window. A false
    // result means the window didn't become active before QTest's timeout.
    QWidget* top = w->window();
    top->show();
    top->activateWindow();
    return QTest::qWaitForWindowActive(top);
}
