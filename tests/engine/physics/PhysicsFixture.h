/*
 * Shared fixture for the physics tests. It joins a PhysicsWorld to a CoreRuntime, so that each
 * StepFrame advances both the scene and the bodies, and offers short helpers that create boxes and
 * circle movers in that scene. A test builds its objects, calls Frames, then reads positions or
 * the journal. TriggerLog and Steer are components to add to those objects when a test needs
 * trigger calls recorded or a steady speed.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/CoreRuntime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace test_physics {

// Trigger calls heard by one object, as "enter:<other>" / "exit:<other>".
struct TriggerLog : engine::Component {
  // Points to a list owned by the test, so several objects can write to one journal in the order
  // the calls come.
  std::vector<std::string>* journal;
  explicit TriggerLog(std::vector<std::string>& j) : journal(&j) {}
  void OnTriggerEnter2D(engine::Collider2D& other) override { Note("enter", other); }
  void OnTriggerExit2D(engine::Collider2D& other) override { Note("exit", other); }
  void Note(const char* what, engine::Collider2D& other) {
    // An entry starts with the listener's own name, as in "Zone.enter:Player".
    journal->push_back(gameObject().name() + "." + what + ":" + other.gameObject().name());
  }
};

// Sets its body's velocity every frame, the way the game steers movers.
struct Steer : engine::Component {
  engine::Vec2 velocity;
  explicit Steer(engine::Vec2 v) : velocity(v) {}
  // The result of GetComponent is used without a check, so the same object must have a
  // Rigidbody2D.
  void Update() override { gameObject().GetComponent<engine::Rigidbody2D>()->setVelocity(velocity); }
};

class PhysicsTest : public ::testing::Test {
 protected:
  PhysicsTest() { runtime.AddParticipant(physics); }
  // The runtime is declared first and outlives physics, so physics must leave it here, before it
  // is destroyed.
  ~PhysicsTest() override { runtime.RemoveParticipant(physics); }

  engine::GameObject& Object(const std::string& name, engine::Vec2 at, const std::string& layer = "Default") {
    engine::GameObject& object = runtime.scene().CreateObject(name);
    // Layer and position are set before the helpers add a collider, so it is created in its final
    // place and layer.
    object.setLayer(layer);
    object.transform().setPosition(engine::Vec3(at));
    return object;
  }
  engine::BoxCollider2D& StaticBox(const std::string& name, engine::Vec2 at, engine::Vec2 size,
                                   const std::string& layer = "Default", bool trigger = false) {
    engine::GameObject& object = Object(name, at, layer);
    // No Rigidbody2D is added, which is what makes the box static.
    auto& box = object.AddComponent<engine::BoxCollider2D>(size);
    box.setIsTrigger(trigger);
    return box;
  }
  // A unit circle mover: a body plus a collider, in the order prefabs add them.
  engine::Rigidbody2D& Mover(const std::string& name, engine::Vec2 at,
                             engine::RigidbodyType2D type = engine::RigidbodyType2D::Dynamic,
                             const std::string& layer = "Default") {
    engine::GameObject& object = Object(name, at, layer);
    auto& body = object.AddComponent<engine::Rigidbody2D>(type);
    // Keeps contact with a wall from making the circle spin.
    body.setFixedRotation(true);
    object.AddComponent<engine::CircleCollider2D>(0.5f);
    return body;
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) runtime.StepFrame();
  }
  engine::Vec2 PositionOf(const engine::Component& c) const { return c.transform().position().xy(); }

  engine::CoreRuntime runtime;
  engine::PhysicsWorld physics;
  std::vector<std::string> journal;
};

}  // namespace test_physics
