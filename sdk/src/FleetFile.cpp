#include "sdk/src/FleetFile.h"

#include "platform/AtomicSave.h"
#include "sdk/src/BlockCodec.h"
#include "sdk/src/SdkText.h"

#include <sodium.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>

namespace kwsdk {

namespace {

// Reads typed members of one object; the first problem is kept with its place.
class MemberReader {
public:
    MemberReader(const Json::Value& object, std::string place, std::string* error)
        : m_object(object), m_place(std::move(place)), m_error(error)
    {
    }

    bool Ok() const { return m_ok; }
    const std::string& Place() const { return m_place; }

    void Text(const char* key, std::string* out, size_t maxLen, bool required = false)
    {
        const Json::Value* v = Find(key, required);
        if (!v)
            return;
        if (!v->isString())
            return Fail(key, "expected a text");
        if (v->asString().size() > maxLen)
            return Fail(key, "longer than " + std::to_string(maxLen) + " bytes");
        *out = v->asString();
    }

    void Int(const char* key, int* out, int minValue, int maxValue)
    {
        const Json::Value* v = Find(key, false);
        if (!v)
            return;
        if (!v->isInt())
            return Fail(key, "expected a whole number");
        const int n = v->asInt();
        if (n < minValue || n > maxValue)
            return Fail(key, "out of range " + std::to_string(minValue) + ".." + std::to_string(maxValue));
        *out = n;
    }

    void Bool(const char* key, bool* out)
    {
        const Json::Value* v = Find(key, false);
        if (!v)
            return;
        if (!v->isBool())
            return Fail(key, "expected true or false");
        *out = v->asBool();
    }

    const Json::Value* Object(const char* key)
    {
        const Json::Value* v = Find(key, false);
        if (v && !v->isObject()) {
            Fail(key, "expected an object");
            return nullptr;
        }
        return v;
    }

    const Json::Value* Array(const char* key)
    {
        const Json::Value* v = Find(key, false);
        if (v && !v->isArray()) {
            Fail(key, "expected a list");
            return nullptr;
        }
        return v;
    }

    void Fail(const std::string& key, const std::string& message)
    {
        if (!m_ok)
            return;
        m_ok = false;
        if (m_error)
            *m_error = m_place + (key.empty() ? "" : "." + key) + ": " + message;
    }

private:
    const Json::Value* Find(const char* key, bool required)
    {
        if (!m_ok)
            return nullptr;
        const Json::Value* v = m_object.find(key, key + std::char_traits<char>::length(key));
        if (!v && required)
            Fail(key, "missing");
        return v;
    }

