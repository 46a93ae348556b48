#pragma once
#include <functional>
#include <string>

namespace App::scripts::Analytics {

struct Delivery {
  bool delivered = false;
  std::string problem;  // why not, when not delivered
};

// Carries one hit to the receiver. Called on the sending thread only; must
// give up soon after `abort` starts returning true.
class HitTransport {
 public:
  virtual ~HitTransport() = default;
  virtual Delivery Post(const std::string& hit, const std::function<bool()>& abort) = 0;
};

}  // namespace App::scripts::Analytics
