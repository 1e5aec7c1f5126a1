// Fixtures shared by the control tests: a parent window that records the framework messages its
// children send, and a temporary skin folder with small generated images.
#pragma once

#include "ui/VXControls.h"

#include <QTemporaryDir>
#include <QWidget>

#include <vector>

struct RecordedMessage {
    int message = 0;
    int code = 0;
    int id = 0;
    int row = -1;    // notify 2, 3, 10: the record's row
    int column = -1; // notify 2, 3, 10: the record's column; notify 9: the clicked column
    int data = 0;    // notify 2, 3, 10: the record's item data
};

class RecordingParent : public QWidget
{
public:
    RecordingParent();
    std::vector<RecordedMessage> messages;
    std::vector<RecordedMessage> Take();
    int CountCommands(int id) const;

protected:
    void customEvent(QEvent* event) override;
};

// Writes the skin images the tests use and makes the folder the skin prefix. The field images
// (bg_edit.png, bg_ipedit_nor.png, bg_ipedit_dis.png) are 40 x 20 with a one-pixel frame.
class TestSkin
{
public:
    static QColor FieldFrame(bool enabled) { return enabled ? QColor(20, 90, 200) : QColor(120, 120, 120); }
    static QColor FieldFill(bool enabled) { return enabled ? QColor(250, 250, 240) : QColor(225, 225, 225); }

    TestSkin();
    ~TestSkin();
    QString Path(const QString& name) const;
    static ImageButtonStyle Button();
    static ImageRadioBox Check();
    static ImageProgressCtrlStyle Progress();

private:
    QTemporaryDir m_dir;
};

// Shows w in an active window so that focus and keys reach it.
bool ShowActive(QWidget* w);
