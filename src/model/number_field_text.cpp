#include "model/number_field_text.h"

#include <cmath>

#include "model/number_text.h"

namespace kt {

std::string numberFieldText(float value) {
    if (value == 0 && std::signbit(value)) {
        return "-0";
    }
    std::string plain = formatShortestPlain(value);
    return plain.size() <= kNumberFieldLength ? plain : formatShortest(value);
}

}  // namespace kt
