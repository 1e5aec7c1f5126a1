// Test fixture of the SDK stand-ins: binds both libraries from the program directory, writes
// a small fleet file into a temporary directory and initialises the stand-in on it with a
// fast clock; every test ends with a clean-up, so each one starts from its own fleet.
#pragma once

#include "Main/device/DeviceSdk.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace kwtest {

// One device of a test fleet with the defaults of these tests (admin/admin, quick reboot).
Json::Value Device(const std::string& ip, const std::string& mac);

// Events that arrive on other threads; Wait blocks until a condition holds or 10 s pass.
class CEventLog {
public:
    void Add(std::function<void()> change);
    bool Wait(const std::function<bool()>& condition, std::chrono::milliseconds limit = std::chrono::seconds(10));
    std::mutex& Lock() { return m_lock; }

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
};

struct LinkEvent {
    KW_HANDLE login;
    std::string ip;
    int port;
};

class SdkFixture : public ::testing::Test {
protected:
    static constexpr double kSpeed = 100.0;

    static const KWNETSDK_API& Net();
    static const KWCONFIGSDK_API& Config();

    void SetUp() override;
    void TearDown() override;

    // Writes {"devices": devices, ...extra} to the fleet file and initialises the stand-in.
    void Start(const Json::Value& devices, const Json::Value& extra = Json::Value(Json::objectValue));
    // Clean-up and initialise again: a new stand-in that reads the fleet file again.
    void Restart();
    Json::Value ReadFleetFile() const;
    // The fleet file once ready holds for it (the stand-in writes changes back within its
    // write-back interval), or as it is after a few seconds.
    Json::Value ReadFleetFileWhen(const std::function<bool(const Json::Value&)>& ready) const;
    std::string FleetPath() const { return m_dir + "/fleet.json"; }
    std::string TempPath(const std::string& name) const { return m_dir + "/" + name; }

    KW_HANDLE Login(const std::string& ip, const std::string& user = "admin", const std::string& password = "admin",
                    int* error = nullptr);

    // Real time of a span of the stand-in's clock.
    static std::chrono::milliseconds Real(int simMs);

    CEventLog m_events;
    std::vector<LinkEvent> m_disconnects;
    std::vector<LinkEvent> m_reconnects;

private:
    static void OnDisconnect(KW_HANDLE login, const char* ip, LONG port, void* user);
    static void OnReconnect(KW_HANDLE login, const char* ip, LONG port, void* user);
    void InitStandIn();

    std::string m_dir;
};

}  // namespace kwtest
