// Factories of the media and scene widgets.
#include "ui/VXFactory.h"

CVXPlayProgressPanel* CreateVXPlayProgressPanel(IPlayProgressEvent*)
{
    return nullptr;
}

CVXVideoWindow* CreateVXVideoWindow(int, IVXVideoWindowEvent*, int, int)
{
    return nullptr;
}

CVXNumSpiner* CreateVXNumSpiner(IVXNumSpinerEvent*)
{
    return nullptr;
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
    return nullptr;
}
