#pragma once
// The subcommands of voskel-cli; each returns the process exit code.

int CliMap(int argc, char** argv);
int CliCatalogue(int argc, char** argv);
int CliSolve(int argc, char** argv);
