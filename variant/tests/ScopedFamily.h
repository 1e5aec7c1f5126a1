// Selects a family record for the life of a test object and the one before it again at its
// end. GUI thread, while no loop works on the family's rules.
#pragma once

#include "variant/FamilyRecord.h"

class CScopedFamily {
public:
    explicit CScopedFamily(const CFamilyRecord& record) : m_before(Family()) { SelectFamily(record); }
    ~CScopedFamily() { SelectFamily(m_before); }
    CScopedFamily(const CScopedFamily&) = delete;
    CScopedFamily& operator=(const CScopedFamily&) = delete;

private:
    CFamilyRecord m_before;
};
