// minihost's command line: picks the command, reads its arguments, maps failures to the exit
// status.
#pragma once

int MinihostMain(int argc, char** argv);
