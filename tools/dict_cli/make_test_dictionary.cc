// make_test_dictionary DIR: writes the test dictionary of test_fixture.h
// into DIR, for the end-to-end check of quillon-dict (check_quillon_dict.cmake).

#include <iostream>

#include "tools/dict_cli/test_fixture.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_test_dictionary DIR\n";
    return 2;
  }
  const quillon::Status status = quillon::WriteTestDictionary(argv[1]);
  if (!status.ok()) {
    std::cerr << "make_test_dictionary: " << status.ToString() << "\n";
    return 1;
  }
  return 0;
}
