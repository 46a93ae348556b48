#include <gtest/gtest.h>
#include <link.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "game/analytics/AnalyticsSettings.h"

namespace App::scripts::Analytics {
namespace {

bool LibcurlMapped() {
  const auto visit = [](dl_phdr_info* info, std::size_t /*size*/, void* /*data*/) -> int {
    const std::string file = std::filesystem::path(info->dlpi_name).filename().string();
    return std::string_view(file).starts_with("libcurl.so") ? 1 : 0;
  };
  return dl_iterate_phdr(visit, nullptr) != 0;
}

// Taken while the program starts, before any test runs: what is mapped then
// the loader mapped before the program's first line.
const bool kLibcurlMappedAtStart = LibcurlMapped();

// Every start paid for mapping libcurl and its TLS and directory libraries
// when it was linked in; most runs never send a hit.
TEST(CurlLoadingTest, LibcurlIsOpenedWhenFirstNeeded) {
  EXPECT_FALSE(kLibcurlMappedAtStart);
  EXPECT_TRUE(IsAcceptedEndpoint("https://analytics.example.org/collect"));
  EXPECT_TRUE(LibcurlMapped());
}

}  // namespace
}  // namespace App::scripts::Analytics
