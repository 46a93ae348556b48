#pragma once
#include <chrono>
#include <string>

#include "game/analytics/HitTransport.h"

namespace App::scripts::Analytics {

struct CurlLibrary;

struct TransferTimeouts {
  std::chrono::milliseconds connect{1500};
  std::chrono::milliseconds total{3000};
};

// POSTs each hit as a form body with libcurl. Redirects are not followed and
// only http and https are spoken, so a hit goes to the configured address and
// nowhere else. Keeps its connection open between hits.
class CurlHitTransport final : public HitTransport {
 public:
  CurlHitTransport(std::string endpoint, std::string userAgent, TransferTimeouts timeouts = {});
  ~CurlHitTransport() override;
  CurlHitTransport(const CurlHitTransport&) = delete;
  CurlHitTransport& operator=(const CurlHitTransport&) = delete;

  Delivery Post(const std::string& hit, const std::function<bool()>& abort) override;

 private:
  void Configure();

  const CurlLibrary* curl_;  // null when libcurl cannot be used
  std::string endpoint_;
  std::string userAgent_;
  TransferTimeouts timeouts_;
  // libcurl's easy and multi handles (both are void in its headers).
  void* easy_ = nullptr;
  void* multi_ = nullptr;
};

}  // namespace App::scripts::Analytics
