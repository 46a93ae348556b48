#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <utility>

namespace engine {

class Collider2D;

// Which trigger shapes overlap which other shapes, and the enter and exit
// calls owed to both objects of each pair.
//
// Overlaps are found by a scan after every physics step; the calls are
// queued and delivered later, outside Box2D, by Dispatch. Every delivered
// enter is followed by exactly one exit for the same pair: when the shapes
// part, or when either collider leaves the world (disabled, object
// deactivated or destroyed). Calls go to the components of each object that
// are active and enabled at delivery, so an object that was deactivated or
// destroyed hears nothing more while the other side still gets its exit
// (with a collider that may already be destroyed; its memory stays valid
// until the end of the frame).
class TriggerTracker {
 public:
  // An overlap scan: report every overlapping pair between BeginScan and EndScan.
  void BeginScan();
  void Report(Collider2D& a, Collider2D& b);
  void EndScan();

  // The collider's shape left the world: its pairs end.
  void Drop(Collider2D& collider);
  // The collider's memory is going away: nothing may refer to it any more.
  void Forget(Collider2D& collider);

  // Delivers every queued call, including those queued by the calls themselves.
  void Dispatch();

 private:
  using PairKey = std::pair<std::uint64_t, std::uint64_t>;
  using Pair = std::pair<Collider2D*, Collider2D*>;
  struct Call {
    Collider2D* a;
    Collider2D* b;
    bool enter;
  };

  static PairKey KeyOf(const Collider2D& a, const Collider2D& b);
  static void Deliver(Collider2D& to, Collider2D& other, bool enter);

  std::map<PairKey, Pair> touching_;
  std::map<PairKey, Pair> scanned_;
  std::deque<Call> pending_;
};

}  // namespace engine
