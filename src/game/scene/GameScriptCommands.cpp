/*
 * Adds script commands that steer the game scene (warp, flag) and check it (the expect- family).
 * Parsers validate words while the script is read, against the flag enum and, when supplied, the
 * world's names shared by three of them. The returned actions find the player, managers and places
 * anew each time they run, so they work on whichever scene is loaded then. A failed lookup or
 * comparison is reported through ctx.Fail, and the action still returns Next.
 */
#include "game/scene/GameScriptCommands.h"

#include <fmt/format.h>

#include <memory>

#include "engine/core/SceneManager.h"
#include "engine/input/script/ScriptCommands.h"
#include "game/scene/GameScene.h"
#include "game/scene/WarpSpot.h"
#include "game/system/FlagManager.h"
#include "game/system/flow/WorldRefresh.h"
#include "game/ui/memo/MemoManager.h"
#include "game/world/GimmickController.h"
#include "game/world/GimmickManager.h"
#include "game/world/PlayerBehaviour.h"
#include "game/world/PlayerManager.h"
#include "game/world/map/TileMap.h"

namespace App::scripts::System {
namespace {

using engine::ScriptAction;
using engine::ScriptArgs;
using engine::ScriptContext;
using engine::ScriptStatus;
using Names = std::shared_ptr<const std::optional<ScriptWorldNames>>;

// Serves both as the word a script writes and as the name reported when no gimmick is in reach, so
// expect-near can compare plain strings.
constexpr std::string_view kNothingNear = "none";

const char* OnOff(bool on) { return on ? "on" : "off"; }

// Relies on args.Fail not returning: the optional is dereferenced right after it. OnOffAt depends
// on the same thing, having no return after its own Fail.
Define::Flag FlagAt(const ScriptArgs& args, std::size_t i) {
  const auto flag = Brindle::Utility::FromString<Define::Flag>(args.word(i));
  if (!flag) args.Fail(fmt::format("{}: no flag is named \"{}\"", args.command(), args.word(i)));
  return *flag;
}

bool OnOffAt(const ScriptArgs& args, std::size_t i) {
  if (args.word(i) == "on") return true;
  if (args.word(i) == "off") return false;
  args.Fail(fmt::format("{}: \"{}\" is neither on nor off (usage: {})", args.command(), args.word(i), args.usage()));
}

// Reports the failure itself, so a caller that gets null only has to return; a second Fail would
// report the same trouble twice.
Player::PlayerBehaviour* ThePlayer(ScriptContext& ctx, std::string_view command) {
  Player::PlayerManager* players = Player::PlayerManager::I();
  if (players != nullptr && players->Player() != nullptr) return players->Player();
  ctx.Fail(fmt::format("{}: the scene has no player (is the game scene loaded?)", command));
  return nullptr;
}

// The flag table and the gimmick registry a flag change goes through.
bool HasWorld(ScriptContext& ctx, std::string_view command) {
  // Both are required together even where a command reads just one of them, so the callers can use
  // either I() without a null check of their own.
  if (FlagManager::I() != nullptr && Gimmick::GimmickManager::I() != nullptr) return true;
  ctx.Fail(fmt::format("{}: the scene has no flag table or gimmicks (is the game scene loaded?)", command));
  return false;
}

// Point names may hold '/' ("EventController02/_PlayerPos"), so children are
// compared by name rather than found by path.
engine::GameObject* FindPlace(std::string_view name) {
  // Looks through direct children only, gimmicks before event zones before points, so a name used
  // under two parents gives the earlier one. A parent the scene lacks is skipped, and so are
  // children already destroyed.
  const engine::Scene& scene = engine::SceneManager::Current().scene();
  for (std::string_view parentName : {kGimmicksObject, kEventsObject, kPointsObject}) {
    const engine::GameObject* parent = scene.FindObject(parentName);
    if (parent == nullptr) continue;
    for (engine::GameObject* child : parent->children()) {
      if (child->name() == name && !child->isDestroyed()) return child;
    }
  }
  return nullptr;
}

// Checks word 0, so ExpectWords must come first. Without a list of names nothing is refused here,
// and a wrong name shows up only when the action finds no such place.
void CheckName(const ScriptArgs& args, const Names& names, bool gimmickOnly) {
  if (!names->has_value()) return;
  const auto& known = gimmickOnly ? (*names)->gimmicks : (*names)->places;
  if (known.contains(args.word(0))) return;
  args.Fail(fmt::format("{}: the world has no {} named \"{}\"", args.command(),
                        gimmickOnly ? "gimmick" : "gimmick, event zone or point", args.word(0)));
}

// Any gimmick, event zone or point will do as a target. The place is searched for by name when the
// action runs, not when the script is read, as the scene may not exist yet.
ScriptAction ParseWarp(const ScriptArgs& args, const Names& names) {
  args.ExpectWords(1);
  CheckName(args, names, false);
  return [name = args.word(0)](ScriptContext& ctx) {
    Player::PlayerBehaviour* player = ThePlayer(ctx, "warp");
    if (player == nullptr) return ScriptStatus::Next;
    const engine::GameObject* place = FindPlace(name);
    if (place == nullptr) {
      ctx.Fail(fmt::format("warp: the scene has no place named \"{}\"", name));
      return ScriptStatus::Next;
    }
    // WarpSpot needs the player's collider, so the null test has to come before the dereference.
    // An empty result leaves the player where they were.
    const auto spot = player->Collider() != nullptr ? WarpSpot(*place, *player->Collider()) : std::nullopt;
    if (!spot) {
      ctx.Fail(fmt::format("warp: walls and gimmicks block every side of \"{}\"", name));
      return ScriptStatus::Next;
    }
    player->transform().setPosition(engine::Vec3(*spot, 0.0f));
    player->Stop();
    return ScriptStatus::Next;
  };
}

ScriptAction ParseFlag(const ScriptArgs& args) {
  args.ExpectWords(2);
  const Define::Flag flag = FlagAt(args, 0);
  const bool on = OnOffAt(args, 1);
  return [flag, on](ScriptContext& ctx) {
    if (!HasWorld(ctx, "flag")) return ScriptStatus::Next;
    // The flag is set before the world is reselected, so that the selection works from the new
    // value.
    FlagManager::I()->SetFlag(flag, on);
    ReselectWorld();
    return ScriptStatus::Next;
  };
}

ScriptAction ParseExpectFlag(const ScriptArgs& args) {
  args.ExpectWords(2);
  const Define::Flag flag = FlagAt(args, 0);
  const bool expected = OnOffAt(args, 1);
  return [flag, expected](ScriptContext& ctx) {
    if (!HasWorld(ctx, "expect-flag")) return ScriptStatus::Next;
    const bool on = FlagManager::I()->IsFlag(flag);
    if (on != expected) {
      ctx.Fail(
          fmt::format("expect-flag: {} is {}, not {}", Brindle::Utility::ToString(flag), OnOff(on), OnOff(expected)));
    }
    return ScriptStatus::Next;
  };
}

ScriptAction ParseExpectBugs(const ScriptArgs& args) {
  // Zero is a valid count, meaning no bugs are left; only negative numbers are refused.
  args.ExpectWords(1);
  const int expected = args.Integer(0);
  if (expected < 0) args.Fail(fmt::format("expect-bugs: \"{}\" is no number of bugs", args.word(0)));
  return [expected](ScriptContext& ctx) {
    if (!HasWorld(ctx, "expect-bugs")) return ScriptStatus::Next;
    const int left = Gimmick::GimmickManager::I()->CountBug();
    if (left != expected) ctx.Fail(fmt::format("expect-bugs: {} bugs left, not {}", left, expected));
    return ScriptStatus::Next;
  };
}

ScriptAction ParseExpectNear(const ScriptArgs& args, const Names& names) {
  args.ExpectWords(1);
  // "none" has to bypass the name check, which would otherwise refuse it as an unknown gimmick.
  if (args.word(0) != kNothingNear) CheckName(args, names, true);
  return [expected = args.word(0)](ScriptContext& ctx) {
    Player::PlayerBehaviour* player = ThePlayer(ctx, "expect-near");
    // HasWorld is asked only when there is a player, so a scene with neither gives one failure and
    // not two.
    if (player == nullptr || !HasWorld(ctx, "expect-near")) return ScriptStatus::Next;
    // Asks the gimmick manager with the player's present position and facing and the reach in
    // PlayerManager::Length, so turning the player around may change the answer.
    const Gimmick::GimmickController* near = Gimmick::GimmickManager::I()->GetNearIconGimmick(
        player->Position(), Player::PlayerManager::Length, player->Facing());
    const std::string found = near != nullptr ? near->gameObject().name() : std::string(kNothingNear);
    if (found != expected)
      ctx.Fail(fmt::format("expect-near: the nearest talkable gimmick is {}, not {}", found, expected));
    return ScriptStatus::Next;
  };
}

ScriptAction ParseExpectState(const ScriptArgs& args, const Names& names) {
  args.ExpectWords(2);
  CheckName(args, names, true);
  const int expected = args.Integer(1);
  if (expected < 0) args.Fail(fmt::format("expect-state: \"{}\" is no state index", args.word(1)));
  return [name = args.word(0), expected](ScriptContext& ctx) {
    const engine::GameObject* place = FindPlace(name);
    // FindPlace may also return an event zone or a point, so the component decides whether the
    // place is a gimmick. An absent place and one without the component end in the same failure.
    const auto* gimmick = place != nullptr ? place->GetComponent<Gimmick::GimmickController>() : nullptr;
    if (gimmick == nullptr) {
      ctx.Fail(fmt::format("expect-state: the scene has no gimmick named \"{}\"", name));
      return ScriptStatus::Next;
    }
    if (gimmick->CurrentIndex() != expected) {
      ctx.Fail(fmt::format("expect-state: {} is in state {}, not {}", name, gimmick->CurrentIndex(), expected));
    }
    return ScriptStatus::Next;
  };
}

// How many strokes a memo page's applied history holds (clear markers left out).
int MemoStrokes(const MemoManager::TaskList& page) {
  // Index_ is how many entries from the front are applied; later ones are not counted. With five
  // entries, Index_ at 4 and one clear marker among the first four, the result is 3. The size test
  // keeps the loop inside the list should Index_ exceed it.
  int strokes = 0;
  for (int i = 0; i < page.Index_ && i < static_cast<int>(page.TaskList_.size()); ++i) {
    if (!page.TaskList_[static_cast<std::size_t>(i)].IsClear) ++strokes;
  }
  return strokes;
}

// One pixel with any opacity is enough and ends the search; a picture of zero size has no ink.
bool MemoPictureHasInk(const engine::Picture& picture) {
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      if (picture.GetPixel(x, y).a > 0.0f) return true;
    }
  }
  return false;
}

