// Template labels with a localisation key follow every language change, keep
// their template text for a key the table lacks, and stop following once the
// code writes its own text.
#include "tests/core/localization/LocalizationFixture.h"

#include <memory>

#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Objects.h"
#include "engine/ui/Text.h"

namespace {

class KeyedLabelTest : public LocalizationFixture {
protected:
    void SetUp() override {
        LocalizationFixture::SetUp();
        WritePackedTable(
            "KEY,English,German,Korean\n"
            "reset,Reset,Zurücksetzen,초기화\n"
            "quickstart,Quick Start,Schnellstart,빠른 시작\n");
        engine::Prefs::SetString("Language", "English");
        engine = std::make_unique<engine::Engine>();
        engine::Text::SetLocaliser(
            [](const std::string& key, const std::string& fallback) { return Localization::Get(key, fallback); });
    }
    void TearDown() override {
        engine::Text::SetLocaliser(nullptr);
        engine.reset();
        LocalizationFixture::TearDown();
    }

    engine::Text* Label(const std::string& templateText, const std::string& key) {
        nodes.push_back(engine::CreateNode("Label"));
        auto* text = nodes.back()->AddComponent<engine::Text>();
        text->SetText(templateText);
        text->SetKey(key);
        return text;
    }

    std::unique_ptr<engine::Engine> engine;
    std::vector<engine::Node*> nodes;
};

TEST_F(KeyedLabelTest, every_keyed_label_reads_the_new_language_without_being_touched) {
    engine::Text* reset = Label("Reset", "reset");
    engine::Text* quick = Label("Quick Start", "quickstart");
    engine::Text* missing = Label("Topic Boxes", "no_such_key");
    EXPECT_EQ(reset->GetText(), "Reset");

    struct Step {
        const char* language;
        const char* reset;
        const char* quick;
    } steps[] = {{"German", "Zurücksetzen", "Schnellstart"}, {"Korean", "초기화", "빠른 시작"}, {"English", "Reset", "Quick Start"}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.language);
        Localization::language(step.language);
        EXPECT_EQ(reset->GetText(), step.reset);
        EXPECT_EQ(quick->GetText(), step.quick);
        // A key the table lacks keeps the template's own text, not the key.
        EXPECT_EQ(missing->GetText(), "Topic Boxes");
    }
}

TEST_F(KeyedLabelTest, a_text_the_code_writes_is_kept_through_a_language_change) {
    engine::Text* label = Label("Reset", "reset");
    label->SetText("Free 2/3");
    EXPECT_TRUE(label->Key().empty());
    Localization::language("German");
    EXPECT_EQ(label->GetText(), "Free 2/3");

    // A copy made from a keyed template follows as its original does.
    engine::Text* keyed = Label("Quick Start", "quickstart");
    auto* clone = engine::Instantiate(keyed->GetNode());
    Localization::language("Korean");
    EXPECT_EQ(clone->GetComponent<engine::Text>()->GetText(), "빠른 시작");
    EXPECT_EQ(keyed->GetText(), "빠른 시작");
}

}  // namespace
