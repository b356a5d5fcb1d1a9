// quillon-dict: the dictionary on the command line. Everything but the
// process lives in tools/dict_cli (see command_line.h), where tests reach it.

#include <iostream>
#include <string>
#include <vector>

#include "tools/dict_cli/command_line.h"

int main(int argc, char** argv) {
  // Batch runs answer many commands: let the streams buffer.
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> args(argv + 1, argv + argc);
  return quillon::RunDictCli(args, std::cin, std::cout, std::cerr);
}
