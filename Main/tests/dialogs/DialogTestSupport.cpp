/*
 * Drives widgets as a user would while a modal dialog blocks the caller. RunWithStep queues the
 * step and a time-out before it calls run(), so both fire from the event loop that run() enters.
 * The other helpers are what a step uses to find controls, read labels and send clicks or keys.
 * Lookups on a null root give null or an empty list.
 */
#include "Main/tests/dialogs/DialogTestSupport.h"

#include "ui/VXFramework.h"

#include <QDir>

#include <algorithm>

namespace dlgtest {

namespace {

constexpr int kStepTimeoutMs = 5000;

template <class W>
QList<W*> ByTop(QWidget* root)
{
    QList<W*> list = root->findChildren<W*>();
    // y() is relative to each widget's own parent. Widgets at the same height keep the order
    // findChildren gave them.
    std::stable_sort(list.begin(), list.end(), [](W* a, W* b) { return a->y() < b->y(); });
    return list;
}

} // namespace

int RunWithStep(const std::function<int()>& run, const Step& step, bool* timedOut)
{
    if (timedOut)
        *timedOut = false;
    QObject scope;  // the step is dropped if run() ends before it came
    QTimer::singleShot(0, &scope, [step] { step(QApplication::activeModalWidget()); });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [timedOut] {
        // With no modal window left there is nothing to close, and the flag stays false.
        if (QWidget* w = QApplication::activeModalWidget()) {
            if (timedOut)
                *timedOut = true;
            w->close();
        }
    });
    guard.start(kStepTimeoutMs);
    return run();
}

QPushButton* ButtonByTip(QWidget* root, const QString& tip)
{
    if (!root)
        return nullptr;
    for (QPushButton* b : root->findChildren<QPushButton*>())
        if (b->toolTip() == tip)
            return b;
    return nullptr;
}

QList<QLineEdit*> EditsByPosition(QWidget* root)
{
    return root ? ByTop<QLineEdit>(root) : QList<QLineEdit*>();
}

QStringList LabelTexts(QWidget* root)
{
    QStringList texts;
    if (root)
        for (QLabel* l : ByTop<QLabel>(root))
            texts << l->text();
    return texts;
}

void ClickButton(QWidget* root, const QString& tip)
{
    if (QPushButton* b = ButtonByTip(root, tip))
        QTest::mouseClick(b, Qt::LeftButton);
}

void PressKey(QWidget* window, Qt::Key key)
{
    // Focus in a window other than the one asked for is ignored, so the key goes to that window
    // itself.
    QWidget* target = QApplication::focusWidget();
    if (!target || (window && target->window() != window))
        target = window;
    if (target)
        QTest::keyClick(target, key);
}

void UseBuiltSkin()
{
    const QString skin = QStringLiteral(KW_BIN_DIR "/Skin/");
    if (QDir(skin).exists())
        SetVXSkinPath(skin.toStdWString().c_str());
}

} // namespace dlgtest
