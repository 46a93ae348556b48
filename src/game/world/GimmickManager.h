#pragma once
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "game/system/Flag.h"
#include "game/utility/SingletonComponent.h"
#include "game/world/Anim2DUserData.h"

namespace App::scripts::Gimmick {

class GimmickController;

// The game scene's registry of gimmicks: it passes flag changes on to all of
// them, counts the remaining bugs and finds the gimmick the player is near.
class GimmickManager : public Assets::Brindle::Utility::SingletonComponent<GimmickManager> {
 public:
  // Walls on this physics layer hide the gimmicks behind them.
  static constexpr std::string_view kRayWallLayer = "RayWall";

  void Add(GimmickController* gimmick);
  void Remove(GimmickController* gimmick);
  // Every gimmick re-selects its state, in registration order.
  void UpdateData(std::span<const Define::Flag> flagList);
  int CountBug() const;

  // The nearest gimmick (all / talkable / buggy) within `length` of `pos`,
  // or null when the nearest one is farther or a wall stands between. Only
  // the nearest is examined; among equal distances the first registered wins.
  GimmickController* GetNear(engine::Vec3 pos, float length) const;
  GimmickController* GetNearIconGimmick(engine::Vec3 pos, float length) const;
  GimmickController* GetNearBugGimmick(engine::Vec3 pos, float length) const;
  // The same two queries for a player facing `facing` (a unit vector): the
  // nearest candidate ahead, within 45 degrees either side, is examined
  // first, so that an object beside the player (a sign moved next to a door)
  // does not shadow the one they face; with none ahead in reach and in
  // sight, the nearest one is examined as above.
  GimmickController* GetNearIconGimmick(engine::Vec3 pos, float length, engine::Vec2 facing) const;
  GimmickController* GetNearBugGimmick(engine::Vec3 pos, float length, engine::Vec2 facing) const;

  // Closed doors show the open-door animation; states and collision stay.
  void OpenDoor();
  void SetOpenDoor(Anim2D::Anim2DUserDataRef openDoor) { OpenDoor_ = std::move(openDoor); }

  const std::vector<GimmickController*>& GimmickList() const { return GimmickList_; }

 private:
  template <class Filter>
  GimmickController* Nearest(engine::Vec3 pos, float length, Filter isCandidate) const;
  template <class Filter>
  GimmickController* NearestFacing(engine::Vec3 pos, float length, engine::Vec2 facing, Filter isCandidate) const;

  std::vector<GimmickController*> GimmickList_;
  Anim2D::Anim2DUserDataRef OpenDoor_;
};

}  // namespace App::scripts::Gimmick
