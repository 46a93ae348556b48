/*
 * Loads libcurl at run time and hands out one shared table of its functions. The first call to Get
 * runs Open, which loads the library, looks up the functions and then runs the global start, in
 * that order. The result is kept whether good or bad, so after a failure later calls return null
 * without trying again.
 */
#include "game/analytics/CurlLibrary.h"

#include <dlfcn.h>

#include <optional>

#include "engine/core/Log.h"

namespace App::scripts::Analytics {
namespace {

// The name carries the ABI number because the bare libcurl.so usually comes only with development
// packages.
constexpr const char* kLibraryFile = "libcurl.so.4";

// Resolves one function; false, with the missing name in *missing, when the library lacks it.
template <typename Function>
bool Resolve(void* library, const char* name, Function& out, std::string* missing) {
  // Function comes from the table's field, so the cast fits that field's signature; nothing checks
  // that the name belongs to it, and a wrong pairing would still compile.
  out = reinterpret_cast<Function>(dlsym(library, name));
  if (out == nullptr && missing->empty()) *missing = name;
  return out != nullptr;
}

std::optional<CurlLibrary> Open(std::string* error) {
  // RTLD_NOW makes unresolved symbols fail here, where they can be reported, instead of at a later
  // call. RTLD_LOCAL keeps libcurl's names out of other libraries' lookups.
  void* library = dlopen(kLibraryFile, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    *error = dlerror();
    return std::nullopt;
  }
  CurlLibrary curl{};
  std::string missing;
  // The chain stops at the first function not found, which is the one named in the error.
  const bool complete = Resolve(library, "curl_global_init", curl.global_init, &missing) &&
                        Resolve(library, "curl_easy_init", curl.easy_init, &missing) &&
                        Resolve(library, "curl_easy_cleanup", curl.easy_cleanup, &missing) &&
                        Resolve(library, "curl_easy_setopt", curl.easy_setopt, &missing) &&
                        Resolve(library, "curl_easy_getinfo", curl.easy_getinfo, &missing) &&
                        Resolve(library, "curl_easy_strerror", curl.easy_strerror, &missing) &&
                        Resolve(library, "curl_multi_init", curl.multi_init, &missing) &&
                        Resolve(library, "curl_multi_cleanup", curl.multi_cleanup, &missing) &&
                        Resolve(library, "curl_multi_add_handle", curl.multi_add_handle, &missing) &&
                        Resolve(library, "curl_multi_remove_handle", curl.multi_remove_handle, &missing) &&
                        Resolve(library, "curl_multi_perform", curl.multi_perform, &missing) &&
                        Resolve(library, "curl_multi_poll", curl.multi_poll, &missing) &&
                        Resolve(library, "curl_multi_info_read", curl.multi_info_read, &missing) &&
                        Resolve(library, "curl_url", curl.url, &missing) &&
                        Resolve(library, "curl_url_cleanup", curl.url_cleanup, &missing) &&
                        Resolve(library, "curl_url_set", curl.url_set, &missing) &&
                        Resolve(library, "curl_url_get", curl.url_get, &missing) &&
                        Resolve(library, "curl_free", curl.free, &missing);
  if (!complete) {
    *error = std::string(kLibraryFile) + " has no function " + missing;
    return std::nullopt;
  }
  // Has to succeed before a handle is made, so the table is returned only after it.
  if (curl.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    *error = "libcurl failed to start";
    return std::nullopt;
  }
  // Stays open for the rest of the run: handles may live until the very end.
  return curl;
}

}  // namespace

const CurlLibrary* CurlLibrary::Get() {
  // Threads arriving together wait here while one of them runs the lambda.
  static const std::optional<CurlLibrary> library = [] {
    std::string error;
    auto opened = Open(&error);
    if (!opened) engine::Log::Errorf("[GoogleAnalytics] {} cannot be used, no hits are sent: {}", kLibraryFile, error);
    return opened;
  }();
  // The table holds only function pointers and has nothing to destroy, so this address stays
  // usable even while other statics are being torn down.
  return library ? &*library : nullptr;
}

}  // namespace App::scripts::Analytics
