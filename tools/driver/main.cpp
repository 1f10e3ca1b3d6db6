/*
 * Passes the arguments after the program's name and the standard streams to Drive::Main.
 */
#include <iostream>

#include "tools/driver/driver.h"

int main(int argc, char** argv) { return Drive::Main({argv + 1, argv + argc}, std::cin, std::cout, std::cerr); }
