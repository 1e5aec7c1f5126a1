/*
 * Writes and reads zip packages through minizip. BuildXlsxFile stores parts held in memory, while
 * StreamXlsxFile pulls the sheet and the shared strings from generators and takes the small fixed
 * parts from OneSheetParts. RepeatChunks makes such a generator, and ReadXlsxPart unpacks one
 * entry again. Both writers keep a running ok flag: after the first failure the remaining entry
 * calls are skipped, but the archive is still closed.
 */
#include "XlsxBuilder.h"

#include <minizip/unzip.h>
#include <minizip/zip.h>

bool BuildXlsxFile(const std::string& path, const XlsxParts& parts)
{
    zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    if (!zip)
        return false;
    bool ok = true;
    for (const auto& part : parts) {
        zip_fileinfo info = {};
        ok = ok && zipOpenNewFileInZip64(zip, part.first.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                         Z_DEFLATED, 9, part.second.size() > 0xFFFFFFFFu) == ZIP_OK;
        ok = ok && zipWriteInFileInZip(zip, part.second.data(), static_cast<unsigned>(part.second.size())) == ZIP_OK;
        ok = ok && zipCloseFileInZip(zip) == ZIP_OK;
    }
    // zipClose stands first so that it runs even when ok is already false: it frees the handle and
    // writes the central directory that readers need.
    return zipClose(zip, nullptr) == ZIP_OK && ok;
}

XlsxParts OneSheetParts(const std::string& sheetXml, const std::string& sharedXml)
{
    const std::string ns = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"";
    // rId1 ties the sheet entry to its target, which is relative to xl/. StreamXlsxFile leaves out
    // the sheet part by its exact name, so the name must change in both places.
    XlsxParts parts = {
        {"[Content_Types].xml", "<?xml version=\"1.0\"?><Types/>"},
        {"xl/workbook.xml", "<?xml version=\"1.0\"?><workbook " + ns +
                                " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
                                "<sheets><sheet name=\"Sheet1\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         "<?xml version=\"1.0\"?><Relationships><Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/>"
         "</Relationships>"},
        {"xl/worksheets/sheet1.xml", "<?xml version=\"1.0\"?><worksheet " + ns + ">" + sheetXml + "</worksheet>"},
    };
    if (!sharedXml.empty())
        parts.push_back({"xl/sharedStrings.xml", "<?xml version=\"1.0\"?><sst " + ns + ">" + sharedXml + "</sst>"});
    return parts;
}

std::string ReadXlsxPart(const std::string& path, const std::string& name)
{
    unzFile zip = unzOpen64(path.c_str());
    if (!zip)
        return std::string();
    std::string out;
    if (unzLocateFile(zip, name.c_str(), 1) == UNZ_OK && unzOpenCurrentFile(zip) == UNZ_OK) {
        char buf[65536];
        int n;
        while ((n = unzReadCurrentFile(zip, buf, sizeof buf)) > 0)
            out.append(buf, static_cast<size_t>(n));
        unzCloseCurrentFile(zip);
    }
    unzClose(zip);
    return out;
}

bool StreamXlsxFile(const std::string& path, const XlsxChunks& sheet, const XlsxChunks& shared, int level)
{
    zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    if (!zip)
        return false;
    bool ok = true;
    auto write = [&](const std::string& name, const XlsxChunks& chunks, const std::string& fixed) {
        zip_fileinfo info = {};
        // The final size is unknown when the entry is opened, so zip64 is requested for each part.
        ok = ok && zipOpenNewFileInZip64(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, level,
                                         1) == ZIP_OK;
        std::string piece = fixed;
        bool more = chunks != nullptr;
        do {
            if (more)
                more = chunks(piece);
            // The last piece arrives together with false, so it is written before the loop
            // condition is tested. Without a generator the body runs once and writes fixed alone.
            ok = ok && zipWriteInFileInZip(zip, piece.data(), static_cast<unsigned>(piece.size())) == ZIP_OK;
            piece.clear();
        } while (more && ok);
        ok = ok && zipCloseFileInZip(zip) == ZIP_OK;
    };
    for (const auto& p : OneSheetParts(""))
        if (p.first != "xl/worksheets/sheet1.xml")
            write(p.first, nullptr, p.second);
    write("xl/worksheets/sheet1.xml", sheet, "");
    if (shared)
        write("xl/sharedStrings.xml", shared, "");
    return zipClose(zip, nullptr) == ZIP_OK && ok;
}

XlsxChunks RepeatChunks(std::string open, long count, std::function<std::string(long)> item, std::string close)
{
    long i = -1;
    // The closure keeps its place in i, so a generator serves one pass. With count 5000 the calls
    // give the opening text, items 0 to 4095, items 4096 to 4999, and then the closing text with
    // false.
    return [=](std::string& out) mutable {
        if (i < 0) {
            out += open;
            i = 0;
            return true;
        }
        if (i >= count) {
            out += close;
            return false;
        }
        for (int k = 0; k < 4096 && i < count; ++k, ++i)
            out += item(i);
        return true;
    };
}
