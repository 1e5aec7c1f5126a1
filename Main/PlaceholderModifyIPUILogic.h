// Stand-in for the IP-modification UI logic until it is built: no batch ever runs, and a
// stop reports at once. GUI thread only.
#pragma once

#include <memory>

class CSearchDevEventImp;

class CModifyIPUILogic : public std::enable_shared_from_this<CModifyIPUILogic> {
public:
    static std::shared_ptr<CModifyIPUILogic> CreateInstance(std::weak_ptr<CSearchDevEventImp> searchView);
    explicit CModifyIPUILogic(std::weak_ptr<CSearchDevEventImp> searchView) : m_wpSearchView(std::move(searchView)) {}

    // The stop result (job 3) is posted to loop 1 at once.
    void Stop();
    int IsModifying() const { return 0; }
    void ClearDeviceList() {}

private:
    std::weak_ptr<CSearchDevEventImp> m_wpSearchView;
};
