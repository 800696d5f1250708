/*
 * Formats numbers as short text, naming infinities and NaN in words.
 */
#include "engine/types.hpp"

#include <cstdio>

namespace eng {

std::string number_to_text(double value) {
    if (!std::isfinite(value)) return value > 0 ? "inf" : (value < 0 ? "-inf" : "nan");
    char buf[64];
    if (value == std::floor(value)) {
        // Negative zero equals 0, so this prints "0" rather than "-0".
        std::snprintf(buf, sizeof buf, "%.0f", value == 0 ? 0.0 : value);
    } else {
        std::snprintf(buf, sizeof buf, "%.2f", value);
    }
    return buf;
}

}  // namespace eng
