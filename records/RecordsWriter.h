#pragma once
// Writes the records to the solution file as soon as they are made, so that
// no ending of the game (a kill, a power cut, a lost display) can take more
// than the last moment's record with it. The write itself is the one of the
// game's end (WriteRecordsToFile: locked, merged with what other games
// wrote, replaced atomically); it runs on a thread of its own, so the
// user-interface thread never waits for the file's lock or the disk. The
// records lock is still the one lock over the records state.
//
// Recordings that come while a write is under way are taken by the next
// one. A failed write shows the end's message (without ending the game) and
// keeps the records for the next write, and the message comes once per
// failure: not again until a write has succeeded. The write at the end of
// the game stays, as a last pass.

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

class CBoard;

class CRecordsWriter {
public:
    // Starts the thread and has the board tell it of every recording.
    explicit CRecordsWriter(CBoard& board);
    ~CRecordsWriter(); // Stop()
    CRecordsWriter(const CRecordsWriter&) = delete;
    CRecordsWriter& operator=(const CRecordsWriter&) = delete;

    // A recording was made (called by the board, under its records lock).
    void Wake();
    // The board tells it nothing more; a write under way ends (one waiting
    // for the file's lock gives the wait up), and so does the thread.
    // Records not written yet are left to the last pass, which then has the
    // whole bound of the lock wait to itself. Safe from any thread and more
    // than once.
    void Stop();
    // Waits until every recording told so far has had its write (tests, and
    // the probes that end themselves).
    void WaitUntilIdle();

private:
    void Run();

    CBoard& m_board;
    std::mutex m_mutex; // guards the flags below
    std::condition_variable m_cv;
    bool m_bWake = false; // a recording waits for its write
    bool m_bBusy = false; // a write is under way
    bool m_bStop = false;
    std::atomic<bool> m_bCancel{false}; // Stop's word to a write waiting for the lock
    bool m_bFailing = false;            // the last write failed and its message was shown (the thread's own)
    std::mutex m_stopMutex;             // one Stop joins the thread
    std::thread m_thread;
};
