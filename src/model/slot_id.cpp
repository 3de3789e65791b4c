/*
 * Builds a slot's short tag from its side and letter, so SlotId::EPC gives "EPC".
 */
#include "model/slot_id.h"

namespace kt {

std::string shortTag(SlotId slot) {
    std::string tag = sideOf(slot) == Side::Player ? "P" : "EP";
    tag += letterOf(slot);
    return tag;
}

}  // namespace kt
