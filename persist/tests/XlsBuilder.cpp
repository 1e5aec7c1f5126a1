#include "XlsBuilder.h"

#include <cstdint>
#include <cstring>

namespace {

void Put16(std::string& s, uint16_t v)
{
    s.push_back(static_cast<char>(v & 0xFF));
    s.push_back(static_cast<char>(v >> 8));
}

void Put32(std::string& s, uint32_t v)
{
    Put16(s, static_cast<uint16_t>(v & 0xFFFF));
    Put16(s, static_cast<uint16_t>(v >> 16));
}

void PutDouble(std::string& s, double d)
{
    uint64_t bits;
    std::memcpy(&bits, &d, 8);
    Put32(s, static_cast<uint32_t>(bits));
    Put32(s, static_cast<uint32_t>(bits >> 32));
}

void Record(std::string& s, uint16_t type, const std::string& data)
{
    Put16(s, type);
    Put16(s, static_cast<uint16_t>(data.size()));
    s += data;
}

std::string Bof(uint16_t kind)
{
    std::string d;
    Put16(d, 0x0600);  // BIFF8
    Put16(d, kind);
    Put16(d, 0x0DBB);
    Put16(d, 0x07CC);
    Put32(d, 0);
    Put32(d, 0x06);
    return d;
}

std::string Xf()
{
    std::string d;
    Put16(d, 0);       // font
    Put16(d, 0);       // number format: General
    Put16(d, 0xFFF5);  // style XF, locked
    Put16(d, 0x0020);
    Put16(d, 0);
    Put32(d, 0);
    Put32(d, 0);
    Put16(d, 0x20C0);
    return d;
}

std::string Globals(const std::string& sheetName, const std::vector<std::string>& sst, uint32_t sheetOffset)
{
    std::string s;
    Record(s, 0x0809, Bof(0x0005));
    std::string cp;
    Put16(cp, 1252);
    Record(s, 0x0042, cp);
    for (int i = 0; i < 16; ++i)
        Record(s, 0x00E0, Xf());
    std::string bs;
    Put32(bs, sheetOffset);
    bs.push_back(0);  // visible
    bs.push_back(0);  // worksheet
    bs.push_back(static_cast<char>(sheetName.size()));
    bs.push_back(0);  // 8-bit characters
    bs += sheetName;
    Record(s, 0x0085, bs);
    std::string t;
    Put32(t, static_cast<uint32_t>(sst.size()));
    Put32(t, static_cast<uint32_t>(sst.size()));
    for (const std::string& str : sst) {
        Put16(t, static_cast<uint16_t>(str.size()));
        t.push_back(0);
        t += str;
    }
    Record(s, 0x00FC, t);
    Record(s, 0x000A, std::string());
    return s;
}

constexpr uint32_t kEnd = 0xFFFFFFFEu;
constexpr uint32_t kFree = 0xFFFFFFFFu;

void DirEntry(std::string& dir, const char* name, uint8_t type, uint32_t child, uint32_t start, uint32_t size)
{
    std::string e;
    size_t n = std::strlen(name);
    for (size_t i = 0; i < 32; ++i)
        Put16(e, i < n ? static_cast<uint16_t>(name[i]) : 0);
    Put16(e, n ? static_cast<uint16_t>((n + 1) * 2) : 0);
    e.push_back(static_cast<char>(type));
    e.push_back(1);  // black
    Put32(e, kFree);  // left sibling
    Put32(e, kFree);  // right sibling
    Put32(e, child);
    e.append(16, '\0');  // class id
    Put32(e, 0);         // state
    e.append(16, '\0');  // times
    Put32(e, start);
    Put32(e, size);
    Put32(e, 0);
    dir += e;
}

}  // namespace

std::string BuildXls(const std::string& sheetName, const std::vector<XlsCell>& cells, const XlsDimensions* claimed)
{
    std::vector<std::string> sst;
    int maxRow = 0, maxCol = 0;
    for (const XlsCell& c : cells) {
        if (!c.isNumber)
            sst.push_back(c.text);
        maxRow = c.row > maxRow ? c.row : maxRow;
        maxCol = c.col > maxCol ? c.col : maxCol;
    }
    const uint32_t sheetOffset = static_cast<uint32_t>(Globals(sheetName, sst, 0).size());
    std::string stream = Globals(sheetName, sst, sheetOffset);

    Record(stream, 0x0809, Bof(0x0010));
    std::string dim;
    Put32(dim, 0);
    Put32(dim, claimed ? claimed->rows : static_cast<uint32_t>(maxRow + 1));
    Put16(dim, 0);
    Put16(dim, claimed ? claimed->cols : static_cast<uint16_t>(maxCol + 1));
    Put16(dim, 0);
    Record(stream, 0x0200, dim);
    uint32_t sstIndex = 0;
    for (const XlsCell& c : cells) {
        std::string d;
        Put16(d, static_cast<uint16_t>(c.row));
        Put16(d, static_cast<uint16_t>(c.col));
        Put16(d, 15);  // the default cell format
        if (c.isNumber) {
            PutDouble(d, c.number);
            Record(stream, 0x0203, d);
        } else {
            Put32(d, sstIndex++);
            Record(stream, 0x00FD, d);
        }
    }
    Record(stream, 0x000A, std::string());
    // Streams below 4096 bytes would live in the mini stream; pad past that limit.
    while (stream.size() < 4096 + 512)
        stream.push_back('\0');
    const uint32_t streamSize = static_cast<uint32_t>(stream.size());
    const uint32_t streamSectors = (streamSize + 511) / 512;
    stream.resize(streamSectors * 512, '\0');

    // Sector 0: FAT; sector 1: directory; sectors 2..: the Workbook stream.
    std::string fat;
    Put32(fat, 0xFFFFFFFDu);
    Put32(fat, kEnd);
    for (uint32_t i = 0; i < streamSectors; ++i)
        Put32(fat, i + 1 < streamSectors ? 2 + i + 1 : kEnd);
    while (fat.size() < 512)
        Put32(fat, kFree);

    std::string dir;
    DirEntry(dir, "Root Entry", 5, 1, kEnd, 0);
    DirEntry(dir, "Workbook", 2, kFree, 2, streamSize);
    DirEntry(dir, "", 0, kFree, 0, 0);
    DirEntry(dir, "", 0, kFree, 0, 0);

    std::string header;
    const unsigned char magic[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    header.append(reinterpret_cast<const char*>(magic), 8);
    header.append(16, '\0');
    Put16(header, 0x003E);
    Put16(header, 0x0003);
    Put16(header, 0xFFFE);
    Put16(header, 9);
    Put16(header, 6);
    header.append(6, '\0');
    Put32(header, 0);     // directory sectors (always 0 in version 3)
    Put32(header, 1);     // FAT sectors
    Put32(header, 1);     // first directory sector
    Put32(header, 0);     // transaction
    Put32(header, 4096);  // mini stream cut-off
    Put32(header, kEnd);  // first mini FAT sector
    Put32(header, 0);
    Put32(header, kEnd);  // first DIFAT sector
    Put32(header, 0);
    Put32(header, 0);  // DIFAT[0]: the FAT is sector 0
    while (header.size() < 512)
        Put32(header, kFree);
    return header + fat + dir + stream;
}
