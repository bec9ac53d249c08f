#include <iostream>
#include <string>
#include <vector>

#include "app/cli_commands.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + 1, argv + argc);
    const int code = brenvale::RunCommandLine(args, std::cout, std::cerr);
    std::cout.flush();
    return code;
}
