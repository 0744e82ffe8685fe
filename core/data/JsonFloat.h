// 32-bit floats in JSON text: written as the shortest decimal that reads back
// to the same float, always with a fraction ("3.3", "4.0"), never the float's
// widened binary value ("3.299999952316284").
#pragma once

// The double whose JSON text is the float's shortest round-trip decimal.
// Non-finite values have no JSON number and answer NaN (written as null).
double JsonFloat(float value);
