/*
 * Builds the registry, gimmicks and walls that the gimmick tests place in their scene, and looks
 * up the components those tests inspect. The manager is created in the fixture's constructor,
 * before a test can build a gimmick that has to appear in its list.
 */
#include "GimmickFixture.h"

#include "engine/core/Scene.h"

namespace world_test {

std::shared_ptr<const GimmickUserData> States(std::vector<GimmickStateData> states) {
  auto data = std::make_shared<GimmickUserData>();
  data->StateList = std::move(states);
  return data;
}

GimmickTest::GimmickTest() : manager(scene().CreateObject("GimmickManager").AddComponent<GimmickManager>()) {}

GimmickController& GimmickTest::Gimmick(const std::string& name, engine::Vec2 at,
                                        std::shared_ptr<const GimmickUserData> data, bool withMask) {
  // The components and the data are added inside the callback, so the controller already has its
  // data when Instantiate returns. The mask goes on a child object, which lets its scale change
  // without affecting the gimmick.
  engine::GameObject& object = scene().Instantiate(
      [&](engine::GameObject& o) {
        o.setLayer("Gimmick");
        o.transform().setPosition(engine::Vec3(at));
        Animated(o);
        o.AddComponent<engine::BoxCollider2D>(engine::Vec2{1.0f, 1.0f});
        o.AddComponent<GimmickController>().SetGimmickUserData(data);
        if (withMask) scene().CreateObject("Mask", &o).AddComponent<engine::SpriteMask>();
      },
      name);
  return *object.GetComponent<GimmickController>();
}

void GimmickTest::RayWall(engine::Vec2 at, engine::Vec2 size, const std::string& layer) {
  engine::GameObject& wall = scene().CreateObject("Wall");
  wall.setLayer(layer);
  wall.transform().setPosition(engine::Vec3(at));
  wall.AddComponent<engine::BoxCollider2D>(size);
}

const engine::SpriteRenderer& GimmickTest::DisplayOf(const GimmickController& g) {
  return *g.gameObject().GetComponent<engine::SpriteRenderer>();
}

engine::Collider2D& GimmickTest::ColliderOf(const GimmickController& g) {
  return *g.gameObject().GetComponent<engine::Collider2D>();
}

// Needs a gimmick built with withMask set, because the result is dereferenced without a check.
engine::SpriteMask& GimmickTest::MaskOf(const GimmickController& g) {
  return *g.gameObject().GetComponentInChildren<engine::SpriteMask>(true);
}

}  // namespace world_test
