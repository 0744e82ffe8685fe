// A bonus of cash, tokens and coins whose original cash value is drawn at
// random below the cash. Nothing creates one yet.
#pragma once

namespace Pavane::Quillet::Model {

struct BonusBundle {
    int cash = 0;
    int cashOrginal = 0;
    int token = 0;
    int coin = 0;

    BonusBundle() = default;
    // cashOrginal is drawn from [cash / 12, cash / 8).
    BonusBundle(int cash, int token, int coin);
};

}  // namespace Pavane::Quillet::Model
