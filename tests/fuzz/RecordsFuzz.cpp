// Fuzz target: the records' whole road, as a damaged or a sound solution file
// takes it. The input's bytes become a real file, which a game loads; the game
// looks records up, records the player's and the solver's lists on maps with
// and without records, and writes the file back; sometimes a second game has
// loaded the same file and written it back first. The file is then loaded
// again.
//
// Input: byte 0 holds flags (bit 0: the file is built of whole records from
// the rest of the input rather than taken as it is; bit 1: a second game;
// bits 2-7: the second game's map). Byte 1 picks the first game's map, byte 2
// holds four 2-bit operations, byte 3 their list lengths; the rest is the file.
//
// Besides the sanitizers' checks, every step checks the records state for
// consistency, and aborts when it is not. When the file is built of whole
// records, the file written back is checked map by map against the policy,
// followed here on its own: a map nobody recorded keeps its record byte for
// byte, and a recorded map holds what its recordings make of the record it had.

#include "RecordsTestHelpers.h"
#include "board/CBoard.h"
#include "records/SolutionFile.h"
#include "records/SolutionFileCheck.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using CBytes = std::vector<uint8_t>;

void Check(bool bOk, const char* what)
{
    if (!bOk) {
        std::fprintf(stderr, "records broken: %s\n", what);
        std::abort();
    }
}

// ---- The file on disk: one scratch folder per process, in memory where it can be.

// Removed with what is in it when the process ends.
class CScratchFolder {
public:
    CScratchFolder()
    {
        std::string pattern = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        pattern += "/voskel-fuzz-XXXXXX";
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        Check(mkdtemp(name.data()) != nullptr, "no scratch folder");
        m_folder = name.data();
        m_file = m_folder + "/voskel.sol";
    }
    ~CScratchFolder()
    {
        unlink(m_file.c_str());
        rmdir(m_folder.c_str());
    }
    const std::string& File() const { return m_file; }

private:
    std::string m_folder;
    std::string m_file;
};

const std::string& SolutionPath()
{
    static const CScratchFolder folder;
    return folder.File();
}

