/*
 * Builds the screen definition without a running session and checks which elements carry a hover
 * hint. One test sweeps the whole tree by element kind, the other looks up chosen names, including
 * plain titles that must stay without a hint.
 */
#include "screen/caption_hints.h"

#include <gtest/gtest.h>

#include "screen/screen_definition.h"

namespace kt {
namespace {

// Every caption over a value, a field or a toggle says on hover what it is.
TEST(CaptionHints, EveryCaptionedValueFieldAndToggleHasAHint) {
    const auto screen = buildScreen();
    int captioned = 0;
    for (const Element* e : screen->tree.namedElements()) {
        const bool valueKind = e->kind() == ElementKind::Label ||
                               e->kind() == ElementKind::TextInput ||
                               e->kind() == ElementKind::Toggle;
        if (valueKind && !e->caption().empty()) {
            ++captioned;
            EXPECT_FALSE(e->hint().empty()) << e->name() << " \"" << e->caption() << '"';
        }
    }
    // Without this, a sweep that matched no element at all would pass.
    EXPECT_GT(captioned, 0);
}

TEST(CaptionHints, CaptionLabelsAndModeMarksHaveHintsAndPlainTextHasNone) {
    const auto screen = buildScreen();
    const ElementTree& tree = screen->tree;
    for (const char* name : {"PlayerTowerCaption", "EnemyPlayerTowerCaption", "RTAImage",
                             "ArenaImage", "p2SmartRuneSpeedRequiremnt"}) {
        // Stops the test on a renamed element before the next line would dereference null.
        ASSERT_NE(tree.find(name), nullptr) << name;
        EXPECT_FALSE(tree.find(name)->hint().empty()) << name;
    }
    for (const char* name : {"AppTitle", "PlayerSideTitle", "infoPage0Text"}) {
        EXPECT_TRUE(tree.find(name)->hint().empty()) << name;
    }
    EXPECT_TRUE(captionHint("").empty());
    EXPECT_TRUE(captionHint("base").empty()) << "captions match exactly";
}

}  // namespace
}  // namespace kt
