// An event object. SetEvent may be called from any thread while another waits;
// Create and Close belong to the owner.
#pragma once

#include "platform/WinTypes.h"

namespace VX_SOFT_BASE {

class CVXEvent {
public:
    CVXEvent();
    virtual ~CVXEvent();

    CVXEvent(const CVXEvent&) = delete;
    CVXEvent& operator=(const CVXEvent&) = delete;

    int Create(int initialState, int manualReset);
    int Close();
    int SetEvent();
    int ResetEvent();
    // 0 when signalled, 258 on time-out, -1 when not created.
    int Wait(DWORD milliseconds);

private:
    struct Record {
        int bCreated = 0;
        int bManualReset = 0;
        HANDLE hEvent = nullptr;
    };
    Record* m_pRecord;
};

} // namespace VX_SOFT_BASE
