#pragma once
// The authored sprite sheets, packed once per test run the way the build packs them.
#include <filesystem>
#include <map>
#include <string>

#include "Atlas.h"

namespace tinkerlight::atlas {

std::filesystem::path ContentDir();

// Atlas name -> packed atlas; problems in the sources are reported as test failures.
const std::map<std::string, Atlas>& PackedAtlases();

bool HasFrame(const std::string& atlas, const std::string& frame);

}  // namespace tinkerlight::atlas
