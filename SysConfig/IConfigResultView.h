// What the configuration UI logic needs of the page: the device tree's result icons and the end
// of a batch. GUI thread only.
#pragma once

#include <string>

class IConfigResultView {
public:
    virtual ~IConfigResultView() = default;
    // Shows a device's item result code on its tree item.
    virtual void SetItemResult(int treeItem, int code) = 0;
    // Every device of the batch has finished.
    virtual void OnConfigFinished() = 0;
    // A password change took effect on the device with that IP and MAC for the login user:
    // its stored password becomes newPassword (at most 15 bytes), so later batches log in.
    virtual void OnPasswordChanged(const std::string& ip, const std::string& mac, const std::string& user,
                                   const char* newPassword) = 0;
};
