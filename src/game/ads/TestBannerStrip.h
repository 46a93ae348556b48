#pragma once
#include "engine/core/Component.h"

namespace engine {
class Scene;
}

namespace App::scripts::Ads {

// What the desktop's test network shows for a filled banner: a small strip
// at the top of the screen that says it is a test banner. It takes no input.
class TestBannerStrip : public engine::Component {
 public:
  void SetShown(bool shown);
  bool IsShown() const;
};

// Builds it hidden, kept across scene loads: "TestBanner" with "TestBannerText".
TestBannerStrip& BuildTestBannerStrip(engine::Scene& scene);

}  // namespace App::scripts::Ads
