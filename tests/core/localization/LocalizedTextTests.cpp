// The localised text component on a real text view in a headless engine:
// culture-aware casing, a refresh on each language change, none after destroy,
// and its template fields.
#include "tests/core/localization/LocalizationFixture.h"

#include <unicode/locid.h>

#include <memory>

#include "core/CoreComponents.h"
#include "core/base/Broadcaster.h"
#include "core/localization/LocalizedText.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Objects.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"

namespace {

using Pavane::Quillet::Base::Broadcaster;

// Sets ICU's current culture for one test.
class CultureScope {
public:
    // saved_ is initialised before the body runs, so it holds the locale from before the change.
    // The destructor puts it back even when a test leaves early through a failed ASSERT.
    explicit CultureScope(const char* id) : saved_(icu::Locale::getDefault()) { Set(icu::Locale(id)); }
    ~CultureScope() { Set(saved_); }

private:
    static void Set(const icu::Locale& locale) {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(locale, status);
    }
    icu::Locale saved_;
};

class LocalizedTextTest : public LocalizationFixture {
protected:
    void SetUp() override {
        LocalizationFixture::SetUp();
        WritePackedTable(
            "KEY,English,Turkish,German\n"
            "title,[FFCC00]the title[-],ilk ışık,grüße aus der straße\n");
        engine = std::make_unique<engine::Engine>();
    }
    void TearDown() override {
        // The engine goes first, so the labels are destroyed while the localisation set up by the
        // fixture is still in place.
        engine.reset();
        LocalizationFixture::TearDown();
    }

    // A node with a text view and a localised text; it starts with the next frame.
    LocalizedText* MakeLabel(const std::string& key, LetterType cap) {
        node = engine::CreateNode("Label");
        view = node->AddComponent<engine::Text>();
        auto* label = node->AddComponent<LocalizedText>();
        // Key and cap are set before the first frame, so they are there when the start hook fills
        // the view.
        label->key = key;
        label->cap = cap;
        return label;
    }
    void Step() { engine->StepFrames(1, 0.1); }

