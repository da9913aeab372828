#pragma once
// How the battle writes numbers on its labels: whole numbers round halves to even (the battle's
// rounding rule, 2.5 -> "2", 3.5 -> "4"), plain numbers in the shortest text that reads back the same
// float ("12.5", "350").

#include <string>

// A whole number, halves to even; "0" for a value that is not a number.
std::string WholeNumberText(float value);
// The shortest text that reads back as the same float.
std::string PlainNumberText(float value);