ScriptAction ParseExpectMemo(const ScriptArgs& args) {
  args.ExpectWords(2);
  const int page = args.Integer(0);
  const int expected = args.Integer(1);
  // Pages count from 0. Only negatives can be refused here, since the number of pages is known
  // once the memo exists: with three pages, 0 to 2 pass the action's check and 3 fails.
  if (page < 0) args.Fail(fmt::format("expect-memo: \"{}\" is no page", args.word(0)));
  if (expected < 0) args.Fail(fmt::format("expect-memo: \"{}\" is no number of strokes", args.word(1)));
  return [page, expected](ScriptContext& ctx) {
    const MemoManager* memo = MemoManager::I();
    if (memo == nullptr || !memo->IsStarted() || page >= memo->PageCount()) {
      ctx.Fail(fmt::format("expect-memo: the scene has no memo page {}", page));
      return ScriptStatus::Next;
    }
    // The history is compared for any page, but the picture only for the page now on the canvas,
    // as the memo is asked for a single picture. There, ink must be present exactly when strokes
    // are expected: 0 strokes with a visible line fails, and so does 2 strokes with a blank
    // picture.
    const int strokes = MemoStrokes(memo->Page(page));
    if (strokes != expected) {
      ctx.Fail(fmt::format("expect-memo: page {} holds {} strokes, not {}", page, strokes, expected));
    } else if (page == memo->CurrentCanvasIndex() && MemoPictureHasInk(memo->Picture()) != (expected > 0)) {
      ctx.Fail(fmt::format("expect-memo: page {} shows {}", page, expected > 0 ? "nothing" : "lines where none are"));
    }
    return ScriptStatus::Next;
  };
}

}  // namespace

