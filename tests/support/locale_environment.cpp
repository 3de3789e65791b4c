// Runs the tests under the locale named in KT_TEST_LOCALE, so that number texts are checked not
// to follow the machine's decimal separator. A missing locale fails the run: quietly running
// in the C locale would check nothing.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <locale>

namespace {

class LocaleEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        if (const char* name = std::getenv("KT_TEST_LOCALE")) {
            if (std::setlocale(LC_ALL, name) == nullptr) {
                FAIL() << "the locale " << name << " is not installed on this machine";
            }
            std::locale::global(std::locale(name));
        }
    }
};

const auto* const kRegistered = ::testing::AddGlobalTestEnvironment(new LocaleEnvironment);

}  // namespace
