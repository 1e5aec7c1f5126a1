#include "SysConfig/WebConfigRequest.h"

#include <cstring>
#include <exception>
#include <memory>

std::string WriteStyledJson(const Json::Value& value)
{
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "   ";
    return Json::writeString(builder, value);
}

std::string WriteCompactJson(const Json::Value& value)
{
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    return Json::writeString(builder, value);
}

bool ParseJson(const char* text, Json::Value* out)
{
    if (!text || !out)
        return false;
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    // The reader throws on nesting deeper than its limit; such a text is no reply.
    try {
        return reader->parse(text, text + std::strlen(text), out, &errors);
    } catch (const std::exception&) {
        *out = Json::Value();
        return false;
    }
}

namespace {

const Json::Value* ObjectMember(const Json::Value* value, const char* name)
{
    if (!value || !value->isObject())
        return nullptr;
    const Json::Value* member = value->find(name, name + std::strlen(name));
    return member && member->isObject() ? member : nullptr;
}

}  // namespace

const Json::Value* ReplyTable(const Json::Value& reply)
{
    return ObjectMember(ObjectMember(&reply, "params"), "table");
}

std::string MakeEncodeGetRequest(int channel)
{
    Json::Value request(Json::objectValue);
    request["method"] = "configManager.getConfig";
    request["params"]["channel"] = channel;
    request["params"]["name"] = "Encode";
    request["params"]["onlyLocal"] = true;
    return WriteStyledJson(request);
}

std::string MakeEncodeSetRequest(int channel, const Json::Value& table)
{
    Json::Value request(Json::objectValue);
    request["method"] = "configManager.setConfig";
    request["params"]["channel"] = channel;
    request["params"]["name"] = "Encode";
    request["params"]["table"] = table;
    return WriteStyledJson(request);
}
