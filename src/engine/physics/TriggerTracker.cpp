#include "engine/physics/TriggerTracker.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace engine {

TriggerTracker::PairKey TriggerTracker::KeyOf(const Collider2D& a, const Collider2D& b) {
  return a.id_ < b.id_ ? PairKey{a.id_, b.id_} : PairKey{b.id_, a.id_};
}

void TriggerTracker::BeginScan() { scanned_.clear(); }

void TriggerTracker::Report(Collider2D& a, Collider2D& b) {
  // Keys order pairs by collider creation, so calls come in the same order every run.
  Pair pair = a.id_ < b.id_ ? Pair{&a, &b} : Pair{&b, &a};
  scanned_.emplace(KeyOf(a, b), pair);
}

void TriggerTracker::EndScan() {
  for (const auto& [key, pair] : touching_) {
    if (!scanned_.contains(key)) pending_.push_back({pair.first, pair.second, false});
  }
  for (const auto& [key, pair] : scanned_) {
    if (!touching_.contains(key)) pending_.push_back({pair.first, pair.second, true});
  }
  touching_.swap(scanned_);
  scanned_.clear();
}

void TriggerTracker::Drop(Collider2D& collider) {
  for (auto it = touching_.begin(); it != touching_.end();) {
    const Pair pair = it->second;
    if (pair.first == &collider || pair.second == &collider) {
      pending_.push_back({pair.first, pair.second, false});
      it = touching_.erase(it);
    } else {
      ++it;
    }
  }
}

void TriggerTracker::Forget(Collider2D& collider) {
  std::erase_if(touching_,
                [&](const auto& entry) { return entry.second.first == &collider || entry.second.second == &collider; });
  std::erase_if(pending_, [&](const Call& call) { return call.a == &collider || call.b == &collider; });
}

void TriggerTracker::Dispatch() {
  // One call at a time off the live queue: a callback may disable or destroy
  // colliders, which queues or removes calls behind this one.
  while (!pending_.empty()) {
    const Call call = pending_.front();
    pending_.pop_front();
    Deliver(*call.a, *call.b, call.enter);
    Deliver(*call.b, *call.a, call.enter);
  }
}

void TriggerTracker::Deliver(Collider2D& to, Collider2D& other, bool enter) {
  const auto& components = to.gameObject().components();
  // Components added by a callback join from the next call on.
  const std::size_t count = components.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component& component = *components[i];
    if (!component.isActiveAndEnabled()) continue;
    if (enter) {
      component.OnTriggerEnter2D(other);
    } else {
      component.OnTriggerExit2D(other);
    }
  }
}

}  // namespace engine
