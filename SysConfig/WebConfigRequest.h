// The JSON requests of the device's web-configuration channel for the "Encode" settings.
#pragma once

#include <json/json.h>

#include <string>

// {"method": "configManager.getConfig", "params": {"channel": c, "name": "Encode", "onlyLocal": true}}
std::string MakeEncodeGetRequest(int channel);
// {"method": "configManager.setConfig", "params": {"channel": c, "name": "Encode", "table": table}}
std::string MakeEncodeSetRequest(int channel, const Json::Value& table);
// Styled JSON text, object members in key order.
std::string WriteStyledJson(const Json::Value& value);
std::string WriteCompactJson(const Json::Value& value);
// False, with out null, for a text that is no JSON (nesting too deep included); never throws.
bool ParseJson(const char* text, Json::Value* out);
// reply["params"]["table"] when reply, its "params" and that "table" are objects; else null.
const Json::Value* ReplyTable(const Json::Value& reply);
