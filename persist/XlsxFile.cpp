// Office Open XML workbooks: read with minizip and tinyxml2, written with libxlsxwriter.
#include "persist/WorkbookFile.h"

#include "persist/AtomicFile.h"
#include "persist/ConfigValueParse.h"
#include "persist/TextCodec.h"

#include <minizip/unzip.h>
#include <tinyxml2.h>
#include <xlsxwriter.h>

#include <cstring>
#include <map>
#include <unistd.h>
#include <vector>

namespace {

// No part of a device-list workbook comes near this; a larger part is refused.
constexpr size_t kMaxPartBytes = 256u * 1024u * 1024u;

struct ZipHandle {
    unzFile zip = nullptr;
    ~ZipHandle()
    {
        if (zip)
            unzClose(zip);
    }
};

bool ReadPart(unzFile zip, const std::string& name, std::string& out)
{
    out.clear();
    if (unzLocateFile(zip, name.c_str(), 2) != UNZ_OK)
        return false;
    if (unzOpenCurrentFile(zip) != UNZ_OK)
        return false;
    char buf[65536];
    bool ok = true;
    for (;;) {
        int n = unzReadCurrentFile(zip, buf, sizeof(buf));
        if (n < 0) { ok = false; break; }
        if (n == 0) break;
        out.append(buf, static_cast<size_t>(n));
        if (out.size() > kMaxPartBytes) { ok = false; break; }
    }
    // A CRC mismatch shows up on close.
    if (unzCloseCurrentFile(zip) != UNZ_OK)
        ok = false;
    return ok;
}

// Element name without a namespace prefix.
const char* LocalName(const tinyxml2::XMLElement* e)
{
    const char* name = e->Name();
    const char* colon = std::strrchr(name, ':');
    return colon ? colon + 1 : name;
}

const tinyxml2::XMLElement* Child(const tinyxml2::XMLNode* parent, const char* local)
{
    for (const tinyxml2::XMLElement* e = parent ? parent->FirstChildElement() : nullptr; e; e = e->NextSiblingElement())
        if (std::strcmp(LocalName(e), local) == 0)
            return e;
    return nullptr;
}

const tinyxml2::XMLElement* Next(const tinyxml2::XMLElement* e, const char* local)
{
    for (e = e->NextSiblingElement(); e; e = e->NextSiblingElement())
        if (std::strcmp(LocalName(e), local) == 0)
            return e;
    return nullptr;
}

const char* AttrLocal(const tinyxml2::XMLElement* e, const char* local)
{
    for (const tinyxml2::XMLAttribute* a = e->FirstAttribute(); a; a = a->Next()) {
        const char* name = a->Name();
        const char* colon = std::strrchr(name, ':');
        if (std::strcmp(colon ? colon + 1 : name, local) == 0)
            return a->Value();
    }
    return nullptr;
}

// The text of a string item: its <t>, or the <t> of every rich-text run.
std::string StringItemText(const tinyxml2::XMLElement* si)
{
    std::string text;
    for (const tinyxml2::XMLElement* e = si->FirstChildElement(); e; e = e->NextSiblingElement()) {
        const char* name = LocalName(e);
        if (std::strcmp(name, "t") == 0) {
            if (e->GetText())
                text += e->GetText();
        } else if (std::strcmp(name, "r") == 0) {
            const tinyxml2::XMLElement* t = Child(e, "t");
            if (t && t->GetText())
                text += t->GetText();
        }
    }
    return text;
}

// "BC12" -> row 12, column 55. False when the reference is malformed.
bool ParseCellRef(const char* ref, int& row, int& col)
{
    int c = 0;
    const char* p = ref;
    while (*p >= 'A' && *p <= 'Z') {
        c = c * 26 + (*p - 'A' + 1);
        if (c > 16384)
            return false;
        ++p;
    }
    if (c == 0)
        return false;
    int r = 0;
    if (*p < '1' || *p > '9')
        return false;
    while (*p >= '0' && *p <= '9') {
        r = r * 10 + (*p - '0');
        if (r > 1048576)
            return false;
        ++p;
    }
    if (*p)
        return false;
    row = r;
    col = c;
    return true;
}

bool ParseSheet(const std::string& xml, const std::vector<std::string>& sst, CWorksheet& sheet)
{
    tinyxml2::XMLDocument doc;
    if (doc.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS)
        return false;
    const tinyxml2::XMLElement* data = Child(Child(&doc, "worksheet"), "sheetData");
    if (!data)
        return Child(&doc, "worksheet") != nullptr;  // a sheet without data is empty
    int rowNo = 0;
    for (const tinyxml2::XMLElement* r = Child(data, "row"); r; r = Next(r, "row")) {
        const char* rAttr = r->Attribute("r");
        auto parsed = rAttr ? kwpersist::ParseConfigInt(rAttr) : std::nullopt;
        rowNo = (parsed && *parsed > 0) ? *parsed : rowNo + 1;
        int colNo = 0;
        for (const tinyxml2::XMLElement* c = Child(r, "c"); c; c = Next(c, "c")) {
            int row = rowNo, col = colNo + 1;
            if (const char* ref = c->Attribute("r"))
                if (!ParseCellRef(ref, row, col))
                    return false;
            colNo = col;
            const char* type = c->Attribute("t");
            const tinyxml2::XMLElement* v = Child(c, "v");
            const char* vText = v ? v->GetText() : nullptr;
            if (type && std::strcmp(type, "s") == 0) {
                auto idx = kwpersist::ParseConfigInt(vText);
                if (!idx || *idx < 0 || *idx >= static_cast<int>(sst.size()))
                    return false;
                sheet.SetText(row, col, sst[*idx]);
            } else if (type && std::strcmp(type, "inlineStr") == 0) {
                if (const tinyxml2::XMLElement* is = Child(c, "is"))
                    sheet.SetText(row, col, StringItemText(is));
            } else if (type && (std::strcmp(type, "str") == 0 || std::strcmp(type, "e") == 0)) {
                sheet.SetText(row, col, vText ? vText : "");
            } else if (vText) {
                auto num = kwpersist::ParseConfigDouble(vText);
                if (!num)
                    return false;
                sheet.SetNumber(row, col, *num);
            }
        }
    }
    return true;
}

// "worksheets/sheet1.xml" relative to xl/, or "/xl/worksheets/sheet1.xml" absolute.
std::string PartName(const std::string& target)
{
    if (!target.empty() && target[0] == '/')
        return target.substr(1);
    return "xl/" + target;
}

}  // namespace

