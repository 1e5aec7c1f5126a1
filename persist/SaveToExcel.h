// Export and import of device lists as spreadsheet workbooks. GUI thread only.
// Sheet layout: row 1 the translated header, then one device per row in columns
// A to I (type, model, IP, port, MAC, serial number, version, mask, gateway).
#pragma once

#include "Main/device/DeviceInfo.h"
#include "persist/Workbook.h"
#include "platform/AtomicSave.h"

#include <QObject>

#include <map>
#include <memory>
#include <string>
#include <vector>

class CSaveToExcel : public QObject {
    Q_OBJECT
public:
    // How the last Open found its file.
    enum OpenState {
        NotOpen,      // no workbook held
        Loaded,       // the file was read
        Created,      // no file at the path: a new workbook
        Unreadable,   // the file is no workbook (or damaged): a new workbook
        TooManyRows,  // the file holds more than 100,000 device rows: a new workbook
        TooLarge,     // the file unpacks to more than such a list can: a new workbook
    };

    CSaveToExcel();
    ~CSaveToExcel() override;

    // Opens the workbook at path (UTF-8), or adds a new one when there is no
    // readable file. True when a workbook is held.
    bool Open(std::string path);
    // Starts a new workbook for path without reading or touching the file, so an
    // export replaces an existing file only when SaveAs has written the new one.
    bool OpenNew(std::string path);
    bool WriteHeader();
    bool WriteDevice(const DEVICE_NET_INFO_EX* record);
    // Writes beside the path and renames over it; the old file survives a failure.
    bool SaveAs(std::string path);
    // Appends one record per data row of the active sheet. False, adding
    // nothing, when there is no workbook or the opened file was missing or unreadable.
    bool ReadDevices(std::vector<DEVICE_INFO>* out);
    bool Close();
    bool SetSheetName(std::string key, std::string name);
    bool SelectSheet(std::string key);

    OpenState GetOpenState() const { return m_eOpenState; }
    // How the last SaveAs ended (ReadOnly: the file may not be written and was left as it is).
    SaveFileResult GetLastSaveResult() const { return m_eLastSave; }
    const std::string& GetPath() const { return m_strPath; }
    // The workbook held between Open and Close; null otherwise.
    CWorkbook* GetWorkbook() { return m_pWorkbook.get(); }

    // Folds "X://name" (a folder at the root plus "/Device.xls") into "X:/name".
    static std::string NormalizePath(const std::string& path);

private:
    // The current worksheet; null when none is selected.
    CWorksheet* Sheet();

    std::unique_ptr<CWorkbook> m_pWorkbook;
    int m_nWorksheet = -1;  // index of the current worksheet
    std::map<std::string, std::string> m_mapSheetNames;
    std::string m_strPath;
    OpenState m_eOpenState = NotOpen;
    SaveFileResult m_eLastSave = SaveFileResult::Failed;
};

// Eight '1'/'0' characters, least significant bit first (5 gives "10100000").
std::string ByteToBitString(unsigned char byte);
