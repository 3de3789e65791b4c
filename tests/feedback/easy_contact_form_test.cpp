#include "feedback/easy_contact_form.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "feedback_fakes.h"
#include "platform/element_tree.h"

namespace kt {
namespace {

using SV = SpecialValidation;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// It differs from the error colour in every channel but alpha, so a restored caption cannot be
// mistaken for a marked one.
constexpr Color kCaptionColor{0.2f, 0.4f, 0.6f, 1};
constexpr Color kRed{1, 0, 0, 1};

// A form as a screen definition would build it: captioned text fields of several kinds, a
// ticked-box field, a field without caption whose input has a background image, a country
// selector, a submit button and the two result screens.
class ContactFormTest : public ::testing::Test {
  protected:
    // The form receives the addresses of fakes that are declared before it and therefore exist by
    // now.
    ContactFormTest() : form(log, &text, &images, &mailer) {
        Element& root = tree.root();
        form.SubmitButton = &root.add<Button>("Submit");
        form.MessageSentScreen = &root.add<Group>("Sent");
        form.ErrorScreen = &root.add<Group>("Error");
        // Both result screens start hidden, so finding one shown later proves that the submit
        // opened it.
        form.MessageSentScreen->hide();
        form.ErrorScreen->hide();
        form.CountryDropdown = &root.add<Dropdown>("Country");
        // The placeholder takes index 0 and Start appends the countries after it, which is why
        // value 0 means that no country is chosen.
        form.CountryDropdown->addOptions({"Choose a country"});
        // These settings are complete enough to send. The failure cases further down each spoil
        // one of them.
        form.settings.ReceivingEmailAdress = "maker@maker.example";
        form.settings.account.server = "smtp.maker.example";
        form.settings.account.user = "feedback@maker.example";
        form.settings.account.password = "s3cret-Pa55";
        form.SendMail = true;
        // A fixed clock makes the Date header the same in every run.
        form.now = [] { return std::chrono::system_clock::time_point{}; };
    }

    // Adds a captioned input and registers it. Fields are numbered in the order of these calls,
    // and caption(i) uses that number.
    TextInput& field(const std::string& caption, SV kind, bool required) {
        Label& label = tree.root().add<Label>("", caption);
        label.setColor(kCaptionColor);
        auto& input = tree.root().add<TextInput>("");
        form.FormFields.push_back({&label, &input, required, kind});
        return input;
    }
    Toggle& box(const std::string& caption) {
        Label& label = tree.root().add<Label>("", caption);
        auto& toggle = tree.root().add<Toggle>("");
        // A box is registered as required, so leaving it unticked blocks the submit.
        form.FormFields.push_back({&label, &toggle, true, SV::BoxChecked});
        return toggle;
    }
    // An input without caption; its holder carries the image that shows the error colour.
    std::pair<TextInput*, Image*> uncaptioned(SV kind) {
        auto& holder = tree.root().add<Group>("");
        auto& input = holder.add<TextInput>("");
        auto& image = holder.add<Image>("");
        // The holder is registered, not the input, so the form has to find both the text and the
        // image among the holder's children.
        form.FormFields.push_back({nullptr, &holder, true, kind});
        return {&input, &image};
    }
    // Only for fields with a caption; one made by uncaptioned() has a null FieldDescription.
    Label& caption(std::size_t field) { return *form.FormFields[field].FieldDescription; }

