#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "TempDir.h"
#include "engine/prefs/PreferencesStore.h"

// A continued game goes on where the player left it, on the authored map.
namespace {

using testing_support::kPastTheFirstTutorial;
using testing_support::TempDir;

constexpr const char* kPlaceKey = "TINKERLIGHT_PlayerPlace";
// A game continued past the rock: the scene fades in and the flow walks.
constexpr const char* kContinue = "wait 40\nexpect-mode Walk\n";

struct Spot {
  double x = 0.0;
  double y = 0.0;
};

class ContinueWhereLeftTest : public ::testing::Test {
 protected:
  testing_support::ProgramResult Play(const std::string& script, const std::filesystem::path& data) {
    std::ofstream(scriptFile) << script;
    return testing_support::RunTinkerlight({"--headless", "--data-dir", data.string(), "--log-level", "info", "--scene",
                                            "Game", "--script", scriptFile.string(), "--report", reportFile.string()});
  }
  Spot Ended() const {
    std::ifstream in(reportFile);
    const auto report = nlohmann::json::parse(in, nullptr, false);
    return {report["player_position"]["x"].get<double>(), report["player_position"]["y"].get<double>()};
  }
  // Where a new game puts the player.
  Spot AuthoredStart() {
    TempDir fresh;
    const auto run = Play("wait 40\nexpect-mode Tutorial\n", fresh.path());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    return Ended();
  }
  std::string StoredPlace() const {
    const auto store = engine::PreferencesStore::Open(data / "prefs.sqlite");
    return store->GetString(kPlaceKey);
  }
  // A game saved past the rock with these extra flags and this place.
  void Saved(const std::vector<std::string>& flags, const std::string& place) const {
    std::filesystem::create_directories(data);
    const auto store = engine::PreferencesStore::Open(data / "prefs.sqlite");
    for (const char* flag : {"REPAIR_IsStart", "REPAIR_Rock00_DelRock"}) store->SetInt(flag, 1);
    for (const std::string& flag : flags) store->SetInt("REPAIR_" + flag, 1);
    store->SetString(kPlaceKey, place);
    ASSERT_TRUE(store->Flush());
  }

  TempDir dir;
  std::filesystem::path data = dir.path() / "data";
  std::filesystem::path scriptFile = dir.path() / "play.script";
  std::filesystem::path reportFile = dir.path() / "report.json";
};

TEST_F(ContinueWhereLeftTest, AContinuedGameStartsWhereThePlayerWalkedToFacingTheWayTheyFaced) {
  const Spot start = AuthoredStart();
  // A new game: past its tutorial, a walk to the right, a turn to the left.
  const auto first =
      Play(std::string(kPastTheFirstTutorial) + "hold Right 40\nhold Left 2\nwait 2\nexpect-mode Walk\n", data);
  ASSERT_EQ(first.exitCode, 0) << first.output;
  const Spot left = Ended();
  ASSERT_GT(left.x, start.x + 1.0) << "the player walked away from the start";
  EXPECT_NE(StoredPlace().find("\"facing\":\"left\""), std::string::npos) << StoredPlace();

  // The rock still stands: the continued game shows its walking tutorial again.
  const auto second = Play(kPastTheFirstTutorial, data);
  ASSERT_EQ(second.exitCode, 0) << second.output;
  const Spot continued = Ended();
  EXPECT_NEAR(continued.x, left.x, 1e-3);
  EXPECT_NEAR(continued.y, left.y, 1e-3);
  EXPECT_NE(StoredPlace().find("\"facing\":\"left\""), std::string::npos)
      << "the player was put back facing left: " << StoredPlace();
}

struct StoredCase {
  const char* what;
  std::vector<std::string> flags;
  std::string place;
  bool restored;
  const char* logLine;  // what the log says when it is not
};

TEST_F(ContinueWhereLeftTest, AStoredPlaceTheWorldNowCoversOrThatIsDamagedStartsAtTheStart) {
  const Spot start = AuthoredStart();
  // The forest road, where the wandering tree stands once the bug creature has passed (Event00).
  const std::string onTheRoad = R"({"x":43.5,"y":-30.5,"facing":"up"})";
  const StoredCase cases[] = {
      {"the road, free", {}, onTheRoad, true, ""},
      {"the road, with the tree wandered onto it", {"Event00"}, onTheRoad, false, "is no longer free"},
      {"off the map", {}, R"({"x":-40,"y":10,"facing":"up"})", false, "is no longer free"},
      {"no JSON", {}, "43.5,-30.5", false, "[SAVE][PlayerPlace] the stored place 43.5,-30.5 is ignored"},
      {"no y", {}, R"({"x":43.5,"facing":"up"})", false, "\"x\" and \"y\" must be numbers"},
      {"a text for x", {}, R"({"x":"far","y":-30.5,"facing":"up"})", false, "\"x\" and \"y\" must be numbers"},
      {"a facing that is none",
       {},
       R"({"x":43.5,"y":-30.5,"facing":"sideways"})",
       false,
       "\"facing\" must be down, left, up or right"},
  };
  for (const StoredCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(data);
    Saved(c.flags, c.place);
    const auto run = Play(kContinue, data);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Spot at = Ended();
    const Spot expected = c.restored ? Spot{43.5, -30.5} : start;
    // The body put back flush against the road's edge is eased off it by the physics' contact skin.
    const double skin = c.restored ? 0.02 : 1e-3;
    EXPECT_NEAR(at.x, expected.x, skin);
    EXPECT_NEAR(at.y, expected.y, skin);
    if (!c.restored) {
      EXPECT_NE(run.output.find(c.logLine), std::string::npos) << run.output;
    }
  }
}

}  // namespace