    const Json::Value& m_object;
    std::string m_place;
    std::string* m_error;
    bool m_ok = true;
};

bool ParseBuildDate(const std::string& text, uint32_t* value)
{
    unsigned y = 0, m = 0, d = 0;
    char tail = 0;
    if (std::sscanf(text.c_str(), "%4u-%2u-%2u%c", &y, &m, &d, &tail) != 3 || y < 1970 || y > 2099 || m < 1 ||
        m > 12 || d < 1 || d > 31)
        return false;
    *value = (y << 16) | (m << 8) | d;
    return true;
}

std::string Hex(const unsigned char* bytes, size_t n)
{
    std::string out(n * 2 + 1, '\0');
    sodium_bin2hex(&out[0], out.size(), bytes, n);
    out.resize(n * 2);
    return out;
}

bool ParseDevice(const Json::Value& item, int index, SimDevice* dev, std::string* error)
{
    const std::string place = "devices[" + std::to_string(index) + "]";
    if (!item.isObject()) {
        *error = place + ": expected an object";
        return false;
    }
    MemberReader r(item, place, error);
    dev->index = index;
    r.Text("name", &dev->name, 15);
    r.Int("ipVersion", &dev->ipVersion, 4, 6);
    r.Text("ip", &dev->ip, 63, true);
    r.Text("mask", &dev->mask, 63);
    r.Text("gateway", &dev->gateway, 63);
    r.Text("mac", &dev->mac, 39, true);
    r.Bool("dhcp", &dev->dhcp);
    r.Int("port", &dev->port, 1, 65535);
    r.Int("httpPort", &dev->httpPort, 1, 65535);
    r.Text("type", &dev->type, 31);
    r.Text("model", &dev->model, 31);
    r.Text("serial", &dev->serial, 47);
    r.Text("version", &dev->version, 127);
    std::string date;
    r.Text("buildDate", &date, 10);
    r.Int("channels", &dev->channels, 1, 64);
    r.Int("alarmIn", &dev->alarmIn, 0, 255);
    r.Int("transferKBps", &dev->transferKBps, 1, 1 << 20);
    r.Int("upgradeMs", &dev->upgradeMs, 0, 3600000);
    r.Int("rebootMs", &dev->rebootMs, 0, 3600000);
    r.Text("upgradeVersion", &dev->upgradeVersion, 127);
    if (!r.Ok())
        return false;
    if (dev->ipVersion != 4 && dev->ipVersion != 6)
        return r.Fail("ipVersion", "must be 4 or 6"), false;
    if (dev->ipVersion == 4 && !IsIPv4Text(dev->ip))
        return r.Fail("ip", "not a dotted IPv4 address"), false;
    if (dev->mac.empty())
        return r.Fail("mac", "empty"), false;
    if (!date.empty() && !ParseBuildDate(date, &dev->buildDate))
        return r.Fail("buildDate", "expected YYYY-MM-DD"), false;

    if (const Json::Value* accounts = r.Array("accounts")) {
        for (Json::ArrayIndex i = 0; i < accounts->size(); ++i) {
            const Json::Value& a = (*accounts)[i];
            const std::string aplace = place + ".accounts[" + std::to_string(i) + "]";
            if (!a.isObject()) {
                *error = aplace + ": expected an object";
                return false;
            }
            MemberReader ar(a, aplace, error);
            SimAccount account;
            std::string password;
            ar.Text("user", &account.user, 15, true);
            ar.Text("password", &password, 15);
            ar.Text("passwordHash", &account.passwordHash, 200);
            if (!ar.Ok())
                return false;
            if (account.user.empty())
                return ar.Fail("user", "empty"), false;
            if (account.passwordHash.empty())
                account.passwordHash = HashPassword(password);
            dev->accounts.push_back(account);
        }
    }
    if (const Json::Value* blocks = r.Object("blocks")) {
        for (const std::string& name : blocks->getMemberNames()) {
            if (!FindBlock(name))
                return r.Fail("blocks." + name, "unknown block"), false;
            if (!(*blocks)[name].isObject())
                return r.Fail("blocks." + name, "expected an object"), false;
            dev->blocks[name] = (*blocks)[name];
        }
    }
    if (const Json::Value* faults = r.Object("faults")) {
        MemberReader fr(*faults, place + ".faults", error);
        fr.Bool("offline", &dev->offline);
        fr.Int("loginError", &dev->loginError, 0, 9);
        fr.Int("answerDelayMs", &dev->answerDelayMs, 0, 600000);
        fr.Int("upgradeFailAt", &dev->upgradeFailAt, -1, 100);
        fr.Bool("silentDuringUpgrade", &dev->silentDuringUpgrade);
        if (const Json::Value* refuse = fr.Array("refuse")) {
            for (const Json::Value& o : *refuse) {
                if (!o.isInt())
                    return fr.Fail("refuse", "expected ordinals"), false;
                dev->refuse.insert(o.asInt());
            }
        }
        if (const Json::Value* drop = fr.Object("dropDuringTransfer")) {
            MemberReader dr(*drop, place + ".faults.dropDuringTransfer", error);
            dev->dropAtPercent = 50;
            dr.Int("atPercent", &dev->dropAtPercent, 0, 100);
            dr.Int("offlineMs", &dev->dropOfflineMs, 0, 3600000);
            if (!dr.Ok())
                return false;
        }
        if (!fr.Ok())
            return false;
    }
    return r.Ok();
}

}  // namespace

std::string HashPassword(const std::string& password)
{
    if (sodium_init() < 0)
        return std::string();
    unsigned char salt[16];
    randombytes_buf(salt, sizeof salt);
    unsigned char hash[32];
    crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(password.data()), password.size(),
                       salt, sizeof salt);
    return "b2:" + Hex(salt, sizeof salt) + ":" + Hex(hash, sizeof hash);
}

bool CheckPassword(const std::string& password, const std::string& stored)
{
    if (sodium_init() < 0 || stored.size() != 3 + 32 + 1 + 64 || stored.compare(0, 3, "b2:") != 0 ||
        stored[35] != ':')
        return false;
    unsigned char salt[16];
    unsigned char expected[32];
    size_t n = 0;
    if (sodium_hex2bin(salt, sizeof salt, stored.c_str() + 3, 32, nullptr, &n, nullptr) != 0 || n != sizeof salt)
        return false;
    if (sodium_hex2bin(expected, sizeof expected, stored.c_str() + 36, 64, nullptr, &n, nullptr) != 0 ||
        n != sizeof expected)
        return false;
    unsigned char hash[32];
    crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(password.data()), password.size(),
                       salt, sizeof salt);
    return sodium_memcmp(hash, expected, sizeof hash) == 0;
}

