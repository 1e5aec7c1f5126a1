// The main frame's calls of the device SDK: initialisation with the disconnect callback,
// the reconnect callback and the final clean-up. GUI thread; the callbacks run on SDK threads.
#pragma once

#include "sdk/include/KwSdkTypes.h"

#include <string>

class CMainFrameSdk {
public:
    // Binds the SDK libraries when that has not been done and initialises the SDK.
    // False with the reason in error when the libraries could not be bound.
    static bool Init(fKwDisConnect onDisconnect, void* dwUser, std::string* error);
    static void SetReconnectCallback(fKwHaveReConnect onReconnect, void* dwUser);
    static void Cleanup();
};
