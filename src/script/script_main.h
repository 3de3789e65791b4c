#pragma once

namespace kt {

int scriptMain(int argc, char** argv);

}  // namespace kt