bool ReadXlsxFile(const std::string& path, CWorkbook& book)
{
    ZipHandle zh;
    zh.zip = unzOpen64(path.c_str());
    if (!zh.zip)
        return false;

    std::string text;
    if (!ReadPart(zh.zip, "xl/workbook.xml", text))
        return false;
    tinyxml2::XMLDocument wbDoc;
    if (wbDoc.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS)
        return false;
    const tinyxml2::XMLElement* wb = Child(&wbDoc, "workbook");
    if (!wb)
        return false;

    std::map<std::string, std::string> targets;
    if (ReadPart(zh.zip, "xl/_rels/workbook.xml.rels", text)) {
        tinyxml2::XMLDocument relDoc;
        if (relDoc.Parse(text.data(), text.size()) == tinyxml2::XML_SUCCESS) {
            const tinyxml2::XMLElement* rels = Child(&relDoc, "Relationships");
            for (const tinyxml2::XMLElement* r = Child(rels, "Relationship"); r; r = Next(r, "Relationship"))
                if (r->Attribute("Id") && r->Attribute("Target"))
                    targets[r->Attribute("Id")] = r->Attribute("Target");
        }
    }

    std::vector<std::string> sst;
    if (ReadPart(zh.zip, "xl/sharedStrings.xml", text)) {
        tinyxml2::XMLDocument sstDoc;
        if (sstDoc.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS)
            return false;
        const tinyxml2::XMLElement* root = Child(&sstDoc, "sst");
        for (const tinyxml2::XMLElement* si = Child(root, "si"); si; si = Next(si, "si"))
            sst.push_back(StringItemText(si));
    }

    const tinyxml2::XMLElement* sheets = Child(wb, "sheets");
    int index = 0;
    for (const tinyxml2::XMLElement* s = Child(sheets, "sheet"); s; s = Next(s, "sheet"), ++index) {
        const char* name = s->Attribute("name");
        const char* rid = AttrLocal(s, "id");
        std::string part;
        if (rid && targets.count(rid))
            part = PartName(targets[rid]);
        else
            part = "xl/worksheets/sheet" + std::to_string(index + 1) + ".xml";
        if (!ReadPart(zh.zip, part, text))
            return false;
        CWorksheet* sheet = book.AddSheet(name ? name : "");
        if (!ParseSheet(text, sst, *sheet))
            return false;
    }
    int active = 0;
    if (const tinyxml2::XMLElement* view = Child(Child(wb, "bookViews"), "workbookView"))
        active = view->IntAttribute("activeTab", 0);
    book.SetActiveIndex(active);
    return book.GetSheetCount() > 0;
}

// Writes the workbook to the file named by path (which exists); texts are made valid UTF-8,
// as an XML part must be.
static bool WriteXlsx(const std::string& path, const CWorkbook& book)
{
    lxw_workbook_options options = {};
    options.constant_memory = LXW_FALSE;
    lxw_workbook* wb = workbook_new_opt(path.c_str(), &options);
    if (!wb)
        return false;
    bool ok = true;
    for (int i = 0; i < book.GetSheetCount() && ok; ++i) {
        const CWorksheet* sheet = book.GetSheet(i);
        lxw_worksheet* ws = workbook_add_worksheet(wb, sheet->GetName().empty() ? nullptr : sheet->GetName().c_str());
        if (!ws) {
            ok = false;
            break;
        }
        int firstRow, lastRow, firstCol, lastCol;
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
    return ok && closeErr == LXW_NO_ERROR;
}

bool WriteWorkbookFile(const std::string& path, const CWorkbook& book, SaveFileResult* result)
{
    SaveFileResult saved = SaveFileResult::Failed;
    if (book.GetSheetCount() > 0 && kwpersist::MakeParentDirs(ResolveSavePath(path)))
        saved = SaveFileAtomically(path, [&book](int, const std::string& fdPath) { return WriteXlsx(fdPath, book); });
    if (result)
        *result = saved;
    return saved == SaveFileResult::Ok;
}
