// The input field of the second widget scene: the placeholder until there is
// text, focus by a tap, typing with the limit, backspace and return, and the
// edit ending when the player presses elsewhere.
#include "Widgets2Fixture.h"

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/scene/Objects.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace engine::test {
namespace {

// The field's box spans design pixels (240, 1110) to (840, 1210).
class InputFieldTest : public Widgets2Test {
protected:
    // Runs after the base has built the scene, since the lookup by path needs its nodes. The two
    // listeners record what the field reports, in order, so the tests can check how often it
    // reports as well as the final text.
    void SetUp() override {
        Widgets2Test::SetUp();
        field = Get<InputField>("Canvas/Input");
        ASSERT_NE(field, nullptr);
        field->onValueChanged.AddListener([this](const std::string& t) { values.push_back(t); });
        field->onEndEdit.AddListener([this](const std::string& t) { ended.push_back(t); });
    }
    void TearDown() override {
        // A field still focused ends its edit as the engine goes, after these vectors.
        field->onValueChanged.RemoveAllListeners();
        field->onEndEdit.RemoveAllListeners();
        Widgets2Test::TearDown();
    }
    // Queues the whole string as one input and runs one frame, because the field takes up injected
    // input while a frame is stepped. The text is sent whether or not the field has focus.
    void Type(const std::string& text) {
        Input::InjectText(text);
        Step();
    }
    void Key(int key) {
        Input::InjectKey(key);
        Step();
    }
    // The two counts tell placeholder from typed text by colour alone, dark red here and black in
    // Typed(), over the same box. More than 10 matching pixels is taken as drawn, 0 as absent.
    int Placeholder() const { return CountNear(240, 1110, 840, 1210, 0xC0, 0, 0, 60, 2); }
    int Typed() const { return CountNear(240, 1110, 840, 1210, 0, 0, 0, 60, 2); }

    InputField* field = nullptr;
    std::vector<std::string> values, ended;
};

TEST_F(InputFieldTest, shows_the_placeholder_and_ignores_typing_until_tapped) {
    EXPECT_GT(Placeholder(), 10);
    EXPECT_EQ(Typed(), 0);
    Type("abc");
    EXPECT_EQ(field->GetText(), "");
    EXPECT_FALSE(field->IsFocused());
}

TEST_F(InputFieldTest, a_tap_focuses_and_typed_text_replaces_the_placeholder) {
    // The centre of the box: (240 + 840) / 2 = 540 and (1110 + 1210) / 2 = 1160.
    TapDesign(540, 1160);
    ASSERT_TRUE(field->IsFocused());
    EXPECT_EQ(EventSystem::CurrentSelected(), Find("Canvas/Input"));
    Type("Vorn");
    EXPECT_EQ(field->GetText(), "Vorn");
    EXPECT_EQ(Find("Canvas/Input/Text")->GetComponent<Text>()->GetText(), "Vorn");
    EXPECT_FALSE(Find("Canvas/Input/Placeholder")->ActiveSelf());
    EXPECT_EQ(Placeholder(), 0);
    EXPECT_GT(Typed(), 10);
    // Four characters injected together are reported as one change, not four.
    EXPECT_EQ(values, std::vector<std::string>{"Vorn"});
}

TEST_F(InputFieldTest, editing_keeps_the_limit_in_characters_and_backspace_removes_one) {
    TapDesign(540, 1160);
    // A key of 0 means the row presses no key. The loop sends the key before the text and checks
    // after a single frame.
    struct Edit {
        const char* typed;
        int key;
        const char* expected;
    };
    // The limit counts characters, not bytes: the four of the first row plus "1234" make eight
    // characters in nine bytes. The literals are split after \xA9 because a hex escape takes in
    // every hex digit that follows, so "\xA9" and "1234" must not be joined.
    const Edit edits[] = {
        {"caf\xC3\xA9", 0, "caf\xC3\xA9"},                 // four characters, five bytes
        {"12345678", 0, "caf\xC3\xA9" "1234"},             // cut at eight characters
        {"", SDLK_BACKSPACE, "caf\xC3\xA9" "123"},
        {"", SDLK_BACKSPACE, "caf\xC3\xA9" "12"},
        {"\t\n", 0, "caf\xC3\xA9" "12"},                   // control characters never enter
    };
    for (const Edit& e : edits) {
        if (e.key) Input::InjectKey(e.key);
        Input::InjectText(e.typed);
        Step();
        EXPECT_EQ(field->GetText(), e.expected) << "after \"" << e.typed << "\"";
    }
    // Six characters are left, so the seventh backspace meets an empty field and must do no harm.
    for (int i = 0; i < 7; ++i) Key(SDLK_BACKSPACE);
    EXPECT_EQ(field->GetText(), "");
    EXPECT_TRUE(Find("Canvas/Input/Placeholder")->ActiveSelf()) << "the placeholder comes back";
    EXPECT_EQ(values.back(), "");
}

TEST_F(InputFieldTest, return_or_a_press_elsewhere_ends_the_edit_once) {
    TapDesign(540, 1160);
    Type("12");
    Key(SDLK_RETURN);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"12"});
    Type("3");
    EXPECT_EQ(field->GetText(), "12") << "typing after the edit ended goes nowhere";

    // This tap lands inside the box but left of its centre. The "3" typed next still goes after
    // "12", which gives "123".
    TapDesign(300, 1150);
    ASSERT_TRUE(field->IsFocused());
    Type("3");
    // Below the box, which ends at y 1210, so the press ends the edit without a return.
    TapDesign(540, 1500);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"12", "123"}));
    // With no focus, a return must not report a third ending.
    Key(SDLK_RETURN);
    EXPECT_EQ(ended.size(), 2u);
}

TEST_F(InputFieldTest, a_set_text_is_cut_to_the_limit_and_heard_only_when_it_changes) {
    // The first eight characters, the space included, are "longer t".
    field->SetText("longer than eight");
    EXPECT_EQ(field->GetText(), "longer t");
    // Equal to the text already held, so no change is reported. The quiet set after it does change
    // the label, which leaves one entry in values.
    field->SetText("longer t");
    field->SetTextWithoutNotify("quiet");
    EXPECT_EQ(values, std::vector<std::string>{"longer t"});
    EXPECT_EQ(Find("Canvas/Input/Text")->GetComponent<Text>()->GetText(), "quiet");
    field->interactable = false;
    TapDesign(540, 1160);
    EXPECT_FALSE(field->IsFocused());
}

TEST_F(InputFieldTest, a_copy_starts_with_the_text_and_hides_its_own_placeholder) {
    field->SetText("abc");
    Node* copy = Instantiate(*Find("Canvas/Input"), Find("Canvas"));
    copy->Rect().anchoredPosition.y = -400;
    Step();
    EXPECT_EQ(copy->GetComponent<InputField>()->GetText(), "abc");
    EXPECT_EQ(copy->Find("Text")->GetComponent<Text>()->GetText(), "abc");
    EXPECT_FALSE(copy->Find("Placeholder")->ActiveSelf());
    EXPECT_EQ(copy->GetComponent<InputField>()->onValueChanged.Count(), 0u) << "listeners are not data";
}

}  // namespace
}  // namespace engine::test
