// Numbers as the custom number formats of the view utilities write them: at
// most `maxDecimals` decimals, trailing zeros dropped down to `minDecimals`
// ("0.#" is 1 and 0, "f0" is 0 and 0, "#0.00" is 2 and 2). The value is read
// to 15 significant digits and rounded half away from zero, so 0.15 gives
// "0.2" and 2.5 gives "3", as a person writing the decimal would.
#pragma once

#include <string>

namespace Pavane::Quillet::Util {

std::string DecimalText(double value, int maxDecimals, int minDecimals = 0);

}  // namespace Pavane::Quillet::Util
