/*
 * Turns a component's lifecycle into text that a test can compare with an expected list. Recorders
 * may share one journal, which then shows how their calls interleave.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace test_core {

// Writes "<tag>.<call>" into a shared journal for every lifecycle call.
class Recorder : public engine::Component {
 public:
  Recorder(std::vector<std::string>& journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* call) { journal_.push_back(tag_ + "." + call); }

  // Held by reference, so the vector must outlive the component, OnDestroy included.
  std::vector<std::string>& journal_;
  std::string tag_;
};

}  // namespace test_core
