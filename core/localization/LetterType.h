// How a localised text view cases its text.
#pragma once

enum class LetterType : int {
    EVERY_WORD = 0,
    CUSTOM = 1,
    LOWER = 2,
    UPPER = 3,
    FIRST_LETTER = 4,
};
