#pragma once
// A board without a solution file whose records buffer a test fills by hand.

#include "RecordsTestHelpers.h"

#include "board/CBoard.h"
#include "fakes/FakePlatform.h"

#include <gtest/gtest.h>

using namespace records_test;

class RecordsTest : public ::testing::Test {
protected:
    CFakePlatform m_platform;
    CBoard m_board;

    void SetBuffer(const CBytes& bytes)
    {
        m_board.SetRecordsBuffer(bytes);
        m_board.m_bRecordsDirty = 0;
    }
    CBytes Buffer() const { return m_board.m_hRecords; }
    // Makes nMap the current map and looks its record up, as a load does.
    uint8_t Load(int nMap)
    {
        m_board.m_nMap = nMap;
        return m_board.FindRecord(nMap);
    }
    void CompleteAsPlayer(const std::vector<CPushEntry>& entries)
    {
        SetPlayerPushes(m_board, entries);
        m_board.RecordSolution(m_board.m_pushHistory);
    }
    void RecordAsSolver(const std::vector<CPushEntry>& entries)
    {
        CPushList list;
        FillList(list, entries);
        m_board.RecordSolution(list);
    }
    CEntryInts CurrentEntries()
    {
        std::vector<CPushEntry> entries;
        EXPECT_TRUE(m_board.CopyCurrentRecordEntries(entries));
        return AsInts(entries);
    }
    // The current-record fields, checked together.
    void ExpectRecord(int32_t offset, uint32_t pushes, bool solver)
    {
        EXPECT_EQ(m_board.m_bNoRecord, 0);
        EXPECT_EQ(m_board.m_nRecordOffset, offset);
        EXPECT_EQ(m_board.m_nRecordPushes, pushes);
        EXPECT_EQ(m_board.m_bSolverRecord, solver ? 1 : 0);
    }
    void ExpectNoRecord()
    {
        EXPECT_EQ(m_board.m_bNoRecord, 1);
        EXPECT_EQ(m_board.m_bSolverRecord, 0);
    }
};
