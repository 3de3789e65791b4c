#pragma once

#include "feedback/special_validation.h"
#include "platform/controls.h"

namespace kt {

// One field of the contact form.
struct FormItem {
    // The caption; absent for fields without one. Also labels the value in the mail.
    Label* FieldDescription = nullptr;
    // The object holding the input: a text input or a toggle, itself or as a direct child.
    Element* FormField = nullptr;
    bool IsRequired = false;
    SpecialValidation FieldType = SpecialValidation::NoSpecialValidation;
};

}  // namespace kt