void WriteFile(const CBytes& bytes)
{
    std::ofstream out(SolutionPath(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    Check(static_cast<bool>(out), "the scratch file cannot be written");
}

CBytes ReadFile()
{
    std::ifstream in(SolutionPath(), std::ios::binary);
    Check(static_cast<bool>(in), "the file written back is gone");
    return CBytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// ---- Records as the policy sees them, kept apart from the game's code.

struct CModelRecord {
    bool bSolver = false;
    std::vector<CPushEntry> entries;
};
using CModel = std::map<int, CModelRecord>; // map number -> its one record

bool SameEntries(const std::vector<CPushEntry>& a, const std::vector<CPushEntry>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].x0 != b[i].x0 || a[i].y0 != b[i].y0 || a[i].x1 != b[i].x1 || a[i].y1 != b[i].y1)
            return false;
    return true;
}

// A solver record is final; a player record gives way to any solver list
// and to a shorter player list. Returns whether the list was taken.
bool Offer(CModel& model, int nMap, bool bSolver, const std::vector<CPushEntry>& entries)
{
    const auto it = model.find(nMap);
    const bool bTaken =
        it == model.end() || (!it->second.bSolver && (bSolver || entries.size() < it->second.entries.size()));
    if (bTaken)
        model[nMap] = CModelRecord{bSolver, entries};
    return bTaken;
}

CBytes RecordBytes(int nMap, const CModelRecord& r)
{
    CBytes b = {'M'};
    for (char c : std::to_string(nMap))
        b.push_back(static_cast<uint8_t>(c));
    b.insert(b.end(), {13, 10, static_cast<uint8_t>(r.bSolver ? '[' : '{')});
    for (const CPushEntry& e : r.entries)
        b.insert(b.end(), {uint8_t(e.x0), uint8_t(e.y0), uint8_t(e.x1), uint8_t(e.y1)});
    b.insert(b.end(), {static_cast<uint8_t>(r.bSolver ? ']' : '}'), 13, 10});
    return b;
}

// Reads a file of whole records only; nullopt when anything else is in it
// or a map has two records.
std::optional<CModel> ParseStrict(const CBytes& b)
{
    CModel model;
    size_t p = 0;
    while (p < b.size()) {
        if (b[p++] != 'M')
            return std::nullopt;
        int nMap = 0;
        size_t nDigits = 0;
        // As the game reads them: at most 3 characters before the CR, so a
        // fourth digit ("M0134") makes no record.
        for (; p < b.size() && b[p] >= '0' && b[p] <= '9' && nDigits < RECORD_NUMBER_MAX_CHARS; ++p, ++nDigits)
            nMap = nMap * 10 + (b[p] - '0');
        if (nDigits == 0 || p + 3 > b.size() || b[p] != 13 || b[p + 1] != 10)
            return std::nullopt;
        p += 2;
        const bool bSolver = b[p] == '[';
        if (!bSolver && b[p] != '{')
            return std::nullopt;
        size_t q = p + 1;
        while (q < b.size() && b[q] < 20)
            ++q;
        if (q + 3 > b.size() || b[q] != (bSolver ? ']' : '}') || (q - p - 1) % 4 != 0 || b[q + 1] != 13 ||
            b[q + 2] != 10 || model.count(nMap))
            return std::nullopt;
        CModelRecord& r = model[nMap];
        r.bSolver = bSolver;
        for (size_t e = p + 1; e < q; e += 4)
            r.entries.push_back(CPushEntry{int8_t(b[e]), int8_t(b[e + 1]), int8_t(b[e + 2]), int8_t(b[e + 3])});
        p = q + 3;
    }
    return model;
}

// A file of whole records made of the input: 2 bytes per record for the map
// (few maps, so that the games meet them) and the kind and length, then the
// entries, each byte a cell coordinate. A map's second record is left out.
CBytes BuildWholeRecords(const uint8_t* p, size_t n)
{
    CBytes file;
    std::map<int, bool> seen;
    size_t i = 0;
    while (i + 2 <= n) {
        const int nMap = 1 + p[i] % 16;
        const bool bSolver = (p[i + 1] & 0x80) != 0;
        const size_t nPushes = (p[i + 1] & 0x0f) + 1;
        i += 2;
        CModelRecord r{bSolver, {}};
        for (size_t k = 0; k < nPushes && i + 4 <= n; ++k, i += 4)
            r.entries.push_back(
                CPushEntry{int8_t(p[i] % 20), int8_t(p[i + 1] % 16), int8_t(p[i + 2] % 20), int8_t(p[i + 3] % 16)});
        if (!seen[nMap]) {
            seen[nMap] = true;
            const CBytes rec = RecordBytes(nMap, r);
            file.insert(file.end(), rec.begin(), rec.end());
        }
    }
    return file;
}

// ---- One game's run

CPushList MakeList(size_t n, uint8_t seed)
{
    CPushList list;
    for (size_t i = 0; i < n; ++i) {
        const int b = seed + static_cast<int>(i);
        list.push_back(std::make_unique<CPushEntry>(
            CPushEntry{int8_t(b % 20), int8_t(b % 16), int8_t((b + 1) % 20), int8_t((b + 3) % 16)}));
    }
    return list;
}

std::vector<CPushEntry> Entries(const CPushList& list)
{
    std::vector<CPushEntry> entries;
    for (const auto& p : list)
        entries.push_back(*p);
    return entries;
}

void CheckConsistent(CBoard& board)
{
    std::vector<CPushEntry> entries;
    if (board.CopyCurrentRecordEntries(entries)) {
        Check(board.m_bNoRecord == 0, "entries copied without a record");
        Check(entries.size() <= board.m_nRecordPushes, "more entries than the record holds");
        Check(entries.size() * 4 < board.m_hRecords.size() + 1, "entries beyond the buffer");
    }
}

// Every map's record in bytes as the lookup finds it: the bytes from its "M"
// to its closing bracket, empty for none. Checks on the way that the index
// the board keeps agrees with a scan for each map.
std::vector<CBytes> FoundRecords(const CBytes& buffer)
{
    CRecordIndex index;
    IndexRecordsIn(buffer.data(), buffer.size(), index);
    std::vector<CBytes> found(MAP_COUNT + 1);
    for (int nMap = 1; nMap <= MAP_COUNT; ++nMap) {
        const CRecordSpot spot = FindRecordIn(buffer.data(), buffer.size(), nMap);
        const CRecordSpot& indexed = index[static_cast<size_t>(nMap)];
        Check(spot.bFound == indexed.bFound &&
                  (!spot.bFound ||
                   (spot.nOffset == indexed.nOffset && spot.nClose == indexed.nClose && spot.nEnd == indexed.nEnd)),
              "the index and the scan disagree");
        if (spot.bFound)
            found[static_cast<size_t>(nMap)].assign(buffer.begin() + static_cast<ptrdiff_t>(spot.nOffset),
                                                    buffer.begin() + static_cast<ptrdiff_t>(spot.nClose) + 1);
    }
    return found;
}

// A recording, in any buffer however damaged, changes what the lookup finds
// for its own map only, and there finds just the record made: none is made
// up out of the bytes around the one cut out, and none hides it.
void CheckOnlyTheRecordedMapChanged(const CBytes& before, const CBytes& after, int nMap, bool bSolver,
                                    const std::vector<CPushEntry>& entries)
{
    const std::vector<CBytes> was = FoundRecords(before);
    const std::vector<CBytes> now = FoundRecords(after);
    for (int m = 1; m <= MAP_COUNT; ++m)
        if (m != nMap)
            Check(was[static_cast<size_t>(m)] == now[static_cast<size_t>(m)],
                  "a recording changed another map's record");
    CBytes made = RecordBytes(nMap, CModelRecord{bSolver, entries});
    made.resize(made.size() - 2); // up to its closing bracket
    Check(now[static_cast<size_t>(nMap)] == made, "the record made is not the one found");
}

void SwitchMap(CBoard& board, int nMap)
{
    {
        std::lock_guard<std::mutex> lock(board.m_recordsLock);
        board.m_nMap = nMap;
    }
    board.FindRecord(nMap);
}

// Four operations on board: a player's completion, the solver's list the way
// the extraction hands it in, the solver's own way in, or a move to another
// map. pModel, when the file is of whole records, follows what the game
// should make of each list; taken gets the lists the game took, the last
// one per map.
void Play(CBoard& board, int nMap, uint8_t ops, uint8_t lengths, CModel* pModel, CModel& taken)
{
    board.m_nSolverCommand.store(SOLVER_CMD_RUN);
    SwitchMap(board, nMap);
    CheckConsistent(board);
    for (int k = 0; k < 4; ++k) {
        const int op = (ops >> (2 * k)) & 3;
        const size_t n = ((lengths >> (2 * k)) & 3) * 3 + (k & 1); // 0..10 pushes
        const CBytes before = board.m_hRecords;
        board.FindRecord(nMap);
        const bool bHadSolverRecord = !board.m_bNoRecord && board.m_bSolverRecord;
        const bool bHadRecord = !board.m_bNoRecord;
        const uint32_t nHadPushes = board.m_nRecordPushes;

        std::optional<std::pair<bool, std::vector<CPushEntry>>> offered; // kind and entries
        bool bMayChange = false;
        switch (op) {
        case 0:
            records_test::SetPlayerPushes(board, MakeList(n, static_cast<uint8_t>(nMap)));
            offered.emplace(false, Entries(board.m_pushHistory));
            board.RecordSolution(board.m_pushHistory);
            bMayChange = !bHadSolverRecord && (!bHadRecord || n < nHadPushes);
            break;
        case 1: {
            const CPushList list = MakeList(n, ops);
            offered.emplace(true, Entries(list));
            board.RecordSolution(list);
            bMayChange = !bHadSolverRecord;
            break;
        }
        case 2: {
            const CPushList list = MakeList(n, lengths);
            offered.emplace(true, Entries(list));
            board.RecordSolverSolution(list, nMap);
            bMayChange = !bHadSolverRecord;
            break;
        }
        default:
            nMap = 1 + (nMap + static_cast<int>(n) * 5 + 1) % 16;
            SwitchMap(board, nMap);
            break;
        }
        CheckConsistent(board);
        if (!bMayChange)
            Check(board.m_hRecords == before, "a dropped list changed the buffer");
        else if (board.m_hRecords != before) {
            Check(board.m_bRecordsDirty == 1 && board.m_bNoRecord == 0, "a recording left no record behind");
            CheckOnlyTheRecordedMapChanged(before, board.m_hRecords, nMap, offered->first, offered->second);
        }
        if (offered && pModel) {
            const bool bTaken = Offer(*pModel, nMap, offered->first, offered->second);
            Check(bTaken == (board.m_hRecords != before), "the game and the policy disagree on a list");
            if (bTaken)
                taken[nMap] = CModelRecord{offered->first, offered->second};
        }
    }
}

// The lookup of every map on a board loaded from the file gives what the model holds.
void CheckLookups(CBoard& board, const CModel& model)
{
    for (int nMap = 1; nMap <= MAP_COUNT; ++nMap) {
        SwitchMap(board, nMap);
        const auto it = model.find(nMap);
        Check((board.m_bNoRecord == 0) == (it != model.end()), "a record is found where there is none, or not found");
        if (it == model.end())
            continue;
        std::vector<CPushEntry> entries;
        Check(board.CopyCurrentRecordEntries(entries), "a record's entries cannot be copied");
        Check(board.m_bSolverRecord == (it->second.bSolver ? 1 : 0), "a record of the wrong kind is found");
        Check(SameEntries(entries, it->second.entries), "a record holds other pushes");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize < 4)
        return 0;
    const bool bWholeRecords = (pData[0] & 1) != 0;
    const bool bSecondGame = (pData[0] & 2) != 0;
    const int nMapB = 1 + (pData[0] >> 2) % 16;
    // Small map numbers most of the time, so that the file's digits hit them.
    const int nMapA = pData[1] < 200 ? 1 + pData[1] % 13 : 1 + pData[1] % MAP_COUNT;
    const uint8_t ops = pData[2];
    const uint8_t lengths = pData[3];

    const CBytes file = bWholeRecords ? BuildWholeRecords(pData + 4, nSize - 4) : CBytes(pData + 4, pData + nSize);
    WriteFile(file);
    // A file the browser edition's import takes is its records and nothing
    // else: written out again, they give back the file byte for byte.
    std::vector<CRecording> imported;
    if (ReadWholeRecords(file.data(), file.size(), imported)) {
        CBytes again;
        for (const CRecording& recording : imported) {
            const CBytes record = FormatRecord(recording.nMap, recording.entries, recording.bSolver);
            again.insert(again.end(), record.begin(), record.end());
        }
        Check(again == file, "an imported file is more than its records");
    }
    // Any file of whole records, one per map, is checked against the policy,
    // whether it was built so or came so.
    const std::optional<CModel> start = ParseStrict(file);
    Check(start.has_value() || !bWholeRecords, "a file of whole records does not read as one");

    CModel modelA = start.value_or(CModel{});
    CModel modelB = modelA;
    CModel takenA, takenB;
    CBytes bufferA;
    bool bRecordedA = false;
    {
        CBoard gameA(SolutionPath().c_str());
        Check(gameA.m_hRecords == file, "the file did not load byte for byte");
        Play(gameA, nMapA, ops, lengths, start ? &modelA : nullptr, takenA);
        if (bSecondGame) {
            // Another game, started before the first one ends, ends first.
            CBoard gameB(SolutionPath().c_str());
            Play(gameB, nMapB, static_cast<uint8_t>(~ops), static_cast<uint8_t>(lengths >> 1),
                 start ? &modelB : nullptr, takenB);
        }
        bufferA = gameA.m_hRecords;
        bRecordedA = gameA.m_bRecordsDirty != 0;
    }

    const CBytes after = ReadFile();
    CBoard reloaded(SolutionPath().c_str());
    Check(reloaded.m_hRecords == after, "the written file did not load byte for byte");
    CheckConsistent(reloaded);
    if (!bSecondGame && !bRecordedA)
        Check(after == file, "a run that recorded nothing changed the file");
    if (!start)
        return 0;

    // What the two games leave: the second game's lists on the file as it
    // was, then the first game's, on what the second one left.
    CModel expected = *start;
    for (const auto& [nMap, r] : takenB)
        Offer(expected, nMap, r.bSolver, r.entries);
    for (const auto& [nMap, r] : takenA)
        Offer(expected, nMap, r.bSolver, r.entries);
    const std::optional<CModel> written = ParseStrict(after);
    Check(written.has_value(), "the file written back is not all whole records, one per map");
    for (int nMap = 1; nMap <= MAP_COUNT; ++nMap) {
        const auto want = expected.find(nMap);
        const auto got = written->find(nMap);
        Check((want == expected.end()) == (got == written->end()), "a record is lost or made up");
        if (want != expected.end())
            Check(want->second.bSolver == got->second.bSolver && SameEntries(want->second.entries, got->second.entries),
                  "a record differs from what the policy makes of it");
    }
    // Alone in its folder, a game writes back just what its buffer holds.
    if (!bSecondGame)
        Check(after == bufferA, "the file differs from the game's records buffer");
    CheckLookups(reloaded, expected);
    return 0;
}
