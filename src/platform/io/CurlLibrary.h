#pragma once
#include <curl/curl.h>

namespace platform {

// The libcurl functions the HTTP client calls, opened on its first request. The header gives the types and
// constants; setopt and getinfo take their last argument with the type the option calls for (long, pointer,
// curl_off_t), as the header's own checks would demand.
struct CurlLibrary {
  static constexpr const char* SONAME = "libcurl.so.4";

  decltype(&::curl_global_init) global_init = nullptr;
  decltype(&::curl_easy_init) easy_init = nullptr;
  decltype(&::curl_easy_setopt) easy_setopt = nullptr;
  decltype(&::curl_easy_getinfo) easy_getinfo = nullptr;
  decltype(&::curl_easy_cleanup) easy_cleanup = nullptr;
  decltype(&::curl_easy_strerror) easy_strerror = nullptr;
  decltype(&::curl_slist_append) slist_append = nullptr;
  decltype(&::curl_slist_free_all) slist_free_all = nullptr;
  decltype(&::curl_multi_init) multi_init = nullptr;
  decltype(&::curl_multi_cleanup) multi_cleanup = nullptr;
  decltype(&::curl_multi_add_handle) multi_add_handle = nullptr;
  decltype(&::curl_multi_remove_handle) multi_remove_handle = nullptr;
  decltype(&::curl_multi_perform) multi_perform = nullptr;
  decltype(&::curl_multi_info_read) multi_info_read = nullptr;

  template <class F>
  void symbols(F&& f) {
    f(global_init, "curl_global_init");
    f(easy_init, "curl_easy_init");
    f(easy_setopt, "curl_easy_setopt");
    f(easy_getinfo, "curl_easy_getinfo");
    f(easy_cleanup, "curl_easy_cleanup");
    f(easy_strerror, "curl_easy_strerror");
    f(slist_append, "curl_slist_append");
    f(slist_free_all, "curl_slist_free_all");
    f(multi_init, "curl_multi_init");
    f(multi_cleanup, "curl_multi_cleanup");
    f(multi_add_handle, "curl_multi_add_handle");
    f(multi_remove_handle, "curl_multi_remove_handle");
    f(multi_perform, "curl_multi_perform");
    f(multi_info_read, "curl_multi_info_read");
  }

  // The process's libcurl, opened (and initialised) on the first call; nullptr, logged once, when it cannot be.
  static const CurlLibrary* get();
};

}  // namespace platform
