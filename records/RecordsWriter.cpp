/*
 * Runs a background thread that writes the board's dirty records to disk. Wake sets a flag under
 * m_mutex, Run picks it up and calls WriteRecordsToFile, and Stop ends the loop. Where both locks
 * are held, the records lock is taken before m_mutex.
 */
#include "records/RecordsWriter.h"

#include "board/CBoard.h"
#include "records/LockedFile.h"
#include "records/SolutionFile.h"

CRecordsWriter::CRecordsWriter(CBoard& board) : m_board(board)
{
    m_thread = std::thread([this] { Run(); });
    std::lock_guard<std::mutex> lock(m_board.m_recordsLock);
    m_board.m_pRecordsWriter = this;
    // A record made before the writer came (none in the game) is written too.
    if (m_board.m_bRecordsDirty)
        Wake();
}

CRecordsWriter::~CRecordsWriter()
{
    Stop();
}

void CRecordsWriter::Wake()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bWake = true;
    m_cv.notify_all();
}

void CRecordsWriter::Stop()
{
    {
        // Released before the join below, because the thread takes this lock inside
        // WriteRecordsToFile and the join would otherwise never return.
        std::lock_guard<std::mutex> lock(m_board.m_recordsLock);
        if (m_board.m_pRecordsWriter == this)
            m_board.m_pRecordsWriter = nullptr;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bStop = true;
        m_cv.notify_all();
    }
    m_bCancel.store(true);
    std::lock_guard<std::mutex> lock(m_stopMutex);
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
        m_thread.join();
}

void CRecordsWriter::WaitUntilIdle()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_cv.wait(lock, [this] { return m_bStop || (!m_bWake && !m_bBusy); });
}

void CRecordsWriter::Run()
{
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_bBusy = false;
            m_cv.notify_all();
            m_cv.wait(lock, [this] { return m_bWake || m_bStop; });
            if (m_bStop)
                return;
            // Cleared before the write starts, so a Wake arriving during it sets the flag again
            // and causes another pass.
            m_bWake = false;
            m_bBusy = true;
        }
        // Runs without m_mutex, so Wake, called under the records lock, cannot deadlock with this
        // write.
        const CFileResult result = WriteRecordsToFile(m_board, &m_bCancel);
        if (result.error == FileError::None) {
            m_bFailing = false;
        } else if (m_bCancel.load()) {
            return; // stopped while waiting: no failure of the file's, and the last pass follows
        } else if (!m_bFailing) {
            m_bFailing = true;
            ReportWriteFailure(m_board, result);
        }
    }
}
