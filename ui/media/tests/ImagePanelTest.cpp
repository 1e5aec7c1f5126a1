// The image panel: items, strip positions, hot and selected thumbnails and what is reported.
#include "MediaTestInput.h"
#include "MediaTestRegistry.h"
#include "ui/VXFactory.h"
#include "ui/media/CVXQTImagePanel.h"

#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Drives the image panel through the public calls and mouse events a host would use, then compares
// rectangles, indices, texts and reported paths. Each test builds its own Panel, whose constructor
// creates and optionally skins the widget, and fills it through Add, so no state passes between
// tests. Paths the panel reports land in the sink in call order, converted to QString and so
// independent of the caller's buffer. Mouse positions mostly come from ThumbRect, which keeps the
// hover, selection and removal tests free of layout numbers.
class CRecordingSink : public IVXImagePanelEvent {
public:
    QStringList played;
    void IMGPNL_OnPlayImage(const wchar_t* path) override { played << QString::fromWCharArray(path); }
};

// A panel whose item area is 500 pixels wide (700 - 200), thumbnails 100 x 60, spacing and
// margin 3.
struct Panel {
    // Members are destroyed in reverse order, so declaring the sink before the panel keeps the
    // pointer handed to the factory valid for the panel's whole life.
    CRecordingSink sink;
    std::unique_ptr<CVXQTImagePanel> p;
    QTemporaryDir dir;

    explicit Panel(bool skinned = true)
    {
        // The cast to the concrete class gives the tests its inspection methods, such as ThumbRect
        // and HotIndex, and the unique_ptr takes over ownership.
        p.reset(dynamic_cast<CVXQTImagePanel*>(CreateVXImagePanel(&sink)));
        p->Create(L"", RECT{0, 0, 700, 100}, nullptr, 0);
        if (skinned) {
            UIImagePanelStyle style;
            style.strItem[12] = L"FFFFFF";
            style.nThumbHeight = 60;
            // Width 100 plus spacing 3 puts neighbouring thumbnails 103 pixels apart; the
            // positions expected in the strip test depend on this.
            style.nThumbWidth = 100;
            style.nMargin = 3;
            style.nTopOffset = 3;
            style.nSpacing = 3;
            p->SetSkin(&style);
        }
    }
    // Without a path the item gets a name inside the temporary directory, but no file is written
    // there, so the panel works with images that do not exist. The other texts are fixed, which
    // lets the hover test predict them.
    void Add(const QString& name, const QString& path = QString())
    {
        const QString file = path.isEmpty() ? dir.filePath(name + ".png") : path;
        // Named strings keep the buffers behind c_str() alive until AddItem has returned.
        const std::wstring wfile = file.toStdWString();
        const std::wstring wname = name.toStdWString();
        p->AddItem(wfile.c_str(), wname.c_str(), L"JPEG", L"10:00", L"10:05");
    }
    QString Path(const QString& name) const { return dir.filePath(name + ".png"); }
};

} // namespace

class ImagePanelTest : public QObject {
    Q_OBJECT
private slots:
    void layoutOfTheParts()
    {
        Panel panel;
        // A QRect made from two corner points includes both, so this area is 500 pixels wide and
        // 86 high.
        QCOMPARE(panel.p->ItemArea(), QRect(QPoint(0, 0), QPoint(499, 85)));
        QCOMPARE(panel.p->ScrollBar()->geometry(), QRect(QPoint(0, 85), QPoint(499, 99)));
        QCOMPARE(panel.p->ScrollBar()->maximum(), 0);
    }

    void sameNameAndPathOnce()
    {
        Panel panel;
        QCOMPARE(panel.p->AddItem(L"/a.png", L"a", L"", L"", L""), 1);
        // Name and path together identify an item: a different third argument does not make it new
        // and the call returns 0, while the next line's new name with the same path is accepted
        // with 1.
        QCOMPARE(panel.p->AddItem(L"/a.png", L"a", L"t", L"", L""), 0);
        QCOMPARE(panel.p->AddItem(L"/a.png", L"b", L"", L"", L""), 1);
        QCOMPARE(panel.p->GetCount(), 2);
        panel.p->DelByItemName(L"nobody");
        QCOMPARE(panel.p->GetCount(), 2);
    }

