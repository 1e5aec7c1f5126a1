// The classes the main frame creates and owns, in one place.
#pragma once

#include "Main/CDeviceListUILogic.h"
#include "Main/PlaceholderDialogs.h"
#include "Main/PlaceholderShellDialogs.h"
#include "Main/PlaceholderSearchDevEventImp.h"
#include "Main/PlaceholderSysConfigEventImp.h"
#include "Main/PlaceholderUpgradeEventImp.h"
