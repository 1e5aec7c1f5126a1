// Office Open XML workbooks: read with minizip and a streaming XML scanner (no part is held,
// whole or as a tree, so a large part costs its cells only), written with libxlsxwriter.
#include "persist/WorkbookFile.h"

#include "persist/AtomicFile.h"
#include "persist/ConfigValueParse.h"
#include "persist/TextCodec.h"
#include "persist/XmlScanner.h"

#include <minizip/unzip.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <vector>

namespace {

// The last cell of a sheet is XFD1048576, with rows and columns counted from 1. The parsers below
// compare with these limits after each digit or letter, which also keeps their int sums far from
// overflow.
constexpr int kMaxSheetRow = 1048576;
constexpr int kMaxSheetColumn = 16384;

// Closes the archive on every return path of ReadXlsxFile; a failed open leaves zip null and there
// is nothing to close.
struct ZipHandle {
    unzFile zip = nullptr;
    ~ZipHandle()
    {
        if (zip)
            unzClose(zip);
    }
};

// Missing is kept apart from Bad because ReadXlsxFile accepts a workbook without shared strings
// but not one whose shared strings are damaged.
enum class PartRead { Ok, Missing, Bad, TooLarge };

// Unpacks one part of the archive into a scanner as scan reads it, so no more than a window of
// the part is held. scan returns false when the part is not what it should be. TooLarge when
// the part is, or says it is, larger than maxBytes or *left once unpacked; what it unpacks to
// is taken from *left.
PartRead ScanPart(unzFile zip, const std::string& name, size_t maxBytes, size_t* left,
                  const std::function<bool(CXmlScanner&)>& scan)
{
    // The tighter of the two caps counts: with maxBytes 100 and 30 bytes left of the total, this
    // part may unpack to 30 bytes.
    maxBytes = std::min(maxBytes, *left);
    // The 2 asks minizip for a match that ignores case, so an entry stored as
    // "xl/SharedStrings.xml" is found too.
    if (unzLocateFile(zip, name.c_str(), 2) != UNZ_OK)
        return PartRead::Missing;
    unz_file_info64 info {};
    if (unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
        return PartRead::Bad;
    // The size the archive states allows an early refusal without unpacking anything. It is only a
    // statement, so the reader below also counts the bytes that really come out.
    if (info.uncompressed_size > maxBytes)
        return PartRead::TooLarge;
    if (unzOpenCurrentFile(zip) != UNZ_OK)
        return PartRead::Bad;
    size_t total = 0;
    bool tooLarge = false;
    bool readError = false;
    CXmlScanner x([&](char* buf, size_t cap) -> long {
        // minizip takes an unsigned length and returns an int, so each request is capped at 1 MiB
        // to fit both. A return of 0 is the end of the part, which the scanner takes as the end of
        // its input.
        const int n = unzReadCurrentFile(zip, buf, static_cast<unsigned>(std::min<size_t>(cap, 1u << 20)));
        if (n < 0) {
            readError = true;
            return -1;
        }
        total += static_cast<size_t>(n);
        // The -1 makes the scanner fail, so unpacking stops at the first piece over the limit. The
        // flag keeps the reason, which the scanner's Error token does not carry.
        if (total > maxBytes) {
            tooLarge = true;
            return -1;
        }
        return n;
    });
    const bool scanned = scan(x);
    *left -= std::min(total, *left);
    // A CRC mismatch shows up on close, once the whole part has been read.
    const bool closed = unzCloseCurrentFile(zip) == UNZ_OK;
    // Tested first, because a read aborted for size also makes scan return false and would
    // otherwise be reported as Bad.
    if (tooLarge)
        return PartRead::TooLarge;
    return scanned && closed && !readError ? PartRead::Ok : PartRead::Bad;
}

// "_x000D_" and its kin stand for characters XML cannot hold; "_x005F_" is the underscore.
std::string DecodeEscapes(const std::string& text)
{
    if (text.find("_x") == std::string::npos)
        return text;
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // An escape is exactly seven characters: underscore, x, four hex digits, underscore.
        // Anything shorter or with another character in the digits is copied as it stands.
        if (text[i] == '_' && i + 6 < text.size() && text[i + 1] == 'x' && text[i + 6] == '_') {
            unsigned value = 0;
            bool hex = true;
            for (size_t k = i + 2; k < i + 6 && hex; ++k) {
                const char c = text[k];
                const int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10
                            : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
                hex = d >= 0;
                value = value * 16 + static_cast<unsigned>(d < 0 ? 0 : d);
            }
            if (hex) {
                // In "a_x000D_b" the match is at i = 1: character 13 is appended, i becomes 7 and
                // the loop's ++i goes on at the "b". Decoded output is not looked at again, so
                // "_x005F_x000D_" gives the literal text "_x000D_".
                out += kwpersist::WideToUtf8(std::wstring(1, static_cast<wchar_t>(value)));
                i += 6;
                continue;
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

// The shared strings, kept in one buffer so a table of many short strings stays small.
class SharedStrings {
public:
    void Add(const std::string& text)
    {
        m_spans.emplace_back(m_text.size(), text.size());
        m_text += text;
    }
    size_t Size() const { return m_spans.size(); }
    // i must be below Size(); StoreCell checks the index from the file before it calls this.
    std::string At(size_t i) const { return m_text.substr(m_spans[i].first, m_spans[i].second); }

private:
    std::string m_text;
    // Offset and length of each string in m_text. Offsets stay right when the buffer grows and
    // moves, as pointers would not. The position in this vector is the index that cells of type
    // "s" refer to.
    std::vector<std::pair<size_t, size_t>> m_spans;
};

// Collects the text of a string item (<si> or <is>): its <t>, or the <t> of every rich-text
// run; phonetic runs are left out. Feed it every token inside the item.
class StringItem {
public:
    explicit StringItem(size_t maxBytes) : m_maxBytes(maxBytes) {}
    // depth is that of the element just opened. Only the outermost <rPh> is remembered, so a <t>
    // anywhere below it stays out of the text.
    void Start(std::string_view name, size_t depth)
    {
        if (name == "rPh" && m_phoneticDepth == 0)
            m_phoneticDepth = depth;
        if (name == "t" && m_phoneticDepth == 0)
            m_inT = true;
    }
    void End(std::string_view name, size_t depth)
    {
        if (name == "t")
            m_inT = false;
        // On an end tag the scanner gives the depth of the parent, one less than Start saw for the
        // same element, hence the + 1.
        if (name == "rPh" && depth + 1 == m_phoneticDepth)
            m_phoneticDepth = 0;
    }
    void Text(const std::string& text)
    {
        // A limit of 0 means no limit. The size is tested before appending, so the text may run
        // over by one piece; the exact cut is made in Take.
        if (m_inT && (m_maxBytes == 0 || m_text.size() <= m_maxBytes + 8))
            m_text += text;
    }
    std::string Take(const WorkbookReadLimits& limits)
    {
        // Escapes are decoded before the cut, so the limit applies to the real text and no escape
        // is split into stray characters. The state is then reset, which lets one StringItem serve
        // item after item.
        std::string t = CutText(limits, DecodeEscapes(m_text));
        m_text.clear();
        m_inT = false;
        m_phoneticDepth = 0;
        return t;
    }

private:
    size_t m_maxBytes;
    std::string m_text;
    bool m_inT = false;
    size_t m_phoneticDepth = 0;  // depth of the open <rPh>, 0 outside one
};

// False when the part is malformed or holds more strings than limits.maxSharedStrings (then
// *tooMany is set).
bool ReadSharedStrings(CXmlScanner& x, const WorkbookReadLimits& limits, SharedStrings& out, bool* tooMany)
{
    StringItem item(limits.maxTextBytes);
    size_t itemDepth = 0;  // depth of the open <si>, 0 outside one
    for (;;) {
        switch (x.Next()) {
        case CXmlScanner::End:
            return true;
        case CXmlScanner::Error:
            return false;
        case CXmlScanner::StartTag:
            // Tags inside an open item go to the collector; otherwise only an <si> directly under
            // the root opens one.
            if (itemDepth)
                item.Start(x.Name(), x.Depth());
            else if (x.Name() == "si" && x.Depth() == 2)
                itemDepth = x.Depth();
            break;
        case CXmlScanner::EndTag:
            // This is the </si> itself: the parent's depth 1 plus 1 equals itemDepth 2. End tags
            // of inner elements go on to item.End below.
            if (itemDepth && x.Depth() + 1 == itemDepth) {
                // Checked before adding, so exactly maxSharedStrings strings are accepted and the
                // next one fails. A limit of 0 turns the check off.
                if (limits.maxSharedStrings > 0 && out.Size() >= limits.maxSharedStrings) {
                    *tooMany = true;
                    return false;
                }
                // An empty item, even a self-closed <si/>, is added as an empty string. Skipping
                // it would shift the index of every string after it.
                out.Add(item.Take(limits));
                itemDepth = 0;
            } else if (itemDepth) {
                item.End(x.Name(), x.Depth());
            }
            break;
        case CXmlScanner::Text:
            if (itemDepth)
                item.Text(x.TextValue());
            break;
        }
    }
}

// "BC12" -> row 12, column 55. False when the reference is malformed or out of the sheet.
bool ParseCellRef(const char* ref, int& row, int& col)
{
    int c = 0;
    const char* p = ref;
    while (*p >= 'A' && *p <= 'Z') {
        // Column letters are digits in base 26 that run from 1 to 26, with no zero: for "BC", B
        // gives 2, then 2 * 26 + 3 = 55.
        c = c * 26 + (*p - 'A' + 1);
        if (c > kMaxSheetColumn)
            return false;
        ++p;
    }
    if (c == 0)
        return false;
    int r = 0;
    // The row must begin with 1 to 9, so "A0" and "A01" are refused, as is a reference without a
    // row.
    if (*p < '1' || *p > '9')
        return false;
    while (*p >= '0' && *p <= '9') {
        r = r * 10 + (*p - '0');
        if (r > kMaxSheetRow)
            return false;
        ++p;
    }
    if (*p)
        return false;
    // row and col are written only when the whole reference is valid; on failure the caller's
    // values are untouched.
    row = r;
    col = c;
    return true;
}

// A row number: decimal digits only, 1 to the last row of a sheet.
bool ParseRowNumber(const char* text, int& row)
{
    int r = 0;
    if (!text || !*text)
        return false;
    for (const char* p = text; *p; ++p) {
        if (*p < '0' || *p > '9')
            return false;
        r = r * 10 + (*p - '0');
        if (r > kMaxSheetRow)
            return false;
    }
    // Leading zeros pass here, so "007" is row 7, but a number that comes to 0 does not.
    if (r < 1)
        return false;
    row = r;
    return true;
}

// One cell being read: its place, type and value.
struct CellRead {
    int row = 0, col = 0;
    std::string type;
    std::string value;
    bool inValue = false;
    // Only whether this is 0 matters to ParseSheet: while it is set, tags and text of the cell go
    // to the inline StringItem rather than to value.
    size_t inlineDepth = 0;  // depth of the open <is>
};

// Turns a finished cell into a text or a number in sheet. False means a malformed value, for which
// ParseSheet refuses the sheet. Shared indexes and numbers are checked before KeepCell is asked,
// so a bad one counts even in a column that is not kept.
bool StoreCell(CellRead& c, const SharedStrings& sst, StringItem& inlineItem, const WorkbookReadLimits& limits,
               CWorksheet& sheet)
{
    if (c.type == "inlineStr") {
        const std::string text = inlineItem.Take(limits);
        if (KeepCell(limits, c.col))
            sheet.SetText(c.row, c.col, text);
        return true;
    }
    if (c.type == "s") {
        auto idx = kwpersist::ParseConfigInt(c.value.c_str());
        // An index must point into the strings already read. When the workbook has no shared
        // strings part the list is empty, so any cell of type "s" fails here.
        if (!idx || *idx < 0 || static_cast<size_t>(*idx) >= sst.Size())
            return false;
        if (KeepCell(limits, c.col))
            sheet.SetText(c.row, c.col, sst.At(static_cast<size_t>(*idx)));
        return true;
    }
    if (c.type == "str" || c.type == "e") {
        if (KeepCell(limits, c.col))
            sheet.SetText(c.row, c.col, CutText(limits, c.value));
        return true;
    }
    // A cell without a value, such as one that carries only a style, stores nothing and is no
    // error. Any type not handled above is read as a number, so a boolean of 1 becomes the number
    // 1.
    if (c.value.empty())
        return true;
    auto num = kwpersist::ParseConfigDouble(c.value.c_str());
    if (!num)
        return false;
    if (KeepCell(limits, c.col))
        sheet.SetNumber(c.row, c.col, *num);
    return true;
}

// Reads the sheet part into sheet. A sheet with more rows than the limits allow is given up at
// the first row too many (TooManyRows).
WorkbookReadResult ParseSheet(CXmlScanner& x, const SharedStrings& sst, const WorkbookReadLimits& limits,
                              CWorksheet& sheet)
{
    // Counts <row> elements, not row numbers, so a sheet whose only row is number 5000 counts as
    // one.
    long rows = 0;
    StringItem inlineItem(limits.maxTextBytes);
    bool sawWorksheet = false;
    bool inData = false;
    int rowNo = 0, colNo = 0;
    bool inRow = false, inCell = false;
    CellRead cell;
    for (;;) {
        const CXmlScanner::Token t = x.Next();
        if (t == CXmlScanner::End)
            return sawWorksheet ? WorkbookReadResult::Ok : WorkbookReadResult::NotWorkbook;
        if (t == CXmlScanner::Error)
            return WorkbookReadResult::NotWorkbook;
        const size_t depth = x.Depth();
        if (t == CXmlScanner::StartTag) {
            const std::string_view name = x.Name();
            if (depth == 1) {
                // The root element decides whether this is a worksheet at all; without this a
                // well-formed part of another kind would pass as an empty sheet.
                sawWorksheet = name == "worksheet";
            } else if (depth == 2 && name == "sheetData") {
                inData = true;
            } else if (inData && depth == 3 && name == "row") {
                if (limits.maxRows > 0 && ++rows > limits.maxRows)
                    return WorkbookReadResult::TooManyRows;
                const char* r = x.Attr("r");
                // The row number is optional. A row without one follows the row before it: after
                // r="7" the next unnumbered row is 8, and the first row of a sheet is 1.
                if (r) {
                    if (!ParseRowNumber(r, rowNo))
                        return WorkbookReadResult::NotWorkbook;
                } else if (++rowNo > kMaxSheetRow) {
                    return WorkbookReadResult::NotWorkbook;
                }
                // The row is marked before its cells are seen, so a row without any cells is
                // reported to the sheet as well.
                sheet.MarkRow(rowNo);
                colNo = 0;
                inRow = true;
            } else if (inRow && depth == 4 && name == "c") {
                cell = CellRead();
                cell.row = rowNo;
                // A cell without a reference lies just right of the one before it. After "C5"
                // colNo is 3, so the next cell gets column 4; the first cell of a row gets column
                // 1.
                cell.col = colNo + 1;
                if (const char* ref = x.Attr("r")) {
                    // A reference replaces both defaults, so the cell's row comes from the
                    // reference and not from the enclosing <row>.
                    if (!ParseCellRef(ref, cell.row, cell.col))
                        return WorkbookReadResult::NotWorkbook;
                } else if (cell.col > kMaxSheetColumn) {
                    return WorkbookReadResult::NotWorkbook;
                }
                colNo = cell.col;
                // Empties the collector of anything left by the cell before, since StoreCell takes
                // the inline text only for cells of type "inlineStr".
                inlineItem.Take(limits);
                if (const char* type = x.Attr("t"))
                    cell.type = type;
                inCell = true;
            } else if (inCell && depth == 5 && name == "v") {
                cell.inValue = true;
                cell.value.clear();
            } else if (inCell && depth == 5 && name == "is") {
                cell.inlineDepth = depth;
            } else if (inCell && cell.inlineDepth) {
                inlineItem.Start(name, depth);
            }
        } else if (t == CXmlScanner::EndTag) {
            // Depth() is now that of the closed element's parent.
            const std::string_view name = x.Name();
            // The tests go by the depth of the parent: 3 means </c>, 4 a child of the cell, 2
            // </row> and 1 </sheetData>. The cell is stored only here, when its type, value and
            // inline text are all complete.
            if (inCell && depth == 3) {
                inCell = false;
                if (!StoreCell(cell, sst, inlineItem, limits, sheet))
                    return WorkbookReadResult::NotWorkbook;
            } else if (inCell && depth == 4 && name == "v") {
                cell.inValue = false;
            } else if (inCell && depth == 4 && name == "is") {
                cell.inlineDepth = 0;
            } else if (inCell && cell.inlineDepth) {
                inlineItem.End(name, depth);
            } else if (inRow && depth == 2) {
                inRow = false;
            } else if (inData && depth == 1) {
                inData = false;
            }
        } else if (t == CXmlScanner::Text) {
            if (inCell && cell.inValue) {
                if (cell.value.size() < 1024)
                    cell.value += x.TextValue();
            } else if (inCell && cell.inlineDepth) {
                inlineItem.Text(x.TextValue());
            }
        }
    }
}

// "worksheets/sheet1.xml" relative to xl/, or "/xl/worksheets/sheet1.xml" absolute.
std::string PartName(const std::string& target)
{
    // Entry names in the archive have no leading slash, so an absolute target only loses its first
    // character.
    if (!target.empty() && target[0] == '/')
        return target.substr(1);
    return "xl/" + target;
}

// One tab of the workbook: its title and the relation id that leads to its part. Either may be
// empty when the attribute is absent.
struct SheetEntry {
    std::string name;
    std::string rid;
};

// Collects the sheets in the order they are listed, which becomes their order in the book. False
// when the XML is broken or the root is not <workbook>.
bool ReadWorkbookPart(CXmlScanner& x, std::vector<SheetEntry>& sheets, int& active)
{
    bool sawWorkbook = false;
    for (;;) {
        switch (x.Next()) {
        case CXmlScanner::End:
            return sawWorkbook;
        case CXmlScanner::Error:
            return false;
        case CXmlScanner::StartTag:
            if (x.Depth() == 1)
                sawWorkbook = x.Name() == "workbook";
            else if (x.Depth() == 3 && x.Name() == "sheet") {
                const char* name = x.Attr("name");
                // The scanner drops namespace prefixes, so this finds r:id; the separate sheetId
                // attribute has another local name and does not match.
                const char* rid = x.Attr("id");
                sheets.push_back({name ? name : "", rid ? rid : ""});
            } else if (x.Depth() == 3 && x.Name() == "workbookView") {
                // An activeTab that is not a number selects the first sheet.
                if (const char* tab = x.Attr("activeTab"))
                    active = kwpersist::ParseConfigInt(tab).value_or(0);
            }
            break;
        default:
            break;
        }
    }
}

// Maps relation ids to targets. Broken XML only ends the reading: the pairs found so far stay
// usable, and a sheet whose id is not among them gets its usual part name. For a repeated id the
// last target wins.
bool ReadRelations(CXmlScanner& x, std::map<std::string, std::string>& targets)
{
    for (;;) {
        const CXmlScanner::Token t = x.Next();
        if (t == CXmlScanner::End || t == CXmlScanner::Error)
            return true;
        if (t == CXmlScanner::StartTag && x.Depth() == 2 && x.Name() == "Relationship") {
            const char* id = x.Attr("Id");
            const char* target = x.Attr("Target");
            if (id && target)
                targets[id] = target;
        }
    }
}

}  // namespace

// Reads the workbook part, the relations, the shared strings and then each sheet, all drawing on
// one budget of unpacked bytes. Sheets are added to book as they are read, so after any result but
// Ok it may hold some of them.
WorkbookReadResult ReadXlsxFile(const std::string& path, CWorkbook& book, const WorkbookReadLimits& limits)
{
    ZipHandle zh;
    zh.zip = unzOpen64(path.c_str());
    if (!zh.zip)
        return WorkbookReadResult::NotWorkbook;

    // A total of 0 means no overall limit; the limits for single parts still hold.
    size_t left = limits.maxTotalBytes > 0 ? limits.maxTotalBytes : SIZE_MAX;
    std::vector<SheetEntry> sheets;
    int active = 0;
    switch (ScanPart(zh.zip, "xl/workbook.xml", limits.maxPartBytes, &left,
                     [&](CXmlScanner& x) { return ReadWorkbookPart(x, sheets, active); })) {
    case PartRead::Ok:
        break;
    case PartRead::TooLarge:
        return WorkbookReadResult::PartTooLarge;
    default:
        return WorkbookReadResult::NotWorkbook;
    }
    // Each sheet is unpacked and scanned on its own, so their number bounds the work too.
    if (static_cast<int>(sheets.size()) > limits.maxSheets)
        return WorkbookReadResult::NotWorkbook;

    // The relations only name the sheet parts; without them the parts have their usual names.
    std::map<std::string, std::string> targets;
    if (ScanPart(zh.zip, "xl/_rels/workbook.xml.rels", limits.maxPartBytes, &left,
                 [&](CXmlScanner& x) { return ReadRelations(x, targets); }) == PartRead::TooLarge)
        return WorkbookReadResult::PartTooLarge;

    // The strings must be complete before the first sheet is scanned, because StoreCell resolves
    // indexes at once.
    SharedStrings sst;
    bool tooManyStrings = false;
    switch (ScanPart(zh.zip, "xl/sharedStrings.xml", limits.maxSharedStringsBytes, &left,
                     [&](CXmlScanner& x) { return ReadSharedStrings(x, limits, sst, &tooManyStrings); })) {
    case PartRead::Ok:
    case PartRead::Missing:
        break;
    case PartRead::TooLarge:
        return WorkbookReadResult::PartTooLarge;
    case PartRead::Bad:
        // Too many strings also ends the scan as Bad; the flag tells it from a malformed part.
        return tooManyStrings ? WorkbookReadResult::PartTooLarge : WorkbookReadResult::NotWorkbook;
    }

    for (size_t index = 0; index < sheets.size(); ++index) {
        const SheetEntry& s = sheets[index];
        std::string part;
        // Without a usable relation the part is named by position: the third sheet is looked for
        // as "xl/worksheets/sheet3.xml".
        if (!s.rid.empty() && targets.count(s.rid))
            part = PartName(targets[s.rid]);
        else
            part = "xl/worksheets/sheet" + std::to_string(index + 1) + ".xml";
        CWorksheet* sheet = book.AddSheet(s.name);
        // Stays NotWorkbook if the part cannot be opened, since the lambda that sets it is then
        // never run.
        WorkbookReadResult parsed = WorkbookReadResult::NotWorkbook;
        const PartRead read = ScanPart(zh.zip, part, limits.maxSheetBytes, &left, [&](CXmlScanner& x) {
            parsed = ParseSheet(x, sst, limits, *sheet);
            return parsed == WorkbookReadResult::Ok;
        });
        // TooLarge goes first: an aborted read makes ParseSheet see a scanner error and return
        // NotWorkbook, which would hide the reason.
        if (read == PartRead::TooLarge)
            return WorkbookReadResult::PartTooLarge;
        if (parsed != WorkbookReadResult::Ok)
            return parsed;
        // Reached when the XML parsed well but the archive reported a failure, such as a checksum
        // mismatch on closing the part.
        if (read != PartRead::Ok)
            return WorkbookReadResult::NotWorkbook;
    }
    book.SetActiveIndex(active);
    return book.GetSheetCount() > 0 ? WorkbookReadResult::Ok : WorkbookReadResult::NotWorkbook;
}

// Writes the workbook to the file named by path (which exists); texts are made valid UTF-8,
// as an XML part must be.
static bool WriteXlsx(const std::string& path, const CWorkbook& book)
{
    lxw_workbook_options options = {};
    // With constant_memory off, libxlsxwriter holds the cells until the workbook is closed and
    // puts texts into the shared strings table, which ReadSharedStrings reads back.
    options.constant_memory = LXW_FALSE;
    lxw_workbook* wb = workbook_new_opt(path.c_str(), &options);
    if (!wb)
        return false;
    bool ok = true;
    for (int i = 0; i < book.GetSheetCount() && ok; ++i) {
        const CWorksheet* sheet = book.GetSheet(i);
        // For a null name the library makes up one of its own. It returns null for a name it
        // refuses, such as a duplicate, and then the whole save fails.
        lxw_worksheet* ws = workbook_add_worksheet(wb, sheet->GetName().empty() ? nullptr : sheet->GetName().c_str());
        if (!ws) {
            ok = false;
            break;
        }
        int firstRow, lastRow, firstCol, lastCol;
        // A sheet without a used range is still written, as an empty one. CWorksheet counts rows
        // and columns from 1 and libxlsxwriter from 0, hence each - 1 below: A1 is (1, 1) here and
        // (0, 0) there.
        if (sheet->GetUsedRange(firstRow, lastRow, firstCol, lastCol)) {
            for (int col = firstCol; col <= lastCol; ++col)
                if (sheet->GetColumnWidth(col) > 0)
                    worksheet_set_column(ws, static_cast<lxw_col_t>(col - 1), static_cast<lxw_col_t>(col - 1),
                                         sheet->GetColumnWidth(col), nullptr);
            for (int row = firstRow; row <= lastRow && ok; ++row) {
                for (int col = firstCol; col <= lastCol; ++col) {
                    const CWorkbookCell& c = sheet->GetCell(row, col);
                    lxw_error err = LXW_NO_ERROR;
                    if (c.type == CWorkbookCell::Text)
                        err = worksheet_write_string(ws, static_cast<lxw_row_t>(row - 1),
                                                     static_cast<lxw_col_t>(col - 1),
                                                     kwpersist::ValidUtf8(c.text).c_str(), nullptr);
                    else if (c.type == CWorkbookCell::Number)
                        err = worksheet_write_number(ws, static_cast<lxw_row_t>(row - 1),
                                                     static_cast<lxw_col_t>(col - 1), c.number, nullptr);
                    // Empty cells write nothing and leave err clear. A cell the library refuses,
                    // such as a text over Excel's 32767 characters, fails the save instead of
                    // being dropped silently.
                    if (err != LXW_NO_ERROR) {
                        ok = false;
                        break;
                    }
                }
            }
        }
        if (ok && i == book.GetActiveIndex())
            worksheet_activate(ws);
    }
    // The workbook is always closed, so its memory and temporary files are freed.
    const lxw_error closeErr = workbook_close(wb);
    // libxlsxwriter puts the file together while closing, so an error such as a full disk shows up
    // only in closeErr.
    return ok && closeErr == LXW_NO_ERROR;
}

// A book without sheets ends as Failed before any directory is made. The workbook is written to
// the path that SaveFileAtomically passes to the lambda, not to path directly. result may be null.
bool WriteWorkbookFile(const std::string& path, const CWorkbook& book, SaveFileResult* result)
{
    SaveFileResult saved = SaveFileResult::Failed;
    if (book.GetSheetCount() > 0 && kwpersist::MakeParentDirs(ResolveSavePath(path)))
        saved = SaveFileAtomically(path, [&book](int, const std::string& fdPath) { return WriteXlsx(fdPath, book); });
    if (result)
        *result = saved;
    return saved == SaveFileResult::Ok;
}
