// Build-time tool: renders one manual source (Markdown) into the PDF of one program.
//   kw_manual_render <source.md> <output.pdf> <family> [--preview <page.png> <page>]
// The preview writes one page, drawn the same way, as an image for a quick look.
#include "ManualText.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <cstdio>
#include <memory>

namespace {

// The families are tried in order for each character, so one font setting serves manuals that mix
// both scripts.
QFont ManualFont()
{
    QFont font;
    // Latin text in DejaVu Sans; Chinese falls through to a CJK family.
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("WenQuanYi Micro Hei"),
                      QStringLiteral("Noto Sans CJK SC")});
    // Points are a physical size, so the text keeps its height on paper at whatever resolution the
    // PDF writer is given.
    font.setPointSizeF(10.5);
    return font;
}

// Markdown tables come without rules; give them a light grid and some air.
void StyleTables(QTextDocument& doc)
{
    // There is no list of tables to walk, but every cell holds at least one text block, so going
    // through all blocks reaches each table through its cells.
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        QTextCursor cursor(b);
        QTextTable* table = cursor.currentTable();
        // A table of 3 rows and 4 columns is met at least 12 times; the mark left on it makes sure
        // it is formatted only once.
        if (!table || table->property("styled").toBool())
            continue;
        table->setProperty("styled", true);
        QTextTableFormat format = table->format();
        format.setBorder(0.5);
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setBorderBrush(QColor(0x99, 0x99, 0x99));
        format.setBorderCollapse(true);
        format.setCellPadding(4);
        format.setCellSpacing(0);
        format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        table->setFormat(format);
        // Row 0 is the header row of a Markdown table. The cell's own format is read first and
        // only its background changed, so the header keeps its other settings.
        for (int c = 0; c < table->columns(); ++c) {
            QTextTableCell cell = table->cellAt(0, c);
            QTextCharFormat head = cell.format();
            head.setBackground(QColor(0xE8, 0xEE, 0xF6));
            cell.setFormat(head);
        }
    }
}

// Relies on the heading level that the Markdown import stores in each block; level 0 is ordinary
// text and is left alone.
void StyleHeadings(QTextDocument& doc)
{
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const int level = b.blockFormat().headingLevel();
        if (level == 0)
            continue;
        QTextCursor cursor(b);
        // Works on a copy of the present format because setBlockFormat replaces the whole format;
        // a fresh one would lose the heading level.
        QTextBlockFormat block = b.blockFormat();
        block.setTopMargin(level == 1 ? 0 : 14);
        block.setBottomMargin(6);
        cursor.setBlockFormat(block);
        // Merging touches only the colour, so the size and weight given by the Markdown import
        // stay.
        cursor.select(QTextCursor::BlockUnderCursor);
        QTextCharFormat chars;
        chars.setForeground(level <= 2 ? QColor(0x1F, 0x4E, 0x8C) : QColor(0x33, 0x33, 0x33));
        cursor.mergeCharFormat(chars);
    }
}

// Pages count from 1. Returns false for a page the document does not have and when the image
// cannot be saved.
bool WritePreview(const QTextDocument& source, const QString& path, int page)
{
    // A4 at 96 dots per inch with 2 cm margins, as QTextDocument::print lays out pages.
    const QSizeF pageSize(794, 1123);
    const qreal margin = 76;
    // The page size and margin set below would change the caller's document, so the preview is
    // laid out on a copy that is freed on return.
    std::unique_ptr<QTextDocument> doc(source.clone());
    doc->setPageSize(pageSize);
    QTextFrameFormat root = doc->rootFrame()->frameFormat();
    root.setMargin(margin);
    doc->rootFrame()->setFrameFormat(root);
    // The page count depends on the layout, so this test has to follow the page size and margin. A
    // page argument that is no number arrives as 0 and is refused here too.
    if (page < 1 || page > doc->pageCount())
        return false;
    QImage image(pageSize.toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The layout stacks its pages in one tall strip. Page 3 starts at 2 * 1123 = 2246, so the
    // strip is moved up by that much and clipped to one page.
    painter.translate(0, -(page - 1) * pageSize.height());
    const QRectF clip(0, (page - 1) * pageSize.height(), pageSize.width(), pageSize.height());
    doc->drawContents(&painter, clip);
    painter.end();
    return image.save(path, "PNG");
}

} // namespace

int main(int argc, char** argv)
{
    // Fonts and text layout need the application object, so it comes before any document is made.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Four counts the program name and its three arguments; the preview option adds three more.
    // Wrong usage ends with 2, later failures with 1.
    if (args.size() != 4 && args.size() != 7) {
        std::fprintf(stderr, "usage: kw_manual_render <source.md> <output.pdf> <family> [--preview <page.png> <page>]\n");
        return 2;
    }
    QFile in(args[1]);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(args[1]));
        return 1;
    }
    bool ok = false;
    const QString text = ManualTextForFamily(QString::fromUtf8(in.readAll()), args[3], &ok);
    if (!ok) {
        std::fprintf(stderr, "%s: a family block is not closed\n", qPrintable(args[1]));
        return 1;
    }

    QTextDocument doc;
    doc.setDefaultFont(ManualFont());
    doc.setMarkdown(text);
    // Styling has to follow setMarkdown, which replaces the document's content and formats.
    StyleHeadings(doc);
    StyleTables(doc);

    // The PDF writer does not create missing folders.
    QDir().mkpath(QFileInfo(args[2]).absolutePath());
    {
        // The inner scope ends the writer, which completes the file, before its size is looked at.
        QPdfWriter writer(args[2]);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(300);
        // The document's first line, normally the main heading, becomes the PDF title.
        writer.setTitle(doc.toPlainText().section(QLatin1Char('\n'), 0, 0));
        writer.setCreator(args[3] + QStringLiteral("Config"));
        doc.print(&writer);
    }
    // Printing reports no result, so the file is checked instead; a missing file has size 0 as
    // well and is caught by the same test.
    if (!QFileInfo(args[2]).size()) {
        std::fprintf(stderr, "nothing written to %s\n", qPrintable(args[2]));
        return 1;
    }
    if (args.size() == 7 && args[4] == QStringLiteral("--preview")
        && !WritePreview(doc, args[5], args[6].toInt())) {
        std::fprintf(stderr, "cannot write the preview of page %s\n", qPrintable(args[6]));
        return 1;
    }
    return 0;
}
