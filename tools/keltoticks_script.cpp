#include "script/script_main.h"

int main(int argc, char** argv) {
    return kt::scriptMain(argc, argv);
}
