#pragma once

#include <curl/curl.h>

#include <string>

namespace kt {

// libcurl's entry points, loaded when mail is first sent: a program that never sends pays
// neither the load time nor the memory of the library and its two dozen dependencies.
struct CurlLibrary {
    CURLcode (*globalInit)(long flags);
    CURL* (*easyInit)();
    CURLcode (*easySetopt)(CURL* handle, CURLoption option, ...);
    CURLcode (*easyPerform)(CURL* handle);
    void (*easyCleanup)(CURL* handle);
    const char* (*easyStrerror)(CURLcode code);
    curl_slist* (*slistAppend)(curl_slist* list, const char* text);
    void (*slistFreeAll)(curl_slist* list);
};

// The library of that shared-object name, loaded and initialised once for the whole program
// and kept loaded. Safe to call from any thread. nullptr when it cannot be loaded or lacks an
// entry point; `error` then says why.
const CurlLibrary* loadCurlLibrary(const std::string& soname, std::string& error);

}  // namespace kt