    std::unique_ptr<engine::Engine> engine;
    // This pointer and view refer to the label made last; nothing clears them when that node is
    // destroyed.
    engine::Node* node = nullptr;
    engine::Text* view = nullptr;
};

TEST_F(LocalizedTextTest, shows_the_key_text_cased_in_the_current_culture) {
    struct Case {
        const char* language;
        const char* culture;
        LetterType cap;
        std::string shown;
    };
    // Turkish UPPER turns i into İ and ı into I, so "ilk ışık" becomes "İLK IŞIK"; German UPPER
    // turns each ß into SS, so the text grows. FIRST_LETTER raises just the first word, and CUSTOM
    // leaves the letters alone. In the English case the colour tags [FFCC00] and [-] are gone from
    // the shown text.
    const std::vector<Case> cases = {
        {"Turkish", "tr_TR", LetterType::UPPER, "İLK IŞIK"},
        {"Turkish", "tr_TR", LetterType::EVERY_WORD, "İlk Işık"},
        {"Turkish", "tr_TR", LetterType::FIRST_LETTER, "İlk ışık"},
        {"Turkish", "tr_TR", LetterType::CUSTOM, "ilk ışık"},
        {"German", "de_DE", LetterType::UPPER, "GRÜSSE AUS DER STRASSE"},
        {"German", "de_DE", LetterType::EVERY_WORD, "Grüße Aus Der Straße"},
        {"German", "de_DE", LetterType::LOWER, "grüße aus der straße"},
        {"English", "en_US", LetterType::UPPER, "THE TITLE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.culture) + " " + std::to_string(static_cast<int>(c.cap)));
        CultureScope culture(c.culture);
        Localization::language(c.language);
        // The table holds "title" and lookups compare exactly, so the label has to lower its key
        // itself. It must do so without the Turkish rules, which would make "tıtle" of it.
        MakeLabel("TITLE", c.cap);
        EXPECT_EQ(view->GetText(), "") << "nothing is shown before the start hook";
        Step();
        EXPECT_EQ(view->GetText(), c.shown);
        engine::DestroyImmediate(node);
    }
}

TEST_F(LocalizedTextTest, refreshes_once_per_language_change_and_never_after_destroy) {
    CultureScope culture("tr_TR");
    Localization::language("Turkish");
    LocalizedText* label = MakeLabel("title", LetterType::UPPER);
    // The listener is added along with the component, before its first frame.
    EXPECT_EQ(Broadcaster::ListenerCount("language_changed"), 1u);
    Step();
    EXPECT_EQ(view->GetText(), "İLK IŞIK");

    Localization::language("German");
    EXPECT_EQ(view->GetText(), "İLK IŞIK") << "the label waits for the broadcast";
    Broadcaster::Broadcast("language_changed");
    EXPECT_EQ(view->GetText(), "GRÜSSE AUS DER STRASSE") << "Turkish culture, German text";
    Step();
    EXPECT_EQ(Broadcaster::ListenerCount("language_changed"), 1u) << "one listener, one refresh per change";

    // Destroy, unlike DestroyImmediate, is given a frame to take effect, hence the Step before the
    // count.
    engine::Destroy(label);
    Step();
    EXPECT_EQ(Broadcaster::ListenerCount("language_changed"), 0u);
    // A marker text: a refresh by a leftover listener would overwrite it.
    view->SetText("kept");
    Localization::language("Turkish");
    Broadcaster::Broadcast("language_changed");
    EXPECT_EQ(view->GetText(), "kept");
}

TEST_F(LocalizedTextTest, a_clone_listens_on_its_own_and_outlives_its_original) {
    Localization::language("English");
    MakeLabel("title", LetterType::CUSTOM);
    Step();
    engine::Node* copy = engine::Instantiate(*node);
    // The copy has its own listener at once, before its first frame.
    EXPECT_EQ(Broadcaster::ListenerCount("language_changed"), 2u);
    engine::DestroyImmediate(node);
    EXPECT_EQ(Broadcaster::ListenerCount("language_changed"), 1u);
    Step();
    auto* copyView = copy->GetComponent<engine::Text>();
    // The view is emptied so that the text checked below can come only from the broadcast.
    copyView->SetText("");
    Broadcaster::Broadcast("language_changed");
    EXPECT_EQ(copyView->GetText(), "the title");
}

TEST_F(LocalizedTextTest, templates_carry_key_and_cap_and_refuse_an_unknown_cap) {
    // Both registrations come before Build, which has to know the types "Text" and "LocalizedText"
    // named in the JSON.
    engine::RegisterUiComponents();
    RegisterCoreComponents();
    CultureScope culture("tr_TR");
    Localization::language("Turkish");
    const auto good = engine::TemplateLoader::Json::parse(R"({ "name": "Label", "components": [
        { "type": "Text", "fontSize": 40 }, { "type": "LocalizedText", "key": "Title", "cap": 3 } ] })");
    std::string error;
    auto built = engine::TemplateLoader::Build(good, "Label.json", &error);
    ASSERT_NE(built, nullptr) << error;
    // The scene takes ownership of the built tree, and the raw pointer stays for the check. The
    // cap 3 in the template acts as UPPER.
    engine::Node* label = engine->Scenes().ActiveScene().AddRoot(std::move(built));
    Step();
    EXPECT_EQ(label->GetComponent<engine::Text>()->GetText(), "İLK IŞIK");

    const auto bad = engine::TemplateLoader::Json::parse(R"({ "name": "Label", "components": [
        { "type": "LocalizedText", "key": "title", "cap": 9 } ] })");
    // The cap 9 makes the whole build fail: no tree comes back, and the error text names the
    // field.
    EXPECT_EQ(engine::TemplateLoader::Build(bad, "Bad.json", &error), nullptr);
    EXPECT_NE(error.find("cap"), std::string::npos) << error;
}

}  // namespace
