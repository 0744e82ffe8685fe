// The utilities' localised text of a key: it reads the table, so it lives with it.
#include "core/localization/Localization.h"
#include "core/base/AsciiCase.h"
#include "core/util/Utils.h"

namespace Pavane::Quillet::Util {

std::string Utils::GetLocalizationValue(const std::string& key) {
    const std::string text = FormatColorText(Localization::Get(AsciiLower(key), ""));
    return text.empty() ? key : text;
}

}  // namespace Pavane::Quillet::Util
