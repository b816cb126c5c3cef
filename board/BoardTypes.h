#pragma once
// Types and constants shared by the board, the renderer, the solver and the records.

#include <cstdint>
#include <memory>
#include <vector>

// The board's layers are 20 columns of 16 cells; every map fits in them.
constexpr int GRID_COLS = 20;
constexpr int GRID_ROWS = 16;
constexpr int MAP_CELLS = GRID_COLS * GRID_ROWS;
// A map's interior, its cells inside the outer ring, holds at most this many
// cells (18 x 14): every interior index fits in a byte.
constexpr int MAX_INTERIOR_CELLS = (GRID_COLS - 2) * (GRID_ROWS - 2);
constexpr int MAP_COUNT = 134;
// The view is at least this many cells wide and high; a smaller map is drawn
// centred in it.
constexpr int MIN_VIEW_COLS = 10;
constexpr int MIN_VIEW_ROWS = 8;
// The pause after each step of a walk and of the demonstration, so the eye can
// follow the keeper.
constexpr int STEP_PAUSE_MS = 50;

// Cell codes of the catalogue and the layers.
constexpr char CELL_WALL = '+';
constexpr char CELL_OUTSIDE = '-';
constexpr char CELL_FLOOR = ' ';
constexpr char CELL_DEAD = '*';
constexpr char CELL_TARGET = '.';
constexpr char CELL_BOX = '#';
constexpr char CELL_BOX_ON_TARGET = '@';
constexpr char CELL_KEEPER = '^';
constexpr char CELL_KEEPER_ON_TARGET = '$';
constexpr char CELL_BEYOND = '?';

// Move results of Step, WalkRoute and ClickAt.
constexpr uint8_t MOVE_DEAD_SQUARE = 0;
constexpr uint8_t MOVE_ON_KEEPER = 1;
constexpr uint8_t MOVE_BLOCKED = 2;
constexpr uint8_t MOVE_WALL = 3;
constexpr uint8_t MOVE_OUTSIDE = 4;
constexpr uint8_t MOVE_SOLVED = 5;
constexpr uint8_t MOVE_PUSHED = 6;
constexpr uint8_t MOVE_WALKED = 7;

// Solver status and command.
constexpr int32_t SOLVER_STOPPED = 100;
constexpr int32_t SOLVER_RUNNING = 101;
constexpr int32_t SOLVER_NO_SOLUTION = 102;
constexpr int32_t SOLVER_GAVE_UP = 103;
constexpr int32_t SOLVER_FINISHED = 104;
constexpr int32_t SOLVER_CMD_RUN = 200;
constexpr int32_t SOLVER_CMD_STOP = 201;
constexpr int32_t SOLVER_MAX_STATES = 262144;

// The four unit steps, always tried in this order: right, up, left, down.
struct CDirection {
    int8_t dx;
    int8_t dy;
};
constexpr CDirection DIRECTIONS[4] = {{1, 0}, {0, -1}, {-1, 0}, {0, 1}};

// Whether (dx, dy) is one of those four steps.
constexpr bool IsUnitStep(int dx, int dy)
{
    return (dx == 0 && (dy == 1 || dy == -1)) || (dy == 0 && (dx == 1 || dx == -1));
}

// One push: the keeper's cell before it (x0, y0) and after it (x1, y1), which is
// the cell the box stood on. The box ends on (2*x1 - x0, 2*y1 - y0). These four
// bytes, in this order, are also what the solution file stores.
struct CPushEntry {
    int8_t x0;
    int8_t y0;
    int8_t x1;
    int8_t y1;
};

// An ordered list of pushes that owns its entries.
using CPushList = std::vector<std::unique_ptr<CPushEntry>>;

// One cell of a click-to-walk route.
struct CRouteNode {
    int32_t x;
    int32_t y;
};

// A route from the cell next to the keeper to the target cell; never empty.
using CRoute = std::vector<CRouteNode>;
