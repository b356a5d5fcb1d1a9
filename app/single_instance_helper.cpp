// A stand-in for a copy of the program in single_instance_test: runs the
// same single-instance start-up as the program with the socket name given
// on the command line. A copy that found a running one ends with 0, as the
// program does; a first copy prints "first" and waits to be killed; a copy
// that could neither notify nor listen ends with 2.

#include <QCoreApplication>
#include <cstdio>

#include "app/single_instance.h"

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: single_instance_helper SERVER_NAME\n");
    return 64;
  }
  quillon::SingleInstance instance(QString::fromLocal8Bit(argv[1]));
  switch (instance.Start()) {
    case quillon::SingleInstance::Role::kNotified:
      return 0;
    case quillon::SingleInstance::Role::kFailed:
      return 2;
    case quillon::SingleInstance::Role::kFirst:
      std::printf("first\n");
      std::fflush(stdout);
      return application.exec();
  }
  return 2;
}
