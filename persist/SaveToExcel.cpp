#include "persist/SaveToExcel.h"

#include "persist/LanguagePack.h"
#include "persist/TextCodec.h"
#include "persist/WorkbookFile.h"

#include <cstring>

namespace {

const wchar_t* const kHeaderKeys[9] = {
    L"Type", L"Model", L"IP", L"Port", L"MAC", L"Serial No.", L"Version", L"Subnet Mask", L"Gateway",
};

// Longest text kept per column on import (bytes, without the terminator).
const size_t kReadLimits[9] = {31, 31, 15, 0, 39, 47, 127, 63, 63};

std::string FieldText(const char* field, size_t size)
{
    return std::string(field, strnlen(field, size));
}

}  // namespace

CSaveToExcel::CSaveToExcel() : QObject(nullptr) {}

CSaveToExcel::~CSaveToExcel() = default;

std::string CSaveToExcel::NormalizePath(const std::string& path)
{
    const std::string& p = path;
    size_t first = p.find('/');
    if (first != std::string::npos && first + 1 < p.size() && p[first + 1] == '/' &&
        p.find('/', first + 2) == std::string::npos)
        return p.substr(0, first) + "/" + p.substr(first + 2);
    return p;
}

bool CSaveToExcel::Open(std::string path)
{
    m_strPath = path;
    const std::string file = NormalizePath(path);
    auto book = std::make_unique<CWorkbook>();
    switch (ReadWorkbookFile(file, *book, DeviceListReadLimits())) {
    case WorkbookReadResult::Ok:
        m_eOpenState = Loaded;
        break;
    case WorkbookReadResult::TooManyRows:
        m_eOpenState = TooManyRows;
        break;
    case WorkbookReadResult::PartTooLarge:
        m_eOpenState = TooLarge;
        break;
    case WorkbookReadResult::Missing:
        m_eOpenState = Created;
        break;
    case WorkbookReadResult::NotWorkbook:
        m_eOpenState = Unreadable;
        break;
    }
    if (m_eOpenState != Loaded) {
        book->Clear();
        book->AddSheet("Sheet1");
    }
    m_pWorkbook = std::move(book);
    m_nWorksheet = -1;
    return true;
}

CWorksheet* CSaveToExcel::Sheet()
{
    return m_pWorkbook ? m_pWorkbook->GetSheet(m_nWorksheet) : nullptr;
}

bool CSaveToExcel::OpenNew(std::string path)
{
    m_strPath = path;
    m_pWorkbook = std::make_unique<CWorkbook>();
    m_pWorkbook->AddSheet("Sheet1");
    m_nWorksheet = -1;
    m_eOpenState = Created;
    return true;
}

bool CSaveToExcel::WriteHeader()
{
    if (!m_pWorkbook)
        return false;
    m_nWorksheet = m_pWorkbook->GetActiveSheet() ? m_pWorkbook->GetActiveIndex() : -1;
    CWorksheet* sheet = Sheet();
    if (!sheet)
        return true;
    for (int col = 1; col <= 9; ++col)
        sheet->SetText(1, col, kwpersist::WideToUtf8(Translate(kHeaderKeys[col - 1])));
    sheet->AutoFit(1, 9);
    return true;
}

bool CSaveToExcel::WriteDevice(const DEVICE_NET_INFO_EX* record)
{
    CWorksheet* sheet = Sheet();
    if (!sheet || !record)
        return false;
    int firstRow = 1, lastRow = 0, firstCol = 1, lastCol = 1;
    int count = 1;  // an empty sheet's used range is the single cell A1
    if (sheet->GetUsedRange(firstRow, lastRow, firstCol, lastCol))
        count = lastRow - firstRow + 1;
    const int row = count + 1;
    const DEVICE_NET_INFO_EX& r = *record;
    sheet->SetText(row, 1, FieldText(r.szDeviceType, sizeof(r.szDeviceType)));
    sheet->SetText(row, 2, FieldText(r.szDetailType, sizeof(r.szDetailType)));
    sheet->SetText(row, 3, FieldText(r.szIP, sizeof(r.szIP)));
    sheet->SetNumber(row, 4, r.nPort);
    sheet->SetText(row, 5, FieldText(r.szMac, sizeof(r.szMac)));
    sheet->SetText(row, 6, FieldText(r.szSerialNo, sizeof(r.szSerialNo)));
    sheet->SetText(row, 7, FieldText(r.szSoftwareVersion, sizeof(r.szSoftwareVersion)));
    sheet->SetText(row, 8, FieldText(r.szSubmask, sizeof(r.szSubmask)));
    sheet->SetText(row, 9, FieldText(r.szGateway, sizeof(r.szGateway)));
    sheet->AutoFit(1, 9);
    return true;
}

bool CSaveToExcel::SaveAs(std::string path)
{
    const std::string file = NormalizePath(path);
    m_eLastSave = SaveFileResult::Failed;
    if (!m_pWorkbook)
        return false;
    return WriteWorkbookFile(file, *m_pWorkbook, &m_eLastSave);
}

bool CSaveToExcel::ReadDevices(std::vector<DEVICE_INFO>* out)
{
    if (!m_pWorkbook || !out || m_eOpenState != Loaded)
        return false;
    m_nWorksheet = m_pWorkbook->GetActiveSheet() ? m_pWorkbook->GetActiveIndex() : -1;
    CWorksheet* sheet = Sheet();
    if (!sheet)
        return false;
    int firstRow, lastRow, firstCol, lastCol;
    if (!sheet->GetUsedRange(firstRow, lastRow, firstCol, lastCol))
        return true;  // an empty sheet: no devices
    // The used range's first row is the header; only the rows the file holds are visited.
    const std::vector<int> rows = sheet->StoredRows();
    out->reserve(out->size() + rows.size());  // one allocation: the records are large
    for (int row : rows) {
        if (row <= firstRow)
            continue;
        DEVICE_INFO dev;
        std::memset(&dev, 0, sizeof(dev));
        DEVICE_NET_INFO_EX& r = dev.stSearchInfo;
        char* fields[9] = {r.szDeviceType, r.szDetailType, r.szIP, nullptr, r.szMac,
                           r.szSerialNo, r.szSoftwareVersion, r.szSubmask, r.szGateway};
        for (int col = 1; col <= 9; ++col) {
            const CWorkbookCell& cell = sheet->GetCell(row, col);
            if (col == 4)
                r.nPort = cell.ToInt();
            else
                kwpersist::CopyUtf8Field(fields[col - 1], kReadLimits[col - 1] + 1, cell.ToString());
        }
        out->push_back(dev);
    }
    return true;
}

bool CSaveToExcel::Close()
{
    m_pWorkbook.reset();
    m_nWorksheet = -1;
    m_eOpenState = NotOpen;
    return true;
}

bool CSaveToExcel::SetSheetName(std::string key, std::string name)
{
    m_mapSheetNames[key] = name;
    return true;
}

bool CSaveToExcel::SelectSheet(std::string key)
{
    if (!m_pWorkbook)
        return false;
    auto it = m_mapSheetNames.find(key);
    if (it == m_mapSheetNames.end())
        return false;
    for (int i = 0; i < m_pWorkbook->GetSheetCount(); ++i) {
        if (m_pWorkbook->GetSheet(i)->GetName() == it->second) {
            m_nWorksheet = i;
            return true;
        }
    }
    return false;
}

std::string ByteToBitString(unsigned char byte)
{
    std::string bits(8, '0');
    for (int i = 0; i < 8; ++i)
        if (byte & (1u << i))
            bits[i] = '1';
    return bits;
}
