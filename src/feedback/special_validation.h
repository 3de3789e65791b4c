#pragma once

#include <cstdint>

namespace kt {

// The kind of a form field: selects its validation rule and its place in the mail.
enum class SpecialValidation : std::int32_t {
    NoSpecialValidation = 0,
    Name = 1,
    Address = 2,
    ZIP = 3,
    City = 4,
    Phone = 5,
    eMail = 6,
    BoxChecked = 7,
    Message = 8,
    Website = 9,
};

}  // namespace kt
