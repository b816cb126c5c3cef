#pragma once
// What a search knows of its map, fixed once the search is made: the floor,
// the interior's numbering both ways, which cells the keeper and a box may
// take, and the same as rows of bits and, where the interior fits, as one
// word. The search and its helper threads read it side by side; nothing
// writes it after it is made.

#include "board/BoardTypes.h"
#include "solver/PackedCells.h"
#include "solver/RowBits.h"
#include "solver/SolverInput.h"

#include <cstdint>

struct CSearchMap {
    explicit CSearchMap(const CSolverInput& input);

    // Cells are numbered x * GRID_ROWS + y, the layers' own byte order, so
    // that the four neighbours are +GRID_ROWS, -1, -GRID_ROWS and +1 away.
    static int CellOf(int x, int y) { return x * GRID_ROWS + y; }

    char floor[GRID_COLS][GRID_ROWS] = {};
    int nCols = 0; // the extent, clamped to the layers
    int nRows = 0;
    int nInnerCols = 0; // a map narrower or lower than three cells has no interior at all
    int nInnerRows = 0;
    int nInterior = 0; // interior cells: nInnerCols * nInnerRows

    // By cell and by interior index.
    int16_t indexOfCell[MAP_CELLS] = {}; // -1 outside the interior
    uint16_t cellOfIndex[MAP_CELLS] = {};
    bool bOpen[MAP_CELLS] = {};         // interior and not a wall: the keeper may stand there
    bool bBoxMayGo[MAP_CELLS] = {};     // interior, neither wall nor dead square
    bool bTarget[MAP_CELLS] = {};       // by interior index
    uint8_t colOfIndex[MAP_CELLS] = {}; // by interior index, the cell's column and row
    uint8_t rowOfIndex[MAP_CELLS] = {};

    // By rows, rows 1 to nInnerRows: cells the keeper may stand on, cells a
    // box may be pushed onto.
    CRowBits openBits;
    CRowBits mayGoBits;

    // A map whose interior fits one 128-bit word: its open cells, the cells
    // a box may take, and each interior index's bit in that word.
    CPackedLayout packed;
    CPackedCells openPacked = 0;
    CPackedCells mayGoPacked = 0;
    CPackedCells packedOfIndex[MAP_CELLS] = {};
    uint8_t packedPosOfIndex[MAP_CELLS] = {}; // each interior index's bit
};
