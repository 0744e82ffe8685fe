/*
 * Builds a mailto link whose subject and body are percent-escaped byte by byte, while the address
 * goes in as given.
 */
#include "lobby/settings/FeedbackMail.h"

namespace {

bool Kept(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.' || c == '~';
}

}  // namespace

std::string EscapeMailText(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Three characters per byte is the most the loop can write, so the string never outgrows this.
    out.reserve(text.size() * 3);
    // Unsigned bytes keep c >> 4 within 0 to 15: the UTF-8 byte 0xC3 becomes "%C3".
    for (unsigned char c : text) {
        if (Kept(c)) {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            // Form escaping writes a blank as "+", which mail programs show as it is.
            out += "%20";
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

std::string FeedbackMailLink(const std::string& supportEmail, const std::string& appName) {
    return "mailto:" + supportEmail + "?subject=" + EscapeMailText("Suggestion about " + appName) +
           "&body=" + EscapeMailText("Hello " + appName + " Team, \n");
}