bool ParseFleet(std::string text, Fleet* fleet, std::string* error)
{
    Json::Reader reader(Json::Features::strictMode());
    Json::Value root;
    bool parsed = false;
    try {
        parsed = reader.parse(text, root, false);
    } catch (const std::exception&) {
        // The reader throws on nesting deeper than it allows.
        *error = "line 1, column 1: not JSON";
        return false;
    }
    if (!parsed) {
        const std::vector<Json::Reader::StructuredError> errors = reader.getStructuredErrors();
        size_t line = 1, column = 1;
        const ptrdiff_t at = errors.empty() ? 0 : errors.front().offset_start;
        for (ptrdiff_t i = 0; i < at && i < static_cast<ptrdiff_t>(text.size()); ++i) {
            if (text[static_cast<size_t>(i)] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        *error = "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " +
                 (errors.empty() ? std::string("not JSON") : errors.front().message);
        return false;
    }
    if (!root.isObject()) {
        *error = "line 1, column 1: expected an object";
        return false;
    }
    Fleet result;
    MemberReader r(root, "fleet", error);
    if (const Json::Value* ports = r.Array("busyBroadcastPorts")) {
        for (const Json::Value& p : *ports) {
            if (!p.isInt() || p.asInt() < 1 || p.asInt() > 65535)
                return r.Fail("busyBroadcastPorts", "expected port numbers"), false;
            result.busyBroadcastPorts.insert(p.asInt());
        }
    }
    const Json::Value* devices = r.Array("devices");
    if (!r.Ok())
        return false;
    if (devices) {
        for (Json::ArrayIndex i = 0; i < devices->size(); ++i) {
            auto dev = std::make_shared<SimDevice>();
            if (!ParseDevice((*devices)[i], static_cast<int>(i), dev.get(), error))
                return false;
            result.devices.push_back(dev);
        }
    }
    result.text = std::move(text);
    *fleet = std::move(result);
    return true;
}

bool LoadFleetFile(const std::string& path, Fleet* fleet, std::string* error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *error = path + ": cannot be read";
        return false;
    }
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        *error = path + ": cannot be read";
        return false;
    }
    std::string place;
    if (!ParseFleet(std::move(text), fleet, &place)) {
        *error = path + ": " + place;
        return false;
    }
    return true;
}

bool SaveFleetFile(const std::string& path, const Fleet& fleet, std::string* error)
{
    Json::Value root;
    Json::Reader reader(Json::Features::strictMode());
    if (!reader.parse(fleet.text, root, false) || !root.isObject()) {
        *error = path + ": the fleet as read cannot be parsed again";
        return false;
    }
    Json::Value& list = root["devices"];
    for (const auto& dev : fleet.devices) {
        const Json::ArrayIndex i = static_cast<Json::ArrayIndex>(dev->index);
        if (!list.isArray() || i >= list.size())
            continue;
        Json::Value& d = list[i];
        d["ip"] = dev->ip;
        d["mask"] = dev->mask;
        d["gateway"] = dev->gateway;
        d["dhcp"] = dev->dhcp;
        d["version"] = dev->version;
        Json::Value accounts(Json::arrayValue);
        for (const SimAccount& a : dev->accounts) {
            Json::Value entry(Json::objectValue);
            entry["user"] = a.user;
            entry["passwordHash"] = a.passwordHash;
            accounts.append(entry);
        }
        d["accounts"] = accounts;
        Json::Value blocks(Json::objectValue);
        for (const auto& b : dev->blocks)
            blocks[b.first] = b.second;
        d["blocks"] = blocks;
    }
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "  ";
    builder["emitUTF8"] = true;
    const std::string text = Json::writeString(builder, root) + "\n";

    switch (SaveFileAtomically(path, text)) {
    case SaveFileResult::Ok:
        break;
    case SaveFileResult::ReadOnly:
        *error = path + ": read-only, not written";
        return false;
    case SaveFileResult::Failed:
        *error = path + ": cannot be written";
        return false;
    }
    return true;
}

}  // namespace kwsdk
