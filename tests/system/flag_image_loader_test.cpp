#include "system/flag_image_loader.h"

#include <gtest/gtest.h>

#include "feedback/country.h"
#include "screen/calculator_session.h"
#include "screen/help_handlers.h"

namespace kt {
namespace {

TEST(FlagImageLoader, FindsTheSystemFlagsByLowerCaseCode) {
    FlagImageLoader flags(systemFlagFolder());
    const auto de = flags.load("CountryFlags/de");
    ASSERT_TRUE(de) << "flag folder: '" << systemFlagFolder() << "'";
    EXPECT_EQ(de->path, systemFlagFolder() + "/de.png");
    // In turn: a code without a flag, upper case, a path, no code, three letters, another prefix,
    // no prefix.
    for (const char* none : {"CountryFlags/fx", "CountryFlags/DE", "CountryFlags/../de",
                             "CountryFlags/", "CountryFlags/deu", "Flags/de", "de"}) {
        EXPECT_FALSE(flags.load(none)) << none;
    }
}

TEST(FlagImageLoader, FolderWithoutFlagsGivesNoPictures) {
    FlagImageLoader flags("");
    EXPECT_FALSE(flags.load("CountryFlags/de"));
}

// Every country of the list has a flag in the system's package except France, Metropolitan.
TEST(FlagImageLoader, CountrySelectorOffersEveryCountryWithAFlag) {
    FlagImageLoader flags(systemFlagFolder());
    SessionServices services;
    services.images = &flags;
    CalculatorSession session(services);
    session.start();
    openContactForm(session.calculator().context());
    const OptionList& options =
        session.tree().findAs<Dropdown>("ContactCountryDropdown")->options();
    ASSERT_EQ(options.size(), 1 + kCountryCount - 1);
    EXPECT_EQ(options[71].text, "France");
    EXPECT_EQ(options[72].text, "French Guiana");
    for (std::size_t i = 1; i < options.size(); ++i) {
        ASSERT_TRUE(options[i].picture) << options[i].text;
    }
}

}  // namespace
}  // namespace kt
