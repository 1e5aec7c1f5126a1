// What the configuration UI logic needs of the page: the device tree's result icons and the end
// of a batch. GUI thread only.
#pragma once

class IConfigResultView {
public:
    virtual ~IConfigResultView() = default;
    // Shows a device's item result code on its tree item.
    virtual void SetItemResult(int treeItem, int code) = 0;
    // Every device of the batch has finished.
    virtual void OnConfigFinished() = 0;
};