// Fills the two sets CheckName chooses between: places for warp, gimmicks alone for expect-near
// and expect-state.
ScriptWorldNames NamesOf(const Map::TileMap& map) {
  ScriptWorldNames names;
  for (const std::string& place : map.PlaceNames()) names.places.insert(place);
  for (const Map::MapGimmick& gimmick : map.gimmicks) names.gimmicks.insert(gimmick.name);
  return names;
}

// Passing no names turns off the check at reading, not the commands. The names are moved into one
// constant shared object, which the three parsers that need it keep alive by holding a copy of the
// pointer.
void RegisterGameScriptCommands(engine::ScriptCommands& commands, std::optional<ScriptWorldNames> names) {
  const auto shared = std::make_shared<const std::optional<ScriptWorldNames>>(std::move(names));
  commands.Register("warp", "warp NAME", [shared](const ScriptArgs& args) { return ParseWarp(args, shared); });
  commands.Register("flag", "flag NAME on|off", ParseFlag);
  commands.Register("expect-flag", "expect-flag NAME on|off", ParseExpectFlag);
  commands.Register("expect-bugs", "expect-bugs N", ParseExpectBugs);
  commands.Register("expect-memo", "expect-memo PAGE STROKES", ParseExpectMemo);
  commands.Register("expect-near", "expect-near NAME|none",
                    [shared](const ScriptArgs& args) { return ParseExpectNear(args, shared); });
  commands.Register("expect-state", "expect-state NAME N",
                    [shared](const ScriptArgs& args) { return ParseExpectState(args, shared); });
}

}  // namespace App::scripts::System
