/*
 * Passes the arguments to MinihostMain and returns its exit status.
 */
#include "cli.h"

int main(int argc, char** argv) {
  return MinihostMain(argc, argv);
}
