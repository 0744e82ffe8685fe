// The push-token upload's body and the game server's answer, in their JSON
// forms: {"token": text} and {"success": bool}. Members absent from an answer
// keep their defaults; any other member is ignored.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

struct FirebaseToken {
    std::string token;

    std::string ToJson() const;
};

struct FirebaseTokenCallBack {
    // An answer is a line of JSON; anything larger is no answer of this server.
    static constexpr std::size_t kMaxAnswerBytes = 4 * 1024;

    bool success = false;

    // Nothing, with the reason in `error`, when the text is no JSON object of
    // this form ("success" of another kind than bool included).
    static std::optional<FirebaseTokenCallBack> FromJson(const std::string& text, std::string& error);
};
