// Posting of the worker's results to its UI logic on loop 1 (used by the worker's sources).
#pragma once

#include "SysConfig/CConfigLogic.h"
#include "SysConfig/CConfigUILogic.h"
#include "SysConfig/ConfigTaskPost.h"

#include <functional>

namespace sysconfig {

inline const std::string& ConfigLogicLabel()
{
    static const std::string label = SourceLabel("ConfigLogic");
    return label;
}

}  // namespace sysconfig

template <class Method, class... Args>
inline void CConfigLogic::PostToUI(const char* taskName, const char* caller, Method method, Args... args)
{
    std::shared_ptr<CConfigUILogic> owner = m_wpOwner.lock();
    if (!owner)
        return;
    CorvaneBase::PostTask(CorvaneBase::ML_MAIN, owner, sysconfig::ConfigLogicLabel(), __LINE__,
                          taskName, caller, std::bind(method, owner, args...));
}

