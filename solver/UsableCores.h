#pragma once
// The cores this process may run on: those of its affinity mask where the
// system tells them (a process held to fewer cores than the machine has
// gains nothing from threads beyond them), else the machine's.
int UsableCores();

// The core the calling thread runs on at the moment, or -1 where the system
// does not tell.
int CurrentCore();

// Keeps the thread that made it off one core of those it was given, so that
// a helper never takes turns with the thread it helps: the system would
// otherwise now and then put both on one core and leave another idle, since
// a helper waiting for work looks idle to it. Where the system has no say in
// it, nothing happens.
class CCoreAvoider {
public:
    CCoreAvoider();
    // Off nCore from now on (and back on the one avoided before), unless
    // nCore is the only core given; -1: off none.
    void Avoid(int nCore);

private:
    alignas(8) unsigned char m_given[128] = {}; // the affinity mask at construction
    bool m_bKnown = false;
    int m_nAvoided = -1;
};
