// Number texts written on the drawings.
#pragma once

#include <string>
#include <string_view>

namespace travo {

// The "general" form: the shortest decimal form with up to 15 significant
// digits, trailing zeros dropped, the given decimal separator and no thousands
// separator (1500 → "1500", 12.5 → "12,5" with ","). Values from 0.00001 up to
// 15 integer digits are written in fixed point, others as mantissa and
// exponent ("1,5E-7", "1E20"); NaN and infinities as "NAN", "INF", "-INF".
std::string FormatOgolny(double wartosc, std::string_view separator);

// The value rounded half to even and written as a whole number with a leading
// minus when negative; values beyond the 64-bit range are clamped to it.
std::string FormatCalkowity(double wartosc);

// The fixed-point form with `miejsca` decimals (as "%0.*f"): rounded exactly,
// halves to even, the given decimal separator, no thousands separator. A value
// that rounds to zero is written without a minus sign; NaN and infinities as
// "NAN", "INF", "-INF".
std::string FormatStaly(double wartosc, int miejsca, std::string_view separator = ".");

}  // namespace travo
