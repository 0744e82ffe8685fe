// The rating prompt's side of the game: whether the profile's rating record
// says to ask now, recording an answer with its analytics event, and the two
// ways out of the pop-up, the store page (five stars) and a feedback mail
// already addressed and written (fewer). The record and its rule live with
// the profile (core/profile/RateManager); this hands them the saved level and
// the local clock.
#pragma once

#include <string>
#include <string_view>

class RatePrompt {
public:
    static constexpr const char* kStoreReviewLog = "Device.RequestStoreReview()";

    // The profile's record at the saved level, now.
    static bool IsDue();
    // An answer: 1 to 5 stars, or RateManager::kLaterScore. The analytics
    // event "ia_review_<stars>" ("ia_review_N" for later) with the saved level
    // as "pos", then the record is updated and stored.
    static void Rate(int score);

    // The store page of the settings; false when there is none or it does not open.
    static bool OpenStorePage();
    // The feedback mail to the settings' support address.
    static bool OpenFeedbackMail();
};
