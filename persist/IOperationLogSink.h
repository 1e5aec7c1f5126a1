// Receives what the operation-log store reads, on the thread that asked.
#pragma once

#include "persist/OperationLogRecords.h"

#include <memory>
#include <vector>

class IOperationLogSink {
public:
    virtual void OnLoginList(std::shared_ptr<std::vector<TABLE_DEVINFO>> logins) = 0;
    virtual void OnEventList(int deviceId, int loginRowId, std::shared_ptr<std::vector<TABLE_LOGINFO>> events) = 0;
    virtual void OnReset(bool fileDeleted) = 0;

protected:
    ~IOperationLogSink() = default;
};
