// Backups of unreadable records in the preferences store: numbered, deduplicated, few and bounded.
#include "core/data/RecordBackups.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/base/Log.h"
#include "engine/storage/Prefs.h"

namespace {

constexpr long kMaxNumber = 1'000'000;

// "<key>" is number 1, "<key>_n" number n; other keys that share the prefix are no backups.
std::optional<long> NumberOf(std::string_view key, std::string_view candidate) {
    if (candidate == key) return 1;
    if (candidate.size() <= key.size() + 1 || candidate[key.size()] != '_') return std::nullopt;
    const std::string_view digits = candidate.substr(key.size() + 1);
    // Only the names this code writes: no leading zero (it would name another
    // key than the one read back), and far below where the next number overflows.
    if (digits.front() == '0') return std::nullopt;
    long n = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (error != std::errc() || end != digits.data() + digits.size() || n < 2 || n > kMaxNumber) return std::nullopt;
    return n;
}

std::string KeyOf(std::string_view key, long n) {
    return n == 1 ? std::string(key) : std::string(key) + "_" + std::to_string(n);
}

std::vector<long> Numbers(std::string_view key) {
    std::vector<long> numbers;
    for (const auto& candidate : engine::Prefs::KeysWithPrefix(key))
        if (const auto n = NumberOf(key, candidate)) numbers.push_back(*n);
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// Cut at a character boundary, so the kept head is still valid text.
std::string Bounded(const std::string& text) {
    if (text.size() <= RecordBackups::kMaxBytes) return text;
    std::size_t cut = RecordBackups::kMaxBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return text.substr(0, cut);
}

}  // namespace

std::vector<std::string> RecordBackups::Keys(std::string_view key) {
    std::vector<std::string> keys;
    for (long n : Numbers(key)) keys.push_back(KeyOf(key, n));
    return keys;
}

std::string RecordBackups::Keep(std::string_view key, const std::string& text) {
    const std::string kept = Bounded(text);
    const std::vector<long> numbers = Numbers(key);
    for (long n : numbers) {
        if (engine::Prefs::AsText(KeyOf(key, n)) == kept) {
            engine::LogInfo("The stored record equals its backup " + KeyOf(key, n) + "; it is not kept again");
            return {};
        }
    }
    const std::string newKey = KeyOf(key, numbers.empty() ? 1 : numbers.back() + 1);
    engine::Prefs::SetString(newKey, kept);
    if (kept.size() < text.size()) {
        engine::LogWarning("The backup " + newKey + " keeps the first " + std::to_string(kept.size()) + " of " +
                           std::to_string(text.size()) + " bytes");
    }
    // The new one counts: the oldest beyond the handful go.
    for (std::size_t i = 0; i + kKeep < numbers.size() + 1; ++i) {
        engine::Prefs::DeleteKey(KeyOf(key, numbers[i]));
        engine::LogInfo("The oldest backup " + KeyOf(key, numbers[i]) + " is dropped");
    }
    return newKey;
}
