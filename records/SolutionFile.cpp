#include "records/SolutionFile.h"

#include "board/CBoard.h"
#include "records/AtomicReplace.h"
#include "records/LockedFile.h"
#include "records/RecordBuffer.h"
#include "records/WholeFile.h"
#include "session/GameTexts.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <unistd.h>

namespace {

std::string BaseName(const std::string& path)
{
    const size_t nSlash = path.find_last_of('/');
    return nSlash == std::string::npos ? path : path.substr(nSlash + 1);
}

// The full path for captions; empty when the working directory is unknown.
std::string FullPath(const std::string& path)
{
    if (!path.empty() && path[0] == '/')
        return path;
    char cwd[4096];
    if (getcwd(cwd, sizeof cwd) == nullptr)
        return std::string();
    return std::string(cwd) + "/" + path;
}

// What the box of a failure says, and its caption: the file the way the
// failing call knows it, by the name it was opened with when the open
// failed, by its full path after that.
struct CFailureBox {
    const char* pszText;
    std::string caption;
};

CFailureBox FailureBox(const CFileResult& result, const std::string& path, bool bLoading)
{
    const bool bNotFound = result.error == FileError::NotFound;
    const char* pszText = bLoading ? (bNotFound ? MSG_LOAD_NOT_FOUND : MSG_LOAD_ERROR)
                                   : (bNotFound ? MSG_SAVE_NOT_FOUND : MSG_SAVE_ERROR);
    return CFailureBox{pszText, result.bAtOpen ? BaseName(path) : FullPath(path)};
}

[[noreturn]] void ReportAndExit(const CFileResult& result, const std::string& path, bool bLoading)
{
    if (bLoading)
        Platform().Beep(BEEP_EXCLAMATION);
    const CFailureBox box = FailureBox(result, path, bLoading);
    Platform().MessageBox(nullptr, box.pszText, box.caption, MSGICON_ERROR);
    // Nothing else runs: no destructors, no write-back, no further clean-up.
    std::fflush(nullptr);
    std::_Exit(result.error == FileError::NotFound ? 1 : 2);
}

} // namespace

void LoadSolutionFile(CBoard& board, const char* pszPath)
{
    const std::string path = pszPath ? pszPath : "";
    std::vector<uint8_t> data;
    const CFileResult result = ReadWholeFile(path, data, RECORDS_MAX_LENGTH);
    if (result.error != FileError::None)
        ReportAndExit(result, path, true);

    board.SetRecordsBuffer(std::move(data));
    std::lock_guard<std::mutex> lock(board.m_recordsLock);
    board.m_strSolutionFile = path;
    board.m_bRecordsDirty = 0;
}

CFileResult WriteRecordsToFile(CBoard& board, const std::atomic<bool>* pCancel)
{
    std::vector<CRecording> recordings;
    uint64_t nRecordingCount = 0;
    std::string path;
    size_t nSpare = 0;
    {
        std::lock_guard<std::mutex> lock(board.m_recordsLock);
        if (!board.m_bRecordsDirty || board.m_strSolutionFile.empty())
            return CFileResult{};
        try {
            recordings = board.m_recordings;
            path = board.m_strSolutionFile;
        } catch (const std::bad_alloc&) {
            return FileFailure(false, ENOMEM);
        }
        nRecordingCount = board.m_nRecordingCount;
    }
    for (const CRecording& r : recordings)
        nSpare += 10 + 4 * r.entries.size(); // "M", 3 digits, CR LF, brackets, CR LF

    // Under the file's lock, nobody else writes it back: what is read now is
    // what this game replaces.
    CLockedFile file;
    CFileResult result = file.Open(path, LOCK_WAIT_MS, pCancel);
    std::vector<uint8_t> onDisk;
    if (result.error == FileError::None)
        result = ReadOpenFile(file.Fd(), onDisk, RECORDS_MAX_LENGTH, nSpare);
    if (result.error != FileError::None)
        return result;
    // A game killed while writing back left its unfinished new file; under
    // the lock, no other game is writing one now.
    RemoveUnfinishedReplacements(file.Target());

    // Another game may have recorded since this one read the file: this
    // run's recordings go onto what is there now, by the same policy, so no
    // record of either game is lost. Without another game this gives back
    // the records buffer as it stands. Recordings already in the file are
    // dropped by the policy and change nothing.
    bool bChanged = false;
    for (const CRecording& recording : recordings)
        bChanged = FileRecordIn(onDisk, onDisk.size(), recording) || bChanged;

    // Nothing new for the file (another game wrote the same or better):
    // it is left alone.
    if (bChanged) {
        result = ReplaceFileContents(file.Target(), file.Status(), onDisk.data(), onDisk.size());
        if (result.error != FileError::None)
            return result;
    }
    std::lock_guard<std::mutex> lock(board.m_recordsLock);
    // Written: clean again, unless a recording came in meanwhile, which the
    // next write takes along with what is written already.
    if (board.m_nRecordingCount == nRecordingCount) {
        board.m_bRecordsDirty = 0;
        board.m_recordings.clear();
    }
    return result;
}

void WriteBackSolutionFile(CBoard& board)
{
    const CFileResult result = WriteRecordsToFile(board);
    if (result.error != FileError::None) {
        std::string path;
        {
            std::lock_guard<std::mutex> lock(board.m_recordsLock);
            path = board.m_strSolutionFile;
        }
        ReportAndExit(result, path, false);
    }
}

void ReportWriteFailure(const CBoard& board, const CFileResult& result)
{
    const CFailureBox box = FailureBox(result, board.m_strSolutionFile, false);
    Platform().PostMessageBox(box.pszText, box.caption, MSGICON_ERROR);
}
