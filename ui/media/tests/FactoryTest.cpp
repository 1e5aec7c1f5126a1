// Every media factory can be called; a widget it returns is a real widget.
#include "MediaTestRegistry.h"
#include "ui/VXFactory.h"
#include "ui/VXHorizontalScene.h"
#include "ui/VXImagePanel.h"
#include "ui/VXSimulationScene.h"
#include "ui/VXVideoInFocus.h"
#include "ui/VXVideoWindow.h"

#include <QTest>
#include <QWidget>

#include <memory>

namespace {

class CNullVideoSink : public IVXVideoWindowEvent {};

template <class T>
void CheckWidget(T* made)
{
    QVERIFY(made != nullptr);
    std::unique_ptr<QWidget> widget(dynamic_cast<QWidget*>(made));
    QVERIFY(widget != nullptr);
    QVERIFY(widget->parentWidget() == nullptr);
}

} // namespace

class FactoryTest : public QObject {
    Q_OBJECT
private slots:
    void factoriesCanBeCalledWithoutASink()
    {
        CheckWidget(CreateVXVideoInFocus());
        CheckWidget(CreateVXHorizontalScene());
        CheckWidget(CreateVXSimulationScene());
        CheckWidget(CreateVXImagePanel(nullptr));
        CheckWidget(CreateVXVideoWindow(0, nullptr, 2, 2));
    }

    void videoWindowKeepsItsSinkAndStartsWithOnePane()
    {
        CNullVideoSink sink;
        CVXVideoWindow* w = CreateVXVideoWindow(0, &sink, 3, 3);
        QVERIFY(w->GetSink() == &sink);
        QCOMPARE(w->GetCurrentSubWinCount(), 1);
        QCOMPARE(w->GetCurrentSubWinIndex(), 0);
        QCOMPARE(int(w->GetVideoWindowMode()), 0);
        delete w;
        CVXVideoWindow* editor = CreateVXVideoWindow(1, nullptr, 0, 0);
        QCOMPARE(int(editor->GetVideoWindowMode()), 1);
        delete editor;
    }
};
MEDIA_REGISTER_TEST(FactoryTest);

#include "FactoryTest.moc"
