#include "tests/TestRegistry.h"
#include "tests/TestSupport.h"

#include "ui/VXQTDialog.h"
#include "ui/VXQTMainWindow.h"
#include "ui/VXWindowSkin.h"

#include <QApplication>
#include <QDropEvent>
#include <QFocusEvent>
#include <QImage>
#include <QMimeData>
#include <QUrl>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

const QColor kCorner(200, 0, 0);
const QColor kEdge(0, 160, 0);
const QColor kRightCorner(0, 0, 200);
const QColor kButton(250, 200, 0);

// "Frame.png" with its pieces in distinct colours where the standard fill cuts them.
void DrawFrame(CTestSkinFolder& skin)
{
    QImage image(148, 140, QImage::Format_ARGB32);
    image.fill(QColor(230, 230, 230));
    QPainter p(&image);
    p.fillRect(0, 0, 10, 27, kCorner);
    p.fillRect(30, 0, 1, 27, kEdge);
    p.fillRect(138, 0, 10, 27, kRightCorner);
    p.fillRect(11, 41, 23, 14, kButton);
    p.end();
    image.save(skin.Path() + "Frame.png", "png");
}

struct SkinnedDialog {
    explicit SkinnedDialog(CRecordingDialogSink& sink, int width = 300, int height = 200) : dialog(&sink)
    {
        DialogStyle style = TestDialogStyle();
        dialog.SetSkin(&style);
        dialog.Create(L"Caption", nullptr);
        dialog.MoveWindow(100, 100, width, height);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    }
    CVXQTDialog dialog;
};

// The dialog or the main window, skinned alike and shown.
struct SkinnedWindow {
    SkinnedWindow(CRecordingDialogSink& sink, bool bMainWindow)
    {
        if (bMainWindow) {
            auto* pMain = new CVXQTMainWindow(&sink);
            pWindow.reset(pMain);
            pDialog = pMain;
            pSkin = &pMain->Skin();
        } else {
            auto* pDlg = new CVXQTDialog(&sink);
            pWindow.reset(pDlg);
            pDialog = pDlg;
            pSkin = &pDlg->Skin();
        }
        DialogStyle style = TestDialogStyle();
        pDialog->SetSkin(&style);
        pDialog->Create(L"Caption", nullptr);
        pDialog->MoveWindow(100, 100, 300, 200);
        pWindow->show();
        ready = QTest::qWaitForWindowExposed(pWindow.get());
    }
    std::unique_ptr<QWidget> pWindow;
    CVXDialog* pDialog = nullptr;
    const CVXWindowSkin* pSkin = nullptr;
    bool ready = false;
};

}  // namespace

class TitleBarTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { DrawFrame(m_skin); }

    void framelessDialogDragsByItsTitleBar()
    {
        CRecordingDialogSink sink;
        SkinnedDialog s(sink);
        QVERIFY(s.dialog.windowFlags() & Qt::FramelessWindowHint);
        const QPoint start = s.dialog.pos();
        QTest::mousePress(&s.dialog, Qt::LeftButton, Qt::NoModifier, QPoint(50, 10));
        QVERIFY(s.dialog.Skin().IsDragging());
        QTest::mouseMove(&s.dialog, QPoint(150, 60));
        QTest::mouseRelease(&s.dialog, Qt::LeftButton, Qt::NoModifier, QPoint(150, 60));
        QCOMPARE(s.dialog.pos(), start + QPoint(100, 50));
        QVERIFY(!s.dialog.Skin().IsDragging());
    }

    void pressBelowTheTitleBarDoesNotDrag()
    {
        CRecordingDialogSink sink;
        SkinnedDialog s(sink);
        const QPoint start = s.dialog.pos();
        QTest::mousePress(&s.dialog, Qt::LeftButton, Qt::NoModifier, QPoint(50, 100));
        QTest::mouseMove(&s.dialog, QPoint(150, 160));
        QTest::mouseRelease(&s.dialog, Qt::LeftButton, Qt::NoModifier, QPoint(150, 160));
        QCOMPARE(s.dialog.pos(), start);
    }

    void closeButtonAsksTheSink()
    {
        CRecordingDialogSink sink;
        SkinnedDialog s(sink);
        const QPoint onClose = s.dialog.Skin().ButtonRect(CVXWindowSkin::CloseButton).center();
        QTest::mousePress(&s.dialog, Qt::LeftButton, Qt::NoModifier, onClose);
        QVERIFY(!s.dialog.Skin().IsDragging());  // a title-bar press on a button starts no drag
        QCOMPARE(s.dialog.Skin().HotButton(), int(CVXWindowSkin::CloseButton));
        QCOMPARE(s.dialog.Skin().ButtonState(), int(CVXWindowSkin::StatePressed));
        sink.closeAnswer = 1;
        QTest::mouseRelease(&s.dialog, Qt::LeftButton, Qt::NoModifier, onClose);
        QTRY_COMPARE(sink.closes, 1);
        QVERIFY(s.dialog.isVisible());
        sink.closeAnswer = 0;
        QTest::mouseClick(&s.dialog, Qt::LeftButton, Qt::NoModifier, onClose);
        QTRY_VERIFY(!s.dialog.isVisible());
        QCOMPARE(sink.cancels, 0);
    }

    void closeButtonStaysAnchoredToTheRightEdge()
    {
        CRecordingDialogSink sink;
        SkinnedDialog s(sink, 400, 200);
        QCOMPARE(s.dialog.Skin().ButtonRect(CVXWindowSkin::CloseButton), QRect(372, 7, 23, 14));
        s.dialog.resize(500, 200);
        QCOMPARE(s.dialog.Skin().ButtonRect(CVXWindowSkin::CloseButton), QRect(472, 7, 23, 14));
        QCOMPARE(s.dialog.Skin().TitleBarRect(), QRect(0, 0, 500, 27));
        QVERIFY(!sink.sizes.empty());
        QCOMPARE(sink.sizes.back(), std::make_pair(500, 200));
    }

    void backgroundIsComposedFromFramePieces()
    {
        CRecordingDialogSink sink;
        SkinnedDialog s(sink, 100, 60);
        s.dialog.grab();  // paints the title buttons into the background
        const QImage composed = s.dialog.Skin().Composed().toImage();
        QCOMPARE(composed.size(), QSize(100, 60));
        QCOMPARE(composed.pixelColor(0, 0), kCorner);
        QCOMPARE(composed.pixelColor(10, 5), kEdge);
        QCOMPARE(composed.pixelColor(89, 5), kEdge);
        QCOMPARE(composed.pixelColor(90, 5), kRightCorner);
        QCOMPARE(composed.pixelColor(50, 40), QColor(255, 255, 255));  // background colour
        // The close button is cut from the frame image into its place.
        QCOMPARE(composed.pixelColor(100 - 28 + 5, 10), kButton);
    }

    // A repaint of part of the window shows the skin there as a whole repaint does, and a repaint
    // of only a title button shows the button's new state.
    void partialRepaintsShowTheSkinAndTheButtonState()
    {
        CRecordingDialogSink sink;
        SkinnedDialog s(sink, 100, 60);
        const QImage whole = s.dialog.grab().toImage();
        const QRect close = s.dialog.Skin().ButtonRect(CVXWindowSkin::CloseButton);
        auto renderOnly = [&](const QRect& r) {
            QImage part(s.dialog.size(), QImage::Format_RGB32);
            part.fill(Qt::magenta);
            s.dialog.render(&part, r.topLeft(), QRegion(r), QWidget::DrawWindowBackground);
            return part;
        };
        const QRect corner(0, 0, 12, 12);
        const QImage cornerPart = renderOnly(corner);
        for (const QPoint& p : {QPoint(0, 0), QPoint(11, 11)})
            QCOMPARE(cornerPart.pixelColor(p), whole.pixelColor(p));
        QCOMPARE(cornerPart.pixelColor(12, 12), QColor(Qt::magenta));
        QCOMPARE(renderOnly(close).pixelColor(close.center()), kButton);

        QTest::mousePress(&s.dialog, Qt::LeftButton, Qt::NoModifier, close.center());
        QCOMPARE(renderOnly(close).pixelColor(close.center()), QColor(230, 230, 230));  // pressed
        QCOMPARE(renderOnly(corner).pixelColor(0, 0), kCorner);
        sink.closeAnswer = 1;
        QTest::mouseRelease(&s.dialog, Qt::LeftButton, Qt::NoModifier, QPoint(50, 40));
        QCOMPARE(renderOnly(close).pixelColor(close.center()), kButton);
    }

    void captionFollowsTheAlignmentWord()
    {
        CRecordingDialogSink sink;
        DialogStyle style = TestDialogStyle();
        style.strCaptionAlign = L"Center";  // not an exact match: left
        CVXQTDialog dialog(&sink);
        dialog.SetSkin(&style);
        dialog.MoveWindow(0, 0, 300, 200);
        dialog.Create(L"Caption", nullptr);
        QLabel* pLabel = dialog.Skin().CaptionLabel();
        QVERIFY(pLabel);
        QCOMPARE(pLabel->geometry().topLeft(), QPoint(15, 5));
        QCOMPARE(pLabel->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    }

    void windowSizeOfTheSkinSizesTheDialog()
    {
        CRecordingDialogSink sink;
        DialogStyle style = TestDialogStyle();
        style.strWindowSize = L"420,260";
        CVXQTDialog dialog(&sink);
        dialog.SetSkin(&style);
        QCOMPARE(dialog.size(), QSize(420, 260));
        QCOMPARE(dialog.Skin().SkinSize(), QSize(420, 260));

        CVXQTDialog plain(&sink);
        DialogStyle noSize = TestDialogStyle();
        plain.SetSkin(&noSize);
        QCOMPARE(plain.Skin().SkinSize(), QSize(148, 140));
    }

    void titleButtonsAskForMaximiseMinimiseAndRestore()
    {
        CRecordingDialogSink sink;
        DialogStyle style = TestDialogStyle();
        style.strMaxBtnNormal = L"11,41,23,14";
        style.strMaxBtnRect = L"-56,7,23,14";
        style.strMinBtnNormal = L"11,41,23,14";
        style.strMinBtnRect = L"-84,7,23,14";
        CVXQTDialog dialog(&sink);
        dialog.SetSkin(&style);
        dialog.MoveWindow(100, 100, 300, 200);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QSignalSpy maximised(&dialog, &CVXQTDialog::sgnMaximized);
        QSignalSpy minimised(&dialog, &CVXQTDialog::sgnMinimized);
        QSignalSpy restored(&dialog, &CVXQTDialog::sgnNormal);
        const QPoint onMax = dialog.Skin().ButtonRect(CVXWindowSkin::MaxButton).center();
        const QPoint onMin = dialog.Skin().ButtonRect(CVXWindowSkin::MinButton).center();
        QTest::mouseClick(&dialog, Qt::LeftButton, Qt::NoModifier, onMax);
        QCOMPARE(maximised.count(), 1);
        dialog.setWindowState(Qt::WindowMaximized);
        QTest::mouseClick(&dialog, Qt::LeftButton, Qt::NoModifier, onMin);
        QCOMPARE(minimised.count(), 0);
        QCOMPARE(restored.count(), 1);
        const QPoint start = dialog.pos();
        QTest::mousePress(&dialog, Qt::LeftButton, Qt::NoModifier, QPoint(150, 10));
        QVERIFY(!dialog.Skin().IsDragging());  // a maximised window does not drag
        QTest::mouseRelease(&dialog, Qt::LeftButton, Qt::NoModifier, QPoint(150, 10));
        QCOMPARE(dialog.pos(), start);
    }

    void dragStaysBelowTheTopOfTheWorkArea()
    {
        CRecordingDialogSink sink;
        SkinnedDialog s(sink);
        const QRect area = s.dialog.screen()->availableGeometry();
        QTest::mousePress(&s.dialog, Qt::LeftButton, Qt::NoModifier, QPoint(50, 10));
        QTest::mouseMove(&s.dialog, QPoint(50, -1000));
        QCOMPARE(s.dialog.pos().y(), area.top());
        QTest::mouseRelease(&s.dialog, Qt::LeftButton, Qt::NoModifier, QPoint(50, -1000));
        QCOMPARE(s.dialog.pos().y(), area.top());
    }

    void captionAlignments_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("centred");
        QTest::newRow("center") << "center" << true;
        QTest::newRow("right") << "right" << false;
    }
    void captionAlignments()
    {
        QFETCH(QString, word);
        QFETCH(bool, centred);
        CRecordingDialogSink sink;
        DialogStyle style = TestDialogStyle();
        style.strCaptionAlign = word.toStdWString();
        CVXQTDialog dialog(&sink);
        dialog.SetSkin(&style);
        dialog.MoveWindow(0, 0, 301, 200);
        dialog.Create(L"Caption", nullptr);
        QLabel* pLabel = dialog.Skin().CaptionLabel();
        const int tw = pLabel->width() - 2;
        QCOMPARE(pLabel->x(), centred ? (301 - 1 - tw) / 2 : 301 - 1 - tw);
    }

    // Both windows take the same input path: hover lights a title button, leaving the window
    // puts it back and tells the sink, focus reports activation.
    void dialogAndMainWindowHandleInputAlike_data()
    {
        QTest::addColumn<bool>("mainWindow");
        QTest::newRow("dialog") << false;
        QTest::newRow("main window") << true;
    }
    void dialogAndMainWindowHandleInputAlike()
    {
        QFETCH(bool, mainWindow);
        CRecordingDialogSink sink;
        SkinnedWindow w(sink, mainWindow);
        QVERIFY(w.ready);
        const QPoint onClose = w.pSkin->ButtonRect(CVXWindowSkin::CloseButton).center();
        // Qt drops a move to where the pointer already is; start from the body.
        QTest::mouseMove(w.pWindow.get(), QPoint(150, 120));
        QTest::mouseMove(w.pWindow.get(), onClose);
        QCOMPARE(w.pSkin->HotButton(), int(CVXWindowSkin::CloseButton));
        QCOMPARE(w.pSkin->ButtonState(), int(CVXWindowSkin::StateHover));
        QVERIFY(sink.hovers > 0);
        QTest::mouseMove(w.pWindow.get(), QPoint(150, 120));
        QCOMPARE(w.pSkin->HotButton(), int(CVXWindowSkin::NoButton));
        QTest::mouseMove(w.pWindow.get(), onClose);
        QCOMPARE(w.pSkin->HotButton(), int(CVXWindowSkin::CloseButton));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(w.pWindow.get(), &leave);
        QCOMPARE(w.pSkin->HotButton(), int(CVXWindowSkin::NoButton));
        QCOMPARE(w.pSkin->ButtonState(), int(CVXWindowSkin::StateNormal));
        QCOMPARE(sink.leaves, 1);
        QFocusEvent in(QEvent::FocusIn);
        QFocusEvent out(QEvent::FocusOut);
        sink.activations.clear();
        QApplication::sendEvent(w.pWindow.get(), &in);
        QApplication::sendEvent(w.pWindow.get(), &out);
        QCOMPARE(sink.activations, (std::vector<int>{1, 0}));
        // A title-bar press with the right button is no click on the close button.
        QTest::mouseClick(w.pWindow.get(), Qt::RightButton, Qt::NoModifier, onClose);
        QCOMPARE(sink.closes, 0);
        QVERIFY(w.pWindow->isVisible());

        // A dropped file, a timer and a close the sink refuses reach it alike.
        QMimeData files;
        files.setUrls({QUrl::fromLocalFile("/tmp/a.bin")});
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w.pWindow.get(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w.pWindow.get(), &drop);
        QCOMPARE(sink.drops, std::vector<std::wstring>{L"/tmp/a.bin"});
        w.pDialog->SetDlgTimer(7, 5);
        QTRY_VERIFY(!sink.timers.empty());
        QCOMPARE(sink.timers.front(), UINT(7));
        w.pDialog->KillDlgTimer(7);
        sink.closeAnswer = 1;
        w.pWindow->close();
        QCOMPARE(sink.closes, 1);
        QVERIFY(w.pWindow->isVisible());
    }

    void roundCornerMasks()
    {
        const QBitmap square = VXRoundCornerMask(40, 30, 0, 0);
        QCOMPARE(QRegion(square), QRegion(0, 0, 40, 30));
        const QRegion rounded(VXRoundCornerMask(40, 30, 6, 6));
        QVERIFY(!rounded.contains(QPoint(0, 0)));
        QVERIFY(!rounded.contains(QPoint(39, 29)));
        QVERIFY(rounded.contains(QPoint(20, 15)));
        QVERIFY(rounded.contains(QPoint(6, 0)));
    }

private:
    CTestSkinFolder m_skin;
};

UI_REGISTER_TEST(TitleBarTest);
#include "TitleBarTest.moc"
