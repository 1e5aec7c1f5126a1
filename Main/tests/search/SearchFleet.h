// Simulated device fleets for the SDK stand-in, written as its fleet file.
#pragma once

#include <string>
#include <vector>

struct FleetDevice {
    std::string ip;
    std::string mac;
    std::string type;
    std::string model;
    std::string serial = "SN0001";
    std::string version = "2.1.0";
    std::string buildDate = "2024-05-17";
    int ipVersion = 4;
    int port = 37777;
    std::string user = "admin";
    std::string password = "admin";
    int answerDelayMs = -1;  // -1: the stand-in's default
    bool offline = false;
};

struct Fleet {
    std::vector<FleetDevice> devices;
    std::vector<int> busyBroadcastPorts;
};

// Two family devices, one of another maker, an IPv6 device, an address conflict, one with other
// credentials and a range of family devices in 10.20.0.0/16 for the address-range search.
Fleet TestFleet();

// count family devices, all answering the broadcast search.
Fleet LargeFleet(int count);

// count family devices as a site has them: the kinds IPC, SD, DVR, NVR and the family's own in
// turn, a few models of each, addresses in 10.40.0.0/16, all answering after 10 ms.
Fleet SiteFleet(int count);

bool WriteFleetFile(const std::string& path, const Fleet& fleet);
