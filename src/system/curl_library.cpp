/*
 * Opens libcurl at run time and hands out its functions as a table of pointers. loadCurlLibrary
 * keeps one result for each library name; on the first request load opens the library, resolve
 * looks up each function, and libcurl's global set-up runs last.
 */
#include "system/curl_library.h"

#include <dlfcn.h>

#include <map>
#include <mutex>

namespace kt {

namespace {

struct Loaded {
    CurlLibrary library{};
    std::string error;
    bool ok = false;
};

template <class F>
bool resolve(void* handle, const char* name, F& into, std::string& error) {
    void* symbol = dlsym(handle, name);
    if (symbol == nullptr) {
        error = std::string("the mail library lacks ") + name;
        return false;
    }
    into = reinterpret_cast<F>(symbol);
    return true;
}

Loaded load(const std::string& soname) {
    Loaded loaded;
    // Never unloaded: libcurl and the TLS library under it do not support being unloaded.
    void* handle = dlopen(soname.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* why = dlerror();
        loaded.error = "the mail library " + soname + " could not be loaded" +
                       (why != nullptr ? std::string(": ") + why : std::string());
        return loaded;
    }
    CurlLibrary& l = loaded.library;
    // The chain stops at the first missing function, so the error names that one and the pointers
    // after it stay null.
    loaded.ok = resolve(handle, "curl_global_init", l.globalInit, loaded.error) &&
                resolve(handle, "curl_easy_init", l.easyInit, loaded.error) &&
                resolve(handle, "curl_easy_setopt", l.easySetopt, loaded.error) &&
                resolve(handle, "curl_easy_perform", l.easyPerform, loaded.error) &&
                resolve(handle, "curl_easy_cleanup", l.easyCleanup, loaded.error) &&
                resolve(handle, "curl_easy_strerror", l.easyStrerror, loaded.error) &&
                resolve(handle, "curl_slist_append", l.slistAppend, loaded.error) &&
                resolve(handle, "curl_slist_free_all", l.slistFreeAll, loaded.error);
    if (loaded.ok && l.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        loaded.ok = false;
        loaded.error = "the mail library could not be initialised";
    }
    return loaded;
}

}  // namespace

const CurlLibrary* loadCurlLibrary(const std::string& soname, std::string& error) {
    static std::mutex mutex;
    static std::map<std::string, Loaded> libraries;
    // Held through the load, so threads that ask at the same time share one load and one global
    // set-up.
    const std::lock_guard lock(mutex);
    auto it = libraries.find(soname);
    if (it == libraries.end()) {
        // A failure is stored as well, so later calls repeat its error without another attempt.
        it = libraries.emplace(soname, load(soname)).first;
    }
    if (!it->second.ok) {
        error = it->second.error;
        return nullptr;
    }
    // Entries are never removed and a map does not move them, so the pointer stays valid after the
    // lock is released.
    return &it->second.library;
}

}  // namespace kt
