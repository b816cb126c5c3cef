#include "records/WholeFile.h"

#include <cerrno>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

CFileResult FileFailure(bool bAtOpen, int nErrno)
{
    CFileResult r;
    r.error = (bAtOpen && nErrno == ENOENT) ? FileError::NotFound : FileError::Other;
    r.bAtOpen = bAtOpen;
    r.nErrno = nErrno;
    return r;
}

CFileResult CloseAfter(int fd, CFileResult result)
{
    // EINTR is no failure: Linux has closed the file by then, and whatever
    // was written is as safe as the calls before the close made it.
    const int nCloseErrno = close(fd) != 0 && errno != EINTR ? errno : 0;
    if (result.error == FileError::None && nCloseErrno != 0)
        return FileFailure(false, nCloseErrno);
    return result;
}

CFileResult ReadOpenFile(int fd, std::vector<uint8_t>& out, size_t nMaxLength, size_t nSpare)
{
    out.clear();
    struct stat st {};
    if (fstat(fd, &st) != 0)
        return FileFailure(false, errno);
    // A directory, a FIFO, a device or a socket holds no records: reading a
    // FIFO would look like an empty file, a device like endless zeros.
    if (!S_ISREG(st.st_mode))
        return FileFailure(false, S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
    if (st.st_size < 0 || static_cast<unsigned long long>(st.st_size) > nMaxLength)
        return FileFailure(false, EFBIG);
    const size_t nLength = static_cast<size_t>(st.st_size);

    std::vector<uint8_t> data;
    try {
        data.reserve(nLength + nSpare);
        data.resize(nLength); // zero-filled
    } catch (const std::bad_alloc&) {
        return FileFailure(false, ENOMEM);
    }
    size_t nDone = 0;
    while (nDone < nLength) {
        const ssize_t n = pread(fd, data.data() + nDone, nLength - nDone, static_cast<off_t>(nDone));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return FileFailure(false, errno);
        if (n == 0) // the file got shorter under us
            return FileFailure(false, EIO);
        nDone += static_cast<size_t>(n);
    }
    out.swap(data);
    return CFileResult{};
}

CFileResult ReadWholeFile(const std::string& path, std::vector<uint8_t>& out, size_t nMaxLength)
{
    out.clear();
    // O_NONBLOCK: a FIFO under the file's name must not hang the start.
    int fd;
    while ((fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY)) < 0 && errno == EINTR) {
    }
    if (fd < 0)
        return FileFailure(true, errno);
    std::vector<uint8_t> data;
    const CFileResult result = CloseAfter(fd, ReadOpenFile(fd, data, nMaxLength));
    if (result.error == FileError::None)
        out.swap(data);
    return result;
}
