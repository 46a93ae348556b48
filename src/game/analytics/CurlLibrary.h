#pragma once
#include <curl/curl.h>

#include <string>

namespace App::scripts::Analytics {

// libcurl's functions the analytics use, from the library opened the first
// time one is needed. Linked into the program, libcurl and the thirty
// libraries it brings (TLS, Kerberos, LDAP, ...) were mapped and relocated
// before the game's first line ran, some 8 ms of every start, while most runs
// never send a hit.
struct CurlLibrary {
  decltype(&curl_global_init) global_init;
  decltype(&curl_easy_init) easy_init;
  decltype(&curl_easy_cleanup) easy_cleanup;
  decltype(&curl_easy_setopt) easy_setopt;
  decltype(&curl_easy_getinfo) easy_getinfo;
  decltype(&curl_easy_strerror) easy_strerror;
  decltype(&curl_multi_init) multi_init;
  decltype(&curl_multi_cleanup) multi_cleanup;
  decltype(&curl_multi_add_handle) multi_add_handle;
  decltype(&curl_multi_remove_handle) multi_remove_handle;
  decltype(&curl_multi_perform) multi_perform;
  decltype(&curl_multi_poll) multi_poll;
  decltype(&curl_multi_info_read) multi_info_read;
  decltype(&curl_url) url;
  decltype(&curl_url_cleanup) url_cleanup;
  decltype(&curl_url_set) url_set;
  decltype(&curl_url_get) url_get;
  decltype(&curl_free) free;

  // Opens libcurl and runs its global start on the first call (from any
  // thread). Null when it cannot be used; the reason is logged once.
  static const CurlLibrary* Get();
};

}  // namespace App::scripts::Analytics
