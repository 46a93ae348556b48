/*
 * Keeps the gimmicks in registration order and answers the questions asked about them. The public
 * near queries only choose a filter; Nearest does the work, picking the closest candidate first
 * and testing reach and walls on that one alone. The facing queries go through NearestFacing,
 * which runs Nearest on the candidates ahead and, if that gives nothing, on all candidates. The
 * filters and CountBug read each gimmick's current state, so their answers can change after every
 * UpdateData.
 */
#include "game/world/GimmickManager.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "game/world/GimmickController.h"

namespace App::scripts::Gimmick {
namespace {

// Left squared to spare the square root, so it must be compared with a squared length. A
// difference in z counts too.
float SquaredDistance(engine::Vec3 a, engine::Vec3 b) {
  const engine::Vec3 d = a - b;
  return d.x * d.x + d.y * d.y + d.z * d.z;
}

// The cast is only as long as the gap between the two points, so a wall beyond the gimmick does
// not hide it.
bool HiddenByWall(engine::Vec3 from, engine::Vec3 to) {
  const engine::Vec2 ray = to.xy() - from.xy();
  return engine::PhysicsWorld::Current()
      .Raycast(from.xy(), ray, ray.Length(), GimmickManager::kRayWallLayer)
      .has_value();
}

// Within 45 degrees either side of the way the player faces.
bool Ahead(engine::Vec3 from, engine::Vec2 facing, const GimmickController& gimmick) {
  // For a player facing (0, -1), an offset of (1, -2) gives along 2 and across 1, which is ahead;
  // (2, -1) gives 1 and 2, which is not. An offset of zero is never ahead.
  const engine::Vec2 to = gimmick.Position().xy() - from.xy();
  const float along = to.x * facing.x + to.y * facing.y;
  const float across = std::fabs(to.x * facing.y - to.y * facing.x);
  return along > 0.0f && across <= along;
}

bool Talkable(const GimmickController& gimmick) { return gimmick.CurrentData().IsIcon; }
bool Buggy(const GimmickController& gimmick) { return gimmick.IsBug(); }

}  // namespace

// The list does not own its gimmicks, so each must be removed before it is destroyed. One added
// twice would be updated and counted twice.
void GimmickManager::Add(GimmickController* gimmick) { GimmickList_.push_back(gimmick); }

void GimmickManager::Remove(GimmickController* gimmick) { std::erase(GimmickList_, gimmick); }

void GimmickManager::UpdateData(std::span<const Define::Flag> flagList) {
  // The list must not change during this loop: an Add or Remove from within a gimmick's UpdateData
  // would invalidate the iteration.
  for (GimmickController* gimmick : GimmickList_) gimmick->UpdateData(flagList);
}

int GimmickManager::CountBug() const {
  return static_cast<int>(
      std::count_if(GimmickList_.begin(), GimmickList_.end(), [](const GimmickController* g) { return g->IsBug(); }));
}

template <class Filter>
GimmickController* GimmickManager::Nearest(engine::Vec3 pos, float length, Filter isCandidate) const {
  GimmickController* nearest = nullptr;
  float nearestDistance = 0.0f;
  for (GimmickController* gimmick : GimmickList_) {
    if (!isCandidate(*gimmick)) continue;
    const float distance = SquaredDistance(pos, gimmick->Position());
    // Strictly closer only: on a tie the one registered first stays.
    if (nearest == nullptr || distance < nearestDistance) {
      nearest = gimmick;
      nearestDistance = distance;
    }
  }
  if (nearest == nullptr || nearestDistance > length * length) return nullptr;
  if (HiddenByWall(pos, nearest->Position())) return nullptr;
  return nearest;
}

template <class Filter>
GimmickController* GimmickManager::NearestFacing(engine::Vec3 pos, float length, engine::Vec2 facing,
                                                 Filter isCandidate) const {
  // The direction is part of the filter, so a closer object to the side cannot take the place of
  // the one ahead.
  GimmickController* ahead = Nearest(pos, length, [&](const GimmickController& gimmick) {
    return isCandidate(gimmick) && Ahead(pos, facing, gimmick);
  });
  return ahead != nullptr ? ahead : Nearest(pos, length, isCandidate);
}

GimmickController* GimmickManager::GetNear(engine::Vec3 pos, float length) const {
  return Nearest(pos, length, [](const GimmickController&) { return true; });
}

GimmickController* GimmickManager::GetNearIconGimmick(engine::Vec3 pos, float length) const {
  return Nearest(pos, length, Talkable);
}

GimmickController* GimmickManager::GetNearBugGimmick(engine::Vec3 pos, float length) const {
  return Nearest(pos, length, Buggy);
}

GimmickController* GimmickManager::GetNearIconGimmick(engine::Vec3 pos, float length, engine::Vec2 facing) const {
  return NearestFacing(pos, length, facing, Talkable);
}

GimmickController* GimmickManager::GetNearBugGimmick(engine::Vec3 pos, float length, engine::Vec2 facing) const {
  return NearestFacing(pos, length, facing, Buggy);
}

void GimmickManager::OpenDoor() {
  for (GimmickController* gimmick : GimmickList_) {
    // SetOpenDoor has to come first, since OpenDoor_ is null until then.
    if (gimmick->CurrentData().IsCloseDoor) gimmick->ChangeSprite(OpenDoor_);
  }
}

}  // namespace App::scripts::Gimmick
