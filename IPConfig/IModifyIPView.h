// What IP modification needs of the search view: its list, its header sorting, the row that
// shows a device now, the main frame's job report, and the batch start after the dialog's OK.
// Thread affinity: GUI thread (loop 1) only.
#pragma once

#include <string>

class CVXListCtrl;

class IModifyIPView {
public:
    virtual ~IModifyIPView() = default;
    // The device list control; null when it is gone.
    virtual CVXListCtrl* GetListCtrl() = 0;
    virtual void SetHeaderSortEnable(bool enable) = 0;
    // The row that shows the device with this MAC now (the list may have been refiltered or
    // sorted since the batch began), or -1 when no row shows it.
    virtual int FindRowOfDevice(const std::string& mac) = 0;
    // A static change took effect: the device that was at oldIP now has ip, mask and gateway.
    virtual void OnAddressChanged(const std::string& mac, const std::string& oldIP, const std::string& ip,
                                  const std::string& mask, const std::string& gateway) = 0;
    // The main frame's OnJobStopped (job); skipped when the main frame is gone.
    virtual void OnJobStopped(int job) = 0;
    // The dialog's OK: build and start the batch of the chosen devices.
    virtual void ModifySelectedDevices(std::string startIp, std::string mask, std::string gateway, int sameIp,
                                       bool dhcp) = 0;
    // The view's window (a QWidget*), parent of the dialog and of the view's message boxes.
    virtual void* GetViewWindow() = 0;
};
