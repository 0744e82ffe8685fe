/*
 * Fills a bonus from three amounts; cash 100 gives integer bounds 8 and 12 for cashOrginal.
 */
#include "core/profile/BonusBundle.h"

#include "core/util/Utils.h"

namespace Pavane::Quillet::Model {

BonusBundle::BonusBundle(int cash, int token, int coin)
    : cash(cash), cashOrginal(Util::Utils::RandomInt(cash / 12, cash / 8)), token(token), coin(coin) {}

}  // namespace Pavane::Quillet::Model
