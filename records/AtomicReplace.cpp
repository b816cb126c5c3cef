#include "records/AtomicReplace.h"

#include "records/WholeFile.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>
#include <vector>

namespace {

std::string FolderOf(const std::string& path)
{
    const size_t nSlash = path.find_last_of('/');
    if (nSlash == std::string::npos)
        return ".";
    return nSlash == 0 ? "/" : path.substr(0, nSlash);
}

std::string NameOf(const std::string& path)
{
    const size_t nSlash = path.find_last_of('/');
    return nSlash == std::string::npos ? path : path.substr(nSlash + 1);
}

// The new file's name beside target: hidden, marked as a new one, with 6
// characters that mkostemp fills in.
constexpr const char* TEMP_SUFFIX = ".new-XXXXXX";

std::string TempPattern(const std::string& target)
{
    // Appended piece by piece: gcc 12 at -O3 warns (-Wrestrict) about the
    // inlined copy in `"." + name`, a false alarm that breaks -Werror.
    std::string pattern(1, '.');
    pattern += NameOf(target);
    pattern += TEMP_SUFFIX;
    return pattern;
}

CFileResult WriteAll(int fd, const uint8_t* pData, size_t nLength)
{
    size_t nDone = 0;
    while (nDone < nLength) {
        const ssize_t n = write(fd, pData + nDone, nLength - nDone);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return FileFailure(false, errno);
        if (n == 0)
            return FileFailure(false, ENOSPC);
        nDone += static_cast<size_t>(n); // a short write goes on with the rest; the next call says why it stopped
    }
    return CFileResult{};
}

// Makes the rename itself last through a power loss. The new contents are
// in place and whole by now whatever this answers, so a folder that cannot
// be flushed (some file systems refuse it) is no failure of the write-back.
void FlushFolder(const std::string& folder)
{
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    while (fsync(fd) != 0 && errno == EINTR) {
    }
    close(fd);
}

} // namespace

CFileResult ReplaceFileContents(const std::string& target, const struct stat& old, const uint8_t* pData, size_t nLength)
{
    const std::string folder = FolderOf(target);
    // Hidden, beside the file, so that the rename stays on one file system.
    std::string temp = folder + "/" + TempPattern(target);
    std::vector<char> name(temp.begin(), temp.end());
    name.push_back('\0');
    const int fd = mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
        return FileFailure(false, errno);
    temp.assign(name.data());

    // The old file's owner where this process may give it (a game run as
    // root in a player's folder), and its permission bits in any case.
    struct stat made {};
    if (fstat(fd, &made) == 0 && (made.st_uid != old.st_uid || made.st_gid != old.st_gid)) {
        if (fchown(fd, old.st_uid, old.st_gid) != 0) {
            // Not allowed: the file stays this user's, as any new file would.
        }
    }
    CFileResult result;
    if (fchmod(fd, old.st_mode & 07777) != 0)
        result = FileFailure(false, errno);
    if (result.error == FileError::None)
        result = WriteAll(fd, pData, nLength);
    if (result.error == FileError::None) {
        while (fsync(fd) != 0) {
            if (errno != EINTR) {
                result = FileFailure(false, errno);
                break;
            }
        }
    }
    result = CloseAfter(fd, result);
    if (result.error == FileError::None && rename(temp.c_str(), target.c_str()) != 0)
        result = FileFailure(false, errno);
    if (result.error != FileError::None) {
        unlink(temp.c_str());
        return result;
    }
    FlushFolder(folder);
    return result;
}

void RemoveUnfinishedReplacements(const std::string& target)
{
    const std::string folder = FolderOf(target);
    const std::string pattern = TempPattern(target);
    const size_t nFixed = pattern.size() - 6; // all but what mkostemp fills in
    DIR* pDir = opendir(folder.c_str());
    if (pDir == nullptr)
        return;
    while (const dirent* pEntry = readdir(pDir)) {
        const std::string name = pEntry->d_name;
        if (name.size() == pattern.size() && name.compare(0, nFixed, pattern, 0, nFixed) == 0 &&
            pEntry->d_type != DT_DIR)
            unlinkat(dirfd(pDir), name.c_str(), 0); // a failure leaves it, as before
    }
    closedir(pDir);
}
