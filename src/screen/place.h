#pragma once

#include "platform/element.h"

namespace kt {

// Sets an element's position in its parent and its size, and hands it back, so that the layout
// code adds, places and keeps a control in one expression.
template <class T>
T& place(T& e, float x, float y, float w, float h) {
    e.setPosition({x, y});
    e.setSize({w, h});
    return e;
}

}  // namespace kt
