/*
 * Gives scripts four commands to start the movie and check on it. Each Parse function checks its
 * words and returns an action holding the parsed values, which does the work when the line runs.
 * The actions look the movie up anew each time and do not wait: a check that does not hold fails
 * on the spot. play-movie and expect-movie-ends are tied together by one shared counter.
 */
#include "game/scene/MovieScriptCommands.h"

#include <fmt/format.h>

#include <memory>

#include "engine/input/script/ScriptCommands.h"
#include "engine/video/VideoPlayer.h"
#include "game/effects/MovieManager.h"

namespace App::scripts::System {
namespace {

using engine::ScriptArgs;
using engine::ScriptContext;
using engine::ScriptStatus;

// The ends of the movies a script started, for expect-movie-ends.
struct MovieEnds {
  // Never reset, so expect-movie-ends compares with the total since the commands were registered,
  // not since the last play-movie.
  int count = 0;
};

// Reports the failure itself, so on null a caller has only to skip its own work.
MovieManager* TheMovie(ScriptContext& ctx, std::string_view command) {
  MovieManager* movie = MovieManager::I();
  if (movie == nullptr) ctx.Fail(fmt::format("{}: the scene has no movie", command));
  return movie;
}

engine::ScriptAction ParsePlayMovie(const ScriptArgs& args, const std::shared_ptr<MovieEnds>& ends) {
  args.ExpectWords(0);
  return [ends](ScriptContext& ctx) {
    // The callback owns a share of the counter, which therefore still exists if the movie ends
    // long after this line ran.
    if (MovieManager* movie = TheMovie(ctx, "play-movie")) movie->Play([ends] { ++ends->count; });
    return ScriptStatus::Next;
  };
}

engine::ScriptAction ParseExpectMovie(const ScriptArgs& args) {
  args.ExpectWords(1);
  const std::string& word = args.word(0);
  if (word != "playing" && word != "none")
    args.Fail(fmt::format("expect-movie: \"{}\" is neither playing nor none", word));
  const bool playing = word == "playing";
  return [playing](ScriptContext& ctx) {
    const MovieManager* movie = TheMovie(ctx, "expect-movie");
    if (movie == nullptr) return ScriptStatus::Next;
    // Any state other than Playing counts as "none". For "none" `playing` is false, so a running
    // movie gives true != false and the check fails.
    if ((movie->CurrentState() == MovieManager::State::Playing) != playing) {
      ctx.Fail(fmt::format("expect-movie: the movie is {}", playing ? "not playing" : "playing"));
    }
    return ScriptStatus::Next;
  };
}

engine::ScriptAction ParseExpectMovieFrame(const ScriptArgs& args) {
  args.ExpectWords(1);
  const int least = args.Integer(0);
  if (least < 0) args.Fail(fmt::format("expect-movie-frame-at-least: \"{}\" is no frame number", args.word(0)));
  return [least](ScriptContext& ctx) {
    const MovieManager* movie = TheMovie(ctx, "expect-movie-frame-at-least");
    if (movie == nullptr) return ScriptStatus::Next;
    const engine::VideoPlayer& player = *movie->VideoPlayer();
    // Checked first, so that a stopped movie is reported as such and not by its frame. The limit
    // itself passes: for N = 30, frame 29 fails and frame 30 does.
    if (movie->CurrentState() != MovieManager::State::Playing) {
      ctx.Fail("expect-movie-frame-at-least: the movie is not playing");
    } else if (player.frame() < least) {
      ctx.Fail(fmt::format("expect-movie-frame-at-least: the movie is at frame {} of {}, not yet {}", player.frame(),
                           player.frameCount(), least));
    }
    return ScriptStatus::Next;
  };
}

engine::ScriptAction ParseExpectMovieEnds(const ScriptArgs& args, const std::shared_ptr<MovieEnds>& ends) {
  args.ExpectWords(1);
  const int expected = args.Integer(0);
  if (expected < 0) args.Fail(fmt::format("expect-movie-ends: \"{}\" is no count", args.word(0)));
  return [expected, ends](ScriptContext& ctx) {
    // The count must match exactly, and no movie manager is needed to check it.
    if (ends->count != expected) {
      ctx.Fail(fmt::format("expect-movie-ends: the movies play-movie started ended {} times, not {}", ends->count,
                           expected));
    }
    return ScriptStatus::Next;
  };
}

}  // namespace

void RegisterMovieScriptCommands(engine::ScriptCommands& commands) {
  // One counter for each registration, kept alive by the lambdas and the actions they make after
  // this function returns.
  const auto ends = std::make_shared<MovieEnds>();
  commands.Register("play-movie", "play-movie", [ends](const ScriptArgs& args) { return ParsePlayMovie(args, ends); });
  commands.Register("expect-movie", "expect-movie playing|none", ParseExpectMovie);
  commands.Register("expect-movie-frame-at-least", "expect-movie-frame-at-least N", ParseExpectMovieFrame);
  commands.Register("expect-movie-ends", "expect-movie-ends N",
                    [ends](const ScriptArgs& args) { return ParseExpectMovieEnds(args, ends); });
}

}  // namespace App::scripts::System
