// The configuration result dialog shows every result text of every operation whole, in
// both languages and with the program's style sheet: each label lies inside the dialog,
// its text fits its label, and no row runs into the next.
#include "Main/CDetialsResDlgEventImp.h"
#include "Main/ConfigResultTexts.h"
#include "Main/tests/dialogs/DialogTestSupport.h"
#include "Upgrade/UpgradeTexts.h"
#include "persist/LanguagePack.h"
#include "persist/SdkErrorText.h"
#include "ui/VXFramework.h"
#include "ui/VXStatic.h"

#include <gtest/gtest.h>

#include <QFontMetrics>

#include <set>
#include <string>
#include <vector>

namespace {

using namespace dlgtest;

// One operation's type text and every result text it can show.
struct ResultTable {
    std::string name;
    std::vector<std::wstring> types;
    std::set<std::wstring> results;
};

std::vector<ResultTable> Tables(const PackLookup& lookup)
{
    ResultTable modify{"Modify IPs", {lookup(L"Modify IPs")}, {lookup(L"Success")}};
    for (unsigned code = 0x80000000u; code < 0x80000100u; ++code)
        modify.results.insert(SdkErrorText(code, lookup));
    modify.results.insert(SdkErrorText(100u, lookup));

    ResultTable upgrade{"Upgrade", {lookup(L"Upgrade")}, {}};
    for (int code = -1; code <= 18; ++code)
        upgrade.results.insert(lookup(UpgradeResultTextKey(code)));

    ResultTable config{"System Config", {}, {}};
    for (int type = 0; type < 8; ++type)
        config.types.push_back(ConfigTypeText(type, lookup));
    for (int result = -1; result <= 18; ++result)
        config.results.insert(ConfigResultText(result, lookup));
    return {modify, upgrade, config};
}

std::wstring BinDir() { return QString::fromUtf8(KW_BIN_DIR).toStdWString(); }

// The program's style sheet for the time of one test.
class CShippedStyleSheet {
public:
    CShippedStyleSheet() : m_old(qApp->styleSheet()) { SetVXStyleSheet(BinDir() + L"/Style.css"); }
    ~CShippedStyleSheet() { qApp->setStyleSheet(m_old); }

private:
    QString m_old;
};

QLabel* LabelOf(CVXStatic* s) { return dynamic_cast<QLabel*>(WidgetOf(s)); }

// Why the shown label does not show its text whole, or empty.
QString Unfit(CVXStatic* s, const QRect& dialog)
{
    QLabel* label = LabelOf(s);
    if (!label)
        return QStringLiteral("no label");
    const QRect g = label->geometry();
    if (!dialog.contains(g))
        return QStringLiteral("label %1,%2 %3x%4 leaves the dialog %5x%6")
            .arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height()).arg(dialog.width()).arg(dialog.height());
    const int flags = static_cast<int>(s->GetTextAlignFlag()) & ~Qt::AlignVertical_Mask;
    const QRect need = QFontMetrics(label->font()).boundingRect(QRect(0, 0, g.width(), 10000), flags, label->text());
    if (need.width() > g.width() || need.height() > g.height())
        return QStringLiteral("text needs %1x%2 in a label of %3x%4")
            .arg(need.width()).arg(need.height()).arg(g.width()).arg(g.height());
    return QString();
}

TEST(ConfigResultDialog, EveryResultTextIsShownWholeInBothLanguages)
{
    CShippedStyleSheet sheet;
    auto dlg = CDetialsResDlgEventImp::CreateInstance({});
    ASSERT_TRUE(dlg && dlg->GetDialog());
    QWidget* window = WidgetOf(dlg->GetDialog());
    ASSERT_NE(window, nullptr);
    window->show();
    window->grab();  // the labels take their painting font

    for (int language : {0, 1}) {
        CLanguagePack pack(LanguagePackPath(BinDir(), language));
        const PackLookup lookup = [&pack](const wchar_t* key) { return std::wstring(pack.Translate(key)); };
        lookup(L"OK");
        ASSERT_TRUE(pack.IsLoaded()) << "language " << language;
        for (const ResultTable& table : Tables(lookup)) {
            // The first text of the table that is not shown whole, and why.
            std::string fault;
            for (const std::wstring& type : table.types) {
                for (const std::wstring& result : table.results) {
                    dlg->SetResultText("192.168.100.200", type, result);
                    const QRect shown(0, 0, window->width(), window->height());
                    int lastBottom = -1;
                    for (int row = 0; row < CDetialsResDlgEventImp::ROW_COUNT && fault.empty(); ++row) {
                        CVXStatic* value = dlg->GetValue(row);
                        QString why = Unfit(value, shown);
                        if (QLabel* label = LabelOf(value)) {
                            if (why.isEmpty() && label->y() <= lastBottom)
                                why = QStringLiteral("runs into the row above");
                            lastBottom = label->geometry().bottom();
                        }
                        if (!why.isEmpty())
                            fault = QString::fromStdWString(type + L" / " + result).toStdString() + ", row " +
                                    std::to_string(row) + ": " + why.toStdString();
                    }
                }
            }
            EXPECT_EQ(fault, "") << "language " << language << ", " << table.name;
        }
    }
    // A short result after a long one gives the dialog its own size again.
    dlg->SetResultText("10.0.0.1", L"Upgrade", L"Success");
    EXPECT_EQ(window->size(), QSize(550, 250));
    window->hide();
}

} // namespace
