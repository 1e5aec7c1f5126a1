// Helpers for driving the dialogs offscreen: run a modal dialog while a queued step
// clicks or types into it, find its controls, read their texts.
#pragma once

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

class CVXDialog;

namespace dlgtest {

using Step = std::function<void(QWidget* modal)>;

// The widget behind a control or window interface.
template <class T>
QWidget* WidgetOf(T* iface)
{
    return dynamic_cast<QWidget*>(iface);
}

// Runs step on the active modal window once run() has entered its event loop.
// A dialog still open after the time-out is rejected, and timedOut is set.
int RunWithStep(const std::function<int()>& run, const Step& step, bool* timedOut = nullptr);

// The visible or hidden push button of root whose tooltip is tip.
QPushButton* ButtonByTip(QWidget* root, const QString& tip);
// root's line edits in the order of their top edge.
QList<QLineEdit*> EditsByPosition(QWidget* root);
// The texts of root's labels, in the order of their top edge.
QStringList LabelTexts(QWidget* root);

void ClickButton(QWidget* root, const QString& tip);
// A key as the user would press it: to the focused widget, else to the window.
void PressKey(QWidget* window, Qt::Key key);

// Points the skin prefix at the program directory's skin when the build laid it out.
void UseBuiltSkin();

} // namespace dlgtest
