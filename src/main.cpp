// Kelvara: the window host and the program thread.
#include "program/program.h"
#include "platform/glut_host.h"

int main(int argc, char** argv) { return RunWindowHost(argc, argv, ProgramMain); }
