#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace App::scripts::UI {

// Where the maker's button leads and how a page is opened. The app installs
// one (engine::ServiceScope) with the address of settings.ini's
// "[maker] page"; without one the button opens kDefaultAddress in the
// desktop's browser.
struct MakerPage {
  static constexpr std::string_view kDefaultAddress = "https://corvane.example/";
  using Opener = std::function<bool(std::string_view address)>;

  std::string address{kDefaultAddress};
  Opener open;  // empty: the desktop's browser
};

// The maker's button on the title: opens the maker's page in the browser.
class CorvaneButton : public engine::Component {
 public:
  void OpenCorvane() const;
};

}  // namespace App::scripts::UI