    ElementTree tree;
    Log log;
    test::AsciiText text;
    test::RecordingMailer mailer;
    // Three flags give four options: the placeholder at 0, then Afghanistan, Germany and Zimbabwe
    // at 1 to 3.
    test::ListedImages images{{"CountryFlags/af", "CountryFlags/de", "CountryFlags/zw"}};
    EasyContactForm form;
};

TEST_F(ContactFormTest, StartStarsRequiredCaptionsOnce) {
    field("Name", SV::Name, true);
    // This caption already ends in a star and must not get another.
    field("E-Mail *", SV::eMail, true);
    field("Phone", SV::Phone, false);
    form.Start();
    // The second call shows that starting again leaves marked captions as they are.
    form.Start();
    EXPECT_EQ(caption(0).text(), "Name *");
    EXPECT_EQ(caption(1).text(), "E-Mail *");
    EXPECT_EQ(caption(2).text(), "Phone");
}

TEST_F(ContactFormTest, StartLeavesCaptionsAloneWhenNotAskedToMark) {
    field("Name", SV::Name, true);
    form.MarkRequiredFields = false;
    form.Start();
    EXPECT_EQ(caption(0).text(), "Name");
}

TEST_F(ContactFormTest, MarksEveryInvalidFieldAndWarnsInFormOrder) {
    field("Name", SV::Name, true);
    // Fails because a city may not contain digits, while the street in the next field passes
    // because it has one.
    field("City", SV::City, true).setText("Berlin 10");
    field("Street", SV::Address, true).setText("Main Street 5");
    // Four digits are one short of the minimum of five for a phone number.
    field("Phone", SV::Phone, true).setText("1234");
    field("Notes", SV::Message, false);
    box("I agree");
    form.Start();
    form.SubmitContactForm();

    EXPECT_EQ(caption(0).color(), kRed);
    EXPECT_EQ(caption(1).color(), kRed);
    EXPECT_EQ(caption(2).color(), kCaptionColor);
    EXPECT_EQ(caption(3).color(), kRed);
    EXPECT_EQ(caption(4).color(), kCaptionColor) << "not required: never checked";
    EXPECT_EQ(caption(5).color(), kRed);
    // Four fields turn red but only three warnings appear, since the Phone kind has no warning
    // text. One submit reports all problems instead of stopping at the first.
    EXPECT_THAT(log.takeWarnings(), ElementsAre("Please enter a Name!", "Please enter valid City!",
                                                "Required Checkbox is not ticked!"));
    EXPECT_THAT(mailer.messages, IsEmpty());
    EXPECT_TRUE(form.SubmitButton->shown());
}

TEST_F(ContactFormTest, NextSubmitRestoresCaptionColoursButNotFieldImages) {
    TextInput& name = field("Name", SV::Name, true);
    // Without a caption to colour, the form shows the error on the image beside the input.
    auto [message, image] = uncaptioned(SV::Message);
    form.Start();
    form.SubmitContactForm();
    EXPECT_EQ(caption(0).color(), kRed);
    EXPECT_EQ(image->color(), kRed);

    name.setText("Ann");
    message->setText("Hello");
    // With sending off, the second submit shows what validation alone does to the colours.
    form.SendMail = false;
    form.SubmitContactForm();
    EXPECT_EQ(caption(0).color(), kCaptionColor);
    // The message is valid now, yet its image stays red: a new submit restores caption colours
    // only.
    EXPECT_EQ(image->color(), kRed);
    EXPECT_THAT(mailer.messages, IsEmpty()) << "sending is switched off";
}

TEST_F(ContactFormTest, ValidFormIsSentFromTheAccountWithTheUserAsReplyTo) {
    field("Name", SV::Name, true).setText("Ann");
    field("E-Mail", SV::eMail, true).setText("ann@example.org");
    field("Message", SV::Message, true).setText("Hello");
    form.Start();
    form.SubmitContactForm();

    ASSERT_EQ(mailer.messages.size(), 1u);
    const MailMessage& sent = mailer.messages[0];
    // No SenderAddress is set here, so the account's user name serves as the sender.
    EXPECT_EQ(sent.envelopeFrom, "feedback@maker.example");
    EXPECT_EQ(sent.envelopeTo, "maker@maker.example");
    // The user's address appears only as display name and in Reply-To. The mail really comes from
    // the account's own address, while an answer still goes to the user.
    EXPECT_THAT(sent.content,
                HasSubstr("\r\nFrom: \"ann@example.org\" <feedback@maker.example>\r\n"));
    EXPECT_THAT(sent.content, HasSubstr("\r\nReply-To: <ann@example.org>\r\n"));
    // The password travels to the mailer inside the account, checked below, and must not turn up
    // in the message.
    EXPECT_THAT(sent.content, Not(HasSubstr("s3cret")));
    const MailAccount& account = mailer.accounts[0];
    EXPECT_EQ(account.server, "smtp.maker.example");
    // The fixture sets neither the port nor STARTTLS, so these two are the defaults of the
    // settings.
    EXPECT_EQ(account.port, 587);
    EXPECT_TRUE(account.useStartTls);
    EXPECT_EQ(account.password, "s3cret-Pa55");
    EXPECT_TRUE(form.MessageSentScreen->shown());
    EXPECT_FALSE(form.ErrorScreen->shown());
    EXPECT_FALSE(form.SubmitButton->shown());
    EXPECT_EQ(caption(0).text(), "Name *") << "the content stays as typed";
    EXPECT_THAT(log.takeWarnings(), IsEmpty());
}

TEST_F(ContactFormTest, AnUncheckedAddressOfAnOptionalFieldStaysOutOfTheHeaders) {
    field("Message", SV::Message, true).setText("Hello");
    // An optional field is not validated, so this text with a line break gets through the submit.
    // The form must therefore not build a header from it, or the second line would become a header
    // of its own.
    field("E-Mail", SV::eMail, false).setText("eve@example.org\r\nBcc: all@example.org");
    form.Start();
    form.SubmitContactForm();
    ASSERT_EQ(mailer.messages.size(), 1u);
    EXPECT_THAT(mailer.messages[0].content, HasSubstr("\r\nFrom: <feedback@maker.example>\r\n"));
    EXPECT_THAT(mailer.messages[0].content, Not(HasSubstr("Reply-To")));
    // The typed text may still be in the body, but the body is base64 and does not show it in
    // plain form.
    EXPECT_THAT(mailer.messages[0].content, Not(HasSubstr("Bcc")));
}

// One way for sending to fail. arrange spoils the form or the mailer, reachesMailer says whether
// the mailer is still called, and warnings is the complete expected log, not just a part of it.
struct SendFailure {
    const char* what;
    std::function<void(EasyContactForm&, test::RecordingMailer&)> arrange;
    bool reachesMailer;
    std::vector<std::string> warnings;
};

// GoogleTest finds this function by argument-dependent lookup and prints the case's name instead
// of its raw bytes.
void PrintTo(const SendFailure& c, std::ostream* os) {
    *os << c.what;
}

// The fixture already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class ContactFormSendFailure : public ContactFormTest,
                               public ::testing::WithParamInterface<SendFailure> {};

TEST_P(ContactFormSendFailure, EndsOnTheErrorScreenWithTheContentKept) {
    const SendFailure& c = GetParam();
    TextInput& name = field("Name", SV::Name, true);
    name.setText("Ann");
    field("E-Mail", SV::eMail, true).setText("ann@example.org");
    form.Start();
    // The fields are valid and the form has started, so whatever goes wrong from here comes from
    // arrange alone.
    c.arrange(form, mailer);
    form.SubmitContactForm();

    // A refusal is the mailer's answer and leaves one recorded message. The settings problems are
    // found earlier and leave none.
    EXPECT_EQ(mailer.messages.size(), c.reachesMailer ? 1u : 0u);
    EXPECT_TRUE(form.ErrorScreen->shown());
    EXPECT_FALSE(form.MessageSentScreen->shown());
    EXPECT_FALSE(form.SubmitButton->shown());
    EXPECT_EQ(name.text(), "Ann");
    EXPECT_EQ(log.takeWarnings(), c.warnings);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ContactFormSendFailure,
    ::testing::Values(SendFailure{"refused",
                                  [](auto&, auto& m) { m.accept = false; },
                                  true,
                                  {"Feedback mail not sent: refused"}},
                      SendFailure{"no server",
                                  [](auto& f, auto&) { f.settings.account.server.clear(); },
                                  false,
                                  {"Feedback mail account is not set up: SMTP_Server"}},
                      SendFailure{"no receiver",
                                  [](auto& f, auto&) { f.settings.ReceivingEmailAdress.clear(); },
                                  false,
                                  {"Feedback mail account is not set up: ReceivingEmailAdress"}},
                      SendFailure{"user name is no address",
                                  [](auto& f, auto&) { f.settings.account.user = "apikey"; },
                                  false,
                                  {"Feedback mail account is not set up: SenderAddress"}},
                      SendFailure{"login over plain text",
                                  [](auto& f, auto&) { f.settings.account.useStartTls = false; },
                                  false,
                                  {"Feedback mail not sent: logging in needs SMTP_UseSSL"}}),
    [](const auto& test) {
        std::string name = test.param.what;
        std::erase(name, ' ');
        return name;
    });

TEST_F(ContactFormTest, SenderAddressSettingSendsWithAPlainUserName) {
    field("E-Mail", SV::eMail, true).setText("ann@example.org");
    // The same user name fails in the cases above. Here SenderAddress supplies the sender, and the
    // login still uses the plain name.
    form.settings.account.user = "apikey";
    form.settings.SenderAddress = "noreply@maker.example";
    form.Start();
    form.SubmitContactForm();
    ASSERT_EQ(mailer.messages.size(), 1u);
    EXPECT_EQ(mailer.messages[0].envelopeFrom, "noreply@maker.example");
    EXPECT_EQ(mailer.accounts[0].user, "apikey");
}

TEST_F(ContactFormTest, ResetEmptiesFieldsUnticksBoxesAndBringsSubmitBack) {
    TextInput& name = field("Name", SV::Name, true);
    Toggle& agree = box("I agree");
    form.Start();
    // This submit fails on the empty name and the unticked box and turns the caption red, which
    // gives the reset a colour to restore.
    form.SubmitContactForm();
    name.setText("Ann");
    agree.setOn(true);
    form.CountryDropdown->setValue(2);
    // Puts the button into the state that a submit reaching a result screen leaves behind.
    form.SubmitButton->hide();

    form.ResetContactForm();
    EXPECT_EQ(name.text(), "");
    EXPECT_FALSE(agree.on());
    EXPECT_EQ(form.CountryDropdown->value(), 0);
    EXPECT_TRUE(form.SubmitButton->shown());
    EXPECT_EQ(caption(0).color(), kCaptionColor);
}

TEST_F(ContactFormTest, BodyFollowsTheExampleByteForByte) {
    // The dropdown is optional: without one the body simply has no country line.
    form.CountryDropdown = nullptr;
    field("Name", SV::Name, true).setText("Ann");
    field("E-Mail", SV::eMail, true).setText("ann@example.org");
    field("Message", SV::Message, true).setText("Hello");
    form.Start();
    EXPECT_EQ(form.ComposeMailBody(),
              "Contact Form: \nName: Ann\nE-Mail: ann@example.org\nMessage: Hello\n\n");
}

TEST_F(ContactFormTest, BodyGroupsByKindInItsOwnOrderAndDropsStars) {
    // The fields are registered in a different order from the one the body uses, so the expected
    // text can only come from grouping by kind.
    field("Notes", SV::NoSpecialValidation, false).setText("n");
    field("Message", SV::Message, true).setText("m");
    field("Phone", SV::Phone, false).setText("12345");
    field("Site", SV::Website, false).setText("https://ann.example");
    field("Town", SV::City, false).setText("Berlin");
    field("Nick *", SV::Name, true).setText("A");
    field("Name", SV::Name, true).setText("Ann");
    box("I agree");
    uncaptioned(SV::ZIP).first->setText("10115");
    form.Start();
    // Value 2 is Germany, after the placeholder and Afghanistan.
    form.CountryDropdown->setValue(2);
    // Two fields of the same kind keep their form order, so Nick precedes Name. The field without
    // caption gives its bare value, and fields without special validation follow after the blank
    // line. The website and the ticked box leave no line at all.
    EXPECT_EQ(form.ComposeMailBody(),
              "Contact Form: \n"
              "Nick: A\n"
              "Name: Ann\n"
              "10115\n"
              "Town: Berlin\n"
              "Country: Germany\n"
              "Phone: 12345\n"
              "Message: m\n"
              "\n"
              "Notes: n\n");
}

TEST_F(ContactFormTest, NoCountryLineWhileNoCountryIsChosen) {
    form.Start();
    // The heading and the blank line remain even when there is nothing to report.
    EXPECT_EQ(form.ComposeMailBody(), "Contact Form: \n\n");
}

TEST_F(ContactFormTest, OffersOnlyCountriesWithAFlag) {
    form.Start();
    const OptionList& options = form.CountryDropdown->options();
    ASSERT_EQ(options.size(), 4u);
    EXPECT_EQ(options[0].text, "Choose a country");
    EXPECT_EQ(options[1].text, "Afghanistan");
    ASSERT_TRUE(options[1].picture);
    EXPECT_EQ(options[1].picture->path, "CountryFlags/af.png");
    EXPECT_EQ(options[2].text, "Germany");
    EXPECT_EQ(options[3].text, "Zimbabwe");
    // The flag filter shortens only the options; the form's own list stays complete, so an option
    // index cannot be used directly as an index into it.
    EXPECT_EQ(form.countryList().size(), kCountryCount);
    // The pictures are requested once per country in table order, with the country code in lower
    // case: row 71 has the code FX and asks for "CountryFlags/fx".
    ASSERT_EQ(images.requested.size(), kCountryCount);
    EXPECT_EQ(images.requested[71], "CountryFlags/fx");
}

TEST_F(ContactFormTest, OffersEveryCountryByNameWithoutFlags) {
    form.ShowCountryFlags = false;
    form.Start();
    const OptionList& options = form.CountryDropdown->options();
    ASSERT_EQ(options.size(), kCountryCount + 1);
    // With nothing filtered out, an option's index is its table row plus one for the placeholder,
    // so row 71 is option 72.
    EXPECT_EQ(options[72].text, "France, Metropolitan");
    EXPECT_FALSE(options[72].picture);
    // With flags switched off the loader is not asked at all, so absent pictures cannot remove a
    // country.
    EXPECT_THAT(images.requested, IsEmpty());
}

}  // namespace
}  // namespace kt
