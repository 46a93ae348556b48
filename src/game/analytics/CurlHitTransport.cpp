/*
 * Sends each hit as an HTTP POST and turns the outcome into a Delivery that either succeeded or
 * says why not. The constructor makes both handles and sets the options that stay the same; Post
 * adds the body, drives the transfer in short slices so it can ask the abort check in between,
 * then detaches the easy handle. The calls share these handles without a lock, so they must not
 * overlap.
 */
#include "game/analytics/CurlHitTransport.h"

#include "game/analytics/CurlLibrary.h"

namespace App::scripts::Analytics {

namespace {

// How often a running transfer looks at its abort check.
constexpr int kPollSliceMs = 50;

// libcurl takes a return value other than the block's size as a write error, and with no callback
// it would print the answer to stdout.
std::size_t DiscardBody(char* /*data*/, std::size_t size, std::size_t count, void* /*user*/) { return size * count; }

}  // namespace

CurlHitTransport::CurlHitTransport(std::string endpoint, std::string userAgent, TransferTimeouts timeouts)
    : curl_(CurlLibrary::Get()), endpoint_(std::move(endpoint)), userAgent_(std::move(userAgent)), timeouts_(timeouts) {
  if (curl_ == nullptr) return;
  easy_ = curl_->easy_init();
  multi_ = curl_->multi_init();
  if (easy_ != nullptr) Configure();
}

CurlHitTransport::~CurlHitTransport() {
  // A null curl_ leaves both handles null, so these checks guard it too.
  if (multi_ != nullptr) curl_->multi_cleanup(multi_);
  if (easy_ != nullptr) curl_->easy_cleanup(easy_);
}

void CurlHitTransport::Configure() {
  curl_->easy_setopt(easy_, CURLOPT_URL, endpoint_.c_str());
  curl_->easy_setopt(easy_, CURLOPT_USERAGENT, userAgent_.c_str());
  curl_->easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_->easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 0L);
  curl_->easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeouts_.connect.count()));
  // This limit includes connecting: with the defaults, a 1400 ms connect leaves 1600 ms for the
  // rest.
  curl_->easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(timeouts_.total.count()));
  // Signals are the main thread's business.
  curl_->easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
  // Lets an aborted transfer leave a slow name lookup behind instead of
  // waiting for it, so shutdown keeps its time limit.
  curl_->easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
  curl_->easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &DiscardBody);
}

Delivery CurlHitTransport::Post(const std::string& hit, const std::function<bool()>& abort) {
  if (curl_ == nullptr) return {false, "libcurl cannot be used"};
  if (easy_ == nullptr || multi_ == nullptr) return {false, "libcurl could not make a handle"};
  curl_->easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(hit.size()));
  // libcurl keeps the pointer and copies nothing, so hit must stay unchanged until the handle is
  // removed below.
  curl_->easy_setopt(easy_, CURLOPT_POSTFIELDS, hit.c_str());
  curl_->multi_add_handle(multi_, easy_);

  int running = 1;
  bool aborted = false;
  while (running > 0) {
    if (curl_->multi_perform(multi_, &running) != CURLM_OK) break;
    if (running == 0) break;
    if (abort()) {
      aborted = true;
      break;
    }
    curl_->multi_poll(multi_, nullptr, 0, kPollSliceMs, nullptr);
  }

  // Remains a failure when the loop ends without a finished transfer, so an early exit never
  // counts as delivered.
  CURLcode code = CURLE_FAILED_INIT;
  int left = 0;
  while (CURLMsg* message = curl_->multi_info_read(multi_, &left)) {
    if (message->msg == CURLMSG_DONE) code = message->data.result;
  }
  // Needed on every way out of the loop, because an easy handle that is still attached cannot be
  // added for the next hit.
  curl_->multi_remove_handle(multi_, easy_);

  if (aborted) return {false, "given up at shutdown"};
  if (code != CURLE_OK) return {false, curl_->easy_strerror(code)};
  long status = 0;
  curl_->easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
  if (status < 200 || status >= 300) return {false, "the receiver answered HTTP " + std::to_string(status)};
  return {true, {}};
}

}  // namespace App::scripts::Analytics