    void stripIsCentredOrScrolls()
    {
        Panel panel;
        for (const char* name : {"a", "b", "c"})
            panel.Add(name);
        // The strip is 3 * 100 + 2 * 3 = 306 pixels wide, so centring it in 500 leaves (500 - 306)
        // / 2 = 97 on the left; the second thumbnail follows at 97 + 103 = 200.
        QCOMPARE(panel.p->ThumbRect(0).left(), 97);
        QCOMPARE(panel.p->ThumbRect(1).left(), 200);
        QCOMPARE(panel.p->ScrollBar()->maximum(), 0);
        for (const char* name : {"d", "e", "f"})
            panel.Add(name);
        // 6 * 100 + 5 * 3 + 6 = 621 pixels of strip in 500.
        QCOMPARE(panel.p->ScrollBar()->maximum(), 121);
        // A strip too wide for the area is no longer centred but starts at the margin.
        QCOMPARE(panel.p->ThumbRect(0).left(), 3);
        panel.p->ScrollBar()->setValue(50);
        // Scrolling by 50 moves the first thumbnail from 3 to -47, so it ends at pixel 52 and the
        // second starts at 56. Pixel 57 therefore hits item 1, and 55 falls into the gap.
        QCOMPARE(panel.p->ThumbRect(0).left(), -47);
        QCOMPARE(panel.p->HitTest(QPoint(10, 10)), 0);
        QCOMPARE(panel.p->HitTest(QPoint(57, 10)), 1);
        QCOMPARE(panel.p->HitTest(QPoint(55, 10)), -1);
    }

    void beforeASkinNothingIsHit()
    {
        Panel panel(false);
        panel.Add("a");
        // Without SetSkin the thumbnails have no size from a style, so even a panel holding an
        // item must answer -1.
        QCOMPARE(panel.p->HitTest(QPoint(0, 0)), -1);
        QCOMPARE(panel.p->HitTest(QPoint(250, 40)), -1);
    }

    void hoverShowsTextsAndDoubleClickSelects()
    {
        Panel panel;
        panel.Add("a");
        panel.Add("b");
        panel.p->show();
        const QPoint onB = panel.p->ThumbRect(1).center();
        SendMouseMove(panel.p.get(), onB);
        QCOMPARE(panel.p->HotIndex(), 1);
        // grab() paints the widget synchronously, so the texts are read after a paint with the new
        // hot item.
        panel.p->grab();
        // The third argument of AddItem comes first here, before the name.
        QCOMPARE(panel.p->ValueTexts(), (QStringList{"JPEG", "b", "10:00", "10:05"}));
        QTest::mouseDClick(panel.p.get(), Qt::LeftButton, {}, onB);
        QCOMPARE(panel.p->SelectedIndex(), 1);
        QCOMPARE(panel.sink.played, QStringList{panel.Path("b")});
        QCOMPARE(QString::fromWCharArray(panel.p->GetHotImagePath()), panel.Path("b"));
        // The selection frame in its own colour, one pixel wide round the hot thumbnail.
        const QRect grown = panel.p->ThumbRect(1).adjusted(-3, -3, 3, 3);
        QCOMPARE(panel.p->grab().toImage().pixelColor(grown.topLeft()), QColor(69, 136, 255));
        // Beside every thumbnail: no selection, nothing reported.
        QTest::mouseDClick(panel.p.get(), Qt::LeftButton, {}, QPoint(5, 80));
        QCOMPARE(panel.p->SelectedIndex(), -1);
        // The count stays at the one entry from the earlier double click.
        QCOMPARE(panel.sink.played.size(), 1);
        QVERIFY(panel.p->GetHotImagePath() == nullptr);
    }

    void removingItemsMovesTheIndices()
    {
        Panel panel;
        for (const char* name : {"a", "b", "c"})
            panel.Add(name);
        panel.p->show();
        QTest::mouseDClick(panel.p.get(), Qt::LeftButton, {}, panel.p->ThumbRect(2).center());
        // The move comes after the double click so that the hot item (b) and the selected item (c)
        // differ; a mix-up of the two indices would then show.
        SendMouseMove(panel.p.get(), panel.p->ThumbRect(1).center());
        QCOMPARE(panel.p->SelectedIndex(), 2);
        QCOMPARE(panel.p->HotIndex(), 1);
        // Removing an earlier item keeps the same thumbnails hot and selected.
        panel.p->DelByItemName(L"a");
        QCOMPARE(panel.p->SelectedIndex(), 1);
        QCOMPARE(panel.p->HotIndex(), 0);
        // The hot item is b at this point, yet the path is that of c: GetHotImagePath follows the
        // selection.
        QCOMPARE(QString::fromWCharArray(panel.p->GetHotImagePath()), panel.Path("c"));
        // Removing the selected one leaves nothing selected.
        panel.p->DelByItemName(L"c");
        QCOMPARE(panel.p->SelectedIndex(), -1);
        QVERIFY(panel.p->GetHotImagePath() == nullptr);
        // Cleared, a new item is neither selected nor hot.
        panel.p->ClearItems();
        panel.Add("new");
        QCOMPARE(panel.p->SelectedIndex(), -1);
        // The new item takes index 0, which b held while it was hot, so an index left over from
        // before ClearItems would show here.
        QCOMPARE(panel.p->HotIndex(), -1);
        QVERIFY(panel.p->GetHotImagePath() == nullptr);
    }
};
// Q_OBJECT is used in a .cpp file, so the generated .moc has to be included below for the class to
// link.
MEDIA_REGISTER_TEST(ImagePanelTest);

#include "ImagePanelTest.moc"
