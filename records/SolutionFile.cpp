#include "records/SolutionFile.h"

#include "board/CBoard.h"
#include "records/AtomicReplace.h"
#include "records/LockedFile.h"
#include "records/RecordBuffer.h"
#include "records/WholeFile.h"
#include "session/GameTexts.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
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

// The box names the file the way the failing call knows it: by the name it
// was opened with when the open failed, by its full path after that.
[[noreturn]] void ReportAndExit(const CFileResult& result, const std::string& path, bool bLoading)
{
    const bool bNotFound = result.error == FileError::NotFound;
    if (bLoading)
        Platform().Beep(BEEP_EXCLAMATION);
    const char* pszText = bLoading ? (bNotFound ? MSG_LOAD_NOT_FOUND : MSG_LOAD_ERROR)
                                   : (bNotFound ? MSG_SAVE_NOT_FOUND : MSG_SAVE_ERROR);
    Platform().MessageBox(nullptr, pszText, result.bAtOpen ? BaseName(path) : FullPath(path), MSGICON_ERROR);
    // Nothing else runs: no destructors, no write-back, no further clean-up.
    std::fflush(nullptr);
    std::_Exit(bNotFound ? 1 : 2);
}

} // namespace

void LoadSolutionFile(CBoard& board, const char* pszPath)
{
    const std::string path = pszPath ? pszPath : "";
    std::vector<uint8_t> data;
    const CFileResult result = ReadWholeFile(path, data, RECORDS_MAX_LENGTH);
    if (result.error != FileError::None)
        ReportAndExit(result, path, true);

    std::lock_guard<std::mutex> lock(board.m_recordsLock);
    board.m_strSolutionFile = path;
    board.m_hRecords.swap(data);
    board.m_nRecordsLength = static_cast<uint32_t>(board.m_hRecords.size());
    board.m_bRecordsDirty = 0;
}

void WriteBackSolutionFile(CBoard& board)
{
    std::lock_guard<std::mutex> lock(board.m_recordsLock);
    if (!board.m_bRecordsDirty || board.m_strSolutionFile.empty())
        return;
    const std::string& path = board.m_strSolutionFile;

    // Under the lock, nobody else writes the file back: what is read now is
    // what this game replaces.
    CLockedFile file;
    CFileResult result = file.Open(path);
    std::vector<uint8_t> onDisk;
    if (result.error == FileError::None)
        result = ReadOpenFile(file.Fd(), onDisk, RECORDS_MAX_LENGTH);
    if (result.error != FileError::None)
        ReportAndExit(result, path, false);
    // A game killed while writing back left its unfinished new file; under
    // the lock, no other game is writing one now.
    RemoveUnfinishedReplacements(file.Target());

    // Another game may have recorded since this one read the file: this
    // run's recordings go onto what is there now, by the same policy, so no
    // record of either game is lost. Without another game this gives back
    // the records buffer as it stands.
    std::vector<uint8_t> merged = onDisk;
    for (const CRecording& recording : board.m_recordings)
        FileRecordIn(merged, merged.size(), recording);

    // Nothing new for the file (another game wrote the same or better):
    // it is left alone.
    if (merged != onDisk) {
        result = ReplaceFileContents(file.Target(), file.Status(), merged.data(), merged.size());
        if (result.error != FileError::None)
            ReportAndExit(result, path, false);
    }
    // Written once: a second write-back of the same run finds nothing to do.
    board.m_bRecordsDirty = 0;
    board.m_recordings.clear();
}
