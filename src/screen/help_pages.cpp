#include "screen/help_pages.h"

#include <array>

namespace kt {

namespace {

struct HelpPage {
    const char* title;
    const char* text;
};

constexpr std::array<HelpPage, 8> kPages = {{
    {"Ticks", ""},
    {"Swift sets", ""},
    {"How accurate is this?", ""},
    {"Speed prediction", ""},
    {"Accuracy and resistance", ""},
    {"Copying your team", ""},
    {"Effects during a run", ""},
    {"Fights against the computer", ""},
}};

}  // namespace

std::string helpPageTitle(int page) {
    return page >= 0 && page < static_cast<int>(kPages.size()) ? kPages[page].title : "";
}

std::string helpPageText(int page) {
    return page >= 0 && page < static_cast<int>(kPages.size()) ? kPages[page].text : "";
}

}  // namespace kt
