// The program started in Chinese (Language 1): the tool bar's images chosen by language, as loaded,
// carry a caption wherever the English images the program loads for Language 0 carry one: the
// search-method button in every state, and the package picture.
#include "tests/app/WholeProgram.h"

#include "Main/CMainFrameEventImp.h"
#include "Main/CToolBarEventImp.h"
#include "ui/VXFramework.h"
#include "ui/controls/CVXQTButton.h"
#include "ui/controls/CVXQTPictureCtrl.h"

#include <QImage>
#include <QTest>

#include <functional>
#include <map>

namespace {

// Columns of the area in which some pixel stands out from the area's most common colour: as wide
// as a caption, wider than a lone glyph.
int InkColumns(const QImage& image, const QRect& area)
{
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb back = 0;
    int most = 0;
    for (const auto& [rgb, n] : counts)
        if (n > most) {
            back = rgb;
            most = n;
        }
    const QColor b = QColor::fromRgba(back);
    int columns = 0;
    for (int x = area.left(); x <= area.right(); ++x)
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - b.red()) + std::abs(c.green() - b.green()) + std::abs(c.blue() - b.blue()) > 120) {
                ++columns;
                break;
            }
        }
    return columns;
}

} // namespace

class LanguageImagesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QString error;
        WholeProgramOptions options;
        options.nLanguage = 1;
        QVERIFY2(m_program.Start(options, &error), qPrintable(error));
        CWholeProgram::Pump(500);
        m_program.SaveScreenshot(QCoreApplication::applicationName() + "_chinese_tool_bar");
    }

    void imagesCarryTheirCaptions_data()
    {
        QTest::addColumn<QString>("english");  // the image loaded in its place with Language 0
        QTest::addColumn<QRect>("caption");    // where the English image has its caption
        QTest::addColumn<int>("state");        // the button's state, -1 for the package picture
        const QRect besideGlyph(34, 4, 78, 24);
        const char* const states[] = {"ip_other_n.png", "ip_other_h.png", "ip_other_p.png", "ip_other_d.png"};
        for (int s = 0; s < 4; ++s)
            QTest::newRow(states[s]) << QString(states[s]) << besideGlyph << s;
        QTest::newRow("package_center.png") << QString("package_center.png") << QRect(48, 8, 130, 26) << -1;
    }

    void imagesCarryTheirCaptions()
    {
        QFETCH(QString, english);
        QFETCH(QRect, caption);
        QFETCH(int, state);
        auto bar = m_program.Frame()->GetToolBarEventImp();
        QImage chinese;
        if (state >= 0)
            chinese = dynamic_cast<CVXQTButton*>(bar->GetSearchMethodButton())->StateImage(state).toImage();
        else
            chinese = dynamic_cast<CVXQTPictureCtrl*>(bar->GetPackagePicture())->Image().toImage();
        const QImage shown(VXSkinFile(english));
        QVERIFY2(!shown.isNull(), qPrintable(english));
        QVERIFY(!chinese.isNull());
        QCOMPARE(chinese.size(), shown.size());
        // A Chinese caption of the same words is narrower than the English one, but not by half.
        const int englishInk = InkColumns(shown, caption);
        const int chineseInk = InkColumns(chinese, caption);
        QVERIFY2(chineseInk * 2 >= englishInk, qPrintable(QString("a caption %1 columns wide, the English one %2")
                                                               .arg(chineseInk)
                                                               .arg(englishInk)));
    }

    void closeButtonEndsTheProgram() { QVERIFY(m_program.Close()); }

private:
    CWholeProgram m_program;
};

QTEST_MAIN(LanguageImagesTest)
#include "LanguageImagesTest.moc"
