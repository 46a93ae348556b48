// One headless frame of a scene with a few hundred components, beside a bare
// loop that makes the same virtual calls without the object model.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/CoreRuntime.h"

namespace {

constexpr int kObjects = 100;
constexpr int kComponentsPerObject = 3;

// A component with a little per-frame work, like a mover or an animator.
class Drifter : public engine::Component {
 public:
  void Update() override {
    engine::Vec3 p = transform().localPosition();
    p.x += engine::Time::deltaTime() * speed_;
    if (p.x > 10.0f) p.x -= 20.0f;
    transform().setLocalPosition(p);
  }

 private:
  float speed_ = 1.5f;
};

void BM_HeadlessFrame(benchmark::State& state) {
  engine::CoreRuntime runtime;
  for (int i = 0; i < kObjects; ++i) {
    auto& object = runtime.scene().CreateObject("Object");
    for (int c = 0; c < kComponentsPerObject; ++c) object.AddComponent<Drifter>();
  }
  runtime.StepFrame();
  for (auto _ : state) runtime.StepFrame();
  state.counters["components"] = kObjects * kComponentsPerObject;
}
BENCHMARK(BM_HeadlessFrame);

// Baseline: the same updates as plain virtual calls over a vector.
struct BareUpdatable {
  virtual ~BareUpdatable() = default;
  virtual void Update(float dt) = 0;
};
struct BareDrifter final : BareUpdatable {
  float x = 0.0f;
  void Update(float dt) override {
    x += dt * 1.5f;
    if (x > 10.0f) x -= 20.0f;
  }
};

void BM_BareLoop(benchmark::State& state) {
  std::vector<std::unique_ptr<BareUpdatable>> items;
  items.reserve(std::size_t{kObjects} * kComponentsPerObject);
  for (int i = 0; i < kObjects * kComponentsPerObject; ++i) items.push_back(std::make_unique<BareDrifter>());
  for (auto _ : state) {
    for (auto& item : items) item->Update(1.0f / 60.0f);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_BareLoop);

}  // namespace

BENCHMARK_MAIN();
