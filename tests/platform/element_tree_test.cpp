#include "platform/element_tree.h"

#include <gtest/gtest.h>

#include "platform/editing_watch.h"

namespace kt {
namespace {

struct Recorder : ChangeListener {
    std::vector<std::pair<std::string, Aspect>> changes;
    void elementChanged(Element& e, Aspect a) override { changes.emplace_back(e.name(), a); }
};

class ElementTreeTest : public ::testing::Test {
  protected:
    // The tree must be declared before the references, because members are initialised in
    // declaration order and the others are created through it.
    ElementTree tree;
    Group& panel = tree.root().add<Group>("panel");
    Label& inPanel = panel.add<Label>("inPanel");
    Group& hidden = tree.root().add<Group>("hidden");
    Label& inHidden = hidden.add<Label>("inHidden");
    Label& last = tree.root().add<Label>("last");

    void SetUp() override {
        // The group called hidden gets no marker; its child does, so the search has something to
        // skip.
        for (Element* e : {static_cast<Element*>(&panel), static_cast<Element*>(&inPanel),
                           static_cast<Element*>(&inHidden), static_cast<Element*>(&last)}) {
            e->mark("M");
        }
        hidden.hide();
    }
};

TEST_F(ElementTreeTest, VisibleNeedsEveryAncestorShown) {
    EXPECT_TRUE(inPanel.visible());
    // An element's own flag stays set under a hidden parent; visible also looks at the ancestors.
    EXPECT_TRUE(inHidden.shown());
    EXPECT_FALSE(inHidden.visible());
    panel.hide();
    EXPECT_FALSE(inPanel.visible());
}

TEST_F(ElementTreeTest, MarkerSearchFindsShownElementsInTreeOrderAndSkipsHiddenSubtrees) {
    auto found = tree.findShownWithMarker("M");
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0], &panel);
    EXPECT_EQ(found[1], &inPanel);
    EXPECT_EQ(found[2], &last);
    // The starting element is part of its own search, hence panel and inPanel. Starting at a
    // hidden element finds nothing, even though its child is marked and shown.
    EXPECT_EQ(tree.findShownWithMarker("M", &panel).size(), 2u);
    EXPECT_TRUE(tree.findShownWithMarker("M", &hidden).empty());
    EXPECT_TRUE(tree.findShownWithMarker("other").empty());
}

TEST_F(ElementTreeTest, FindsByNameAndForgetsDestroyedElements) {
    EXPECT_EQ(tree.find("inPanel"), &inPanel);
    EXPECT_EQ(tree.findAs<Toggle>("inPanel"), nullptr);
    // Destroying a group takes its children along, so both names disappear from the lookup.
    tree.destroy(panel);
    EXPECT_EQ(tree.find("panel"), nullptr);
    EXPECT_EQ(tree.find("inPanel"), nullptr);
}

TEST_F(ElementTreeTest, ANameGivenTwiceFindsTheLaterElementUntilThatOneGoes) {
    panel.add<Label>("twin");
    Label& second = tree.root().add<Label>("twin");
    EXPECT_EQ(tree.find("twin"), &second);
    // Destroying the earlier one leaves the later one found under the name it still holds.
    tree.destroy(panel);
    EXPECT_EQ(tree.find("twin"), &second);
    EXPECT_EQ(tree.find(second.name()), &second);
    tree.destroy(second);
    EXPECT_EQ(tree.find("twin"), nullptr);
}

TEST_F(ElementTreeTest, ListenersHearOnlyRealChanges) {
    Recorder recorder;
    tree.addListener(&recorder);
    inPanel.setText("a");
    inPanel.setText("a");
    panel.show();
    panel.hide();
    last.setPosition({3, 4});
    last.setPosition({3, 4});
    // A new size places the element anew, as a move does.
    last.setSize({5, 6});
    last.setSize({5, 6});
    // The recorder is a local while the tree belongs to the fixture and outlives it, so it is
    // taken off before it goes out of scope.
    tree.removeListener(&recorder);
    ASSERT_EQ(recorder.changes.size(), 4u);
    EXPECT_EQ(recorder.changes[0].second, Aspect::Text);
    EXPECT_EQ(recorder.changes[1].second, Aspect::Shown);
    EXPECT_EQ(recorder.changes[2].second, Aspect::Position);
    EXPECT_EQ(recorder.changes[3].second, Aspect::Position);
}

TEST(Controls, SettersFireTheHandlerSynchronouslyOnlyOnARealChange) {
    ElementTree tree;
    auto& toggle = tree.root().add<Toggle>("t");
    auto& input = tree.root().add<TextInput>("i");
    auto& dropdown = tree.root().add<Dropdown>("d");
    dropdown.addOptions({"a", "b", "c"});
    std::vector<std::string> calls;
    toggle.onChanged = [&](bool on) { calls.push_back(on ? "on" : "off"); };
    input.onTextChanged = [&] { calls.push_back("text " + input.text()); };
    dropdown.onValueChanged = [&] { calls.push_back("value " + std::to_string(dropdown.value())); };

    // Controls start as off, empty and 0, so setting those same values is no change.
    toggle.setOn(false);
    toggle.setOn(true);
    toggle.setOn(true);
    input.setText("");
    input.setText("x");
    input.setText("x");
    dropdown.setValue(0);
    dropdown.setValue(2);
    // With three options the valid values are 0 to 2. Neither 7 nor -1 adds a call; clamping -1 to
    // 0 would have been a real change from 2 and would have shown up as value 0.
    dropdown.setValue(7);
    dropdown.setValue(-1);
    dropdown.setValueWithoutNotify(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"on", "text x", "value 2"}));
    EXPECT_EQ(dropdown.value(), 1);
}

