// Factories of the media and scene widgets.
#include "ui/VXFactory.h"

#include "ui/media/CVXQTNumSpiner.h"
#include "ui/media/CVXQTPlayProgressPanel.h"
#include "ui/media/CVXQTVerticalScene.h"
#include "ui/media/CVXQTVerticalSceneC.h"

#include <new>

CVXPlayProgressPanel* CreateVXPlayProgressPanel(IPlayProgressEvent* pSink)
{
    return new (std::nothrow) CVXQTPlayProgressPanel(pSink);
}

CVXVideoWindow* CreateVXVideoWindow(int, IVXVideoWindowEvent*, int, int)
{
    return nullptr;
}

CVXNumSpiner* CreateVXNumSpiner(IVXNumSpinerEvent* pSink)
{
    return new (std::nothrow) CVXQTNumSpiner(pSink);
}

CVXImagePanel* CreateVXImagePanel(IVXImagePanelEvent*)
{
    return nullptr;
}

CVXVideoInFocus* CreateVXVideoInFocus()
{
    return nullptr;
}

CVXHorizontalScene* CreateVXHorizontalScene()
{
    return nullptr;
}

CVXVerticalScene* CreateVXVerticalScene(IVXVerticalSceneEvent* pSink)
{
    return new (std::nothrow) CVXQTVerticalScene(pSink);
}

CVXVerticalSceneC* CreateVXVerticalSceneC(IVXVerticalSceneCEvent* pSink)
{
    return new (std::nothrow) CVXQTVerticalSceneC(pSink);
}

CVXSimulationScene* CreateVXSimulationScene()
{
    return nullptr;
}
