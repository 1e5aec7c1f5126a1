// Pictures of the search view and its dialogs for a person to look at; written only when
// KW_SCREENSHOT_DIR names a folder.
#include "Main/CLoginDevEventImp.h"
#include "Main/CMainFrameChildren.h"
#include "Main/CMainFrameEventImp.h"
#include "Main/CSearchDevEventImp.h"
#include "Main/CUserSearchSettingEventImp.h"
#include "Main/tests/searchview/SearchViewTests.h"

#include <QDir>
#include <QPixmap>
#include <QTest>
#include <QWidget>

// Saves three pictures and compares nothing; without the variable the test is skipped, not failed.
class TestScreenshots : public QObject {
    Q_OBJECT
private slots:
    void grabViewAndDialogs()
    {
        const QString dir = qEnvironmentVariable("KW_SCREENSHOT_DIR");
        if (dir.isEmpty())
            QSKIP("KW_SCREENSHOT_DIR is not set");
        // Fills the list first, so that the main picture shows found devices.
        QVERIFY(SearchAgain());
        auto grab = [&](void* window, const char* name) {
            // The window comes as an untyped pointer, so it must have been a QWidget pointer
            // before it lost its type. The checks return from the lambda only: a picture that
            // cannot be saved fails the test, but the next ones are still tried.
            auto* widget = static_cast<QWidget*>(window);
            QVERIFY(widget);
            QVERIFY(widget->grab().save(QDir(dir).filePath(name)));
        };
        grab(Frame()->GetMainWindow()->GetUIWnd(), "searchview.png");
        grab(Frame()->GetLoginDevEventImp()->GetDialog()->GetUIWnd(), "manual_add.png");
        auto setting = CUserSearchSettingEventImp::CreateInstance(std::weak_ptr<CMainFrameEventImp>(Frame()));
        grab(setting->GetDialog()->GetUIWnd(), "search_method.png");
    }
};
SEARCHVIEW_TEST(TestScreenshots, 9);

#include "TestScreenshots.moc"
