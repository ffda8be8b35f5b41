// Reading the numbers of a word list.
#pragma once
#include <string>

// The value of a word read as a decimal number: an optional sign, digits and
// an optional decimal point with more digits; reading stops at the first other
// character. A word that does not start as a number, or a number too large
// for a double, reads as 0.
double ReadReal(const std::string& word);

// A real taken as a whole number: truncated toward zero, held at the limits of
// int when it lies beyond them.
int WholeNumber(double value);
