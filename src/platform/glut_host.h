// The window host: a freeglut window on the main thread that shows the frames
// the program presents, and the program itself on a thread of its own.
#pragma once

// Opens the window, runs program() on the program thread and freeglut's loop on
// this one; returns only if the window cannot be opened.
int RunWindowHost(int argc, char** argv, void (*program)());
