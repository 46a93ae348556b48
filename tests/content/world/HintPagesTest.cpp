// The hint pages against the world they are about: each page opens by the time its puzzle is in
// reach on the walkthrough, and its answer slot holds what then solves the puzzle there.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "WalkthroughPath.h"
#include "WorldContent.h"
#include "WorldRun.h"
#include "game/ui/hint/HintPagesFile.h"
#include "game/utility/EnumNames.h"

namespace tinkerlight::world_content {
namespace {

using App::scripts::Hint::HintUserData;
using Hint = HintUserData::Hint;

// Ties the hint file to the walkthrough through one table that names, for each page, the action
// solving its puzzle. The tests look pages up by type, replay the walkthrough's actions on a
// WorldRun and, just before a solving action is done, check that its page is open and that its
// last message contains the answer. The file is read once, on first use, and shared by all the
// tests.
const std::vector<HintUserData>& HintPagesOfTheGame() {
  static const App::scripts::Hint::HintPagesFile file =
      App::scripts::Hint::ReadHintPages(WorldDir() / "../ui/hints.json");
  return file.pages;
}

// The action on the walkthrough that solves each page's puzzle.
struct HintPagesPuzzle {
  Hint page;
  // Must equal the walkthrough's own action in kind, object and text, or the puzzle is never
  // counted as solved.
  Action solvedBy;
};

// One action may solve several pages: the answer at Npc07 serves both Wife2 and Letter. A new page
// in the file needs a row here, because the number of pages is compared with the number of rows.
const std::vector<HintPagesPuzzle>& HintPagesPuzzles() {
  static const std::vector<HintPagesPuzzle> puzzles{
      {Hint::Rock, Type("DEL ROCK", "Rock00")},      {Hint::Girl, Type("ADD TALK", "Npc00")},
      {Hint::Road, Type("CHG ROAD", "Road00")},      {Hint::Wife, Type("ADD DOOR", "Door00")},
      {Hint::Sign, Type("CHG SIGN", "Chair00")},     {Hint::MovTree, Type("MOV TREE", "Tree02")},
      {Hint::Bug, Type("CHG ROAD", "Road01")},       {Hint::StpTree, Type("STP TREE", "Tree00")},
      {Hint::GoToBugy, Type("ADD ROAD", "Road03")},  {Hint::GotoCastle, Type("ADD TALK", "Npc06")},
      {Hint::Gard, Type("ADD STEP", "Step00")},      {Hint::Wife2, Answer("あいしてる", "Npc07")},
      {Hint::Letter, Answer("あいしてる", "Npc07")}, {Hint::OldPaper, Type("DEL BUGY", "Npc01")},
      {Hint::Prison, Answer("3142", "Door01")},      {Hint::Book, Type("MOV SIGN", "Sign00")},
      {Hint::QueenName, Answer("LILY", "Npc08")},    {Hint::DelBugy, Type("DEL BUGY", "Npc01")},
      {Hint::SoloEnd, Type("DEL {0}", "Mirror00")},  {Hint::TrueEnd, {Act::AddSelf, {}, {}}},
  };
  return puzzles;
}

// The object has to be compared as well as the text, since "CHG ROAD" solves Road at Road00 but
// Bug at Road01.
bool SameAction(const Action& a, const Action& b) { return a.act == b.act && a.object == b.object && a.text == b.text; }

// Returns null when the file has no such page. The pointer leads into the static page list, so it
// stays valid for the whole run.
const HintUserData* HintPage(Hint type) {
  const auto& pages = HintPagesOfTheGame();
  const auto found =
      std::find_if(pages.begin(), pages.end(), [type](const HintUserData& p) { return p.HintType == type; });
  return found == pages.end() ? nullptr : &*found;
}

// A page without flags is open from the start; otherwise any one of its flags is enough, not all
// of them.
bool HintPageOpen(const HintUserData& page, const WorldRun& run) {
  return page.FlagList.empty() ||
         std::any_of(page.FlagList.begin(), page.FlagList.end(), [&run](Define::Flag flag) { return run.IsOn(flag); });
}

// What the player types or picks to solve it, as the answer slot must say it.
std::string HintPagesAnswerOf(const Action& action) {
  // This action carries no text in the table, so its command is spelled out here. Picked answers
  // such as "3142" are used unchanged.
  if (action.act == Act::AddSelf) return Typed("ADD {0}");
  return action.act == Act::Type ? Typed(action.text) : std::string(action.text);
}

std::string HintPagesWritten(std::string message) {
  // Replaces every placeholder, three characters at a time. Each search starts again from the
  // beginning, so the loop ends only because the player's name does not itself contain "{0}".
  for (std::size_t at = message.find("{0}"); at != std::string::npos; at = message.find("{0}")) {
    message.replace(at, 3, WorldRun::kPlayerName);
  }
  return message;
}

TEST(HintPages, EveryPuzzleHasOnePageInTheFileAndThePageFileReads) {
  ASSERT_FALSE(HintPagesOfTheGame().empty()) << "the game's hints.json was refused (see the log)";
  std::set<Hint> seen;
  for (const HintUserData& page : HintPagesOfTheGame()) {
    EXPECT_TRUE(seen.insert(page.HintType).second) << "two pages about " << Brindle::Utility::ToString(page.HintType);
    EXPECT_FALSE(page.HintMessages.empty());
    EXPECT_LE(page.HintMessages.size(), 4U) << "only four hints are shown";
  }
  for (const HintPagesPuzzle& puzzle : HintPagesPuzzles()) {
    EXPECT_NE(HintPage(puzzle.page), nullptr) << "no page about " << Brindle::Utility::ToString(puzzle.page);
  }
  // With duplicates ruled out and every row found above, equal counts mean that the file has no
  // page without a puzzle.
  EXPECT_EQ(seen.size(), HintPagesPuzzles().size());
}

TEST(HintPages, OnlyTheFirstPuzzlesPageIsOpenInANewGame) {
  const WorldRun run;
  for (const HintUserData& page : HintPagesOfTheGame()) {
    // Checks both directions: the Rock page must be open and every other page closed.
    EXPECT_EQ(HintPageOpen(page, run), page.HintType == Hint::Rock) << Brindle::Utility::ToString(page.HintType);
  }
}

// Both endings' paths: the solo end's mirror, and the repair end's letter and character list.
TEST(HintPages, EachPageIsOpenWhenItsPuzzleIsInReachAndItsAnswerSolvesIt) {
  for (const bool repairEnd : {false, true}) {
    SCOPED_TRACE(repairEnd ? "the repair end's path" : "the solo end's path");
    // Each ending starts from a fresh run, so flags set on one path cannot open pages on the
    // other.
    WorldRun run;
    std::vector<Step> path = PathToTheMirror();
    const std::vector<Step>& last = repairEnd ? RepairEnd() : SoloEnd();
    path.insert(path.end(), last.begin(), last.end());
    std::set<Hint> solved;
    for (const Step& step : path) {
      for (const Action& action : step.actions) {
        for (const HintPagesPuzzle& puzzle : HintPagesPuzzles()) {
          const HintUserData* page = HintPage(puzzle.page);
          // Only the first time an action solves a page counts; later repeats of that action are
          // passed over.
          if (page == nullptr || !SameAction(puzzle.solvedBy, action) || solved.count(puzzle.page) != 0) continue;
          const std::string name = Brindle::Utility::ToString(puzzle.page);
          EXPECT_TRUE(HintPageOpen(*page, run)) << "the page " << name << " is still closed at step " << step.label;
          // Only a fourth message on a page not marked IsLastHint is taken as the answer slot.
          // Shorter pages are checked for being open and nothing more.
          if (page->HintMessages.size() == 4 && !page->IsLastHint) {
            EXPECT_NE(HintPagesWritten(page->HintMessages.back()).find(HintPagesAnswerOf(action)), std::string::npos)
                << "the answer of " << name << " does not say " << HintPagesAnswerOf(action);
          }
          solved.insert(puzzle.page);
        }
        // Done after the checks, so that they see the flags as they stand while the puzzle is
        // still unsolved. A failed action stops the test, since later steps build on it.
        ASSERT_TRUE(run.Do(action)) << "step " << step.label;
      }
    }
    if (!repairEnd) {
      EXPECT_EQ(solved.count(Hint::SoloEnd), 1U) << "the mirror's page was never checked";
      continue;
    }
    // The repair end's path solves every puzzle but the solo end's.
    for (const HintPagesPuzzle& puzzle : HintPagesPuzzles()) {
      if (puzzle.page != Hint::SoloEnd) {
        EXPECT_EQ(solved.count(puzzle.page), 1U) << Brindle::Utility::ToString(puzzle.page);
      }
    }
  }
}

// A page whose answer slot is the answer: the puzzle's own object takes that command.
TEST(HintPages, EveryAnsweredCommandIsTheCommandOfTheObjectThePageIsAbout) {
  for (const HintPagesPuzzle& puzzle : HintPagesPuzzles()) {
    if (puzzle.solvedBy.act != Act::Type) continue;
    const auto& states = StatesOf(std::string(puzzle.solvedBy.object)).StateList;
    const bool takesIt = std::any_of(states.begin(), states.end(), [&](const auto& state) {
      // The state must be a bugged one, and its command is compared with the table's raw text, so
      // "DEL {0}" has to match with its placeholder still in place.
      return state.IsBug && state.Command == puzzle.solvedBy.text;
    });
    EXPECT_TRUE(takesIt) << puzzle.solvedBy.object << " takes no " << puzzle.solvedBy.text;
  }
}

}  // namespace
}  // namespace tinkerlight::world_content
