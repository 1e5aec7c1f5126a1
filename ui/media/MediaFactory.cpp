// Factories of the media and scene widgets.
#include "ui/VXFactory.h"
#include "ui/media/CVXQTHorizontalScene.h"
#include "ui/media/CVXQTImagePanel.h"
#include "ui/media/CVXQTSimulationScene.h"
#include "ui/media/CVXQTVideoInFocus.h"
#include "ui/media/CVXQTVideoWindow.h"

#include <new>

CVXPlayProgressPanel* CreateVXPlayProgressPanel(IPlayProgressEvent*)
{
    return nullptr;
}

CVXVideoWindow* CreateVXVideoWindow(int nMode, IVXVideoWindowEvent* pSink, int nMaxRows, int nMaxCols)
{
    return new (std::nothrow) CVXQTVideoWindow(nMode, pSink, nMaxRows, nMaxCols);
}

CVXNumSpiner* CreateVXNumSpiner(IVXNumSpinerEvent*)
{
    return nullptr;
}

CVXImagePanel* CreateVXImagePanel(IVXImagePanelEvent* pSink)
{
    return new (std::nothrow) CVXQTImagePanel(pSink);
}

CVXVideoInFocus* CreateVXVideoInFocus()
{
    return new (std::nothrow) CVXQTVideoInFocus(nullptr);
}

CVXHorizontalScene* CreateVXHorizontalScene()
{
    return new (std::nothrow) CVXQTHorizontalScene(nullptr);
}

CVXVerticalScene* CreateVXVerticalScene(IVXVerticalSceneEvent*)
{
    return nullptr;
}

CVXVerticalSceneC* CreateVXVerticalSceneC(IVXVerticalSceneCEvent*)
{
    return nullptr;
}

CVXSimulationScene* CreateVXSimulationScene()
{
    return new (std::nothrow) CVXQTSimulationScene(nullptr);
}
