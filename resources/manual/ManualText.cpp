/*
 * Copies a manual source from left to right and resolves each family block on the way. The body of
 * a matching block goes through the same function again, so blocks may be nested; the body of
 * another family is skipped. Braces are counted to find a block's end, so placeholders inside a
 * body do not close it. Names are filled in last, over the collected text.
 */
#include "ManualText.h"

#include <QStringList>

namespace {

const QStringList kFamilies = {QStringLiteral("ZEL"), QStringLiteral("QOM")};

// Index of the '}' that closes the block whose body starts at from, or -1.
int FindBlockEnd(const QString& text, int from)
{
    int depth = 0;
    for (int i = from; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('{'))
            ++depth;
        else if (text[i] == QLatin1Char('}')) {
            if (depth == 0)
                return i;
            --depth;
        }
    }
    return -1;
}

} // namespace

QString ManualTextForFamily(const QString& source, const QString& family, bool* ok)
{
    if (ok)
        *ok = true;
    QString out;
    out.reserve(source.size());
    int pos = 0;
    while (pos < source.size()) {
        int start = -1;
        QString blockFamily;
        // Takes whichever family's marker comes first after pos, so blocks are handled in source
        // order.
        for (const QString& f : kFamilies) {
            const int at = source.indexOf(QLatin1Char('{') + f + QStringLiteral("ONLY:"), pos);
            if (at >= 0 && (start < 0 || at < start)) {
                start = at;
                blockFamily = f;
            }
        }
        if (start < 0) {
            out += source.mid(pos);
            break;
        }
        out += source.mid(pos, start - pos);
        // Skips the brace, the family word and the five characters of "ONLY:"; for "{ZELONLY:" at
        // 0 the body starts at 0 + 1 + 3 + 5 = 9.
        const int bodyStart = start + 1 + blockFamily.size() + 5;
        const int end = FindBlockEnd(source, bodyStart);
        if (end < 0) {
            if (ok)
                *ok = false;
            return out;
        }
        if (blockFamily == family)
            out += ManualTextForFamily(source.mid(bodyStart, end - bodyStart), family, ok);
        pos = end + 1;
    }
    out.replace(QStringLiteral("{PROGRAM}"), family + QStringLiteral("Config"));
    out.replace(QStringLiteral("{FAMILY}"), family);
    return out;
}
