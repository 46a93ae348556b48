/*
 * Turns what happens in the game into reports: enumerators become their names, text labels go
 * through the player name mask, and a DataType becomes a number packed from live game state. The
 * public TrackEvent overloads end in the private one, which logs the event and passes it to the
 * client. Awake must run first because it finds the client; without one, reports are only logged.
 */
#include "game/analytics/GoogleAnalyticsManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/analytics/GoogleAnalyticsClient.h"
#include "game/analytics/PlayerNameMask.h"

namespace App::scripts::Analytics {

using Brindle::Utility::ToString;

namespace {

// Stand-ins that show in the packed value which part had no source.
constexpr std::int64_t kNoPosition = 900900;
// Lands in the millions: at position (0, 0) with no bug count the packed value is 90500500.
constexpr std::int64_t kNoBugsPart = 90;
// Not 0, which would read as no bugs left.
constexpr int kNoBugCount = -1;

// Large sums stop at the int limits instead of wrapping: 3000 bugs at (0, 0) make 3000500500,
// which becomes 2147483647.
int Saturate(std::int64_t value) {
  return static_cast<int>(
      std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// llrint rounds halves to the even neighbour in the default rounding mode.
std::int64_t PositionTerm(engine::Vec2 position) {
  // The shift by 500 keeps coordinates down to -500 from going negative. (12.4, -3.6) gives 512
  // and 496, packed as 512496. The digits can be told apart only while both shifted values stay
  // within 0 to 999.
  const std::int64_t x = std::llrint(position.x + 500.0f);
  const std::int64_t y = std::llrint(position.y + 500.0f);
  return x * 1000 + y;
}

// Calling an empty std::function throws, so an unset reader is answered here.
template <class T>
std::optional<T> Read(const std::function<std::optional<T>()>& reader) {
  return reader ? reader() : std::nullopt;
}

}  // namespace

void GoogleAnalyticsManager::Awake() {
  engine::Scene& scene = gameObject().scene();
  if (scene.FindObjectsOfType<GoogleAnalyticsManager>().size() != 1) {
    // A scene that makes the manager can be loaded again; the first manager stays.
    scene.Destroy(gameObject());
    // Leaves Analytics_ null, so the duplicate reports nothing if it is still called.
    return;
  }
  gameObject().DontDestroyOnLoad();
  Analytics_ = gameObject().GetComponent<GoogleAnalyticsClient>();
  engine::Log::Debug("[GoogleAnalytics] Connect");
  if (Analytics_ != nullptr) {
    Analytics_->Connect();
  } else {
    engine::Log::Error("[GoogleAnalytics] No GoogleAnalyticsClient on the manager's object, hits are only logged");
  }
}

void GoogleAnalyticsManager::Start() {
  engine::Log::Debug("[GoogleAnalytics] Take Session");
  if (Analytics_ != nullptr) Analytics_->StartSession();
}

void GoogleAnalyticsManager::TrackAppview(TrackView view) {
  if (view == TrackView_) return;
  const std::string name = ToString(view);
  engine::Log::Debug("[GoogleAnalytics] Change TrackView : " + name);
  TrackView_ = view;
  if (Analytics_ != nullptr) Analytics_->AppView(name);
}

void GoogleAnalyticsManager::TrackEvent(EventCategory category, EventAction action, EventLabel label, DataType type) {
  // The private overload takes the label before the action. Enumerator labels are fixed names and
  // skip the mask.
  TrackEvent(ToString(category), ToString(label), ToString(action), GetValue(type));
}

void GoogleAnalyticsManager::TrackEvent(EventCategory category, EventAction action, EventLabel label, int val) {
  TrackEvent(ToString(category), ToString(label), ToString(action), val);
}

void GoogleAnalyticsManager::TrackEvent(EventCategory category, EventAction action, std::string_view label, int val) {
  TrackEvent(ToString(category), Masked(label), ToString(action), val);
}

void GoogleAnalyticsManager::TrackEvent(EventCategory category, EventAction action, std::string_view label,
                                        DataType type) {
  TrackEvent(ToString(category), Masked(label), ToString(action), GetValue(type));
}

void GoogleAnalyticsManager::TrackEvent(std::string_view a, std::string_view b, std::string_view c, int val) {
  engine::Log::Debugf("[GoogleAnalytics] Track : {} / {} | {} \\ {} ", a, b, c, val);
  if (Analytics_ != nullptr) Analytics_->Event(a, b, c, val);
}

std::string GoogleAnalyticsManager::Masked(std::string_view label) const {
  // The name is asked for on each call, so a changed name is masked from the next event on.
  return GameState_.playerName ? MaskPlayerName(label, GameState_.playerName()) : std::string(label);
}

int GoogleAnalyticsManager::GetValue(DataType type) const {
  switch (type) {
    case DataType::None:
      return 0;
    case DataType::Position: {
      const auto position = Read(GameState_.playerPosition);
      return Saturate(position ? PositionTerm(*position) : kNoPosition);
    }
    case DataType::LeftBug:
      return Read(GameState_.bugCount).value_or(kNoBugCount);
    case DataType::PositionAndLeftBug: {
      const auto position = Read(GameState_.playerPosition);
      const auto bugs = Read(GameState_.bugCount);
      const std::int64_t positionPart = position ? PositionTerm(*position) : kNoPosition;
      const std::int64_t bugPart = bugs ? *bugs : kNoBugsPart;
      return Saturate(positionPart + bugPart * 1000000);
    }
    case DataType::ClearTime:
      return Read(GameState_.clearTime).value_or(0);
  }
  // Reached only by a number cast to DataType that matches no member.
  return 0;
}

}  // namespace App::scripts::Analytics
