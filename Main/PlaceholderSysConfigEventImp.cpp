#include "Main/PlaceholderSysConfigEventImp.h"

#include "Main/CMainFrameEventImp.h"

std::shared_ptr<CSysConfigEventImp> CSysConfigEventImp::CreateInstance(std::weak_ptr<CMainFrameEventImp> mainFrame)
{
    auto view = std::make_shared<CSysConfigEventImp>();
    view->CreateView(mainFrame.lock(), L"SysConfig", false);
    return view;
}
