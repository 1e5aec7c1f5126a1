// Small fixtures shared by the UI tests: a dialog sink that records what it is
// told, and a temporary skin folder with a drawn frame image.
#pragma once

#include "ui/VXDialog.h"
#include "ui/VXSkinStyles.h"

#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <string>
#include <utility>
#include <vector>

class CRecordingDialogSink : public IVXDialogEvent {
public:
    void Dlg_OnInit(int bCreateControls) override { inits.push_back(bCreateControls); }
    void Dlg_OnOK() override { ++oks; }
    void Dlg_OnCancel() override { ++cancels; }
    int Dlg_Close() override { ++closes; return closeAnswer; }
    void OnDlgTimer(UINT nID) override { timers.push_back(nID); }
    void OnDlgKeyDown(UINT nModifier, UINT nKey) override
    {
        keys.emplace_back(nModifier, nKey);
        if (onKey)
            onKey(nKey);
    }
    void OnDlgKeyUp(UINT nModifier, UINT nKey) override { keyUps.emplace_back(nModifier, nKey); }
    void OnDlgSize(UINT, int& cx, int& cy) override { sizes.emplace_back(cx, cy); }
    void OnDlgMouseHover() override { ++hovers; }
    void OnDlgMouseLeave() override { ++leaves; }
    void OnDlgNcActivate(int bActive) override { activations.push_back(bActive); }
    void OnDlgFileDrop(const wchar_t* pszPath) override { drops.push_back(pszPath ? pszPath : L""); }

    std::vector<int> inits;
    int oks = 0;
    int cancels = 0;
    int closes = 0;
    int closeAnswer = 0;
    std::vector<UINT> timers;
    std::vector<std::pair<UINT, UINT>> keys;
    std::vector<std::pair<UINT, UINT>> keyUps;
    std::vector<std::pair<int, int>> sizes;
    int hovers = 0;
    int leaves = 0;
    std::vector<int> activations;
    std::vector<std::wstring> drops;
    std::function<void(UINT)> onKey;
};

// A skin folder in a temporary directory, made the framework's skin prefix.
class CTestSkinFolder {
public:
    CTestSkinFolder();
    ~CTestSkinFolder();
    // Writes a png of the given size filled with colour.
    void AddImage(const QString& name, int width, int height, Qt::GlobalColor colour);
    QString Path() const { return m_dir.path() + "/"; }

private:
    QTemporaryDir m_dir;
};

// The standard fill of the program's dialogs over "Frame.png" (148 x 140).
DialogStyle TestDialogStyle();
