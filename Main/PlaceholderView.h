// An empty work view standing in for a view that is not built yet: a plain panel in the
// main window's views area. GUI thread only.
#pragma once

#include "ui/VXView.h"

#include <memory>

class CMainFrameEventImp;

class CPlaceholderView : public IVXViewEvent {
public:
    CPlaceholderView() = default;
    ~CPlaceholderView() override;
    CPlaceholderView(const CPlaceholderView&) = delete;
    CPlaceholderView& operator=(const CPlaceholderView&) = delete;

    CVXView* GetView() const { return m_pView; }

protected:
    int CreateView(const std::shared_ptr<CMainFrameEventImp>& mainFrame, const wchar_t* name, bool bVisible);

private:
    CVXView* m_pView = nullptr;
};
