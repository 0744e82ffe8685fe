// The feedback mail link: texts escaped for a mail program, blanks as %20 and
// never "+", and the whole link of the support address and the game's title.
#include <gtest/gtest.h>

#include "lobby/settings/FeedbackMail.h"

namespace {

TEST(FeedbackMail, texts_are_escaped_with_blanks_as_percent_twenty) {
    const std::pair<const char*, const char*> cases[] = {
        {"Suggestion about Vorn Tessel Bright Muse", "Suggestion%20about%20Vorn%20Tessel%20Bright%20Muse"},
        {"Hello Vorn Tessel Bright Muse Team, \n", "Hello%20Vorn%20Tessel%20Bright%20Muse%20Team%2C%20%0A"},
        {"1+1=2", "1%2B1%3D2"},  // a plus of the text itself survives as %2B
        {"a&b?c#d/e", "a%26b%3Fc%23d%2Fe"},
        {"Größe", "Gr%C3%B6%C3%9Fe"},  // UTF-8 bytes
        {"keep-these_.~", "keep-these_.~"},
        {"", ""},
    };
    for (const auto& [text, escaped] : cases) EXPECT_EQ(EscapeMailText(text), escaped) << text;
}

TEST(FeedbackMail, the_link_holds_the_address_the_subject_and_the_body) {
    const std::string link = FeedbackMailLink("support@vorn-tessel.example", "Vorn Tessel Bright Muse");
    EXPECT_EQ(link,
              "mailto:support@vorn-tessel.example"
              "?subject=Suggestion%20about%20Vorn%20Tessel%20Bright%20Muse"
              "&body=Hello%20Vorn%20Tessel%20Bright%20Muse%20Team%2C%20%0A");
    EXPECT_EQ(link.find('+'), std::string::npos);
    EXPECT_EQ(link.find(' '), std::string::npos);
}

}  // namespace
