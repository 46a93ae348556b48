#pragma once
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace App::scripts::Map {

// Readers for the fields of the editor's JSON; each throws MapFormatError
// naming `where` and the field when it is absent or of the wrong kind.
const nlohmann::json& RequireField(const nlohmann::json& record, const char* key, const std::string& where);
int IntField(const nlohmann::json& record, const char* key, const std::string& where);
// A whole number from `low` to `high`.
int IntField(const nlohmann::json& record, const char* key, int low, int high, const std::string& where);
double NumberField(const nlohmann::json& record, const char* key, const std::string& where);
std::string StringField(const nlohmann::json& record, const char* key, const std::string& where);
// Absent reads as `fallback`.
std::string OptionalString(const nlohmann::json& record, const char* key, const std::string& fallback,
                           const std::string& where);
double OptionalNumber(const nlohmann::json& record, const char* key, double fallback, const std::string& where);
bool OptionalBool(const nlohmann::json& record, const char* key, bool fallback, const std::string& where);

// The file parsed as a JSON object; `where` is the name used in messages.
nlohmann::json ReadJsonFile(const std::filesystem::path& file, const std::string& where);
nlohmann::json ParseJsonObject(std::string_view text, const std::string& where);

}  // namespace App::scripts::Map
