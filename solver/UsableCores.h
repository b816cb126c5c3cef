#pragma once
// The cores this process may run on: those of its affinity mask where the
// system tells them (a process held to fewer cores than the machine has
// gains nothing from threads beyond them), else the machine's.
int UsableCores();
