#include "script/script_runner.h"
#include "feedback/feedback_fakes.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <limits>
#include <sstream>
#include <streambuf>

namespace kt {
namespace {

struct Played {
    int status;
    // One parsed object for each dump that ran, in script order, so its size also tells how far
    // the script got.
    std::vector<nlohmann::json> dumps;
    std::string err;
};

// Runs the whole script in a new session and returns copies of the results, so nothing in the
// returned value depends on the runner. The services are moved into the runner, but an object they
// merely point to must outlive this call.
Played play(const std::string& script, ScriptOptions options = {}, SessionServices services = {}) {
    std::ostringstream out, err;
    ScriptRunner runner(options, out, err, std::move(services));
    std::istringstream in(script);
    // The run has to finish before the output is read: the status is filled in here, the other two
    // members from the streams below.
    Played run{runner.run(in), {}, {}};
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
        // Each output line must be a complete JSON text of its own. A dump spread over several
        // lines, or other text on the output, makes parse throw and the test fail.
        run.dumps.push_back(nlohmann::json::parse(line));
    }
    run.err = err.str();
    return run;
}

// A line the runner must reject, with a part of the message it must give for it.
struct MalformedCase {
    const char* line;
    const char* message;
};

class MalformedLines : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedLines, StopTheScriptWithStatusTwoNamingTheLine) {
    const Played run = play(std::string("dump\n") + GetParam().line + "\ndump\n");
    EXPECT_EQ(run.status, kScriptMalformed);
    EXPECT_EQ(run.dumps.size(), 1u) << "nothing after the malformed line runs";
    EXPECT_NE(run.err.find("line 2: "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
}

// The dropdown has 535 options, so index 535 is the first one past the end. The wait cases mark
// the edge of the number format: no sign but plus in front of a value, no hexadecimal, no
// infinity, no exponent without digits. "-1e-400" is refused although it would round to zero,
// while the next test accepts "-0".
INSTANTIATE_TEST_SUITE_P(
    Lines, MalformedLines,
    ::testing::Values(
        MalformedCase{"jump", "unknown command jump"},
        MalformedCase{"click NoSuchControl", "unknown control NoSuchControl"},
        MalformedCase{"select dropdownPlayerA 535", "outside the options"},
        MalformedCase{"select dropdownPlayerA x", "expected select"},
        MalformedCase{"select playerARuneSpeedInput 1", "is not a dropdown"},
        MalformedCase{"toggle playerASwiftSetCheck maybe", "expected toggle"},
        MalformedCase{"frame -1", "expected frame"}, MalformedCase{"wait soon", "expected wait"},
        MalformedCase{"dump now", "expected dump"},
        MalformedCase{"click playerABaseSpeedText", "is not a button"},
        MalformedCase{"wait -1", "expected wait"}, MalformedCase{"wait inf", "expected wait"},
        MalformedCase{"wait nan", "expected wait"}, MalformedCase{"wait 0x1p3", "expected wait"},
        MalformedCase{"wait 1e", "expected wait"}, MalformedCase{"wait .", "expected wait"},
        MalformedCase{"wait -1e-400", "expected wait"}));

// Every non-negative decimal is a valid wait, however far outside single precision.
TEST(ScriptRunner, WaitTakesAnyNonNegativeDecimalInDoublePrecision) {
    struct Case {
        const char* seconds;
        double clock;
    };
    // 1e-50 would become 0 in single precision, and 0.1 would differ from the double 0.1, so the
    // exact comparison below catches any detour through float. Values out of range for a double
    // are clamped rather than refused: 1e-400 becomes 0 and 1e400 the largest finite double.
    for (const Case& c : {Case{"1e-50", 1e-50}, Case{"0.1", 0.1}, Case{"0", 0}, Case{"-0", 0},
                          Case{"1e-400", 0}, Case{"5.", 5}, Case{".5", 0.5}, Case{" 2 ", 2},
                          Case{"+3E2", 300}, Case{"1e400", std::numeric_limits<double>::max()}}) {
        std::ostringstream out, err;
        ScriptRunner runner({}, out, err);
        std::istringstream in(std::string("wait ") + c.seconds + "\n");
        EXPECT_EQ(runner.run(in), kScriptOk) << c.seconds << ": " << err.str();
        // A new session's clock starts at 0, so after a single wait it shows exactly the time
        // waited.
        EXPECT_EQ(runner.session().clock().now(), c.clock) << c.seconds;
    }
}

// A malformed line is echoed, but no control character or stray byte of it reaches the terminal.
TEST(ScriptRunner, AMalformedLineIsEchoedWithControlCharactersEscaped) {
    // The literal is split after \x9b because a hexadecimal escape takes in as many digits as
    // follow, and the "1" would become part of it. The bytes c2 9b are the UTF-8 form of a control
    // character, and ff never occurs in valid UTF-8. All three come out as escapes, whereas the
    // tab and the well-formed "ä" pass through unchanged.
    const Played run = play(
        "jump \x1b[2J\x07 \xc2\x9b"
        "1m \xff ok\tä\n");
    EXPECT_EQ(run.status, kScriptMalformed);
    EXPECT_NE(
        run.err.find("line 1: unknown command jump: jump \\x1b[2J\\x07 \\xc2\\x9b1m \\xff ok\tä\n"),
        std::string::npos)
        << run.err;
    // Here the escape character opens the line and so belongs to the command word itself, which
    // the message repeats as well as the line.
    const std::string unknown = play("\x1b]0;title\x07\n").err;
    EXPECT_EQ(unknown.find('\x1b'), std::string::npos) << unknown;
}

// An endless stream of one byte, as a device of zeros gives; counts what it served.
class EndlessBytes : public std::streambuf {
  public:
    explicit EndlessBytes(char byte) { buffer_.fill(byte); }
    std::size_t served() const { return served_; }

  protected:
    // Called whenever the buffer has been read to its end; it offers the same bytes again and
    // never reports an end. The count rises by a full buffer at each refill, so served() may
    // exceed what the reader really took by up to 4096 bytes. to_int_type keeps a byte such as ff
    // from being mistaken for the end of the stream.
    int_type underflow() override {
        served_ += buffer_.size();
        setg(buffer_.data(), buffer_.data(), buffer_.data() + buffer_.size());
        return traits_type::to_int_type(buffer_[0]);
    }

  private:
    std::array<char, 4096> buffer_{};
    std::size_t served_ = 0;
};

TEST(ScriptRunner, ALineOverOneMebibyteIsMalformedAndReadingStopsThere) {
    // A comment of exactly the bound is still a line.
    const std::string longest = "#" + std::string(kMaxScriptLineLength - 1, 'x');
    // The carriage return does not count towards the length: the line holds kMaxScriptLineLength
    // characters before it and is still accepted.
    Played run = play(longest + "\r\ndump\n");
    EXPECT_EQ(run.status, kScriptOk) << run.err;
    EXPECT_EQ(run.dumps.size(), 1u);

    // One character more than the bound is too long, even though the line is a comment that would
    // otherwise be skipped.
    run = play("dump\n" + longest + "x\ndump\n");
    EXPECT_EQ(run.status, kScriptMalformed);
    EXPECT_EQ(run.dumps.size(), 1u) << "nothing after the long line runs";
    // rfind with start position 0 can match only at the front, so this asks whether the message
    // begins with the text.
    EXPECT_EQ(run.err.rfind("line 2: too long", 0), 0u) << run.err;

    // No line break ever comes, so the runner must give up at the bound instead of collecting the
    // line to its end. The zero byte makes sure that it is counted like any other character.
    for (char byte : {'\0', 'a'}) {
        EndlessBytes endless(byte);
        std::istream in(&endless);
        std::ostringstream out, err;
        ScriptRunner runner({}, out, err);
        EXPECT_EQ(runner.run(in), kScriptMalformed);
        EXPECT_EQ(err.str().rfind("line 1: too long", 0), 0u) << err.str();
        // The slack of 8192 bytes is two refills of the stream, which leaves room for reading
        // ahead but not for reading on.
        EXPECT_LE(endless.served(), kMaxScriptLineLength + 8192);
    }
}

// Output that takes nothing, as a full device or a closed descriptor.
class RefusingOutput : public std::streambuf {
  protected:
    // Both ways into the buffer have to refuse, since a stream may write single characters through
    // overflow and blocks through xsputn. No put area is set, so nothing can be held back and seem
    // written.
    int_type overflow(int_type) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

TEST(ScriptRunner, AFailedWriteStopsTheRunWithStatusOneAndSaysSo) {
    RefusingOutput refusing;
    std::ostream out(&refusing);
    std::ostringstream err;
    ScriptRunner runner({}, out, err);
    std::istringstream in("dump\ntype playerARuneSpeedInput 7\ndump\n");
    EXPECT_EQ(runner.run(in), kScriptOutputFailed);
    EXPECT_NE(err.str().find("cannot write the output"), std::string::npos) << err.str();
    // The first dump fails, so the type command after it must not have reached the field, which is
    // still empty.
    EXPECT_EQ(runner.session().tree().findAs<TextInput>("playerARuneSpeedInput")->text(), "")
        << "the run stops at the failure";
}

TEST(ScriptRunner, RefusesHiddenAndLockedControlsAndGoesOnUnlessStrict) {
    const std::string script =
        "click RestartButtonReference\n"
        "click StartButtonReference\n"
        "select dropdownPlayerA 3\n"
        "dump\n";
    Played run = play(script);
    EXPECT_EQ(run.status, kScriptOk);
    EXPECT_NE(run.err.find("line 1: refused: RestartButtonReference is hidden"), std::string::npos);
    EXPECT_NE(run.err.find("line 3: refused: dropdownPlayerA is not interactive"),
              std::string::npos);
    ASSERT_EQ(run.dumps.size(), 1u);
    // The refused selection of 3 left the dropdown at 0.
    EXPECT_EQ(run.dumps[0]["controls"]["dropdownPlayerA"]["value"], 0);

    run = play(script, {.strict = true});
    EXPECT_EQ(run.status, kScriptRefused);
    EXPECT_TRUE(run.dumps.empty());
}

TEST(ScriptRunner, AClickIsRefusedWhenTheHeldButtonIsHiddenInAShownHolder) {
    std::ostringstream out, err;
    ScriptRunner runner({}, out, err);
    runner.session().screen().controls.startButton->hide();
    std::istringstream in("click StartButtonReference\n");
    EXPECT_EQ(runner.run(in), kScriptOk);
    EXPECT_NE(err.str().find("line 1: refused: StartButtonReference is hidden"), std::string::npos)
        << err.str();
    EXPECT_FALSE(runner.session().calculator().battle.running);
}

TEST(ScriptRunner, TypeKeepsInnerAndTrailingBlanksAndKeysAppendsPerCharacter) {
    // One blank ends the control's name and the rest of the line is the text as it stands, so two
    // blanks before "12" leave one in the field. A type command without text empties the field.
    const Played run = play(
        "   # comment\n"
        "\n"
        "type playerARuneSpeedInput  12 \n"
        "keys playerBRuneSpeedInput 3ä\n"
        "keys\tplayerDRuneSpeedInput\t77\n"
        "type playerCRuneSpeedInput 5\n"
        "type playerCRuneSpeedInput\n"
        "dump\n");
    ASSERT_EQ(run.status, kScriptOk) << run.err;
    const auto& controls = run.dumps[0]["controls"];
    EXPECT_EQ(controls["playerARuneSpeedInput"]["text"], " 12 ");
    EXPECT_EQ(run.dumps[0]["model"]["playerARuneSpeed"], 12);
    EXPECT_EQ(controls["playerBRuneSpeedInput"]["text"], "3ä");
    // The keys arrive one by one: "3" sets the speed to 3, then "3ä" is no number and the model
    // keeps its last value, while the field shows both characters.
    EXPECT_EQ(run.dumps[0]["model"]["playerBRuneSpeed"], 3) << "the junk keystroke changed nothing";
    EXPECT_EQ(controls["playerCRuneSpeedInput"]["text"], "");
    EXPECT_EQ(controls["playerDRuneSpeedInput"]["text"], "77") << "a tab is a blank too";
}

// Typing past a field's maximum is cut there, as the window's field cuts it.
TEST(ScriptRunner, TextPastAFieldsMaximumIsCut) {
    // The feedback form opens only where a mail account is set up.
    test::RecordingMailer mailer;
    SessionServices services;
    // The services keep just a pointer, so the mailer is declared first and lives until the run is
    // over.
    services.mailer = &mailer;
    services.feedback.account.server = "smtp.maker.example";
    services.feedback.account.user = "feedback@maker.example";
    services.feedback.ReceivingEmailAdress = "maker@maker.example";
    const std::string digits(40, '7');
    const Played run =
        play("keys playerARuneSpeedInput " + digits + "\ntype playerBRuneSpeedInput " + digits +
                 "\nclick InfoPageMainFunctionButton\nclick ContactFormButton\nkeys "
                 "ContactNameInput " +
                 std::string(300, 'n') + "\nkeys ContactMessageInput " + std::string(20'010, 'm') +
                 "\ndump\n",
             {}, std::move(services));
    ASSERT_EQ(run.status, kScriptOk) << run.err;
    const auto& controls = run.dumps[0]["controls"];
    EXPECT_EQ(controls["playerARuneSpeedInput"]["text"], digits.substr(0, 32));
    EXPECT_EQ(controls["playerBRuneSpeedInput"]["text"], digits.substr(0, 32));
    EXPECT_EQ(controls["ContactNameInput"]["text"], std::string(254, 'n'));
    EXPECT_EQ(controls["ContactMessageInput"]["text"], std::string(20'000, 'm'));
}

// Between dumps the log keeps its latest lines; the dump says how many it dropped.
TEST(ScriptRunner, ALongRunWithoutDumpsKeepsTheLatestLogLinesAndCountsTheRest) {
    // The same edits twice: with a dump after every hundred, each far below the bound, to see
    // every line written; and with one dump at the end.
    std::string edits;
    std::string dumpEveryHundred;
    for (int i = 1; i <= 2'000; ++i) {
        // The typed number runs through 100 to 106, so an edit never repeats the text before it
        // and really changes the field.
        const std::string edit = "type playerARuneSpeedInput " + std::to_string(100 + i % 7) + "\n";
        edits += edit;
        dumpEveryHundred += edit + (i % 100 == 0 ? "dump\n" : "");
    }
    std::vector<nlohmann::json> every;
    // The range is a member of the temporary that play() returns, which keeps that temporary alive
    // for the whole loop.
    for (const auto& dump : play(dumpEveryHundred).dumps) {
        // Zero dropped lines in each dump proves that the pieces joined in `every` are the full
        // log, the yardstick for the second run.
        EXPECT_EQ(dump["logDropped"], 0);
        for (const auto& line : dump["log"]) {
            every.push_back(line);
        }
    }
    ASSERT_GT(every.size(), Log::kMaxKeptLines) << "the edits must write more than the log keeps";

    const Played once = play(edits + "dump\ndump\n");
    ASSERT_EQ(once.dumps.size(), 2u);
    const auto& kept = once.dumps[0]["log"];
    ASSERT_EQ(kept.size(), Log::kMaxKeptLines);
    // With N lines written and K kept, N - K are reported as dropped, and the oldest line kept is
    // the one at index N - K of the full log.
    EXPECT_EQ(once.dumps[0]["logDropped"], every.size() - Log::kMaxKeptLines);
    EXPECT_EQ(kept.front(), every[every.size() - Log::kMaxKeptLines]);
    EXPECT_EQ(kept.back(), every.back());
    // The first dump took the lines and the count with it, so the one right after it starts again
    // from zero.
    EXPECT_EQ(once.dumps[1]["logDropped"], 0);
}

TEST(ScriptRunner, DumpNamesEveryMemberAndControlAndDrainsTheLog) {
    const Played run = play("dump\ndump\n");
    ASSERT_EQ(run.dumps.size(), 2u);
    const auto& d = run.dumps[0];
    for (const char* member :
         {"playerABaseSpeed", "enemyPlayerDSpeedbar", "surgeEnemyC", "PATurn", "EPBMonsNamesList",
          "PCChangeToInt", "playerTowerPercentMultiplaier", "PlayerTurnCount", "playertoSwitch",
          "TickSize", "currntMaxBar", "ThisTurnsUnitReferenceValue", "VariableB",
          "MinrequiredCombatSpeedP2", "runeSpeedRequiredP4", "PlayerCombatSpeedSortingList",
          "EnemyCombatSpeedSortingList", "enemyPlayerActivateOnFirstSpeedBuff",
          "dropdownEnemyPlayerSwitchTargetTempSave"}) {
        EXPECT_TRUE(d["model"].contains(member)) << member;
    }
    EXPECT_FALSE(d["model"].contains("EPAChangeToInt"));
    // The comparison is made in double precision: 0.015 held as a float and widened would read
    // 0.0149999997 and fail.
    EXPECT_EQ(d["model"]["TickSize"], 0.015);
    for (const char* control : {"dropdownPlayerA", "SurgeATBEnemyPlayerC", "StartButtonReference",
                                "playerTianaSkillReference", "enemyFrigatekillReference",
                                "PSlot4SkillHolder", "p3SmartRuneSpeedRequiremnt",
                                "EnemyAutoBuildButton", "infoPage7", "EasyContactFormReference"}) {
        EXPECT_TRUE(d["controls"].contains(control)) << control;
    }
    EXPECT_EQ(d["controls"]["dropdownPlayerA"]["options"].size(), 535u);
    EXPECT_EQ(d["controls"]["Player1"]["position"].size(), 2u);
    EXPECT_TRUE(run.dumps[1]["log"].empty());
    EXPECT_TRUE(d["opened"].is_array());
}

}  // namespace
}  // namespace kt
