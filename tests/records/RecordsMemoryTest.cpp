// What a large solution file costs in memory, measured in a child process
// (the records probe) by its resident and peak sizes: One Step Solution on
// one huge record and a write-back each take at most a small multiple of the
// file's size beyond what the loaded file itself takes. Allocators of the
// sanitizers keep memory of their own, so the figures are only looked at in
// a plain build.

#include "ProbeProcess.h"
#include "RecordsTestHelpers.h"
#include "SolutionFileTestHelpers.h"
#include "SolutionFolderTest.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace records_test;

namespace {

// One player record of 6 million pushes: 24 MB.
constexpr size_t kHugePushes = 6000000;

struct CMemory {
    long residentKiB = 0;
    long peakKiB = 0;
    bool sanitized = false;
};

// The "rss|<resident>|<peak>|<sanitized>" line of the probe.
CMemory ParseRss(const std::string& line)
{
    CMemory m;
    std::string tag;
    std::istringstream in(line);
    std::getline(in, tag, '|');
    char bar;
    int sanitized = 0;
    in >> m.residentKiB >> bar >> m.peakKiB >> bar >> sanitized;
    m.sanitized = sanitized != 0;
    return m;
}

long ParsePeak(const std::string& line)
{
    return std::stol(line.substr(line.find('|') + 1));
}

class RecordsMemoryTest : public CSolutionFolderTest {
protected:
    long FileKiB() const { return static_cast<long>(m_nFileBytes / 1024); }
    void WriteHugeRecord(int map)
    {
        const CBytes bytes = RecordBytes(map, false, kHugePushes, 1);
        m_nFileBytes = bytes.size();
        ASSERT_TRUE(WriteBytes(m_file, bytes));
    }
    size_t m_nFileBytes = 0;
};

} // namespace

TEST_F(RecordsMemoryTest, OneStepSolutionOnAHugeRecordTakesAboutTheRecordsSize)
{
    WriteHugeRecord(1);
    const CProbeRun run = RunProbe({m_dir.Path(), "rss", "demo:1", "rss"});
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.lines.size(), 5u); // loaded, rss, rss, peak, done
    const CMemory before = ParseRss(run.lines[1]);
    const CMemory after = ParseRss(run.lines[2]);
    if (before.sanitized)
        GTEST_SKIP() << "memory figures of a sanitizer build";
    // The list of the demonstration is the record's entries, 4 bytes each.
    EXPECT_LT(after.peakKiB - before.residentKiB, 2 * FileKiB());
}

TEST_F(RecordsMemoryTest, AWriteBackOfALargeFileTakesAboutOneCopyOfIt)
{
    WriteHugeRecord(2);
    const CProbeRun run = RunProbe({m_dir.Path(), "rss", "player:3:1"});
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.lines.size(), 4u); // loaded, rss, peak, done
    const CMemory before = ParseRss(run.lines[1]);
    if (before.sanitized)
        GTEST_SKIP() << "memory figures of a sanitizer build";
    // The file as read back under the lock, with room for the run's records.
    EXPECT_LT(ParsePeak(run.lines[2]) - before.residentKiB, FileKiB() * 3 / 2);
    EXPECT_EQ(ReadBytes(m_file)->size(), m_nFileBytes + RecordBytes(3, false, 1).size());
}
