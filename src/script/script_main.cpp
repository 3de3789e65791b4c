#include "script/script_main.h"

namespace kt {

int scriptMain(int, char**) {
    return 0;
}

}  // namespace kt
