/*
 * Writes the push-token upload as JSON text and checks the server's answer step by step, reporting
 * malformed text through `error` instead of an exception.
 */
#include "services/messaging/FirebaseToken.h"

#include <nlohmann/json.hpp>

std::string FirebaseToken::ToJson() const {
    // Bytes that are not UTF-8 become U+FFFD; under the library's default strict handling, dump
    // would throw on them.
    return nlohmann::json{{"token", token}}.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<FirebaseTokenCallBack> FirebaseTokenCallBack::FromJson(const std::string& text, std::string& error) {
    // Checked before parsing, so an oversized answer costs no parse.
    if (text.size() > kMaxAnswerBytes) {
        error = "the answer is " + std::to_string(text.size()) + " bytes, more than an answer can be";
        return std::nullopt;
    }
    // With exceptions off, a syntax error comes back as a discarded value.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        error = "the answer is not JSON";
        return std::nullopt;
    }
    if (!json.is_object()) {
        error = "the answer is not a JSON object";
        return std::nullopt;
    }
    FirebaseTokenCallBack answer;
    if (const auto it = json.find("success"); it != json.end()) {
        if (!it->is_boolean()) {
            error = "\"success\" is not a bool";
            return std::nullopt;
        }
        answer.success = it->get<bool>();
    }
    return answer;
}
