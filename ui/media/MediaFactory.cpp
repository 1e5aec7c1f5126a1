// Factories of the media and scene widgets.
#include "ui/VXFactory.h"
#include "ui/media/CVXQTHorizontalScene.h"
#include "ui/media/CVXQTImagePanel.h"
#include "ui/media/CVXQTSimulationScene.h"
#include "ui/media/CVXQTVideoInFocus.h"
#include "ui/media/CVXQTVideoWindow.h"

#include <new>

#include "ui/media/CVXQTNumSpiner.h"
#include "ui/media/CVXQTPlayProgressPanel.h"
#include "ui/media/CVXQTVerticalScene.h"
#include "ui/media/CVXQTVerticalSceneC.h"

#include <new>

CVXPlayProgressPanel* CreateVXPlayProgressPanel(IPlayProgressEvent* pSink)
{
    // With nothrow a failed allocation yields null instead of std::bad_alloc, so the caller has to
    // test the result. An exception thrown by the constructor itself would still get through.
    return new (std::nothrow) CVXQTPlayProgressPanel(pSink);
}

CVXVideoWindow* CreateVXVideoWindow(int nMode, IVXVideoWindowEvent* pSink, int nMaxRows, int nMaxCols)
{
    // The mode, the sink and both limits go to the constructor unchecked, and nothing here keeps a
    // pointer to the new object.
    return new (std::nothrow) CVXQTVideoWindow(nMode, pSink, nMaxRows, nMaxCols);
}

CVXNumSpiner* CreateVXNumSpiner(IVXNumSpinerEvent* pSink)
{
    return new (std::nothrow) CVXQTNumSpiner(pSink);
}

CVXImagePanel* CreateVXImagePanel(IVXImagePanelEvent* pSink)
{
    return new (std::nothrow) CVXQTImagePanel(pSink);
}

CVXVideoInFocus* CreateVXVideoInFocus()
{
    // This factory takes no sink, so the constructor's argument is fixed to null; the two scene
    // factories without a parameter do the same.
    return new (std::nothrow) CVXQTVideoInFocus(nullptr);
}

CVXHorizontalScene* CreateVXHorizontalScene()
{
    return new (std::nothrow) CVXQTHorizontalScene(nullptr);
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
    return new (std::nothrow) CVXQTSimulationScene(nullptr);
}
