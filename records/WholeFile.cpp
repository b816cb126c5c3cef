#include "records/WholeFile.h"

#include <cerrno>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace {

CFileResult Failure(bool bAtOpen, int nErrno)
{
    CFileResult r;
    r.error = (bAtOpen && nErrno == ENOENT) ? FileError::NotFound : FileError::Other;
    r.bAtOpen = bAtOpen;
    r.nErrno = nErrno;
    return r;
}

// Closes fd; a failure there counts like any other after the open.
CFileResult CloseAfter(int fd, CFileResult result)
{
    const int nCloseErrno = close(fd) != 0 ? errno : 0;
    if (result.error == FileError::None && nCloseErrno != 0)
        return Failure(false, nCloseErrno);
    return result;
}

} // namespace

CFileResult ReadWholeFile(const std::string& path, std::vector<uint8_t>& out, size_t nMaxLength)
{
    out.clear();
    // O_NONBLOCK: a FIFO under the file's name must not hang the start.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return Failure(true, errno);

    struct stat st {};
    if (fstat(fd, &st) != 0)
        return CloseAfter(fd, Failure(false, errno));
    // A directory opens for reading but holds no file's bytes.
    if (S_ISDIR(st.st_mode))
        return CloseAfter(fd, Failure(false, EISDIR));
    if (st.st_size < 0 || static_cast<unsigned long long>(st.st_size) > nMaxLength)
        return CloseAfter(fd, Failure(false, EFBIG));
    const size_t nLength = static_cast<size_t>(st.st_size);

    std::vector<uint8_t> data;
    try {
        data.resize(nLength); // zero-filled
    } catch (const std::bad_alloc&) {
        return CloseAfter(fd, Failure(false, ENOMEM));
    }
    size_t nDone = 0;
    while (nDone < nLength) {
        const ssize_t n = read(fd, data.data() + nDone, nLength - nDone);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return CloseAfter(fd, Failure(false, errno));
        if (n == 0) // the file got shorter under us
            return CloseAfter(fd, Failure(false, EIO));
        nDone += static_cast<size_t>(n);
    }
    const CFileResult result = CloseAfter(fd, CFileResult{});
    if (result.error == FileError::None)
        out.swap(data);
    return result;
}

CFileResult WriteWholeFile(const std::string& path, const uint8_t* pData, size_t nLength)
{
    // Neither O_CREAT nor O_TRUNC: a file that is gone stays gone, and a
    // failure before the first write leaves the old contents in place.
    const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return Failure(true, errno);

    struct stat st {};
    if (fstat(fd, &st) != 0)
        return CloseAfter(fd, Failure(false, errno));
    // Only a regular file has a length to set; a device (a full disk stand-in
    // such as /dev/full) is simply written to.
    if (S_ISREG(st.st_mode) && ftruncate(fd, static_cast<off_t>(nLength)) != 0)
        return CloseAfter(fd, Failure(false, errno));
    if (lseek(fd, 0, SEEK_SET) == static_cast<off_t>(-1))
        return CloseAfter(fd, Failure(false, errno));

    size_t nDone = 0;
    while (nDone < nLength) {
        const ssize_t n = write(fd, pData + nDone, nLength - nDone);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return CloseAfter(fd, Failure(false, errno));
        if (n == 0)
            return CloseAfter(fd, Failure(false, ENOSPC));
        nDone += static_cast<size_t>(n); // a short write goes on with the rest; the next call reports why it stopped
    }
    return CloseAfter(fd, CFileResult{});
}
