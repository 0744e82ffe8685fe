// The feedback mail link of the settings: the support address with a subject
// and a body already written, escaped so that every mail program shows blanks
// as blanks ("%20", never "+").
#pragma once

#include <string>
#include <string_view>

// Form-style query escaping (letters, digits and "-_.~" kept, a blank as "+",
// everything else as %XX of its UTF-8 bytes), then every "+" as "%20". A "+"
// of the text itself is escaped first, so it survives as "%2B".
std::string EscapeMailText(std::string_view text);

// "mailto:" + address + "?subject=" + E("Suggestion about " + appName) +
// "&body=" + E("Hello " + appName + " Team, \n").
std::string FeedbackMailLink(const std::string& supportEmail, const std::string& appName);