TEST(Controls, ClearingOptionsResetsTheValueWithoutAnEvent) {
    ElementTree tree;
    auto& dropdown = tree.root().add<Dropdown>("d");
    dropdown.addOptions({"a", "b"});
    dropdown.setValue(1);
    int events = 0;
    // Attached after the value is set to 1, so any event counted here would come from clearing the
    // options.
    dropdown.onValueChanged = [&] { ++events; };
    dropdown.clearOptions();
    EXPECT_EQ(dropdown.value(), 0);
    EXPECT_TRUE(dropdown.options().empty());
    EXPECT_EQ(events, 0);
}

TEST(Controls, SharedOptionsAreCopiedBeforeAnEdit) {
    ElementTree tree;
    auto shared = std::make_shared<OptionList>(OptionList{{"a", nullptr}, {"b", nullptr}});
    auto& one = tree.root().add<Dropdown>("one");
    auto& two = tree.root().add<Dropdown>("two");
    one.setOptions(shared);
    two.setOptions(shared);
    EXPECT_EQ(one.sharedOptions(), two.sharedOptions());
    // The first edit gives this dropdown a list of its own; without the copy, the other one would
    // gain the option too.
    two.addOptions({"c"});
    EXPECT_EQ(one.options().size(), 2u);
    EXPECT_EQ(two.options().size(), 3u);
}

TEST(Controls, GaugeClampsAndIgnoresTheShownFraction) {
    ElementTree tree;
    auto& gauge = tree.root().add<Gauge>("g");
    Recorder recorder;
    tree.addListener(&recorder);
    struct Case {
        float given;
        float shown;
    };
    // Three changes are expected from five calls: 0.5, 1 and 0. The repeated 0.5 shows nothing
    // new, and NaN counts as 0, which the gauge already shows after -2.
    for (Case c : {Case{0.5f, 0.5f}, Case{0.5f, 0.5f}, Case{1.5f, 1}, Case{-2, 0},
                   Case{std::numeric_limits<float>::quiet_NaN(), 0}}) {
        gauge.setFill(c.given);
        EXPECT_EQ(gauge.fill(), c.shown) << c.given;
    }
    tree.removeListener(&recorder);
    EXPECT_EQ(recorder.changes.size(), 3u);
}

TEST(Controls, OpenListLeavesAClickCatcherThatAnImmediateCloseKeeps) {
    ElementTree tree;
    auto& dropdown = tree.root().add<Dropdown>("d");
    dropdown.openList();
    EXPECT_TRUE(dropdown.listOpen());
    EXPECT_EQ(tree.findByTag("Blocker").size(), 1u);
    // Unlike dismissList, this closes the list but leaves its catcher behind, so opening again
    // makes a second one.
    dropdown.closeListImmediately();
    EXPECT_FALSE(dropdown.listOpen());
    dropdown.openList();
    EXPECT_EQ(tree.findByTag("Blocker").size(), 2u);
    tree.destroy(*tree.findByTag("Blocker").front());
    dropdown.dismissList();
    EXPECT_TRUE(tree.findByTag("Blocker").empty());
}

TEST(Controls, DismissingAfterAnotherDestroyedTheCatcherLeavesOtherCatchersAlone) {
    ElementTree tree;
    auto& first = tree.root().add<Dropdown>("first");
    auto& second = tree.root().add<Dropdown>("second");
    first.openList();
    // The first dropdown's catcher is gone before it is dismissed. A new element may reuse a freed
    // address, so a remembered pointer alone could not tell the second catcher from the first.
    tree.destroy(*tree.findByTag("Blocker").front());
    second.openList();
    first.dismissList();
    ASSERT_EQ(tree.findByTag("Blocker").size(), 1u);
    EXPECT_EQ(tree.findByTag("Blocker").front()->caption(), "second");
}

TEST(Controls, EditingEndsOnRequestUnlessSkipDeactivationAndFocusMoves) {
    ElementTree tree;
    auto& a = tree.root().add<TextInput>("a");
    auto& b = tree.root().add<TextInput>("b");
    int deselects = 0;
    a.onDeselect = [&] { ++deselects; };
    a.startEditing();
    a.skipDeactivation = true;
    // The refused request must not call onDeselect either; the single call counted at the end
    // comes from the focus moving to b.
    a.requestEndEditing();
    EXPECT_TRUE(a.editing());
    a.skipDeactivation = false;
    b.startEditing();
    EXPECT_FALSE(a.editing());
    EXPECT_TRUE(b.editing());
    EXPECT_EQ(deselects, 1);
    EXPECT_EQ(tree.focused(), &b);
}

// The watch hears every end of editing, however it came, and nothing else; gone, it hears no
// more.
TEST(EditingWatch, HearsEachEndOfEditing) {
    ElementTree tree;
    auto& a = tree.root().add<TextInput>("a");
    auto& b = tree.root().add<TextInput>("b");
    int ends = 0;
    {
        EditingWatch watch(tree, [&] { ++ends; });
        a.startEditing();
        a.setText("12");
        EXPECT_EQ(ends, 0);
        b.startEditing();  // b takes the keyboard from a
        EXPECT_EQ(ends, 1);
        b.requestEndEditing();
        EXPECT_EQ(ends, 2);
        b.requestEndEditing();  // not editing: nothing ends
        EXPECT_EQ(ends, 2);
    }
    a.startEditing();
    a.requestEndEditing();
    EXPECT_EQ(ends, 2);
}

}  // namespace
}  // namespace kt
