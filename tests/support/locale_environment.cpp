// Runs the tests under the locale named in KT_TEST_LOCALE when the machine has it, so that
// number texts are checked not to follow the machine's decimal separator.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <locale>

namespace {

class LocaleEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        if (const char* name = std::getenv("KT_TEST_LOCALE")) {
            if (std::setlocale(LC_ALL, name) != nullptr) {
                std::locale::global(std::locale(name));
            }
        }
    }
};

const auto* const kRegistered = ::testing::AddGlobalTestEnvironment(new LocaleEnvironment);

}  // namespace
